#pragma once
// The two search engines behind one interface: plain text (case, whole words) and regular
// expressions (PCRE2). Both match inside one line of UTF-8 bytes; a search text holding a
// line break never matches.
#include <QString>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace search {

struct Span {
    std::size_t begin = 0, end = 0;  // byte offsets in the line
    bool operator==(const Span&) const = default;
};

struct MatcherOptions {
    bool regex = false;
    bool matchCase = false;
    bool wholeWord = false;  // plain text only
};

class Matcher {
public:
    virtual ~Matcher() = default;

    // The next match in `line` that starts at or after `from`. After an empty match at p the
    // caller asks again with from = p and notEmptyAtFrom, so matches never overlap and the
    // walk always moves on.
    virtual bool next(std::string_view line, std::size_t from, bool notEmptyAtFrom, Span& out) = 0;
    // What the match that next() just returned is replaced by.
    virtual std::string replacement(std::string_view line) const = 0;

    // Engines whose matches cannot depend on the text around them (plain text) can look
    // for a first candidate in a block of many lines at once: the offset of an occurrence
    // at or after `from` (whole words not checked yet), or npos.
    virtual bool scansBlocks() const { return false; }
    virtual std::size_t findInBlock(std::string_view /*block*/, std::size_t /*from*/) { return npos; }

    static constexpr std::size_t npos = std::string_view::npos;
};

struct CompiledMatcher {
    std::unique_ptr<Matcher> matcher;  // null when the pattern does not compile
    QString error;                     // the engine's reason
    int errorColumn = 0;               // 1-based character of the pattern where it failed
};

// The replacement is taken literally by the plain engine and as a template by the regex
// engine ("$1", "${1}", "$&", "\" quoting the next character).
CompiledMatcher compileMatcher(const QString& pattern, const QString& replacement,
                               const MatcherOptions& options);

}  // namespace search
