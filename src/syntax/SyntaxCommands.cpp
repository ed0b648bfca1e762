// The document's language. Until the highlighters exist every document is plain text
// (BESyn stays empty), so choosing a language changes nothing yet.
#include "app/uMainFrm.h"
#include "syntax/Highlighter.h"

void TMain::MyApplySyn(int) {}

void TMain::MySynByExt(const QString&) {}

void TMain::MyChooseSyn(const QString&, int, bool) {}
