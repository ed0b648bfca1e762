#pragma once
// The rule engine inside: a language's rules compiled once into lookup tables
// (RuleCompiler.cpp), and the scan of one line over them (RuleScanner.cpp).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "syntax/Language.h"
#include "syntax/Numbers.h"
#include "syntax/WordTable.h"

namespace syntax {

class Runs;

// The rule engine's own states: active rule + 1 in bits 0-5, nesting depth in 6-13, "inside
// a directive" in bit 14, rule data (a template's frames) in bits 16-30.
namespace rulestate {
inline constexpr State kRuleMask = 0x3F;
inline constexpr int kDepthShift = 6;
inline constexpr State kDepthMask = 0xFF;
inline constexpr State kDirectiveBit = 1u << 14;
inline constexpr int kDataShift = 16;
inline constexpr std::size_t kMaxRules = 63;
inline constexpr std::size_t kMaxSpans = 16;
}  // namespace rulestate

enum ByteClass : std::uint8_t { kSpaceByte = 1, kIdentStartByte = 2, kSymbolByte = 4 };

struct CompiledRule {
    RuleKind kind = RuleKind::Chars;
    std::uint32_t flags = 0;
    std::string open, close;
    int attr = 0, delim = 0, floatAttr = 0, hexAttr = 0, octalAttr = 0;
    std::uint32_t numberFlags = 0;
    std::string suffixes;
    MatchFn match = nullptr;
    char escape = '\\';
    std::vector<std::string> prefixes;
    int spanSlot = -1;
};

struct RuleSet {
    std::vector<CompiledRule> rules;
    // Rules that may start at a byte, in rule order: disp[dispStart[b] .. dispStart[b + 1]).
    std::array<std::uint16_t, 257> dispStart{};
    std::vector<std::uint8_t> disp;
    std::array<std::uint16_t, 257> commentStart{};  // the same for comment rules alone
    std::vector<std::uint8_t> commentDisp;
    std::array<std::uint8_t, 256> cls{};  // ByteClass bits
    IdentTable ident{};
    WordTable keywordsCase{false}, keywordsNoCase{true};
    std::vector<std::uint8_t> prefixedStrings;  // String rules with identifier prefixes
    int identifier = 0, space = 0, symbol = 0, other = 0;
    int directiveAttr = -1;
    bool directiveContinues = false;
    int spanCount = 0;
};

// An attribute's index by storage name, -1 when the language has none.
using AttributeLookup = std::function<int(const char* name)>;

// Throws std::logic_error for a language its rules cannot describe (an unknown attribute,
// an empty delimiter, too many rules).
void compileRules(const Language& language, const AttributeLookup& attributeIndex, RuleSet& out);

State scanLine(const RuleSet& rules, std::string_view line, State state, Runs& out);

}  // namespace syntax
