#pragma once
// The engine: a language's rules compiled once into lookup tables (RuleCompiler.cpp), then
// applied to one line at a time with the state the previous line ended in (RuleScanner.cpp).
//
//   State s = 0;
//   for (line : lines) s = lexer.highlightLine(line, s, runs);  // runs: that line's styles
//
// A line is given without its line break. Run offsets and lengths count bytes, as the
// document stores them (UTF-8 or any other byte text: every byte gets a style).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/Language.h"
#include "syntax/Numbers.h"

namespace syntax {

// The styled stretches of one line, adjacent stretches of one style merged.
class Runs {
public:
    void clear() { m_runs.clear(); }
    void add(std::size_t start, std::size_t length, int style)
    {
        if (length == 0) return;
        start += shift;
        style += styleOffset;
        if (!m_runs.empty()) {
            Run& last = m_runs.back();
            if (last.style == style && last.start + last.length == start) {
                last.length += std::uint32_t(length);
                return;
            }
        }
        m_runs.push_back({std::uint32_t(start), std::uint32_t(length), std::uint16_t(style)});
    }
    const std::vector<Run>& items() const { return m_runs; }
    std::size_t size() const { return m_runs.size(); }
    // For a lexer that decides a token's kind from what follows it on the line.
    void restyle(std::size_t index, int style) { m_runs[index].style = std::uint16_t(style + styleOffset); }
    // Styles added while an embedded language lexes a part of a line are shifted by this
    // and positions by `shift`.
    int styleOffset = 0;
    std::size_t shift = 0;

private:
    std::vector<Run> m_runs;
};

// One style of a compiled lexer: an attribute of the language or of an embedded one.
struct StyleInfo {
    const Attribute* attribute;
    const Language* language;
    bool comment = false;
    bool string = false;
};

struct RuleSet;

class Lexer {
public:
    // Compiled on first use and kept for the program's life.
    static const Lexer& of(const Language& language);
    explicit Lexer(const Language& language);
    ~Lexer();
    Lexer(const Lexer&) = delete;
    Lexer& operator=(const Lexer&) = delete;

    // Appends the line's runs to `out` (which it does not clear) and returns the state the
    // next line starts in. The runs cover the line exactly, in order.
    State highlightLine(std::string_view line, State state, Runs& out) const;
    // The rule engine alone, for a custom line lexer that hands parts of its work to the
    // language's own rules. Its states use the low 16 bits unless a construct keeps text.
    State highlightRules(std::string_view line, State state, Runs& out) const;
    // The rules over line[from, to), their runs placed there.
    State highlightRulesAt(std::string_view line, std::size_t from, std::size_t to, State state,
                           Runs& out) const;
    // Embedded language i over line[from, to), its runs placed there in its own styles.
    State highlightEmbedded(std::size_t i, std::string_view line, std::size_t from, std::size_t to,
                            State state, Runs& out) const;

    const Language& language() const { return m_language; }
    int styleCount() const { return int(m_styles.size()); }
    const StyleInfo& style(int index) const { return m_styles[std::size_t(index)]; }
    // The style line breaks take: the language's blank space.
    int lineEndStyle() const;
    // Index of an attribute of the language itself by storage name, -1 when it has none.
    int attributeIndex(std::string_view name) const;
    // First style of embedded language i (its attribute k is style embeddedBase(i) + k).
    int embeddedBase(std::size_t i) const { return m_embeddedBase[i]; }
    const Lexer& embeddedLexer(std::size_t i) const { return *m_embedded[i]; }

    // The language's identifier characters, as its rules read them.
    const IdentTable& identChars() const;
    bool isIdentChar(unsigned char c) const { return identChars()[c]; }

private:
    const Language& m_language;
    std::vector<StyleInfo> m_styles;
    std::vector<int> m_embeddedBase;
    std::vector<const Lexer*> m_embedded;
    std::unique_ptr<RuleSet> m_rules;
};

// Every line of a text with its runs, lines split at CR LF, LF or CR as Scintilla splits
// them. `endState` is the state after the last line.
struct LexedLine {
    std::string_view text;
    std::vector<Run> runs;
    State endState;
};
std::vector<LexedLine> lexText(const Lexer& lexer, std::string_view text, State start = 0);

// Splits at CR LF, LF or CR; a break at the very end starts no further line.
std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace syntax
