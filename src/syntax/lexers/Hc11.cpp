// Motorola 68HC11 assembler: "*" comment lines and ";" comments, the mnemonics without
// case, assembler directives (ORG, EQU, FCB ...), and numbers in Motorola's radix marks:
// $FF hexadecimal, %1010 binary, @17 octal, decimal. Comments need their ";": operands may
// hold blanks ("BRCLR 2,X #$80 LOOP"), so the fields cannot tell where one starts.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},   {"Identifier"},    {"IllegalChar", kRed, Underline},
    {"ReservedWord", kNavy, Bold}, {"Number", kBlue}, {"Space"},
    {"String", kMaroon},           {"Symbol"},        {"Preprocessor", kBrown},
};

constexpr std::string_view kMnemonics =
    "aba abx aby adca adcb adda addb addd anda andb asl asla aslb asld asr asra asrb bcc bclr bcs beq "
    "bge bgt bhi bhs bita bitb ble blo bls blt bmi bne bpl bra brclr brn brset bset bsr bvc bvs cba clc "
    "cli clr clra clrb clv cmpa cmpb com coma comb cpd cpx cpy daa dec deca decb des dex dey eora eorb "
    "fdiv idiv inc inca incb ins inx iny jmp jsr ldaa ldab ldd lds ldx ldy lsl lsla lslb lsld lsr lsra "
    "lsrb lsrd mul neg nega negb nop oraa orab psha pshb pshx pshy pula pulb pulx puly rol rola rolb ror "
    "rora rorb rti rts sba sbca sbcb sec sei sev staa stab std stop sts stx sty suba subb subd swi tab "
    "tap tba test tpa tst tsta tstb tsx tsy txs tys wai xgdx xgdy "
    "x y";  // the index registers of "0,X"

constexpr std::string_view kDirectives =
    "org equ set fcb fdb fcc fcs rmb rmw bsz zmb fill end opt page nam name ttl spc list nolist "
    "include macro endm ifdef ifndef if else endif ifeq ifne db dw ds dc.b dc.w ds.b ds.w";

bool digitIn(char c, char hi)
{
    return c >= '0' && c <= hi;
}

// %1010 and @17; a "%" or "@" without its digits is a symbol.
std::size_t radixNumber(std::string_view line, std::size_t pos)
{
    const char hi = line[pos] == '%' ? '1' : '7';
    std::size_t p = pos + 1;
    while (p < line.size() && digitIn(line[p], hi)) ++p;
    return p > pos + 1 ? p - pos : 0;
}

// 'text', or the character constant 'A that has no closing quote.
std::size_t quoted(std::string_view line, std::size_t pos)
{
    const std::size_t close = line.find('\'', pos + 1);
    if (close != std::string_view::npos) return close + 1 - pos;
    return pos + 1 < line.size() ? 2 : 1;
}

constexpr Rule kRules[] = {
    lineComment("*", "Comment", AtLineStart),
    lineComment(";", "Comment"),
    directive("#", "Preprocessor"),  // #include; "#" elsewhere marks an immediate operand
    string("\"", "String", 0),
    custom("'", quoted, "String"),
    custom("%@", radixNumber, "Number"),
    number(DollarHex, "Number"),
    keywords("ReservedWord", kMnemonics, IgnoreCase),
    keywords("Preprocessor", kDirectives, IgnoreCase),
};

}  // namespace

extern const Language Hc11{
    .index = 33,
    .name = "68HC11 Assembler",
    .className = "TSynHC11Syn",
    .attributeFile = "syn/hc11asm.ini",
    .filterName = "68HC11 Assembler files",
    .filterExtensions = ".hc11 .asm .asc",
    .filterOnly = ".asm",
    .attributes = kAttrs,
    .rules = kRules,
    .identStart = "A-Za-z_.",
    .identChars = "A-Za-z0-9_.$",
    .unicodeIdentifiers = false,
    .symbols = "!#&()*+,-/:;<=>[]^|~%@$",
    .other = "IllegalChar",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
