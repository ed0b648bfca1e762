/* custlist.p - lists customers over their credit limit.
   /* Nested comments are allowed. */ */
&GLOBAL-DEFINE MAX-ROWS 50
&SCOPED-DEFINE TITLE "Credit report"
{src/common/defs.i &Table = "customer" &Key = {&MAX-ROWS}}

DEFINE VARIABLE iCount    AS INTEGER   NO-UNDO INITIAL 0.
DEFINE VARIABLE dLimit    AS DECIMAL   NO-UNDO INITIAL 1500.50.
DEFINE VARIABLE cMessage  AS CHARACTER NO-UNDO.
DEFINE VARIABLE lFound    AS LOGICAL   NO-UNDO.
DEFINE VARIABLE dtStamp   AS DATETIME  NO-UNDO.
DEF VAR hQuery AS HANDLE NO-UNDO.

DEFINE TEMP-TABLE ttOver NO-UNDO
    FIELD cust-num LIKE customer.cust-num
    FIELD name     AS CHARACTER FORMAT "x(30)"
    FIELD balance  AS DECIMAL
    INDEX idxBal IS PRIMARY balance DESCENDING.

DEFINE BUTTON btnOk LABEL "OK".
DEFINE FRAME fMain btnOk WITH SIDE-LABELS.

ON CHOOSE OF btnOk IN FRAME fMain DO:
    APPLY "WINDOW-CLOSE" TO CURRENT-WINDOW.
END.

FOR EACH customer NO-LOCK
    WHERE customer.balance > customer.credit-limit
    BY customer.balance DESCENDING:
    iCount = iCount + 1.
    IF iCount > {&MAX-ROWS} THEN LEAVE.
    CREATE ttOver.
    ASSIGN ttOver.cust-num = customer.cust-num
           ttOver.name     = TRIM(customer.name)
           ttOver.balance  = customer.balance.
END.

&IF DEFINED(DEBUG) &THEN
MESSAGE "Rows:" iCount SKIP "Limit:" dLimit VIEW-AS ALERT-BOX.
&ENDIF

cMessage = SUBSTITUTE("&1 customers over the limit, ~"checked~" on &2",
                      STRING(iCount), STRING(TODAY)).
dtStamp = NOW.

FIND FIRST ttOver NO-ERROR.
lFound = AVAILABLE ttOver.

FUNCTION fmtBalance RETURNS CHARACTER (INPUT pdValue AS DECIMAL):
    RETURN STRING(pdValue, "->>,>>9.99").
END FUNCTION.

PROCEDURE showRow:
    DEFINE INPUT PARAMETER piRow AS INTEGER NO-UNDO.
    DISPLAY piRow ttOver.name fmtBalance(ttOver.balance) WITH FRAME fMain DOWN.
END PROCEDURE.

ENABLE btnOk WITH FRAME fMain.
WAIT-FOR WINDOW-CLOSE OF CURRENT-WINDOW.
