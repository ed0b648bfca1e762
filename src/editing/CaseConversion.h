#pragma once
// Case changes that map every UTF-16 code unit to exactly one, so a converted text keeps its
// length and a selection over it still covers the same characters afterwards.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace editing {

enum class CaseChange { Upper, Lower, Invert };

QString changeCase(QStringView text, CaseChange change);

// The first character in upper case, every other one in lower case: a title-cased word, or a
// sentence-cased selection (sentence ends inside it are not looked for).
QString capitalised(QStringView text);

// The same over UTF-8, the editor's own form of the text. Bytes that are no valid UTF-8 pass
// through unchanged, so nothing of a file read in another encoding is lost.
QByteArray changeCase(QByteArrayView utf8, CaseChange change);
QByteArray capitalised(QByteArrayView utf8);

}  // namespace editing
