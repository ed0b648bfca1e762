// Python: string prefixes, triple-quoted strings (documentation) over lines, built-ins.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// Rules pick these styles by name. SyntaxError is used by no rule, only by .other in the language
// entry, and Documentation also has to stay listed in .strings.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"NonreservedKeyword", kNavy},
    {"SystemFunctionsAndVariables", kDarkCyan},
    {"Number", kBlue},
    {"Hexadecimal", kDarkCyan},
    {"Octal", kDarkCyan},
    {"Float", kBlue},
    {"Space"},
    {"String", kMaroon},
    {"Documentation", kTeal, Italic},
    {"Symbol"},
    {"SyntaxError", kRed, Underline},
};

// Matched with case, unlike the string prefixes, so "None" is reserved and "none" is not.
constexpr std::string_view kReserved =
    "and as assert async await break class continue def del elif else except finally for from global "
    "if import in is lambda nonlocal not or pass raise return try while with yield False None True";

// Words with a special role that may still serve as ordinary names in Python, such as "match",
// "case" and "type", are kept apart from the reserved ones.
constexpr std::string_view kNonreserved =
    "self cls match case type print exec __debug__ NotImplemented Ellipsis";

constexpr std::string_view kSystem =
    "abs aiter all anext any ascii bin bool breakpoint bytearray bytes callable chr classmethod compile "
    "complex delattr dict dir divmod enumerate eval filter float format frozenset getattr globals "
    "hasattr hash help hex id input int isinstance issubclass iter len list locals map max memoryview "
    "min next object oct open ord pow property range repr reversed round set setattr slice sorted "
    "staticmethod str sum super tuple vars zip __import__ "
    "__name__ __file__ __doc__ __dict__ __init__ __new__ __del__ __repr__ __str__ __len__ __iter__ "
    "__next__ __enter__ __exit__ __call__ __getitem__ __setitem__ __eq__ __hash__ __all__ __slots__ "
    "__class__ __main__ __version__ __annotations__ __module__ __qualname__ "
    "BaseException Exception ArithmeticError AssertionError AttributeError EOFError FileNotFoundError "
    "ImportError IndexError KeyError KeyboardInterrupt LookupError MemoryError ModuleNotFoundError "
    "NameError NotImplementedError OSError OverflowError PermissionError RecursionError RuntimeError "
    "StopIteration SyntaxError SystemExit TimeoutError TypeError UnicodeDecodeError UnicodeEncodeError "
    "UnicodeError ValueError ZeroDivisionError Warning DeprecationWarning UserWarning";

// Two-letter prefixes are listed in both orders, "rb" and "br". Capitals need no entries, since
// the string rules pass IgnoreCase.
constexpr std::string_view kPrefixes = "r u b f rb br fr rf";

// The triple quotes come before the single ones; otherwise the first two quotes of """ could be
// taken as an empty string. Triple-quoted text runs over lines freely (MultiLine), while a plain
// string goes on only where a backslash ends the line (Continuation).
constexpr Rule kRules[] = {
    lineComment("#", "Comment"),
    string("\"\"\"", "Documentation", BackslashEscape | MultiLine | IgnoreCase, kPrefixes),
    string("'''", "Documentation", BackslashEscape | MultiLine | IgnoreCase, kPrefixes),
    string("\"", "String", BackslashEscape | Continuation | IgnoreCase, kPrefixes),
    string("'", "String", BackslashEscape | Continuation | IgnoreCase, kPrefixes),
    number(HexPrefix | BinaryPrefix | OctalPrefix | Fraction | Exponent | Suffix | UnderscoreSep | LeadingDot,
           "Number", "Float", "Hexadecimal", "Octal"),
    keywords("ReservedWord", kReserved),
    keywords("NonreservedKeyword", kNonreserved),
    keywords("SystemFunctionsAndVariables", kSystem),
};

}  // namespace

// "$" and "?" are absent from .symbols because Python has no such operators. Quotes and "#" are
// absent too, as rules of their own start there.
extern const Language Python{
    .index = 21,
    .name = "Python",
    .className = "TSynPythonSyn",
    .attributeFile = "syn/python.ini",
    .filterName = "Python files",
    .filterExtensions = ".py",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!%&()*+,-./:;<=>@[]^{|}~\\",
    .other = "SyntaxError",
    .comments = "Comment",
    .strings = "String Documentation",
};

}  // namespace syntax::lexers
