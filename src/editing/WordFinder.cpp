#include "editing/WordFinder.h"

#include <QChar>

namespace editing {

bool isWordBreak(char16_t c)
{
    return c <= 0x2F || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x5E) || c == 0x60 ||
           (c >= 0x7B && c <= 0x7E) || c == 0xA7 || c == 0xB0 || c == 0x491;
}

WordCharacters WordCharacters::plainText()
{
    return {};
}

WordCharacters WordCharacters::identifiers(const std::bitset<128>& ascii, bool unicodeLetters)
{
    WordCharacters w;
    w.m_plain = false;
    w.m_ascii = ascii;
    w.m_unicode = unicodeLetters;
    return w;
}

bool WordCharacters::contains(char16_t c) const
{
    if (m_plain) return c > 0x20 && !isWordBreak(c);
    if (c < 0x80) return m_ascii[c];
    return m_unicode && QChar(c).isLetterOrNumber();
}

namespace {

struct Finder {
    const std::function<QString(int)>& lineAt;
    const WordCharacters& word;

    std::optional<WordSpan> wordAt(int line, int index) const
    {
        const QString s = lineAt(line);
        int begin = index, end = index;
        while (begin > 0 && word.contains(s[begin - 1].unicode())) --begin;
        while (end < s.size() && word.contains(s[end].unicode())) ++end;
        if (end == begin) return std::nullopt;
        return WordSpan{line, begin, end};
    }

    // The start of the word before (line, index); the end of the line above when no word
    // precedes it on its own line, the text's start on the first line.
    std::pair<int, int> previousWordStart(int line, int index) const
    {
        const QString s = lineAt(line);
        int i = index;
        while (i > 0 && !word.contains(s[i - 1].unicode())) --i;
        if (i == 0) return line > 0 ? std::pair{line - 1, int(lineAt(line - 1).size())} : std::pair{0, 0};
        while (i > 0 && word.contains(s[i - 1].unicode())) --i;
        return {line, i};
    }
};

}  // namespace

std::optional<WordSpan> titleCaseWord(const std::function<QString(int)>& lineAt, int line, int index,
                                      const WordCharacters& word)
{
    const Finder f{lineAt, word};
    const int length = int(lineAt(line).size());
    std::pair<int, int> at{line, std::min(index, length)};
    // A caret beyond the end of its line stands on no word; the search back starts at the end.
    std::optional<WordSpan> found = index <= length ? f.wordAt(line, index) : std::nullopt;
    for (int tries = 0; !found && tries < 2; ++tries) {
        at = f.previousWordStart(at.first, at.second);
        found = f.wordAt(at.first, at.second);
    }
    return found;
}

}  // namespace editing
