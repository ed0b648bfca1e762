// COBOL in the fixed reference format: columns 1-6 sequence numbers, column 7 the
// indicator ("*" and "/" comment lines, "D" debugging lines, "-" continuations, "$"
// directives), 8-72 the code, where names starting in area A (columns 8-11) are
// paragraph, section and level-01 names, and 73 on the tag area.
#include <cctype>

#include "syntax/Lexer.h"

namespace syntax::lexers {
namespace {

// Splits each line by column and leaves only the code area to the rule table. lexCobol adds the
// sequence, indicator and tag areas itself, and gives the code area one colour when the indicator
// calls for it. Otherwise it runs kRules over that area through the Lexer, then goes back over the
// new runs to recolour names that start in area A. The values of A index kAttrs and must follow
// its order, while kRules names the same attributes by text. No state passes between lines: the
// incoming one is ignored and 0 is returned.
enum A {
    Comment,
    Identifier,
    AreaAIdentifier,
    Preprocessor,
    ReservedWord,
    Number,
    Booleanvalue,
    Space,
    String,
    SequenceNumberArea,
    IndicatorArea,
    TagArea,
    DebuggingLines,
    kAttrCount
};

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"Area_A_Identifier", kTeal, Bold},
    {"Preprocessor", kBrown},
    {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},
    {"Booleanvalue", kPurple},
    {"Space"},
    {"String", kMaroon},
    {"SequenceNumberArea", kGray},
    {"IndicatorArea", kFuchsia},
    {"TagArea", kGray},
    {"DebuggingLines", kOlive},
};
// Catches an entry added to only one of the enum and the table. It cannot see two entries in the
// wrong order, which would swap their colours.
static_assert(std::size(kAttrs) == kAttrCount);

constexpr std::string_view kWords =
    "accept access add address advancing after all alphabet alphabetic alphabetic-lower alphabetic-upper "
    "alphanumeric alphanumeric-edited also alter alternate and any are area areas ascending assign at "
    "author before binary blank block bottom by call cancel cd cf ch character characters class "
    "class-id clock-units close cobol code code-set collating column comma common communication comp "
    "comp-1 comp-2 comp-3 comp-4 comp-5 computational computational-1 computational-2 computational-3 "
    "computational-4 computational-5 compute configuration contains content continue control converting "
    "corr corresponding count currency data date date-compiled date-written day day-of-week de "
    "debug-contents debug-item debug-line debug-name debug-sub-1 debug-sub-2 debug-sub-3 debugging "
    "decimal-point declaratives delete delimited delimiter depending descending destination detail "
    "disable display divide division down duplicates dynamic egi else emi enable end end-add end-call "
    "end-compute end-delete end-divide end-evaluate end-if end-multiply end-of-page end-perform "
    "end-read end-receive end-return end-rewrite end-search end-start end-string end-subtract "
    "end-unstring end-write entry environment eop equal error esi evaluate every exception exit extend "
    "external fd file file-control filler final first footing for from function generate giving global "
    "go goback greater group heading i-o i-o-control identification if in index indexed indicate "
    "initial initialize initiate input input-output inspect installation into invalid invoke is just "
    "justified key label last leading left length less limit limits linage linage-counter line "
    "line-counter lines linkage local-storage lock memory merge message method method-id mode modules "
    "move multiple multiply native negative next no not number numeric numeric-edited object "
    "object-computer occurs of off omitted on open optional or order organization other output "
    "overflow packed-decimal padding page page-counter perform pf ph pic picture plus pointer position "
    "positive printing procedure procedure-pointer procedures proceed program program-id purge queue "
    "quote quotes random rd read receive record records redefines reel reference references relative "
    "release remainder removal renames replacing report reporting reports repository rerun reserve "
    "return returning reverse-video rewind rewrite rf rh right rounded run same screen sd search section "
    "security segment segment-limit select send sentence separate sequence sequential set sign size "
    "sort sort-merge source source-computer special-names standard standard-1 standard-2 start status "
    "stop string sub-queue-1 sub-queue-2 sub-queue-3 subtract sum suppress symbolic sync synchronized "
    "table tallying tape terminal terminate test text than then through thru time times to top trailing "
    "type unit unstring until up upon usage use using value varying when with words working-storage "
    "write";

// These words stand for literal values, so kRules gives them the String attribute, and they are
// kept out of kWords.
constexpr std::string_view kFigurative =
    "high-value high-values low-value low-values null nulls space spaces zero zeroes zeros";

constexpr std::string_view kDirectives =
    "basis cbl copy eject process ready replace reset skip1 skip2 skip3 title";

// Offsets count from 0, so column 8 is 7 and column 12 is 11. 72 is the offset just after column
// 72, which makes it an exclusive end for the code and the start of the tag area.
constexpr int kAreaA = 7, kAreaB = 11, kCodeEnd = 72;

// 42, 3.25, +7, -0.5; not the "100" of a name such as 100-MAIN.
std::size_t number(std::string_view line, std::size_t pos)
{
    const std::size_t n = line.size();
    // Both helpers check the bound themselves, so they can be asked about p + 1 at the end of the
    // line.
    auto digit = [&](std::size_t i) { return i < n && line[i] >= '0' && line[i] <= '9'; };
    auto nameChar = [&](std::size_t i) {
        return i < n && (std::isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_');
    };
    std::size_t p = pos;
    if (line[p] == '+' || line[p] == '-') {
        // A sign belongs to the number only if a digit follows and no name character stands before
        // it: "+7" gives 2, but the "+" in "A+7" gives 0. The test on p comes first so that p - 1
        // cannot wrap at the start of the line.
        if (!digit(p + 1) || (p > 0 && nameChar(p - 1))) return 0;
        ++p;
    }
    while (digit(p)) ++p;
    // Point and comma both serve as decimal mark, but only before a digit. In "MOVE 5." the full
    // stop ends the sentence, so the result is 1 and not 2.
    if (p < n && (line[p] == '.' || line[p] == ',') && digit(p + 1)) {
        ++p;
        while (digit(p)) ++p;
    }
    // For 100-MAIN the digits end at the hyphen and a letter follows, so the result is 0 and the
    // whole word is left to be read as a name.
    if (nameChar(p) || (p + 1 < n && line[p] == '-' && nameChar(p + 1))) return 0;
    return p - pos;
}

// The letters after DoubledEscape are prefixes a literal may carry, as in X"0D". They are listed
// in both cases because the string rules have no IgnoreCase.
constexpr Rule kRules[] = {
    lineComment("*>", "Comment"),
    directive(">>", "Preprocessor"),
    string("\"", "String", DoubledEscape, "x X n N z Z g G"),
    string("'", "String", DoubledEscape, "x X n N z Z g G"),
    custom("0-9+-", number, "Number"),
    keywords("ReservedWord", kWords, IgnoreCase),
    keywords("String", kFigurative, IgnoreCase),
    keywords("Booleanvalue", "true false", IgnoreCase),
    keywords("Preprocessor", kDirectives, IgnoreCase),
};

State lexCobol(const Lexer& lexer, std::string_view line, State, Runs& out)
{
    const std::size_t n = line.size();
    out.add(0, std::min<std::size_t>(n, 6), SequenceNumberArea);
    // Past this test the line has a seventh character, so reading line[6] is valid.
    if (n <= 6) return 0;
    const char indicator = line[6];
    out.add(6, 1, IndicatorArea);
    // Since n is at least 7 here, so is end, and end - kAreaA cannot wrap below zero. A line that
    // stops at the indicator gives a length of 0.
    const std::size_t end = std::min<std::size_t>(n, kCodeEnd);
    if (indicator == '*' || indicator == '/') {
        out.add(kAreaA, end - kAreaA, Comment);
    } else if (indicator == '$') {
        out.add(kAreaA, end - kAreaA, Preprocessor);
    } else if (indicator == 'd' || indicator == 'D') {
        out.add(kAreaA, end - kAreaA, DebuggingLines);
    } else if (end > std::size_t(kAreaA)) {
        // out may hold earlier runs already, so the loop below starts at the first run that the
        // rules add for this line.
        const std::size_t first = out.size();
        lexer.highlightRulesAt(line, kAreaA, end, 0, out);
        // Stored runs include out.styleOffset in the style and out.shift in the start. Both must
        // be allowed for when comparing, while restyle is given the plain attribute.
        const int identifier = out.styleOffset + Identifier;
        for (std::size_t i = first; i < out.size(); ++i) {
            const Run& r = out.items()[i];
            // Only the start of a run counts: a name that begins in column 8 is recoloured whole,
            // even where it reaches past column 11. Runs come in line order, so the first one from
            // column 12 on ends the search.
            if (r.start - out.shift >= std::size_t(kAreaB)) break;
            if (r.style == identifier) out.restyle(i, AreaAIdentifier);
        }
    }
    // Added last, so that the runs stay in the order of their columns.
    if (n > std::size_t(kCodeEnd)) out.add(kCodeEnd, n - kCodeEnd, TagArea);
    return 0;
}

}  // namespace

// The hyphen in identChars keeps END-IF one word, so it can match its entry in kWords. Digits are
// allowed at the start because paragraph names such as 100-MAIN begin with them.
extern const Language Cobol{
    .index = 8,
    .name = "COBOL",
    .className = "TSynCobolSyn",
    .attributeFile = "syn/cobol.ini",
    .filterName = "COBOL files",
    .filterExtensions = ".cbl .cob",
    .attributes = kAttrs,
    .rules = kRules,
    .identStart = "A-Za-z0-9",
    .identChars = "A-Za-z0-9_-",
    .symbols = "!$%&()*+,-./:;<=>?@[]^{|}~",
    .comments = "Comment",
    .strings = "String",
    .custom = lexCobol,
};

}  // namespace syntax::lexers
