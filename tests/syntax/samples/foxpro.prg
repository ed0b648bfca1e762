* Invoice report: totals per customer for one month.
#DEFINE VAT_RATE  0.19
#DEFINE CRLF      CHR(13) + CHR(10)

LPARAMETERS tnMonth, tnYear
LOCAL lnTotal, lcFile, loForm
SET SAFETY OFF
SET DELETED ON

IF VARTYPE(tnMonth) != "N" OR NOT BETWEEN(tnMonth, 1, 12)
    tnMonth = MONTH(DATE())   && default: this month
ENDIF
tnYear = IIF(EMPTY(tnYear), YEAR(DATE()), tnYear)

USE invoices IN 0 SHARED ALIAS inv
SELECT cust_id, SUM(amount) AS total, COUNT(*) AS n ;
    FROM inv ;
    WHERE MONTH(inv_date) = tnMonth AND YEAR(inv_date) = tnYear ;
    GROUP BY cust_id ;
    INTO CURSOR curTotals

lnTotal = 0
SCAN
    lnTotal = lnTotal + curTotals.total * (1 + VAT_RATE)
    IF curTotals.n > 100 .AND. !ISNULL(curTotals.total)
        WAIT WINDOW "Busy customer: " + curTotals.cust_id NOWAIT
    ENDIF
ENDSCAN

lcFile = ADDBS(SYS(2023)) + [totals_] + TRANSFORM(tnYear) + ".txt"
TEXT TO lcHeader NOSHOW TEXTMERGE
Invoice totals
Month <<tnMonth>> of <<tnYear>>
ENDTEXT
STRTOFILE(lcHeader + CRLF + "Total: " + STR(lnTotal, 12, 2), lcFile)

NOTE The form is optional and only shown on request
loForm = CREATEOBJECT("ReportForm")
loForm.lShowGrid = .T.
loForm.Show(1)
USE IN SELECT("inv")
RETURN lnTotal

DEFINE CLASS ReportForm AS Form
    Caption = 'Invoice totals'
    lShowGrid = .F.
    PROCEDURE Init
        THIS.Width = 480
        DODEFAULT()
    ENDPROC
ENDDEFINE
