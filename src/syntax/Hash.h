#pragma once
// The one hash of the syntax code (FNV-1a, 32 bits): keyword tables and the table of line
// states use it.
#include <cstdint>
#include <string_view>

namespace syntax {

inline constexpr std::uint32_t kHashSeed = 2166136261u;

constexpr std::uint32_t hashByte(std::uint32_t h, unsigned char c)
{
    return (h ^ c) * 16777619u;
}

constexpr std::uint32_t hashBytes(std::string_view s, std::uint32_t h = kHashSeed)
{
    for (char c : s) h = hashByte(h, static_cast<unsigned char>(c));
    return h;
}

}  // namespace syntax
