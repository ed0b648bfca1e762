// x86 assembly in the MASM, TASM and NASM dialects: mnemonics, registers and directives as
// one word list without case, ";" comments, quoted strings, and numbers with a radix
// suffix (0FFh, 1010b, 17o) or a C prefix (0x1F).
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// kRules names these entries as text, and so do .comments and .strings below, so a name must be
// changed in all of them together.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic}, {"Identifier"}, {"ReservedWord", kNavy, Bold}, {"Number", kBlue}, {"Space"},
    {"String", kMaroon},         {"Symbol"},
};

// One list serves all three groups, so a mnemonic, a register and a directive get the same color.
// The pieces are joined across the comments too: the space after "por" keeps it from merging with
// "al". Write new words in lower case, as the rest are, with IgnoreCase covering MOV and Mov.
constexpr std::string_view kWords =
    // instructions
    "aaa aad aam aas adc add and arpl bound bsf bsr bswap bt btc btr bts call cbw cdq cdqe clc cld cli "
    "clts cmc cmova cmovae cmovb cmovbe cmove cmovg cmovge cmovl cmovle cmovne cmovns cmovs cmp cmps "
    "cmpsb cmpsd cmpsw cmpxchg cmpxchg8b cpuid cqo cwd cwde daa das dec div enter hlt idiv imul in inc "
    "ins insb insd insw int int3 into invd invlpg iret iretd ja jae jb jbe jc jcxz je jecxz jg jge jl "
    "jle jmp jna jnae jnb jnbe jnc jne jng jnge jnl jnle jno jnp jns jnz jo jp jpe jpo js jz lahf lar "
    "lds lea leave les lfs lgdt lgs lidt lldt lmsw lock lods lodsb lodsd lodsw loop loope loopne loopnz "
    "loopz lsl lss ltr mov movs movsb movsd movsw movsx movsxd movzx mul neg nop not or out outs outsb "
    "outsd outsw pop popa popad popf popfd push pusha pushad pushf pushfd rcl rcr rdmsr rdtsc rep repe "
    "repne repnz repz ret retf retn rol ror sahf sal sar sbb scas scasb scasd scasw seta setae setb "
    "setbe sete setg setge setl setle setne setnz setz sgdt shl shld shr shrd sidt sldt smsw stc std "
    "sti stos stosb stosd stosw str sub syscall sysenter sysexit sysret test ud2 verr verw wait wbinvd "
    "wrmsr xadd xchg xlat xlatb xor "
    "f2xm1 fabs fadd faddp fchs fcom fcomp fcompp fdiv fdivp fdivr fild fist fistp fld fld1 fldz fmul "
    "fmulp fninit fsqrt fst fstp fsub fsubp fsubr fwait fxch emms movd movq movaps movups movdqa movdqu "
    "addps addss subps mulps divps xorps andps orps pxor paddd psubd pand por "
    // registers
    "al ah ax eax rax bl bh bx ebx rbx cl ch cx ecx rcx dl dh dx edx rdx si esi rsi di edi rdi sp esp "
    "rsp bp ebp rbp sil dil spl bpl r8 r9 r10 r11 r12 r13 r14 r15 r8d r9d r10d r11d r12d r13d r14d r15d "
    "r8w r9w r10w r11w r12w r13w r14w r15w r8b r9b r10b r11b r12b r13b r14b r15b cs ds es fs gs ss ip "
    "eip rip cr0 cr2 cr3 cr4 dr0 dr1 dr2 dr3 dr6 dr7 st mm0 mm1 mm2 mm3 mm4 mm5 mm6 mm7 xmm0 xmm1 xmm2 "
    "xmm3 xmm4 xmm5 xmm6 xmm7 xmm8 xmm9 xmm10 xmm11 xmm12 xmm13 xmm14 xmm15 "
    // directives and operators
    ".386 .486 .586 .686 .model .code .data .data? .const .stack .radix .list .nolist "
    "align assume bits byte db dd default dq dt dup dw dword end endm endp ends equ even extern extrn "
    "far flat global include includelib invoke label local macro near offset option org proc ptr public "
    "qword "
    "resb resd resq resw section segment short sizeof stdcall struc struct times tbyte type uses word";

// Doubling is the only escape in either kind of string: 'it''s' is one string, while a backslash
// is ordinary text, so "C:\" ends at its second quote. A hexadecimal number with an h suffix has
// to start with a digit in these dialects, which is why 0FFh is written with a zero and FFh would
// be a name.
constexpr Rule kRules[] = {
    lineComment(";", "Comment"),
    string("\"", "String", DoubledEscape),
    string("'", "String", DoubledEscape),
    // 0x1F, and the radix letters glued on: 0FFh, 1010b, 17o, 12q
    number(HexPrefix | Fraction | Exponent | Suffix, "Number"),
    keywords("ReservedWord", kWords, IgnoreCase),
};

}  // namespace

// The identifier characters have to cover whatever kWords contains. The dot in identStart lets
// .model and .386 be read as whole words, and the "?" in identChars does the same for .data? as
// distinct from .data. The "?" and "$" are only in identChars, so they may continue a word but not
// start one.
extern const Language X86Asm{
    .index = 32,
    .name = "x86 Assembly",
    .className = "TSynAsmSyn",
    .attributeFile = "syn/asm.ini",
    .filterName = "x86 Assembly files",
    .filterExtensions = ".asm",
    .attributes = kAttrs,
    .rules = kRules,
    .identStart = "A-Za-z_.@",
    .identChars = "A-Za-z0-9_.@?$",
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
