/*
 * Works out the lines and widths for block indenting, counting a tab width below 1 as 1.
 */
#include "editing/BlockIndent.h"

#include <algorithm>

namespace editing {

LineRange blockLines(int beginLine, int endLine, int endChar)
{
    if (endLine > beginLine && endChar <= 1) --endLine;
    return {beginLine, endLine};
}

QString indentUnit(bool tabsToSpaces, int tabWidth)
{
    return tabsToSpaces ? QString(std::max(tabWidth, 1), u' ') : QStringLiteral("\t");
}

int unindentWidth(QStringView text, int tabWidth)
{
    if (text.startsWith(u'\t')) return 1;
    const int limit = std::max(tabWidth, 1);
    int n = 0;
    while (n < limit && n < text.size() && text[n] == u' ') ++n;
    // At width 4, two spaces and a tab give 3.
    if (n < limit && n < text.size() && text[n] == u'\t') ++n;
    return n;
}

}  // namespace editing
