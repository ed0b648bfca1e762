#include "app/uMainFrm.h"

// No print engine exists yet, so the program reports no printer: "/p" is then ignored and
// the document opens normally.
bool TMain::MyHasPrinter() const
{
    return false;
}

void TMain::MyPrintAndEnd()
{
    m_endRequested = true;
}
