#pragma once
// Which lines a block indent or unindent touches, and what it inserts or removes on each.
#include <QString>
#include <QStringView>

namespace editing {

struct LineRange {
    int first = 0, last = 0;  // inclusive, numbered as the caller numbers lines
    bool operator==(const LineRange&) const = default;
};

// From the block's first line to its last, except that a block ending at the very start of
// a later line leaves that line alone. endChar is 1-based.
LineRange blockLines(int beginLine, int endLine, int endChar);

// What indenting inserts: a tab, or tab-width spaces when tabs become spaces.
QString indentUnit(bool tabsToSpaces, int tabWidth);

// How many code units unindenting removes from the front of `text` (a line, or the part of
// it from the block's left column): one tab; otherwise up to tab-width spaces, and a tab
// right after fewer spaces than that as well.
int unindentWidth(QStringView text, int tabWidth);

}  // namespace editing
