// The grammar files of SynGen, from which highlighters are generated: section keywords
// (TOKENTYPES, KEYS, CHARS, ENCLOSEDBY, SAMPLESOURCE), "|><|" ending each section,
// { } comments over lines and quoted characters.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic}, {"Identifier"}, {"ReservedWord", kNavy, Bold}, {"Space"},
    {"String", kMaroon},         {"Symbol"},     {"Terminator", kRed, Bold},
};

constexpr std::string_view kWords =
    "tokentypes keys chars enclosedby samplesource beginproc endproc identstart sensitive multiline";

std::size_t terminator(std::string_view line, std::size_t pos)
{
    return line.substr(pos, 4) == "|><|" ? 4 : 0;
}

constexpr Rule kRules[] = {
    block("{", "}", "Comment"),
    string("'", "String", 0),
    custom("|", terminator, "Terminator"),
    keywords("ReservedWord", kWords, IgnoreCase),
};

}  // namespace

extern const Language Msg{
    .index = 44,
    .name = "Msg",
    .className = "TSynMsgSyn",
    .attributeFile = "syn/msg.ini",
    .filterName = "Msg files",
    .filterExtensions = ".msg",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "-+*/\\,\"[]:;.=()|<>",
    .other = "Identifier",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
