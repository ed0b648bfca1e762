// Reading and writing the settings file, and the interface languages. Until the settings
// file is built the program runs on the record's defaults and writes nothing.
#include "app/uMainFrm.h"

void TMain::MyLoadSettings() {}

void TMain::MySaveSettings() {}

void TMain::MyListLanguages() {}
