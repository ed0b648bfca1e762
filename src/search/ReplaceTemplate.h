#pragma once
// The replacement of the regular-expression engine: "$n" and "${n}" put group n there, "$&"
// and "${&}" the whole match, "\" takes the next character as it is; everything else is
// literal. A group that does not exist or did not take part in the match is empty.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace search {

struct TemplatePiece {
    std::string literal;  // used when group < 0
    int group = -1;
    bool operator==(const TemplatePiece&) const = default;
};

// groupCount: the pattern's capturing groups; "$12" means group 12 only when it exists,
// otherwise group 1 followed by "2".
std::vector<TemplatePiece> parseReplaceTemplate(std::string_view text, int groupCount);

// ovector holds 2 * pairs offsets into subject (PCRE2's layout; unset groups hold ~0).
std::string expandReplaceTemplate(const std::vector<TemplatePiece>& pieces, std::string_view subject,
                                  const std::size_t* ovector, int pairs);

}  // namespace search
