// ADSP-21xx assembler (algebraic syntax): "{ }" comments over lines and "!" and "//" line
// comments, .directives, instructions, registers and condition codes in any case, and
// numbers in the base forms of the assembler (H#1F, B#101, O#17, 0x1F). A NUL byte in the
// text shows as "Null", a character of no use to the language as an unknown word.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},
    {"Register", kPurple},
    {"Condition", kTeal, Bold},
    {"Space"},
    {"Symbol"},
    {"String", kMaroon},
    {"Null", kGray},
    {"UnknownWord", kRed},
};

constexpr std::string_view kWords =
    ".module .endmod .var .init .init24 .global .external .entry .port .const .section .align .include "
    ".define .if .else .endif .list .nolist .newpage .page .precision .round_nearest .file "
    "abs and ashift boot by call circ clrbit cntl dis divq divs dm do ena exp expadj flag_out idle if io "
    "jump lo "
    "hi lshift modify nop norm not of or pass pm pop push ram rnd rom rti rts sat seg set setbit ss su "
    "tglbit toggle "
    "tstbit until us uu xor sec_reg bit_rev av_latch ar_sat m_mode timer g_mode";

constexpr std::string_view kRegisters =
    "ax0 ax1 ay0 ay1 ar af mx0 mx1 my0 my1 mr0 mr1 mr2 mr mf si se sr0 sr1 sr sb px i0 i1 i2 i3 i4 i5 i6 "
    "i7 m0 m1 m2 m3 m4 m5 m6 m7 l0 l1 l2 l3 l4 l5 l6 l7 cntr astat mstat sstat icntl imask ifc owrcntr "
    "tx0 tx1 rx0 rx1 toppcstack loopstack status";

constexpr std::string_view kConditions = "eq ne gt ge lt le neg pos av ac mv ce forever flag_in";

bool hexDigit(char c)
{
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

// H#1F, B#0101, O#17, D#12: a base letter, "#" and digits.
std::size_t basedNumber(std::string_view line, std::size_t pos)
{
    if (pos + 2 >= line.size() || line[pos + 1] != '#') return 0;
    std::size_t p = pos + 2;
    while (p < line.size() && hexDigit(line[p])) ++p;
    return p > pos + 2 ? p - pos : 0;
}

constexpr Rule kRules[] = {
    block("{", "}", "Comment"),
    lineComment("!", "Comment"),
    lineComment("//", "Comment"),
    string("\"", "String"),
    string("'", "String"),
    custom("HhBbOoDd", basedNumber, "Number", WordStart),
    chars(std::string_view("\0", 1), "Null"),
    number(HexPrefix | Fraction | Exponent, "Number"),
    keywords("ReservedWord", kWords, IgnoreCase),
    keywords("Register", kRegisters, IgnoreCase),
    keywords("Condition", kConditions, IgnoreCase),
};

}  // namespace

extern const Language Dsp{
    .index = 31,
    .name = "DSP",
    .className = "TSynADSP21xxSyn",
    .attributeFile = "syn/dsp.ini",
    .filterName = "DSP files",
    .filterExtensions = ".dsp .inc",
    .filterOnly = ".inc",
    .attributes = kAttrs,
    .rules = kRules,
    .identStart = "A-Za-z_.",
    .identChars = "A-Za-z0-9_.",
    .symbols = "!#$%&()*+,-/:;<=>?@[\\]^|}~",
    .other = "UnknownWord",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
