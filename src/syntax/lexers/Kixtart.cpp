// KiXtart logon scripts: ";" comments, strings in either quote (no escapes), $variables,
// @macros and the built-in functions as "miscellaneous", commands and statements as keys,
// &hex numbers and :labels.
#include <algorithm>

#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// Describes KiXtart as data for the shared lexer: the attribute table, a rule list that refers to
// the attributes by name, and the Language record that binds the two. The functions between them
// are matchers for the custom rules: they get the line and the position of the trigger character
// and return the token's length, where 0 means no match. They see one line at a time and keep no
// state.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic}, {"Identifier"},    {"Key", kNavy, Bold},
    {"Miscellaneous", kTeal},    {"Number", kBlue}, {"Space"},
    {"String", kMaroon},         {"Symbol"},        {"Variable", kPurple},
};

constexpr std::string_view kKeys =
    "and beep big break call case cd cls color cookie1 copy debug del dim display do each else endfunction "
    "endif endselect endwhile exit flushkb for function get gets global go gosub goto if in include loop "
    "md move next not off on or password play quit rd return run select set setl setm settime shell sleep "
    "small "
    "step then to until use while";

constexpr std::string_view kFunctions =
    "abs addkey addprinterconnection addprogramgroup addprogramitem asc ascan at backupeventlog box "
    "cdbl chr cint cleareventlog close comparefiletimes createobject cstr dectohex delkey "
    "delprinterconnection "
    "delprogramgroup delprogramitem deltree delvalue dir enumgroup enumipinfo enumkey enumlocalgroup "
    "enumvalue execute exist existkey expandenvironmentvars fix formatnumber freefilehandle getdiskspace "
    "getfileattr getfilesize getfiletime getfileversion getobject iif ingroup instr instrrev int "
    "isdeclared join kbhit keyexist lcase left len loadhive loadkey logevent logoff ltrim memorysize "
    "messagebox open readline readprofilestring readtype readvalue redirectoutput right rnd round rtrim "
    "savekey sendkeys sendmessage setascii setconsole setdefaultprinter setfileattr setfocus setoption "
    "setsystemstate settitle setwallpaper showprogramgroup shutdown sidtoname split srnd substr trim "
    "ubound ucase unloadhive val vartype vartypename writeline writeprofilestring writevalue";

bool hexDigit(char c)
{
    // Setting bit 0x20 folds 'A' to 'F' onto 'a' to 'f' (0x41 becomes 0x61), so one range test
    // covers both cases.
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}
bool nameChar(char c)
{
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '_';
}

std::size_t name(std::string_view line, std::size_t pos)  // $name, @macro
{
    // Counting starts behind the sigil, and a digit may come first: "$1" gives 2, while "@" with
    // nothing after it gives 0.
    std::size_t p = pos + 1;
    while (p < line.size() && nameChar(line[p])) ++p;
    return p > pos + 1 ? p - pos : 0;
}

std::size_t hexNumber(std::string_view line, std::size_t pos)  // &1F
{
    std::size_t p = pos + 1;
    while (p < line.size() && hexDigit(line[p])) ++p;
    // The digits must not run into another name character: "&1F+" gives 3, but "&1G" gives 0,
    // because a number ending at the G would cut a word in two.
    return p > pos + 1 && (p == line.size() || !nameChar(line[p])) ? p - pos : 0;
}

std::size_t variable(std::string_view line, std::size_t pos)  // $name, or "$" alone: the discard
{
    // name() returns 0 for a bare "$", so the floor of 1 makes this matcher claim the character in
    // every case.
    return std::max<std::size_t>(name(line, pos), 1);
}

std::size_t label(std::string_view line, std::size_t pos)  // ":name" opening a line
{
    // Checks only the shape; that the colon comes first on its line is left to AtFirstNonBlank in
    // the rule.
    return name(line, pos);
}

constexpr Rule kRules[] = {
    lineComment(";", "Comment"),
    block("/*", "*/", "Comment"),
    string("\"", "String", 0),
    string("'", "String", 0),
    custom("$", variable, "Variable"),
    chars("?", "Key"),  // the print command
    custom("@", name, "Miscellaneous"),
    custom("&", hexNumber, "Number"),
    custom(":", label, "Key", AtFirstNonBlank),
    number(Fraction | Exponent, "Number"),
    keywords("Key", kKeys, IgnoreCase),
    keywords("Miscellaneous", kFunctions, IgnoreCase),
};

}  // namespace

extern const Language Kixtart{
    .index = 19,
    .name = "KiXtart Script",
    .className = "TSynKixSyn",
    .attributeFile = "syn/kixtart.ini",
    .filterName = "KiXtart Scripts",
    .filterExtensions = ".kix",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!#%&()*+,-./:;<=>?[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
