/*
 * Parses a replacement text once into literal runs and group references, then expands those pieces
 * for each match. A piece with a negative group is literal; 0 stands for the whole match.
 */
#include "search/ReplaceTemplate.h"

namespace search {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits at s[i...] naming an existing group, as many as keep the number valid (at least one).
int readGroupNumber(std::string_view s, std::size_t& i, int groupCount)
{
    // The first digit is taken unchecked. With one group, "$12" stops at 1 because 12 exceeds the
    // count, and "2" becomes literal.
    int number = s[i++] - '0';
    while (i < s.size() && isDigit(s[i])) {
        const int longer = number * 10 + (s[i] - '0');
        if (longer > groupCount) break;
        number = longer;
        ++i;
    }
    return number;
}

}  // namespace

std::vector<TemplatePiece> parseReplaceTemplate(std::string_view s, int groupCount)
{
    std::vector<TemplatePiece> pieces;
    auto literal = [&pieces](std::string_view text) {
        // Neighbouring characters share one piece; a new one starts only at the beginning or after
        // a group.
        if (pieces.empty() || pieces.back().group >= 0) pieces.push_back({});
        pieces.back().literal += text;
    };
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\\') {
            // A backslash at the very end has nothing to escape and stands for itself.
            literal(s.substr(i + 1 < s.size() ? i + 1 : i, 1));
            i += 2;
            continue;
        }
        if (c != '$' || i + 1 >= s.size()) {
            literal(s.substr(i++, 1));
            continue;
        }
        const char d = s[i + 1];
        if (d == '&') {
            pieces.push_back({{}, 0});
            i += 2;
        } else if (isDigit(d)) {
            ++i;
            pieces.push_back({{}, readGroupNumber(s, i, groupCount)});
        } else if (d == '{') {
            const std::size_t close = s.find('}', i + 2);
            const std::string_view inner =
                close == std::string_view::npos ? std::string_view() : s.substr(i + 2, close - i - 2);
            // At most six digits, so std::stoi cannot overflow.
            bool digits = !inner.empty() && inner.size() <= 6;
            for (char x : inner) digits = digits && isDigit(x);
            if (inner == "&" || digits) {
                pieces.push_back({{}, inner == "&" ? 0 : std::stoi(std::string(inner))});
                i = close + 1;
            } else {
                // Only the "$" is consumed; the rest is read again as ordinary text, so "${x}"
                // comes out unchanged.
                literal("$");
                ++i;
            }
        } else {
            literal("$");
            ++i;
        }
    }
    return pieces;
}

std::string expandReplaceTemplate(const std::vector<TemplatePiece>& pieces, std::string_view subject,
                                  const std::size_t* ovector, int pairs)
{
    std::string out;
    for (const TemplatePiece& p : pieces) {
        if (p.group < 0) {
            out += p.literal;
        } else if (p.group < pairs) {
            const std::size_t b = ovector[2 * p.group], e = ovector[2 * p.group + 1];
            // An unset group holds ~0 as its end, which fails the size test and adds nothing.
            if (b <= e && e <= subject.size()) out.append(subject.substr(b, e - b));
        }
    }
    return out;
}

}  // namespace search
