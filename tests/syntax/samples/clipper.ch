/*
 * Customer list: browses the customer file and prints a summary.
 */
#include "inkey.ch"
#define MAX_LINES   60
#define VAT_RATE    0.19

STATIC nPrinted := 0

FUNCTION Main( cFilter )
   LOCAL nTotal := 0, nCount := 0
   LOCAL aNames := {}
   LOCAL lColour := .T.

   IF cFilter == NIL
      cFilter := ""
   ENDIF

   USE Customer INDEX CustName NEW SHARED
   SET COLOR TO IF( lColour, "W+/B", "W/N" )
   CLEAR SCREEN
   @ 1, 2 SAY "Customers" + IIF( Empty( cFilter ), "", [ matching "] + cFilter + ["] )

   DO WHILE .NOT. Eof()
      IF Empty( cFilter ) .OR. cFilter $ Upper( Customer->Name )
         AAdd( aNames, Trim( Customer->Name ) )
         nTotal += Customer->Balance * ( 1 + VAT_RATE )
         nCount++
      ENDIF
      SKIP
   ENDDO

* Print in pages of MAX_LINES lines
   SET PRINTER ON
   FOR i := 1 TO Len( aNames )
      ? aNames[ i ]          && one name a line
      IF ++nPrinted % MAX_LINES == 0
         EJECT
      ENDIF
   NEXT
   ?? "Total:", Str( nTotal, 12, 2 ), 'for', nCount, "customers"
   SET PRINTER OFF

   DO CASE
   CASE nCount == 0
      Alert( "Nobody matched." )
   CASE nCount > 1000
      Alert( 'A long list: ' + LTrim( Str( nCount ) ) )
   OTHERWISE
      Inkey( 2.5 )
   ENDCASE

   CLOSE DATABASES
RETURN nCount > 0

NOTE Old-style comment line kept from the first version
STATIC PROCEDURE ShowHelp()
   LOCAL nKey := Inkey( 0 )
   IF nKey == K_ESC .AND. .F.
      QUIT
   ENDIF
RETURN
