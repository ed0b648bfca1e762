#include "app/uMainFrm.h"

void TMain::MyUnregisterAssociations()
{
    // Nothing is registered yet, so there are no earlier handlers to put back; the removal
    // still ends the program, as "/u" promises.
    m_endRequested = true;
}
