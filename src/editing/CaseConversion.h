#pragma once
// Case changes that map every UTF-16 code unit to exactly one, so a converted text keeps its
// length and a selection over it still covers the same characters afterwards.
#include <QString>
#include <QStringView>

namespace editing {

enum class CaseChange { Upper, Lower, Invert };

QString changeCase(QStringView text, CaseChange change);

// The first character in upper case, every other one in lower case: a title-cased word, or a
// sentence-cased selection (sentence ends inside it are not looked for).
QString capitalised(QStringView text);

}  // namespace editing
