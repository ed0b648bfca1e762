# Tix widgets have words of their own.
package require Tix
tixComboBox .fruit -label "Fruit:" -dropdown true
tixBalloon .tips
.fruit insert end apple
