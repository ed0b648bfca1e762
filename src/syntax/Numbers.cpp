/*
 * Measures one numeric literal at a given place in a line and says which kind it is. readNumber()
 * sets up a reader for that single call, which first tries the prefixed forms and then walks
 * digits, fraction, exponent and suffix from left to right, moving an end position forward. An
 * exponent letter with no digits after it is not taken as an exponent. Apart from the table of
 * name characters, built once on first use, nothing is kept between calls.
 */
#include "syntax/Numbers.h"

#include "syntax/Language.h"

namespace syntax {
namespace {

constexpr char fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

class NumberReader {
public:
    NumberReader(std::string_view line, std::uint32_t flags, const IdentTable& ident,
                 std::string_view suffixes)
        : m_line(line), m_n(line.size()), m_flags(flags), m_ident(ident), m_suffixes(suffixes)
    {
    }

    NumberToken read(std::size_t pos) const;

private:
    bool has(std::uint32_t flag) const { return (m_flags & flag) != 0; }
    // False past the line's end, so lookahead tests need no bounds check of their own. The cast
    // matters: a plain char may be signed, and a byte from 0x80 up would then index before the
    // table.
    bool identAt(std::size_t i) const { return i < m_n && m_ident[static_cast<unsigned char>(m_line[i])]; }
    bool digit(std::size_t i) const { return i < m_n && m_line[i] >= '0' && m_line[i] <= '9'; }
    bool inRange(std::size_t i, char hi) const { return i < m_n && m_line[i] >= '0' && m_line[i] <= hi; }
    bool hexDigit(std::size_t i) const
    {
        if (i >= m_n) return false;
        const char c = fold(m_line[i]);
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    }
    bool separator(std::size_t i) const
    {
        return i < m_n &&
               ((has(QuoteSeparator) && m_line[i] == '\'') || (has(UnderscoreSep) && m_line[i] == '_'));
    }
    // Digits of one kind from i, with the separators the language allows between them.
    template <class IsDigit>
    std::size_t digits(std::size_t i, IsDigit isDigit) const
    {
        while (isDigit(i) || (separator(i) && isDigit(i + 1))) ++i;
        // A separator is passed only when a digit follows it: with UnderscoreSep "1_000_" stops at
        // 5, before the last underscore, and "1__0" stops at 1.
        return i;
    }
    std::size_t decimals(std::size_t i) const
    {
        return digits(i, [this](std::size_t k) { return digit(k); });
    }
    std::size_t suffix(std::size_t i) const
    {
        if (has(Suffix)) {
            while (identAt(i)) ++i;
        } else if (i < m_n && m_suffixes.find(m_line[i]) != std::string_view::npos) {
            const char c = fold(m_line[i]);
            // The list is matched in its exact case; folding serves only to tell letters from
            // signs such as "%", which end the number whatever follows.
            if (!(c >= 'a' && c <= 'z' && identAt(i + 1))) ++i;
        }
        return i;
    }
    NumberToken prefixed(std::size_t pos) const;
    bool fractionAt(std::size_t pos, std::size_t p) const;

    std::string_view m_line;
    std::size_t m_n;
    std::uint32_t m_flags;
    const IdentTable& m_ident;
    std::string_view m_suffixes;
};

// 0x1F 0b101 0o17 $1F &H1F &O17: {0} when the number has no prefix.
NumberToken NumberReader::prefixed(std::size_t pos) const
{
    // `pos` must lie inside the line, since this read is unchecked.
    const char ch = m_line[pos];
    auto hex = [this](std::size_t k) { return hexDigit(k); };
    auto octal = [this](std::size_t k) { return inRange(k, '7'); };
    if (has(DollarHex) && ch == '$') {
        if (!hexDigit(pos + 1)) return {};
        return {digits(pos + 1, hex) - pos, NumberKind::Hex};
    }
    if (has(AmpersandPrefix) && ch == '&' && pos + 1 < m_n) {
        const char base = fold(m_line[pos + 1]);
        std::size_t e = pos + 2;
        if (base == 'h')
            e = digits(pos + 2, hex);
        else if (base == 'o')
            e = digits(pos + 2, octal);
        // Still at pos + 2 when the letter is neither base or no digit follows it. "&H1F" moves e
        // to 4.
        if (e == pos + 2) return {};
        return {suffix(e) - pos, base == 'h' ? NumberKind::Hex : NumberKind::Octal};
    }
    if (ch != '0' || pos + 1 >= m_n) return {};
    const char x = fold(m_line[pos + 1]);
    if (has(HexPrefix) && x == 'x' && hexDigit(pos + 2))
        return {suffix(digits(pos + 2, hex)) - pos, NumberKind::Hex};
    auto binary = [this](std::size_t k) { return inRange(k, '1'); };
    if (has(BinaryPrefix) && x == 'b' && binary(pos + 2))
        return {suffix(digits(pos + 2, binary)) - pos, NumberKind::Integer};
    if (has(OctalPrefix) && x == 'o' && octal(pos + 2))
        return {suffix(digits(pos + 2, octal)) - pos, NumberKind::Octal};
    return {};
}

// Whether the point at p (after the digits from pos) makes a fraction.
bool NumberReader::fractionAt(std::size_t pos, std::size_t p) const
{
    if (has(PointAlways)) return p > pos || digit(p + 1);
    if (has(PointNeedsDigit)) return digit(p + 1);
    // With neither flag set, a point at the end of the line counts ("5."), while "1..5" and
    // "1.foo" both end at 1.
    const bool next = p + 1 < m_n;
    const char after = next ? m_line[p + 1] : 0;
    const bool exponentNext = has(Exponent) && (after == 'e' || after == 'E') && p > pos;
    // "2.f": a float suffix straight after the point
    const bool suffixNext = has(Suffix) && p > pos &&
                            (after == 'f' || after == 'F' || after == 'l' || after == 'L') && !identAt(p + 2);
    return digit(p + 1) || (p > pos && (!next || (after != '.' && !identAt(p + 1)))) || exponentNext ||
           suffixNext;
}

NumberToken NumberReader::read(std::size_t pos) const
{
    // Prefixes go first, or "0x1F" would be read as the number 0 with the rest left over or taken
    // for a suffix.
    if (const NumberToken t = prefixed(pos); t.length > 0) return t;
    if (has(PrefixedOnly)) return {};
    std::size_t p = pos;
    if (m_line[p] == '.') {
        if (!has(LeadingDot) || !digit(p + 1)) return {};
    } else if (!digit(p)) {
        return {};
    } else {
        p = decimals(p);
    }
    bool isFloat = false;
    if (has(Fraction) && p < m_n && m_line[p] == '.' && fractionAt(pos, p)) {
        isFloat = true;
        p = decimals(p + 1);
    }
    const auto exponentLetter = [this](char c) {
        return c == 'e' || c == 'E' || (has(ExponentD) && (c == 'd' || c == 'D'));
    };
    if (has(Exponent) && p < m_n && exponentLetter(m_line[p]) && p > pos) {
        std::size_t q = p + 1;
        if (q < m_n && (m_line[q] == '+' || m_line[q] == '-')) ++q;
        // q looks ahead and p moves only once a digit is found: "1e-5" ends at 4, but for "1e+" p
        // stays at 1.
        if (digit(q)) {
            isFloat = true;
            p = decimals(q);
        }
    }
    NumberKind kind = isFloat ? NumberKind::Float : NumberKind::Integer;
    if (!isFloat && has(OctalLeadingZero) && m_line[pos] == '0' && p - pos > 1) {
        bool octal = true;
        // The separator test is needed because "_" sorts above '8'. With underscores allowed
        // "0_17" is octal; "089" stays Integer, and a lone "0" does not get here.
        for (std::size_t i = pos; i < p; ++i) octal = octal && (m_line[i] < '8' || separator(i));
        if (octal) kind = NumberKind::Octal;
    }
    // The suffix adds to the length but does not change the kind.
    return {suffix(p) - pos, kind};
}

IdentTable buildScriptIdentChars()
{
    IdentTable t{};
    for (unsigned c = 0; c < 256; ++c)
        t[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c >= 0x80;
    return t;
}

}  // namespace

const IdentTable& scriptIdentChars()
{
    // Built on the first call and kept to the program's end, so readers may hold references to it.
    static const IdentTable table = buildScriptIdentChars();
    return table;
}

NumberToken readNumber(std::string_view line, std::size_t pos, std::uint32_t flags, const IdentTable& ident,
                       std::string_view suffixes)
{
    return NumberReader(line, flags, ident, suffixes).read(pos);
}

}  // namespace syntax
