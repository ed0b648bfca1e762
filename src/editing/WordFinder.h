#pragma once
// What counts as a word for Title case, and which word Title case changes.
#include <QString>
#include <bitset>
#include <functional>
#include <optional>

namespace editing {

// U+0000-U+002F, U+003A-U+0040, U+005B-U+005E, U+0060, U+007B-U+007E, U+00A7, U+00B0, U+0491.
bool isWordBreak(char16_t c);

class WordCharacters {
public:
    // No highlighter: every character above a space that is not a word break.
    static WordCharacters plainText();
    // A highlighter's identifier characters: the ASCII ones it names, and non-ASCII letters
    // and digits when it accepts identifiers beyond ASCII.
    static WordCharacters identifiers(const std::bitset<128>& ascii, bool unicodeLetters);

    bool contains(char16_t c) const;

private:
    bool m_plain = true;
    std::bitset<128> m_ascii;
    bool m_unicode = false;
};

struct WordSpan {
    int line = 0;            // 0-based
    int begin = 0, end = 0;  // code units of the line, end exclusive
    bool operator==(const WordSpan&) const = default;
};

// The word Title case works on, for a caret on `line` before code unit `index` (both 0-based):
// the word around the caret; else the word before it, reaching back over up to two line
// starts. lineAt(i) returns line i without its break.
std::optional<WordSpan> titleCaseWord(const std::function<QString(int)>& lineAt, int line, int index,
                                      const WordCharacters& word);

}  // namespace editing
