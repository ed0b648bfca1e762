// LDraw model files: each line is one command, its kind set by the first number. 0 is a
// comment or a meta command (FILE, BFC, STEP ...); 1 to 5 place a part, a line, a
// triangle, a quad or an optional line: the colour, then up to four points whose
// coordinates take a colour each, then (for a part) the file name.
#include "syntax/Lexer.h"
#include "syntax/WordTable.h"

namespace syntax::lexers {
namespace {

enum A {
    ColorValue,
    Comment,
    FirstTri,
    FourthTri,
    Identifier,
    ReservedWord,
    Line,
    OpLine,
    Quad,
    SecondTri,
    ThirdTri,
    Triangle,
    kAttrCount
};

constexpr Attribute kAttrs[] = {
    {"ColorValue", kFuchsia}, {"Comment", kGreen, Italic},
    {"FirstTri", kBlue},      {"FourthTri", kBrown},
    {"Identifier"},           {"ReservedWord", kNavy, Bold},
    {"Line", kRed, Bold},     {"OpLine", kGray, Bold},
    {"Quad", kTeal, Bold},    {"SecondTri", kDarkCyan},
    {"ThirdTri", kPurple},    {"Triangle", kOlive, Bold},
};
static_assert(std::size(kAttrs) == kAttrCount);

constexpr std::string_view kMeta =
    "FILE NOFILE Name: Author: BFC CERTIFY NOCERTIFY CCW CW INVERTNEXT CLIP NOCLIP STEP PAUSE WRITE PRINT "
    "CLEAR SAVE ROTSTEP !LDRAW_ORG !LICENSE !HISTORY !CATEGORY !KEYWORDS !HELP !CMDLINE !COLOUR !TEXMAP "
    "!THEME MLCAD LPUB";

bool blank(char c)
{
    return c == ' ' || c == '\t';
}

State lexLDraw(const Lexer&, std::string_view line, State, Runs& out)
{
    static const WordTable meta(kMeta, true);
    const std::size_t n = line.size();
    std::size_t p = 0;
    int field = 0;
    int type = -1;
    bool metaSeen = false;
    while (p < n) {
        std::size_t e = p;
        if (blank(line[p])) {
            while (e < n && blank(line[e])) ++e;
            out.add(p, e - p, type == 0 ? Comment : Identifier);
            p = e;
            continue;
        }
        while (e < n && !blank(line[e])) ++e;
        const std::string_view word = line.substr(p, e - p);
        ++field;
        int style = Identifier;
        if (field == 1) {
            type = word.size() == 1 && word[0] >= '0' && word[0] <= '5' ? word[0] - '0' : -2;
            static constexpr int kKinds[] = {Comment, Identifier, Line, Triangle, Quad, OpLine};
            style = type >= 0 ? kKinds[type] : Identifier;
        } else if (type == 0) {
            // "0 BFC CERTIFY CCW": the command and its options; the rest is free text.
            const bool command = meta.contains(word) && (field == 2 || metaSeen);
            metaSeen = command;
            style = command ? ReservedWord : Comment;
        } else if (type == 1 && field > 14) {
            out.add(p, n - p, Identifier);  // the part's file name, blanks and all
            break;
        } else if (type > 0 && field == 2) {
            style = ColorValue;
        } else if (type > 0 && field <= 14) {
            static constexpr int kPoints[] = {FirstTri, SecondTri, ThirdTri, FourthTri};
            style = kPoints[(field - 3) / 3];
        }
        out.add(p, e - p, style);
        p = e;
    }
    return 0;
}

}  // namespace

extern const Language LDraw{
    .index = 49,
    .name = "LEGO LDraw",
    .className = "TSynLDRSyn",
    .attributeFile = "syn/legoldr.ini",
    .filterName = "LEGO LDraw files",
    .filterExtensions = ".ldr",
    .attributes = kAttrs,
    .space = "Identifier",
    .comments = "Comment",
    .custom = lexLDraw,
};

}  // namespace syntax::lexers
