/*
 * Turns a Language into a compiled Lexer and runs it over text line by line. The constructor lays
 * out the styles, then compiles the rules against the attribute indices; Lexer::of keeps the
 * result for reuse. highlightLine passes a line to the language's custom function or to the rules,
 * and a custom function can come back through highlightRulesAt or highlightEmbedded for part of
 * the line. Those two move the offsets held in Runs for the length of the call, then restore them.
 */
#include "syntax/Lexer.h"

#include <map>
#include <mutex>
#include <string>

#include "syntax/RuleSet.h"

namespace syntax {

Lexer::Lexer(const Language& language) : m_language(language), m_rules(std::make_unique<RuleSet>())
{
    // Blanks around both the list and the name make the search match whole words, so "Comment" is
    // not found inside "CommentDoc".
    const auto comments = std::string(" ") + std::string(language.comments) + " ";
    const auto strings = std::string(" ") + std::string(language.strings) + " ";
    for (const Attribute& a : language.attributes) {
        const std::string name = std::string(" ") + a.name + " ";
        m_styles.push_back({&a, &language, comments.find(name) != std::string::npos,
                            strings.find(name) != std::string::npos});
    }
    for (const Language* sub : language.embedded) {
        // Compiles the embedded language first if needed. Embedding must not form a cycle: a lexer
        // enters the cache only once built, so a cycle would recurse without end.
        const Lexer& lexer = Lexer::of(*sub);
        m_embeddedBase.push_back(int(m_styles.size()));
        m_embedded.push_back(&lexer);
        // Copies the embedded lexer's whole style list, its own embedded ones included. With 10
        // attributes here and a first embedded lexer of 6 styles, the bases are 10 and 16.
        for (int i = 0; i < lexer.styleCount(); ++i) m_styles.push_back(lexer.style(i));
    }
    compileRules(
        language, [this](const char* name) { return attributeIndex(name); }, *m_rules);
}

Lexer::~Lexer() = default;

const Lexer& Lexer::of(const Language& language)
{
    static std::recursive_mutex mutex;  // a language compiles the languages it embeds
    static std::map<const Language*, std::unique_ptr<Lexer>> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(&language);
    if (it == cache.end()) it = cache.emplace(&language, std::make_unique<Lexer>(language)).first;
    return *it->second;
}

int Lexer::attributeIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < m_language.attributes.size(); ++i)
        if (name == m_language.attributes[i].name) return int(i);
    return -1;
}

int Lexer::lineEndStyle() const
{
    return m_rules->space;
}

const IdentTable& Lexer::identChars() const
{
    return m_rules->ident;
}

State Lexer::highlightRules(std::string_view line, State state, Runs& out) const
{
    return scanLine(*m_rules, line, state, out);
}

State Lexer::highlightRulesAt(std::string_view line, std::size_t from, std::size_t to, State state,
                              Runs& out) const
{
    const std::size_t shift = out.shift;
    // Adds to the shift already set, because `from` counts within the line received, which may
    // itself be a part. With shift 10 and `from` 5, a run at 2 lands at 17.
    out.shift = shift + from;
    const State next = highlightRules(line.substr(from, to - from), state, out);
    out.shift = shift;
    return next;
}

State Lexer::highlightEmbedded(std::size_t i, std::string_view line, std::size_t from, std::size_t to,
                               State state, Runs& out) const
{
    const int offset = out.styleOffset;
    const std::size_t shift = out.shift;
    // Offsets add up in the same way, so a language embedded two levels down still gets the
    // outermost lexer's style numbers.
    out.styleOffset = offset + embeddedBase(i);
    out.shift = shift + from;
    const State next = embeddedLexer(i).highlightLine(line.substr(from, to - from), state, out);
    out.styleOffset = offset;
    out.shift = shift;
    return next;
}

State Lexer::highlightLine(std::string_view line, State state, Runs& out) const
{
    if (m_language.custom) return m_language.custom(*this, line, state, out);
    return highlightRules(line, state, out);
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Takes CR LF as one break: "a\r\n\nb" gives "a", "" and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<LexedLine> lexText(const Lexer& lexer, std::string_view text, State start)
{
    std::vector<LexedLine> result;
    Runs runs;
    State state = start;
    for (std::string_view line : splitLines(text)) {
        // highlightLine appends, so without this each line would repeat the runs before it.
        runs.clear();
        state = lexer.highlightLine(line, state, runs);
        result.push_back({line, runs.items(), state});
    }
    return result;
}

}  // namespace syntax
