/*
 * Turns a search text into one of three matchers, or into an error with its column when a regular
 * expression does not compile. Plain text is found with memmem, or through PCRE2 as a caseless
 * literal; regular expressions always go through PCRE2. The regex matcher builds its replacement
 * from the offsets its last search left behind, so replacement() must follow the successful next()
 * directly and get the same line.
 */
#include "search/Matcher.h"

#include <cstring>

#include "search/Pcre.h"
#include "search/ReplaceTemplate.h"
#include "search/Utf8.h"

namespace search {

namespace {

bool hasLineBreak(const QString& s)
{
    return s.contains(u'\n') || s.contains(u'\r');
}

// Never matches: a search text with a line break cannot occur inside a line.
class NoMatcher final : public Matcher {
public:
    bool next(std::string_view, std::size_t, bool, Span&) override { return false; }
    std::string replacement(std::string_view) const override { return {}; }
};

class PlainMatcher final : public Matcher {
public:
    PlainMatcher(std::string pattern, std::string replacement, bool matchCase, bool wholeWord)
        : m_pattern(std::move(pattern)), m_replacement(std::move(replacement)), m_wholeWord(wholeWord)
    {
        // The literal flag keeps special characters ordinary: "a.b" finds "A.B" but not "axb".
        if (!matchCase) m_caseless = std::make_unique<Pcre>(m_pattern, PCRE2_LITERAL | PCRE2_CASELESS);
    }

    bool next(std::string_view line, std::size_t from, bool, Span& out) override
    {
        while (from <= line.size()) {
            Span s;
            if (!occurrence(line, from, s)) return false;
            if (!m_wholeWord || isWholeWord(line, s)) {
                out = s;
                return true;
            }
            // Moves on one character, not past the rejected hit, since a valid one may overlap it:
            // for "a a" in "xa a a" the hit at 1 fails the word check, and the one at 3 passes.
            from = utf8::nextChar(line, s.begin);
        }
        return false;
    }

    std::string replacement(std::string_view) const override { return m_replacement; }

    // A hit in a block cannot straddle two lines, because compileMatcher() gives a search text
    // with a line break to NoMatcher.
    bool scansBlocks() const override { return true; }
    std::size_t findInBlock(std::string_view block, std::size_t from) override
    {
        Span s;
        return occurrence(block, from, s) ? s.begin : npos;
    }

private:
    bool occurrence(std::string_view text, std::size_t from, Span& out)
    {
        // An empty pattern finds nothing; memmem would report an empty hit at every position.
        if (from > text.size() || m_pattern.empty()) return false;
        if (m_caseless) {
            if (!m_caseless->match(text, from, 0)) return false;
            out = {m_caseless->ovector()[0], m_caseless->ovector()[1]};
            return true;
        }
        const void* hit = memmem(text.data() + from, text.size() - from, m_pattern.data(), m_pattern.size());
        if (!hit) return false;
        out.begin = std::size_t(static_cast<const char*>(hit) - text.data());
        out.end = out.begin + m_pattern.size();
        return true;
    }

    // Each end of the match is a word boundary: not a word character on both sides of it.
    static bool isWholeWord(std::string_view line, Span s)
    {
        using utf8::isWordChar;
        // "foo" in "foobar" fails at its end, between "o" and "b". "-x" in "a-x" passes, because
        // "-" is no word character and so makes its own boundary.
        if (s.begin > 0 && isWordChar(utf8::decodeBefore(line, s.begin)) &&
            isWordChar(utf8::decodeAt(line, s.begin)))
            return false;
        if (s.end < line.size() && isWordChar(utf8::decodeAt(line, s.end)) &&
            isWordChar(utf8::decodeBefore(line, s.end)))
            return false;
        return true;
    }

    std::string m_pattern, m_replacement;
    bool m_wholeWord;
    std::unique_ptr<Pcre> m_caseless;
};

class RegexMatcher final : public Matcher {
public:
    explicit RegexMatcher(std::unique_ptr<Pcre> re, std::string_view replacement)
        : m_re(std::move(re)), m_template(parseReplaceTemplate(replacement, m_re->captureCount()))
    {
    }

    bool next(std::string_view line, std::size_t from, bool notEmptyAtFrom, Span& out) override
    {
        if (from > line.size()) return false;
        // After an empty match: first a non-empty one at the same place, then move one on.
        if (notEmptyAtFrom) {
            // Example: "x*" on "ab" matches empty at 0. Asked again there, it finds nothing
            // non-empty, moves to 1 and matches empty again; after the empty match at 2 the line
            // is used up and the walk ends.
            if (m_re->match(line, from, PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED)) return take(out);
            if (from >= line.size()) return false;
            // A step of one byte could land inside a multi-byte character.
            from = utf8::nextChar(line, from);
        }
        return m_re->match(line, from, 0) && take(out);
    }

    std::string replacement(std::string_view line) const override
    {
        return expandReplaceTemplate(m_template, line, m_re->ovector(), m_re->pairs());
    }

private:
    bool take(Span& out) const
    {
        out = {m_re->ovector()[0], m_re->ovector()[1]};
        return true;
    }

    // Must stay declared before m_template: members are initialised in this order, and the
    // template's initialiser reads the capture count from m_re.
    std::unique_ptr<Pcre> m_re;
    std::vector<TemplatePiece> m_template;
};

// Converts PCRE2's byte offset to a 1-based column in UTF-16 units: in "é(" the offset 3 gives
// column 3, as "é" takes two bytes but one unit.
int columnOf(const std::string& utf8, std::size_t byteOffset)
{
    return int(utf8::utf16Length(std::string_view(utf8).substr(0, std::min(byteOffset, utf8.size())))) + 1;
}

}  // namespace

CompiledMatcher compileMatcher(const QString& pattern, const QString& replacement,
                               const MatcherOptions& options)
{
    CompiledMatcher result;
    const std::string p = pattern.toStdString(), r = replacement.toStdString();
    // Tested before the regex option, so a regular expression holding a real line break is never
    // compiled and reports no error. The escape "\n", typed as two characters, is not affected.
    if (hasLineBreak(pattern)) {
        result.matcher = std::make_unique<NoMatcher>();
    } else if (!options.regex) {
        result.matcher = std::make_unique<PlainMatcher>(p, r, options.matchCase, options.wholeWord);
    } else {
        auto re = std::make_unique<Pcre>(p, options.matchCase ? 0 : PCRE2_CASELESS);
        if (!re->ok()) {
            result.error = re->error();
            result.errorColumn = columnOf(p, re->errorOffset());
            // The matcher is still null here, which is how the caller recognises the failure.
            return result;
        }
        result.matcher = std::make_unique<RegexMatcher>(std::move(re), r);
    }
    return result;
}

}  // namespace search
