// Compiling a language's rules: attributes resolved to style numbers, character classes,
// keyword tables, and for every byte the rules that may start there.
#include <bitset>
#include <stdexcept>

#include "syntax/RuleSet.h"

namespace syntax {
namespace {

constexpr unsigned char fold(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

std::bitset<256> literalSet(std::string_view chars)
{
    std::bitset<256> set;
    for (char ch : chars) set.set(static_cast<unsigned char>(ch));
    return set;
}

// "A-Za-z_": ranges and single characters.
std::bitset<256> charClass(std::string_view ranges)
{
    std::bitset<256> set;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const auto a = static_cast<unsigned char>(ranges[i]);
        // A "-" makes a range only with a character on both sides, so one at either end of the
        // list is an ordinary character. A range given backwards adds nothing.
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

std::vector<std::string> words(std::string_view list)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.size();) {
        const std::size_t e = std::min(list.find(' ', i), list.size());
        if (e > i) out.emplace_back(list.substr(i, e - i));
        i = e + 1;
    }
    return out;
}

// Fills one RuleSet from one Language. The steps append to the set and clear nothing, so it must
// start out empty; a bad definition throws and leaves it half filled. The references are to the
// caller's objects and are needed only while compile() runs.
class Compiler {
public:
    Compiler(const Language& language, const AttributeLookup& lookup, RuleSet& out)
        : m_language(language), m_lookup(lookup), m_out(out)
    {
    }

    void compile();

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw std::logic_error(std::string(m_language.name) + ": " + what);
    }
    int attr(const char* name, int fallback) const
    {
        if (!name) return fallback;
        const int i = m_lookup(name);
        if (i < 0) fail(std::string("no attribute ") + name);
        return i;
    }
    // A custom lexer may have no attribute of these names; the rule engine needs them.
    int lenient(const char* name, int fallback) const
    {
        const int i = name ? m_lookup(name) : -1;
        return i >= 0 ? i : fallback;
    }
    void byteClasses();
    CompiledRule compileRule(const Rule& rule) const;
    std::bitset<256> firstBytes(const Rule& rule, CompiledRule& r);

    const Language& m_language;
    const AttributeLookup& m_lookup;
    RuleSet& m_out;
};

void Compiler::byteClasses()
{
    std::bitset<256> identChars = charClass(m_language.identChars);
    std::bitset<256> identStart = charClass(m_language.identStart);
    if (m_language.unicodeIdentifiers)
        for (unsigned b = 0x80; b < 256; ++b) {
            identChars.set(b);
            identStart.set(b);
        }
    const std::bitset<256> symbols = literalSet(m_language.symbols);
    for (unsigned b = 0; b < 256; ++b) {
        // A byte may carry several of these bits. The scanner tests blank first, then its rules,
        // then name start, then symbol, so that order settles any overlap.
        std::uint8_t k = 0;
        if (b == ' ' || b == '\t' || b == '\f' || b == '\v') k |= kSpaceByte;
        if (identStart[b]) k |= kIdentStartByte;
        if (symbols[b]) k |= kSymbolByte;
        m_out.cls[b] = k;
        m_out.ident[b] = identChars[b];
    }
}

CompiledRule Compiler::compileRule(const Rule& rule) const
{
    CompiledRule r;
    r.kind = rule.kind;
    r.flags = rule.flags;
    r.open = rule.open;
    r.close = rule.close;
    // Resolved before the other styles, which fall back to it. m_out.identifier must already be
    // set, so compile() does that before it reads the rules.
    r.attr = attr(rule.attr, m_out.identifier);
    r.delim = attr(rule.delimAttr, r.attr);
    r.floatAttr = attr(rule.floatAttr, r.attr);
    r.hexAttr = attr(rule.hexAttr, r.attr);
    r.octalAttr = attr(rule.octalAttr, r.attr);
    r.numberFlags = rule.numberFlags;
    r.suffixes = rule.suffixes;
    r.match = rule.match;
    r.escape = rule.escape;
    r.prefixes = words(rule.prefixes);
    return r;
}

// The bytes the rule may start at; checks its delimiters on the way.
std::bitset<256> Compiler::firstBytes(const Rule& rule, CompiledRule& r)
{
    // Besides the byte set this fills in what the rule needs elsewhere: span slots, the directive
    // style, the keyword tables and the list of prefixed strings. It must therefore run just once
    // for a rule.
    std::bitset<256> first;
    auto firstOf = [&](std::string_view s) {
        if (s.empty()) return;
        const auto b = static_cast<unsigned char>(s[0]);
        first.set(b);
        // Both cases are entered, since the scanner looks rules up by the raw byte: "rem" and
        // "REM" each set 'r' and 'R'.
        if (rule.flags & IgnoreCase) {
            first.set(fold(b));
            if (b >= 'a' && b <= 'z') first.set(b - 32);
        }
    };
    switch (rule.kind) {
        case RuleKind::Block:
            if (rule.match) {  // `open` lists the characters a custom opening starts with
                // Nesting searches for the opening text itself, and here `open` is only a class of
                // first bytes.
                if (rule.flags & Nested) fail("nested custom block");
                return charClass(rule.open);
            }
            [[fallthrough]];
        case RuleKind::LineComment:
        case RuleKind::Span:
        case RuleKind::Directive:
            if (r.open.empty() ||
                ((rule.kind == RuleKind::Block || rule.kind == RuleKind::Span) && r.close.empty()))
                fail("empty delimiter");
            firstOf(r.open);
            if (rule.kind == RuleKind::Span) r.spanSlot = m_out.spanCount++;
            if (rule.kind == RuleKind::Directive) {
                m_out.directiveAttr = r.attr;
                m_out.directiveContinues = rule.flags & Continuation;
            }
            return first;
        case RuleKind::String:
            if (r.open.empty() || r.close.empty()) fail("empty delimiter");
            // A raw string is reached only through the word before its quote, so it claims no byte
            // of its own.
            if (!(rule.flags & RawDelimiter)) firstOf(r.open);
            // The rule is not in the list yet, so the list's size is the index it is about to get.
            if (!r.prefixes.empty()) m_out.prefixedStrings.push_back(std::uint8_t(m_out.rules.size()));
            return first;
        // Keywords claim no byte either: the scanner reads a whole word and then looks it up in
        // these tables.
        case RuleKind::Keywords:
            (rule.flags & IgnoreCase ? m_out.keywordsNoCase : m_out.keywordsCase)
                .addWords(rule.words, r.attr);
            return first;
        case RuleKind::Number:
            if (!(rule.numberFlags & PrefixedOnly))
                for (char d = '0'; d <= '9'; ++d) first.set(static_cast<unsigned char>(d));
            if (rule.numberFlags & LeadingDot) first.set('.');
            if (rule.numberFlags & DollarHex) first.set('$');
            if (rule.numberFlags & AmpersandPrefix) first.set('&');
            return first;
        case RuleKind::Chars:
            // Taken literally, so "-" is just a character here, unlike in the classes of Custom
            // rules.
            return literalSet(rule.open);
        case RuleKind::Custom:
            return charClass(rule.open);
        case RuleKind::KeyBeforeEquals:
            for (unsigned b = 0; b < 256; ++b)
                if (b != '=' && b != ' ' && b != '\t') first.set(b);
            return first;
    }
    return first;
}

void Compiler::compile()
{
    RuleSet& c = m_out;
    const int ident = m_language.custom ? lenient(m_language.identifier, 0) : attr(m_language.identifier, 0);
    // The order matters: space and symbol fall back to the identifier style, and other falls back
    // to symbol.
    c.identifier = ident;
    c.space = lenient(m_language.space, ident);
    c.symbol = lenient(m_language.symbol, ident);
    c.other = attr(m_language.other, c.symbol);
    byteClasses();

    if (m_language.rules.size() > rulestate::kMaxRules) fail("too many rules");
    std::array<std::vector<std::uint8_t>, 256> starts, commentStarts;
    for (const Rule& rule : m_language.rules) {
        CompiledRule r = compileRule(rule);
        const std::bitset<256> first = firstBytes(rule, r);
        // Checked after firstBytes() has handed out the slot; the scanner's table has kMaxSpans
        // entries, so slots up to kMaxSpans - 1 fit.
        if (std::size_t(c.spanCount) > rulestate::kMaxSpans) fail("too many spans");
        const auto index = std::uint8_t(c.rules.size());
        for (unsigned b = 0; b < 256; ++b) {
            if (!first[b]) continue;
            // Rules are added in the language's order, which is the order the scanner tries them:
            // the earlier of two that match wins.
            starts[b].push_back(index);
            if (rule.kind == RuleKind::LineComment || rule.kind == RuleKind::Block)
                commentStarts[b].push_back(index);
        }
        c.rules.push_back(std::move(r));
    }
    c.keywordsCase.build();
    c.keywordsNoCase.build();
    for (unsigned b = 0; b < 256; ++b) {
        // The 256 lists are joined into one array, with each list running from its own start to
        // the next one's. Lists of 2, 0 and 1 rules at the front give the starts 0, 2, 2 and 3, so
        // equal neighbours mean no rule.
        c.dispStart[b] = std::uint16_t(c.disp.size());
        c.disp.insert(c.disp.end(), starts[b].begin(), starts[b].end());
        c.commentStart[b] = std::uint16_t(c.commentDisp.size());
        c.commentDisp.insert(c.commentDisp.end(), commentStarts[b].begin(), commentStarts[b].end());
    }
    // One entry more than there are bytes, so that byte 255 has an end too.
    c.dispStart[256] = std::uint16_t(c.disp.size());
    c.commentStart[256] = std::uint16_t(c.commentDisp.size());
}

}  // namespace

void compileRules(const Language& language, const AttributeLookup& attributeIndex, RuleSet& out)
{
    Compiler(language, attributeIndex, out).compile();
}

}  // namespace syntax
