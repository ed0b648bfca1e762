// One line's pass of the rule engine: at each position the rules that may start at its byte
// are tried in order, each kind by a function of its own; a construct left open at the
// line's end goes into the state the next line starts from.
#include <algorithm>

#include "syntax/Lexer.h"
#include "syntax/LineState.h"
#include "syntax/RuleSet.h"

namespace syntax {
namespace {

using namespace rulestate;

constexpr std::size_t npos = std::string_view::npos;

// The functions of the scan's inner loop: one a rule kind, kept apart for reading and
// inlined for speed.
#define NORVANE_HOT [[gnu::always_inline]] inline
// The C++ limit for a raw string's delimiter; longer text before the "(" means the quote does not
// open a raw string.
constexpr std::size_t kMaxRawTag = 16;

constexpr unsigned char fold(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

bool equalFold(const char* a, const char* b, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Scans one line and is then thrown away. run() first resumes what the line before left open, then
// walks from left to right and offers each position to blanks(), the rules and word(); whichever
// accepts it adds its styled runs and returns where to go on. fnb, equals, spanFail and openTag
// hold answers about this line alone, so an object cannot serve a second one.
class Scan {
public:
    Scan(const RuleSet& c, std::string_view line, Runs& out)
        : c(c), ident(c.ident), line(line), n(line.size()), out(out)
    {
        // npos means no failed search yet. The zeros of the member's initialiser would make span()
        // refuse every span.
        spanFail.fill(npos);
    }

    State run(State state);

private:
    // What a rule reports back: where scanning goes on and what stays open. A construct that ends
    // on the line leaves `open` at 0; a directive puts kDirectiveBit there, which run() treats
    // apart.
    struct Result {
        std::size_t pos;  // npos: the rule does not apply here
        State open = 0;   // the state to carry when the construct runs past the line
    };

    bool identAt(std::size_t i) const { return i < n && ident[static_cast<unsigned char>(line[i])]; }
    bool afterIdent(std::size_t pos) const { return pos > 0 && identAt(pos - 1); }
    std::size_t firstNonBlank()
    {
        // npos - 1 stands for "not worked out yet", as npos can itself be an answer in the similar
        // cache for "=". A blank line gives n.
        if (fnb == npos - 1) {
            fnb = 0;
            while (fnb < n && (line[fnb] == ' ' || line[fnb] == '\t')) ++fnb;
        }
        return fnb;
    }
    bool literalAt(const std::string& s, std::size_t pos, std::uint32_t flags) const
    {
        const std::size_t k = s.size();
        // The subtraction is unsigned, so `pos` must not lie past n. An empty delimiter does not
        // match anywhere.
        if (k == 0 || n - pos < k) return false;
        if (flags & IgnoreCase) {
            if (!equalFold(line.data() + pos, s.data(), k)) return false;
        } else {
            for (std::size_t i = 0; i < k; ++i)  // delimiters are short: no call to memcmp
                if (line[pos + i] != s[i]) return false;
        }
        if ((flags & WordStart) && afterIdent(pos)) return false;
        if ((flags & WordEnd) && identAt(pos + k)) return false;
        return true;
    }
    bool placeOk(const CompiledRule& r, std::size_t pos)
    {
        if ((r.flags & AtLineStart) && pos != 0) return false;
        if ((r.flags & AtFirstNonBlank) && pos != firstNonBlank()) return false;
        return true;
    }
    std::size_t findLiteral(const std::string& s, std::size_t from, std::uint32_t flags) const
    {
        if (!(flags & (IgnoreCase | WordStart | WordEnd))) return line.find(s, from);
        for (std::size_t i = from; i + s.size() <= n; ++i)
            if (literalAt(s, i, flags)) return i;
        return npos;
    }

    Result tryRule(std::size_t index, std::size_t pos);
    Result resume(State state, std::string_view text);
    // One function a rule kind; each returns npos where its rule does not apply.
    Result lineComment(std::size_t index, std::size_t pos);
    Result blockOpen(std::size_t index, std::size_t pos);
    Result stringOpen(std::size_t index, std::size_t pos);
    Result span(std::size_t index, std::size_t pos);
    Result directive(std::size_t index, std::size_t pos);
    Result number(std::size_t index, std::size_t pos);
    Result keyBeforeEquals(std::size_t index, std::size_t pos);
    Result custom(std::size_t index, std::size_t pos);
    // The bodies, from the line's start when a construct goes on from the line before.
    Result block(std::size_t index, std::size_t bodyFrom, unsigned depth, std::size_t tokenStart);
    Result nestedBlock(std::size_t index, std::size_t bodyFrom, unsigned depth, std::size_t tokenStart);
    Result string(std::size_t index, std::size_t bodyFrom, State data, std::size_t tokenStart);
    Result rawString(std::size_t index, std::size_t bodyFrom, std::string_view tag, std::size_t tokenStart);
    Result templateString(std::size_t index, std::size_t bodyFrom, State data, std::size_t tokenStart);
    bool prefixedString(std::size_t pos, std::size_t wordEnd, Result& result);
    // What no rule takes: blanks, names and keywords, single symbols.
    std::size_t blanks(std::size_t pos);
    std::size_t word(std::size_t pos, Result& open);
    void directiveText(std::size_t& pos, Result& open);

    const RuleSet& c;
    const IdentTable& ident;
    std::string_view line;
    std::size_t n;
    Runs& out;
    std::size_t fnb = npos - 1;
    std::size_t equals = npos - 1;
    std::array<std::size_t, kMaxSpans> spanFail{};  // a span's close is missing from here on
    std::string_view openTag;  // the delimiter a raw string left open at the line's end waits for
};

NORVANE_HOT Scan::Result Scan::lineComment(std::size_t index, std::size_t pos)
{
    const CompiledRule& r = c.rules[index];
    if (!literalAt(r.open, pos, r.flags)) return {npos};
    out.add(pos, n - pos, r.attr);
    // index + 1 is stored so that 0 can mean nothing open; resume() takes the 1 off again.
    const bool carry = (r.flags & Continuation) && n > 0 && line[n - 1] == '\\';
    return {n, carry ? State(index + 1) : 0};
}

NORVANE_HOT Scan::Result Scan::blockOpen(std::size_t index, std::size_t pos)
{
    const CompiledRule& r = c.rules[index];
    std::size_t len = r.open.size();
    if (r.match) {
        if ((r.flags & WordStart) && afterIdent(pos)) return {npos};
        // The match function may claim more than the line holds, so its length is cut to what is
        // left; 0 means it does not apply.
        len = std::min(r.match(line, pos), n - pos);
        if (len == 0) return {npos};
    } else if (!literalAt(r.open, pos, r.flags)) {
        return {npos};
    }
    return block(index, pos + len, 1, pos);
}

Scan::Result Scan::block(std::size_t index, std::size_t p, unsigned depth, std::size_t tokenStart)
{
    const CompiledRule& r = c.rules[index];
    if (r.flags & Nested) return nestedBlock(index, p, depth, tokenStart);
    out.add(tokenStart, p - tokenStart, r.delim);
    const std::size_t q = findLiteral(r.close, p, r.flags);
    if (q == npos) {
        out.add(p, n - p, r.attr);
        // The rule number goes in unshifted and the depth from kDepthShift up. A block that does
        // not nest is opened with depth 1.
        return {n, State(index + 1) | (State(std::max(depth, 1u)) << kDepthShift)};
    }
    out.add(p, q - p, r.attr);
    out.add(q, r.close.size(), r.delim);
    return {q + r.close.size()};
}

// Inner opens must close too; the depth goes over lines.
Scan::Result Scan::nestedBlock(std::size_t index, std::size_t p, unsigned depth, std::size_t tokenStart)
{
    const CompiledRule& r = c.rules[index];
    const std::size_t bodyStart = p;
    std::size_t nextOpen = npos - 1, nextClose = npos - 1;
    while (true) {
        if (nextClose == npos - 1 || (nextClose != npos && nextClose < p))
            nextClose = findLiteral(r.close, p, r.flags);
        if (nextClose == npos) {  // opens left on the line still count
            for (std::size_t o = findLiteral(r.open, p, r.flags); o != npos && depth < kDepthMask;
                 o = findLiteral(r.open, o + r.open.size(), r.flags))
                ++depth;
            break;
        }
        if (nextOpen == npos - 1 || (nextOpen != npos && nextOpen < p))
            nextOpen = findLiteral(r.open, p, r.flags);
        if (nextOpen != npos && nextOpen < nextClose) {
            ++depth;
            p = nextOpen + r.open.size();
        } else {
            p = nextClose + r.close.size();
            // Runs are written only when the outermost block ends, so the inner delimiters get the
            // body's style.
            if (--depth == 0) {
                out.add(tokenStart, bodyStart - tokenStart, r.delim);
                out.add(bodyStart, nextClose - bodyStart, r.attr);
                out.add(nextClose, r.close.size(), r.delim);
                return {p};
            }
        }
    }
    depth = std::min<unsigned>(depth, kDepthMask);
    out.add(tokenStart, bodyStart - tokenStart, r.delim);
    out.add(bodyStart, n - bodyStart, r.attr);
    return {n, State(index + 1) | (State(std::max(depth, 1u)) << kDepthShift)};
}

NORVANE_HOT Scan::Result Scan::stringOpen(std::size_t index, std::size_t pos)
{
    const CompiledRule& r = c.rules[index];
    // A raw string needs its prefix and tag, which only prefixedString() reads.
    if ((r.flags & RawDelimiter) || !literalAt(r.open, pos, r.flags)) return {npos};
    return string(index, pos + r.open.size(), 0, pos);
}

Scan::Result Scan::string(std::size_t index, std::size_t p, State data, std::size_t tokenStart)
{
    const CompiledRule& r = c.rules[index];
    if (r.flags & Template) return templateString(index, p, data, tokenStart);
    bool escapedEnd = false;
    while (p < n) {
        const char ch = line[p];
        if ((r.flags & BackslashEscape) && ch == r.escape) {
            // An escape is the last byte of the line; p then goes past n, which ends the loop. It
            // carries the string on where the rule has Continuation.
            if (p + 1 >= n) escapedEnd = true;
            p += 2;
            continue;
        }
        if (ch == r.close[0] && literalAt(r.close, p, 0)) {
            // A doubled close stands for itself: in 'it''s' the quotes at 3 and 4 are skipped
            // together and the one at 6 ends the string, giving 7.
            if ((r.flags & DoubledEscape) && literalAt(r.close, p + r.close.size(), 0)) {
                p += 2 * r.close.size();
                continue;
            }
            out.add(tokenStart, p + r.close.size() - tokenStart, r.attr);
            return {p + r.close.size()};
        }
        ++p;
    }
    // The rest of the line gets the string's style whether or not the string is carried on;
    // without a carry the next line starts fresh.
    out.add(tokenStart, n - tokenStart, r.attr);
    const bool carry = (r.flags & MultiLine) || ((r.flags & Continuation) && escapedEnd);
    return {n, carry ? State(index + 1) | (data << kDataShift) : 0};
}

// C++'s R"tag( ... )tag": only its own tag ends it, and the state keeps the tag.
Scan::Result Scan::rawString(std::size_t index, std::size_t p, std::string_view tag, std::size_t tokenStart)
{
    const CompiledRule& r = c.rules[index];
    const std::size_t k = tag.size();
    for (; p < n; ++p) {
        // The quote after the tag must be on the line too. For the tag ab the close )ab" is k + 2
        // = 4 bytes long; an empty tag leaves )".
        if (line[p] == ')' && p + 1 + k < n && line[p + 1 + k] == '"' && line.substr(p + 1, k) == tag) {
            out.add(tokenStart, p + k + 2 - tokenStart, r.attr);
            return {p + k + 2};
        }
    }
    out.add(tokenStart, n - tokenStart, r.attr);
    // Kept for run(), which packs it with the state so the next line can look for the same tag.
    openTag = tag;
    return {n, State(index + 1)};
}

// A template string nests: "${" opens an expression, which may hold templates of its own.
// The data keeps the innermost frame (even: template text, odd: expression) in bits 0-2
// and the open braces of each of the three expression frames in three bits each.
Scan::Result Scan::templateString(std::size_t index, std::size_t p, State data, std::size_t tokenStart)
{
    const CompiledRule& r = c.rules[index];
    unsigned frame = data & 7;
    // Frames 1, 3 and 5 are the expressions, and f / 2 turns them into counters 0, 1 and 2 at bits
    // 3, 6 and 9. A template cut off after "${ {" is in frame 1 with one open brace, so its data
    // is 1 + 8 = 9.
    auto braces = [&](unsigned f) { return (data >> (3 + 3 * (f / 2))) & 7; };
    auto setBraces = [&](unsigned f, unsigned v) {
        const int shift = 3 + 3 * int(f / 2);
        data = (data & ~(State(7) << shift)) | (State(v) << shift);
    };
    while (p < n) {
        const char ch = line[p];
        if (frame % 2 == 0) {  // template text
            if (ch == r.escape) {
                p += 2;
                continue;
            }
            if (ch == r.close[0]) {
                // Only the outermost template ends the string; an inner one hands back to the
                // expression it stands in.
                if (frame == 0) {
                    out.add(tokenStart, p + 1 - tokenStart, r.attr);
                    return {p + 1};
                }
                --frame;
            } else if (ch == '$' && p + 1 < n && line[p + 1] == '{' && frame < 6) {
                ++frame;
                setBraces(frame, 0);
                // Steps over the "{", which would otherwise count as a brace inside the
                // expression.
                ++p;
            }
        } else {  // an expression
            if (ch == '"' || ch == '\'') {
                // Quoted text in an expression is skipped whole, so that braces and template
                // quotes in it do not count. If it is not closed on the line, q reaches the end
                // and so does p.
                std::size_t q = p + 1;
                while (q < n && line[q] != ch) q += line[q] == '\\' ? 2 : 1;
                p = q;
            } else if (ch == r.close[0] && frame < 6) {
                ++frame;
            } else if (ch == '{') {
                // Capped at 7, the most three bits can hold.
                setBraces(frame, std::min(7u, unsigned(braces(frame)) + 1));
            } else if (ch == '}') {
                // With no brace open this one ends the expression, and the template text goes on.
                if (braces(frame) == 0)
                    --frame;
                else
                    setBraces(frame, unsigned(braces(frame)) - 1);
            }
        }
        ++p;
    }
    data = (data & ~State(7)) | frame;
    out.add(tokenStart, n - tokenStart, r.attr);
    return {n, State(index + 1) | ((data & 0xFFFF) << kDataShift)};
}

bool Scan::prefixedString(std::size_t pos, std::size_t wordEnd, Result& result)
{
    const std::string_view word = line.substr(pos, wordEnd - pos);
    for (std::uint8_t index : c.prefixedStrings) {
        const CompiledRule& r = c.rules[index];
        if (!literalAt(r.open, wordEnd, 0)) continue;
        bool known = false;
        for (const std::string& p : r.prefixes)
            known =
                known || (p.size() == word.size() &&
                          (r.flags & IgnoreCase ? equalFold(p.data(), word.data(), p.size()) : p == word));
        if (!known) continue;
        const std::size_t body = wordEnd + r.open.size();
        if (r.flags & RawDelimiter) {
            const std::size_t paren = line.find('(', body);
            if (paren == npos || paren - body > kMaxRawTag) continue;
            const std::string_view tag = line.substr(body, paren - body);
            // None of these can stand in a tag, so the rule is passed over. For R"ab(x)ab" the
            // body starts at 2, the parenthesis is at 4 and the tag is ab.
            if (tag.find_first_of(" \t\\)\"") != npos) continue;
            result = rawString(index, paren + 1, tag, pos);
        } else {
            result = string(index, body, 0, pos);
        }
        return true;
    }
    return false;
}

// A single-line construct: nothing when its close is missing.
NORVANE_HOT Scan::Result Scan::span(std::size_t index, std::size_t pos)
{
    const CompiledRule& r = c.rules[index];
    if (!literalAt(r.open, pos, r.flags)) return {npos};
    const std::size_t from = pos + r.open.size();
    // Once a close is missing from some place on, later openings of the same rule fail without a
    // search. Otherwise a line full of openings would be searched to its end for each of them.
    std::size_t& fail = spanFail[std::size_t(r.spanSlot)];
    if (from >= fail) return {npos};
    const std::size_t q = findLiteral(r.close, from, r.flags);
    if (q == npos) {
        fail = from;
        return {npos};
    }
    out.add(pos, q + r.close.size() - pos, r.attr);
    return {q + r.close.size()};
}

NORVANE_HOT Scan::Result Scan::directive(std::size_t index, std::size_t pos)
{
    const CompiledRule& r = c.rules[index];
    if (!literalAt(r.open, pos, r.flags)) return {npos};
    out.add(pos, r.open.size(), r.attr);
    // No construct is open; the bit tells run() to read the rest of the line as directive text.
    return {pos + r.open.size(), kDirectiveBit};
}

NORVANE_HOT Scan::Result Scan::number(std::size_t index, std::size_t pos)
{
    const CompiledRule& r = c.rules[index];
    if ((r.flags & WordStart) && afterIdent(pos)) return {npos};
    // ".5", but not the end of "a.5" or of "1..5" (where the point belongs to no number)
    if (line[pos] == '.' && pos > 0 &&
        (identAt(pos - 1) || (line[pos - 1] == '.' && !(r.numberFlags & PointAlways))))
        return {npos};
    const NumberToken t = readNumber(line, pos, r.numberFlags, ident, r.suffixes);
    if (t.length == 0) return {npos};
    // In the order of NumberKind, whose value is the index.
    const int attrs[] = {r.attr, r.floatAttr, r.hexAttr, r.octalAttr};
    out.add(pos, t.length, attrs[int(t.kind)]);
    return {pos + t.length};
}

NORVANE_HOT Scan::Result Scan::keyBeforeEquals(std::size_t index, std::size_t pos)
{
    // Looked up once per line. After the first "=" the rule no longer applies, so in "a=b=c" only
    // a is a key.
    if (equals == npos - 1) equals = line.find('=', pos);
    if (equals == npos || equals <= pos) return {npos};
    // Blanks before the sign are left out: "key  = 1" has the sign at 5 and the key ends at 3.
    std::size_t end = equals;
    while (end > pos && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
    out.add(pos, end - pos, c.rules[index].attr);
    return {end};
}

NORVANE_HOT Scan::Result Scan::custom(std::size_t index, std::size_t pos)
{
    const CompiledRule& r = c.rules[index];
    if ((r.flags & WordStart) && afterIdent(pos)) return {npos};
    const std::size_t len = std::min(r.match(line, pos), n - pos);
    if (len == 0) return {npos};
    out.add(pos, len, r.attr);
    return {pos + len};
}

NORVANE_HOT Scan::Result Scan::tryRule(std::size_t index, std::size_t pos)
{
    const CompiledRule& r = c.rules[index];
    if (!placeOk(r, pos)) return {npos};
    switch (r.kind) {
        case RuleKind::LineComment:
            return lineComment(index, pos);
        case RuleKind::Block:
            return blockOpen(index, pos);
        case RuleKind::String:
            return stringOpen(index, pos);
        case RuleKind::Span:
            return span(index, pos);
        case RuleKind::Directive:
            return directive(index, pos);
        case RuleKind::Number:
            return number(index, pos);
        case RuleKind::Chars:
            out.add(pos, 1, r.attr);
            return {pos + 1};
        case RuleKind::KeyBeforeEquals:
            return keyBeforeEquals(index, pos);
        case RuleKind::Custom:
            return custom(index, pos);
        case RuleKind::Keywords:
            break;
    }
    return {npos};
}

// The construct the line before left open, from the start of this one.
Scan::Result Scan::resume(State state, std::string_view text)
{
    const std::size_t active = state & kRuleMask;
    // 0 means nothing was open. A number above the rule count does not belong to these rules, and
    // using it would read past the list.
    if (active == 0 || active > c.rules.size()) return {0};
    const std::size_t index = active - 1;
    const CompiledRule& r = c.rules[index];
    switch (r.kind) {
        case RuleKind::LineComment:
            out.add(0, n, r.attr);
            return {n, (r.flags & Continuation) && n > 0 && line[n - 1] == '\\' ? State(index + 1) : 0};
        case RuleKind::Block:
            return block(index, 0, std::max<unsigned>(1, (state >> kDepthShift) & kDepthMask), 0);
        case RuleKind::String:
            // The tag was carried beside the state and decides where the raw string ends.
            if (r.flags & RawDelimiter) return rawString(index, 0, text, 0);
            return string(index, 0, state >> kDataShift, 0);
        default:  // no rule of this kind runs past a line: a state from elsewhere
            return {0};
    }
}

NORVANE_HOT std::size_t Scan::blanks(std::size_t pos)
{
    std::size_t e = pos + 1;
    while (e < n && (c.cls[static_cast<unsigned char>(line[e])] & kSpaceByte)) ++e;
    out.add(pos, e - pos, c.space);
    return e;
}

NORVANE_HOT std::size_t Scan::word(std::size_t pos, Result& open)
{
    // The first byte is taken untested: a name may start with a byte that cannot continue one, and
    // the scan has to move on.
    std::size_t e = pos + 1;
    while (identAt(e)) ++e;
    // Before the keyword lookup, since a prefix such as R is only a word until the quote after it
    // is seen.
    if (!c.prefixedStrings.empty() && e < n) {
        Result res{npos};
        if (prefixedString(pos, e, res)) {
            open = res;
            return res.pos;
        }
    }
    const std::string_view word = line.substr(pos, e - pos);
    int style = c.keywordsCase.empty() ? -1 : c.keywordsCase.find(word);
    if (style < 0 && !c.keywordsNoCase.empty()) style = c.keywordsNoCase.find(word);
    out.add(pos, e - pos, style >= 0 ? style : c.identifier);
    return e;
}

// Inside a directive line only comments stand out.
void Scan::directiveText(std::size_t& pos, Result& open)
{
    const auto ch = static_cast<unsigned char>(line[pos]);
    for (std::size_t k = c.commentStart[ch]; k < c.commentStart[ch + 1u]; ++k) {
        const Result res = tryRule(c.commentDisp[k], pos);
        if (res.pos != npos) {
            pos = res.pos;
            open = res;
            return;
        }
    }
    // No comment starts at pos, so take this byte and go on to the next one a comment rule could
    // start at; equal neighbours in commentStart mean an empty list.
    std::size_t e = pos + 1;
    while (e < n && c.commentStart[static_cast<unsigned char>(line[e])] ==
                        c.commentStart[static_cast<unsigned char>(line[e]) + 1u])
        ++e;
    out.add(pos, e - pos, c.directiveAttr);
    pos = e;
}

State Scan::run(State start)
{
    const Context context = unpackContext(start);
    const State state = context.bits;
    Result open = resume(state, context.text);
    std::size_t pos = open.pos;
    bool inDirective = (state & kDirectiveBit) && c.directiveAttr >= 0;
    while (pos < n) {
        if (inDirective) {
            directiveText(pos, open);
            continue;
        }
        const auto ch = static_cast<unsigned char>(line[pos]);
        const std::uint8_t cls = c.cls[ch];
        // Blanks go before the rules, so a rule does not start at one in this loop.
        if (cls & kSpaceByte) {
            pos = blanks(pos);
            continue;
        }
        bool matched = false;
        for (std::size_t k = c.dispStart[ch]; k < c.dispStart[ch + 1u]; ++k) {
            const Result res = tryRule(c.disp[k], pos);
            if (res.pos != npos) {
                pos = res.pos;
                // A directive is a mode for the rest of the line, not an open construct, so it
                // must not replace `open`.
                if (res.open == kDirectiveBit)
                    inDirective = true;
                else
                    open = res;
                matched = true;
                break;
            }
        }
        if (matched) continue;
        if (cls & kIdentStartByte) {
            pos = word(pos, open);
            continue;
        }
        // Nothing else wanted the byte. Taking exactly one keeps the loop moving and lets the
        // rules try again at the next.
        out.add(pos, 1, cls & kSymbolByte ? c.symbol : c.other);
        ++pos;
    }
    if (inDirective) {
        const bool continues = c.directiveContinues && n > 0 && line[n - 1] == '\\';
        // A block comment left open holds the directive too, because directive text may follow
        // where the comment closes on a later line. open.open is tested first, as 0 names no rule.
        const bool inComment = open.open != 0 && c.rules[(open.open & kRuleMask) - 1].kind == RuleKind::Block;
        if (continues || inComment) open.open |= kDirectiveBit;
    }
    return packContext(open.open, open.open ? openTag : std::string_view());
}

}  // namespace

State scanLine(const RuleSet& rules, std::string_view line, State state, Runs& out)
{
    // The state returned for one line is the one to pass in for the next.
    return Scan(rules, line, out).run(state);
}

}  // namespace syntax
