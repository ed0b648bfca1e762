#include "syntax/Lexer.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "syntax/WordTable.h"

namespace syntax {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Generic states: active rule + 1 in bits 0-5, nesting depth in 6-13, "inside a directive"
// in bit 14, rule data (a raw string's tag) in bits 16-31.
constexpr State kRuleMask = 0x3F;
constexpr int kDepthShift = 6;
constexpr State kDepthMask = 0xFF;
constexpr State kDirectiveBit = 1u << 14;
constexpr int kDataShift = 16;
constexpr std::size_t kMaxRules = 63;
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

std::bitset<256> literalSet(std::string_view chars)
{
    std::bitset<256> set;
    for (char ch : chars) set.set(static_cast<unsigned char>(ch));
    return set;
}

std::bitset<256> charClass(std::string_view ranges)
{
    std::bitset<256> set;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const auto a = static_cast<unsigned char>(ranges[i]);
        if (i + 2 < ranges.size() && ranges[i + 1] == '-') {
            const auto b = static_cast<unsigned char>(ranges[i + 2]);
            for (unsigned c = a; c <= b; ++c) set.set(c);
            i += 2;
        } else {
            set.set(a);
        }
    }
    return set;
}

// A raw string's tag, kept in 16 bits of the state: its length and an 11-bit hash.
State rawTagData(std::string_view tag)
{
    std::uint32_t h = 2166136261u;
    for (char ch : tag) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    return State(tag.size()) | (((h ^ (h >> 11) ^ (h >> 22)) & 0x7FF) << 5);
}

enum ByteClass : std::uint8_t { kSpace = 1, kIdentStart = 2, kSymbol = 4 };

}  // namespace

struct Lexer::Compiled {
    struct CRule {
        RuleKind kind = RuleKind::Chars;
        std::uint32_t flags = 0;
        std::string open, close;
        int attr = 0, delim = 0, floatAttr = 0, hexAttr = 0, octalAttr = 0;
        std::uint32_t numberFlags = 0;
        MatchFn match = nullptr;
        char escape = '\\';
        std::vector<std::string> prefixes;
        int spanSlot = -1;
    };
    std::vector<CRule> rules;
    // Rules that may start at a byte, in rule order: disp[dispStart[b] .. dispStart[b + 1]).
    std::array<std::uint16_t, 257> dispStart{};
    std::vector<std::uint8_t> disp;
    std::array<std::uint16_t, 257> commentStart{};  // the same for comment rules alone
    std::vector<std::uint8_t> commentDisp;
    std::array<std::uint8_t, 256> cls{};
    std::array<bool, 256> ident{};
    WordTable keywordsCase{false}, keywordsNoCase{true};
    std::vector<std::uint8_t> prefixedStrings;  // String rules with identifier prefixes
    int identifier = 0, space = 0, symbol = 0, other = 0;
    int directiveAttr = -1;
    bool directiveContinues = false;
    int spanCount = 0;
};

namespace {

using CRule = Lexer::Compiled::CRule;

// One line's pass of the rule engine.
class Scan {
public:
    Scan(const Lexer::Compiled& c, std::string_view line, Runs& out)
        : c(c), ident(c.ident), line(line), n(line.size()), out(out)
    {
        spanFail.fill(npos);
    }

    State run(State state);

private:
    struct Result {
        std::size_t pos;  // npos: the rule does not apply here
        State open = 0;   // the state to carry when the construct runs past the line
    };

    bool identAt(std::size_t i) const { return i < n && ident[static_cast<unsigned char>(line[i])]; }
    std::size_t firstNonBlank()
    {
        if (fnb == npos - 1) {
            fnb = 0;
            while (fnb < n && (line[fnb] == ' ' || line[fnb] == '\t')) ++fnb;
        }
        return fnb;
    }
    bool literalAt(const std::string& s, std::size_t pos, std::uint32_t flags) const
    {
        const std::size_t k = s.size();
        if (k == 0 || n - pos < k) return false;
        if (flags & IgnoreCase) {
            if (!equalFold(line.data() + pos, s.data(), k)) return false;
        } else {
            for (std::size_t i = 0; i < k; ++i)  // delimiters are short: no call to memcmp
                if (line[pos + i] != s[i]) return false;
        }
        if ((flags & WordStart) && pos > 0 && identAt(pos - 1)) return false;
        if ((flags & WordEnd) && identAt(pos + k)) return false;
        return true;
    }
    bool placeOk(const CRule& r, std::size_t pos)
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
    Result block(std::size_t index, std::size_t bodyFrom, unsigned depth, std::size_t tokenStart);
    Result string(std::size_t index, std::size_t bodyFrom, State data, std::size_t tokenStart);
    Result templateString(std::size_t index, std::size_t bodyFrom, State data, std::size_t tokenStart);
    std::size_t number(const CRule& r, std::size_t pos, int& attr) const;
    bool prefixedString(std::size_t pos, std::size_t wordEnd, Result& result);

    const Lexer::Compiled& c;
    const std::array<bool, 256>& ident;
    std::string_view line;
    std::size_t n;
    Runs& out;
    std::size_t fnb = npos - 1;
    std::size_t equals = npos - 1;
    std::array<std::size_t, 16> spanFail{};  // a span's close is missing from here on
};

Scan::Result Scan::block(std::size_t index, std::size_t p, unsigned depth, std::size_t tokenStart)
{
    const CRule& r = c.rules[index];
    std::size_t bodyStart = p;
    if (r.flags & Nested) {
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
                if (--depth == 0) {
                    out.add(tokenStart, bodyStart - tokenStart, r.delim);
                    out.add(bodyStart, nextClose - bodyStart, r.attr);
                    out.add(nextClose, r.close.size(), r.delim);
                    return {p};
                }
            }
        }
        depth = std::min<unsigned>(depth, kDepthMask);
    } else {
        const std::size_t q = findLiteral(r.close, p, r.flags);
        if (q != npos) {
            out.add(tokenStart, bodyStart - tokenStart, r.delim);
            out.add(bodyStart, q - bodyStart, r.attr);
            out.add(q, r.close.size(), r.delim);
            return {q + r.close.size()};
        }
    }
    out.add(tokenStart, bodyStart - tokenStart, r.delim);
    out.add(bodyStart, n - bodyStart, r.attr);
    return {n, State(index + 1) | (State(std::max(depth, 1u)) << kDepthShift)};
}

Scan::Result Scan::string(std::size_t index, std::size_t p, State data, std::size_t tokenStart)
{
    const CRule& r = c.rules[index];
    const bool raw = r.flags & RawDelimiter;
    const std::size_t tagLength = data & 0x1F;
    bool escapedEnd = false;
    if (r.flags & Template) return templateString(index, p, data, tokenStart);
    while (p < n) {
        const char ch = line[p];
        if (raw) {
            if (ch == ')' && p + 1 + tagLength < n && line[p + 1 + tagLength] == '"' &&
                rawTagData(line.substr(p + 1, tagLength)) == data) {
                out.add(tokenStart, p + tagLength + 2 - tokenStart, r.attr);
                return {p + tagLength + 2};
            }
            ++p;
            continue;
        }
        if ((r.flags & BackslashEscape) && ch == r.escape) {
            if (p + 1 >= n) escapedEnd = true;
            p += 2;
            continue;
        }
        if (ch == r.close[0] && literalAt(r.close, p, 0)) {
            if ((r.flags & DoubledEscape) && literalAt(r.close, p + r.close.size(), 0)) {
                p += 2 * r.close.size();
                continue;
            }
            out.add(tokenStart, p + r.close.size() - tokenStart, r.attr);
            return {p + r.close.size()};
        }
        ++p;
    }
    out.add(tokenStart, n - tokenStart, r.attr);
    const bool carry = raw || (r.flags & MultiLine) || ((r.flags & Continuation) && escapedEnd);
    return {n, carry ? State(index + 1) | (data << kDataShift) : 0};
}

// A template string nests: "${" opens an expression, which may hold templates of its own.
// The data keeps the innermost frame (even: template text, odd: expression) in bits 0-2
// and the open braces of each of the three expression frames in three bits each.
Scan::Result Scan::templateString(std::size_t index, std::size_t p, State data, std::size_t tokenStart)
{
    const CRule& r = c.rules[index];
    unsigned frame = data & 7;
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
                if (frame == 0) {
                    out.add(tokenStart, p + 1 - tokenStart, r.attr);
                    return {p + 1};
                }
                --frame;
            } else if (ch == '$' && p + 1 < n && line[p + 1] == '{' && frame < 6) {
                ++frame;
                setBraces(frame, 0);
                ++p;
            }
        } else {  // an expression
            if (ch == '"' || ch == '\'') {
                std::size_t q = p + 1;
                while (q < n && line[q] != ch) q += line[q] == '\\' ? 2 : 1;
                p = q;
            } else if (ch == r.close[0] && frame < 6) {
                ++frame;
            } else if (ch == '{') {
                setBraces(frame, std::min(7u, unsigned(braces(frame)) + 1));
            } else if (ch == '}') {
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

std::size_t Scan::number(const CRule& r, std::size_t pos, int& attr) const
{
    const std::uint32_t f = r.numberFlags;
    auto digit = [&](std::size_t i) { return i < n && line[i] >= '0' && line[i] <= '9'; };
    auto hexDigit = [&](std::size_t i) {
        return i < n && std::isxdigit(static_cast<unsigned char>(line[i]));
    };
    auto separator = [&](std::size_t i) {
        return i < n &&
               (((f & QuoteSeparator) && line[i] == '\'') || ((f & UnderscoreSep) && line[i] == '_'));
    };
    auto digits = [&](std::size_t i, auto isDigit) {
        while (isDigit(i) || (separator(i) && isDigit(i + 1))) ++i;
        return i;
    };
    auto suffix = [&](std::size_t i) {
        if (f & Suffix)
            while (identAt(i)) ++i;
        return i;
    };
    std::size_t p = pos;
    const char ch = line[p];
    if ((f & DollarHex) && ch == '$') {
        if (!hexDigit(p + 1)) return 0;
        attr = r.hexAttr;
        return digits(p + 1, hexDigit) - pos;
    }
    if (ch == '0' && p + 1 < n) {
        const char x = char(fold(static_cast<unsigned char>(line[p + 1])));
        if ((f & HexPrefix) && x == 'x' && hexDigit(p + 2)) {
            attr = r.hexAttr;
            return suffix(digits(p + 2, hexDigit)) - pos;
        }
        auto inRange = [&](char hi) {
            return [&, hi](std::size_t i) { return i < n && line[i] >= '0' && line[i] <= hi; };
        };
        if ((f & BinaryPrefix) && x == 'b' && inRange('1')(p + 2)) {
            attr = r.attr;
            return suffix(digits(p + 2, inRange('1'))) - pos;
        }
        if ((f & OctalPrefix) && x == 'o' && inRange('7')(p + 2)) {
            attr = r.octalAttr;
            return suffix(digits(p + 2, inRange('7'))) - pos;
        }
    }
    bool isFloat = false;
    if (ch == '.') {
        // ".5", but not the end of "1..5" or of "a.5"
        if (!(f & LeadingDot) || !digit(p + 1) || (p > 0 && (line[p - 1] == '.' || identAt(p - 1)))) return 0;
    } else if (!digit(p)) {
        return 0;
    } else {
        p = digits(p, digit);
    }
    if ((f & Fraction) && p < n && line[p] == '.') {
        const bool next = p + 1 < n;
        const char after = next ? line[p + 1] : 0;
        const bool exponentNext = (f & Exponent) && (after == 'e' || after == 'E') && p > pos;
        // "2.f": a float suffix straight after the point
        const bool suffixNext = (f & Suffix) && p > pos &&
                                (after == 'f' || after == 'F' || after == 'l' || after == 'L') &&
                                !identAt(p + 2);
        if (digit(p + 1) || (p > pos && (!next || (after != '.' && !identAt(p + 1)))) || exponentNext ||
            suffixNext) {
            isFloat = true;
            p = digits(p + 1, digit);
        }
    }
    if ((f & Exponent) && p < n && (line[p] == 'e' || line[p] == 'E') && p > pos) {
        std::size_t q = p + 1;
        if (q < n && (line[q] == '+' || line[q] == '-')) ++q;
        if (digit(q)) {
            isFloat = true;
            p = digits(q, digit);
        }
    }
    attr = r.attr;
    if (isFloat) {
        attr = r.floatAttr;
    } else if ((f & OctalLeadingZero) && line[pos] == '0' && p - pos > 1) {
        bool octal = true;
        for (std::size_t i = pos; i < p; ++i) octal = octal && (line[i] < '8' || separator(i));
        if (octal) attr = r.octalAttr;
    }
    return suffix(p) - pos;
}

bool Scan::prefixedString(std::size_t pos, std::size_t wordEnd, Result& result)
{
    const std::string_view word = line.substr(pos, wordEnd - pos);
    for (std::uint8_t index : c.prefixedStrings) {
        const CRule& r = c.rules[index];
        if (!literalAt(r.open, wordEnd, 0)) continue;
        bool known = false;
        for (const std::string& p : r.prefixes)
            known =
                known || (p.size() == word.size() &&
                          (r.flags & IgnoreCase ? equalFold(p.data(), word.data(), p.size()) : p == word));
        if (!known) continue;
        std::size_t body = wordEnd + r.open.size();
        State data = 0;
        if (r.flags & RawDelimiter) {
            const std::size_t paren = line.find('(', body);
            if (paren == npos || paren - body > kMaxRawTag) continue;
            const std::string_view tag = line.substr(body, paren - body);
            if (tag.find_first_of(" \t\\)\"") != npos) continue;
            data = rawTagData(tag);
            body = paren + 1;
        }
        result = string(index, body, data, pos);
        return true;
    }
    return false;
}

Scan::Result Scan::tryRule(std::size_t index, std::size_t pos)
{
    const CRule& r = c.rules[index];
    if (!placeOk(r, pos)) return {npos};
    switch (r.kind) {
        case RuleKind::LineComment: {
            if (!literalAt(r.open, pos, r.flags)) return {npos};
            out.add(pos, n - pos, r.attr);
            const bool carry = (r.flags & Continuation) && n > 0 && line[n - 1] == '\\';
            return {n, carry ? State(index + 1) : 0};
        }
        case RuleKind::Block: {
            std::size_t len = r.open.size();
            if (r.match) {
                if ((r.flags & WordStart) && pos > 0 && identAt(pos - 1)) return {npos};
                len = std::min(r.match(line, pos), n - pos);
                if (len == 0) return {npos};
            } else if (!literalAt(r.open, pos, r.flags)) {
                return {npos};
            }
            return block(index, pos + len, 1, pos);
        }
        case RuleKind::String:
            if ((r.flags & RawDelimiter) || !literalAt(r.open, pos, r.flags)) return {npos};
            return string(index, pos + r.open.size(), 0, pos);
        case RuleKind::Span: {
            if (!literalAt(r.open, pos, r.flags)) return {npos};
            const std::size_t from = pos + r.open.size();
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
        case RuleKind::Directive:
            if (!literalAt(r.open, pos, r.flags)) return {npos};
            out.add(pos, r.open.size(), r.attr);
            return {pos + r.open.size(), kDirectiveBit};
        case RuleKind::Number: {
            int attr = r.attr;
            const std::size_t len = number(r, pos, attr);
            if (len == 0) return {npos};
            out.add(pos, len, attr);
            return {pos + len};
        }
        case RuleKind::Chars:
            out.add(pos, 1, r.attr);
            return {pos + 1};
        case RuleKind::KeyBeforeEquals: {
            if (equals == npos - 1) equals = line.find('=', pos);
            if (equals == npos || equals <= pos) return {npos};
            std::size_t end = equals;
            while (end > pos && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
            out.add(pos, end - pos, r.attr);
            return {end};
        }
        case RuleKind::Custom: {
            if (((r.flags & WordStart) && pos > 0 && identAt(pos - 1))) return {npos};
            const std::size_t len = r.match(line, pos);
            if (len == 0) return {npos};
            out.add(pos, std::min(len, n - pos), r.attr);
            return {pos + std::min(len, n - pos)};
        }
        case RuleKind::Keywords:
            break;
    }
    return {npos};
}

State Scan::run(State state)
{
    std::size_t pos = 0;
    State open = 0;
    bool inDirective = (state & kDirectiveBit) && c.directiveAttr >= 0;
    const std::size_t active = state & kRuleMask;
    if (active != 0 && active <= c.rules.size()) {
        const std::size_t index = active - 1;
        const CRule& r = c.rules[index];
        Result res{n};
        switch (r.kind) {
            case RuleKind::LineComment:
                out.add(0, n, r.attr);
                res.open = (r.flags & Continuation) && n > 0 && line[n - 1] == '\\' ? State(index + 1) : 0;
                break;
            case RuleKind::Block:
                res = block(index, 0, std::max<unsigned>(1, (state >> kDepthShift) & kDepthMask), 0);
                break;
            case RuleKind::String:
                res = string(index, 0, state >> kDataShift, 0);
                break;
            default:  // no rule of this kind runs past a line: a state from elsewhere
                res = {0};
                break;
        }
        pos = res.pos;
        open = res.open;
    }
    while (pos < n) {
        const auto ch = static_cast<unsigned char>(line[pos]);
        if (inDirective) {
            bool matched = false;
            for (std::size_t k = c.commentStart[ch]; k < c.commentStart[ch + 1u]; ++k) {
                const Result res = tryRule(c.commentDisp[k], pos);
                if (res.pos != npos) {
                    pos = res.pos;
                    open = res.open;
                    matched = true;
                    break;
                }
            }
            if (!matched) {
                std::size_t e = pos + 1;
                while (e < n && c.commentStart[static_cast<unsigned char>(line[e])] ==
                                    c.commentStart[static_cast<unsigned char>(line[e]) + 1u])
                    ++e;
                out.add(pos, e - pos, c.directiveAttr);
                pos = e;
            }
            continue;
        }
        const std::uint8_t cls = c.cls[ch];
        if (cls & kSpace) {
            std::size_t e = pos + 1;
            while (e < n && (c.cls[static_cast<unsigned char>(line[e])] & kSpace)) ++e;
            out.add(pos, e - pos, c.space);
            pos = e;
            continue;
        }
        bool matched = false;
        for (std::size_t k = c.dispStart[ch]; k < c.dispStart[ch + 1u]; ++k) {
            const Result res = tryRule(c.disp[k], pos);
            if (res.pos != npos) {
                pos = res.pos;
                if (res.open == kDirectiveBit)
                    inDirective = true;
                else
                    open = res.open;
                matched = true;
                break;
            }
        }
        if (matched) continue;
        if (cls & kIdentStart) {
            std::size_t e = pos + 1;
            while (identAt(e)) ++e;
            if (!c.prefixedStrings.empty() && e < n) {
                Result res{npos};
                if (prefixedString(pos, e, res)) {
                    pos = res.pos;
                    open = res.open;
                    continue;
                }
            }
            const std::string_view word = line.substr(pos, e - pos);
            int style = c.keywordsCase.empty() ? -1 : c.keywordsCase.find(word);
            if (style < 0 && !c.keywordsNoCase.empty()) style = c.keywordsNoCase.find(word);
            out.add(pos, e - pos, style >= 0 ? style : c.identifier);
            pos = e;
            continue;
        }
        out.add(pos, 1, cls & kSymbol ? c.symbol : c.other);
        ++pos;
    }
    if (inDirective) {
        const bool continues = c.directiveContinues && n > 0 && line[n - 1] == '\\';
        const bool inComment = open != 0 && c.rules[(open & kRuleMask) - 1].kind == RuleKind::Block;
        if (continues || inComment) open |= kDirectiveBit;
    }
    return open;
}

}  // namespace

// --- compiling a language ---

Lexer::Lexer(const Language& language) : m_language(language), m_compiled(std::make_unique<Compiled>())
{
    const auto comments = std::string(" ") + std::string(language.comments) + " ";
    const auto strings = std::string(" ") + std::string(language.strings) + " ";
    for (const Attribute& a : language.attributes) {
        const std::string name = std::string(" ") + a.name + " ";
        m_styles.push_back({&a, &language, comments.find(name) != std::string::npos,
                            strings.find(name) != std::string::npos});
    }
    for (const Language* sub : language.embedded) {
        const Lexer& lexer = Lexer::of(*sub);
        m_embeddedBase.push_back(int(m_styles.size()));
        m_embedded.push_back(&lexer);
        for (int i = 0; i < lexer.styleCount(); ++i) m_styles.push_back(lexer.style(i));
    }

    Compiled& c = *m_compiled;
    auto attr = [&](const char* name, int fallback) {
        if (!name) return fallback;
        const int i = attributeIndex(name);
        if (i < 0) throw std::logic_error(std::string(language.name) + ": no attribute " + name);
        return i;
    };
    // A custom lexer may have no attribute of these names; the rule engine needs them.
    auto lenient = [&](const char* name, int fallback) {
        const int i = name ? attributeIndex(name) : -1;
        return i >= 0 ? i : fallback;
    };
    const int ident = language.custom ? lenient(language.identifier, 0) : attr(language.identifier, 0);
    c.identifier = ident;
    c.space = lenient(language.space, ident);
    c.symbol = lenient(language.symbol, ident);
    c.other = attr(language.other, c.symbol);
    m_spaceStyle = c.space;

    m_identChars = charClass(language.identChars);
    std::bitset<256> identStart = charClass(language.identStart);
    if (language.unicodeIdentifiers)
        for (unsigned b = 0x80; b < 256; ++b) {
            m_identChars.set(b);
            identStart.set(b);
        }
    const std::bitset<256> symbols = literalSet(language.symbols);
    for (unsigned b = 0; b < 256; ++b) {
        std::uint8_t k = 0;
        if (b == ' ' || b == '\t' || b == '\f' || b == '\v') k |= kSpace;
        if (identStart[b]) k |= kIdentStart;
        if (symbols[b]) k |= kSymbol;
        c.cls[b] = k;
        c.ident[b] = m_identChars[b];
    }

    if (language.rules.size() > kMaxRules)
        throw std::logic_error(std::string(language.name) + ": too many rules");
    std::array<std::vector<std::uint8_t>, 256> starts, commentStarts;
    for (const Rule& rule : language.rules) {
        CRule r;
        r.kind = rule.kind;
        r.flags = rule.flags;
        r.open = rule.open;
        r.close = rule.close;
        r.attr = attr(rule.attr, ident);
        r.delim = attr(rule.delimAttr, r.attr);
        r.floatAttr = attr(rule.floatAttr, r.attr);
        r.hexAttr = attr(rule.hexAttr, r.attr);
        r.octalAttr = attr(rule.octalAttr, r.attr);
        r.numberFlags = rule.numberFlags;
        r.match = rule.match;
        r.escape = rule.escape;
        const auto index = std::uint8_t(c.rules.size());
        std::bitset<256> first;
        auto firstOf = [&](std::string_view s) {
            if (s.empty()) return;
            const auto b = static_cast<unsigned char>(s[0]);
            first.set(b);
            if (rule.flags & IgnoreCase) {
                first.set(fold(b));
                if (b >= 'a' && b <= 'z') first.set(b - 32);
            }
        };
        switch (rule.kind) {
            case RuleKind::Block:
                if (rule.match) {  // `open` lists the characters a custom opening starts with
                    if (rule.flags & Nested)
                        throw std::logic_error(std::string(language.name) + ": nested custom block");
                    first = charClass(rule.open);
                    break;
                }
                [[fallthrough]];
            case RuleKind::LineComment:
            case RuleKind::Span:
            case RuleKind::Directive:
                if (r.open.empty() ||
                    ((rule.kind == RuleKind::Block || rule.kind == RuleKind::Span) && r.close.empty()))
                    throw std::logic_error(std::string(language.name) + ": empty delimiter");
                firstOf(r.open);
                if (rule.kind == RuleKind::Span) r.spanSlot = c.spanCount++;
                if (rule.kind == RuleKind::Directive) {
                    c.directiveAttr = r.attr;
                    c.directiveContinues = rule.flags & Continuation;
                }
                break;
            case RuleKind::String:
                if (r.open.empty() || r.close.empty())
                    throw std::logic_error(std::string(language.name) + ": empty delimiter");
                if (!(rule.flags & RawDelimiter)) firstOf(r.open);
                if (!rule.prefixes.empty()) c.prefixedStrings.push_back(index);
                for (std::size_t i = 0; i < rule.prefixes.size();) {
                    const std::size_t e = std::min(rule.prefixes.find(' ', i), rule.prefixes.size());
                    if (e > i) r.prefixes.emplace_back(rule.prefixes.substr(i, e - i));
                    i = e + 1;
                }
                break;
            case RuleKind::Keywords: {
                (rule.flags & IgnoreCase ? c.keywordsNoCase : c.keywordsCase).addWords(rule.words, r.attr);
                break;
            }
            case RuleKind::Number:
                for (char d = '0'; d <= '9'; ++d) first.set(static_cast<unsigned char>(d));
                if (rule.numberFlags & LeadingDot) first.set('.');
                if (rule.numberFlags & DollarHex) first.set('$');
                break;
            case RuleKind::Chars:
                first = literalSet(rule.open);
                break;
            case RuleKind::Custom:
                first = charClass(rule.open);
                break;
            case RuleKind::KeyBeforeEquals:
                for (unsigned b = 0; b < 256; ++b)
                    if (b != '=' && b != ' ' && b != '\t') first.set(b);
                break;
        }
        if (c.spanCount > 16) throw std::logic_error(std::string(language.name) + ": too many spans");
        for (unsigned b = 0; b < 256; ++b) {
            if (!first[b]) continue;
            starts[b].push_back(index);
            if (rule.kind == RuleKind::LineComment || rule.kind == RuleKind::Block)
                commentStarts[b].push_back(index);
        }
        c.rules.push_back(std::move(r));
    }
    c.keywordsCase.build();
    c.keywordsNoCase.build();
    for (unsigned b = 0; b < 256; ++b) {
        c.dispStart[b] = std::uint16_t(c.disp.size());
        c.disp.insert(c.disp.end(), starts[b].begin(), starts[b].end());
        c.commentStart[b] = std::uint16_t(c.commentDisp.size());
        c.commentDisp.insert(c.commentDisp.end(), commentStarts[b].begin(), commentStarts[b].end());
    }
    c.dispStart[256] = std::uint16_t(c.disp.size());
    c.commentStart[256] = std::uint16_t(c.commentDisp.size());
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

State Lexer::highlightRules(std::string_view line, State state, Runs& out) const
{
    return Scan(*m_compiled, line, out).run(state);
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
        runs.clear();
        state = lexer.highlightLine(line, state, runs);
        result.push_back({line, runs.items(), state});
    }
    return result;
}

}  // namespace syntax
