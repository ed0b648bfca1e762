#pragma once
// lang/README: how a language file is named, encoded and chosen, then every section and key
// with its English text, in the form of a language file. Made from the tables of Sections.h,
// so the shipped README cannot drift from the program (a test compares them).
#include <QString>

namespace settings::language {

QString translatorGuide();

}  // namespace settings::language
