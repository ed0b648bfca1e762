#include "syntax/WordTable.h"

#include <algorithm>
#include <cstring>

#include "syntax/Hash.h"

namespace syntax {
namespace {

constexpr unsigned char fold(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

}  // namespace

WordTable::WordTable(std::string_view words, bool ignoreCase, int value) : m_ignoreCase(ignoreCase)
{
    addWords(words, value);
    build();
}

void WordTable::addWords(std::string_view words, int value)
{
    for (std::size_t i = 0; i < words.size();) {
        const std::size_t e = std::min(words.find_first_of(" \n", i), words.size());
        if (e > i) {
            std::string key(words.substr(i, e - i));
            if (m_ignoreCase)
                for (char& ch : key) ch = char(fold(static_cast<unsigned char>(ch)));
            m_pending.emplace(std::move(key), value);
        }
        i = e + 1;
    }
}

void WordTable::build()
{
    for (const Slot& s : m_slots)  // words of an earlier build stay
        if (s.value >= 0) m_pending.emplace(m_arena.substr(s.offset, s.length), s.value);
    std::size_t size = 16;
    while (size < m_pending.size() * 2) size *= 2;
    m_mask = std::uint32_t(size - 1);
    m_slots.assign(size, Slot{});
    m_arena.clear();
    m_maxLength = 0;
    std::fill(std::begin(m_firstAndLength), std::end(m_firstAndLength), 0u);
    for (const auto& [word, value] : m_pending) {
        const std::uint32_t h = hash(word.data(), word.size());
        std::uint32_t i = h & m_mask;
        while (m_slots[i].value >= 0) i = (i + 1) & m_mask;
        m_slots[i] = {h, std::uint32_t(word.size()), std::uint32_t(m_arena.size()), value};
        m_arena += word;
        m_maxLength = std::max(m_maxLength, word.size());
        if (word.size() < 32) {
            const auto b = static_cast<unsigned char>(word[0]);
            m_firstAndLength[b] |= 1u << word.size();
            if (m_ignoreCase && b >= 'a' && b <= 'z') m_firstAndLength[b - 32] |= 1u << word.size();
        }
    }
    m_pending.clear();
}

std::uint32_t WordTable::hash(const char* p, std::size_t n) const
{
    if (!m_ignoreCase) return hashBytes(std::string_view(p, n));
    std::uint32_t h = kHashSeed;
    for (std::size_t i = 0; i < n; ++i) h = hashByte(h, fold(static_cast<unsigned char>(p[i])));
    return h;
}

int WordTable::lookup(std::string_view word) const
{
    const std::size_t n = word.size();
    if (n == 0 || n > m_maxLength) return -1;
    const std::uint32_t h = hash(word.data(), n);
    for (std::uint32_t i = h & m_mask;; i = (i + 1) & m_mask) {
        const Slot& s = m_slots[i];
        if (s.value < 0) return -1;
        if (s.hash != h || s.length != n) continue;
        const char* w = m_arena.data() + s.offset;
        if (m_ignoreCase) {
            std::size_t k = 0;
            while (k < n &&
                   fold(static_cast<unsigned char>(w[k])) == fold(static_cast<unsigned char>(word[k])))
                ++k;
            if (k == n) return s.value;
        } else if (std::memcmp(w, word.data(), n) == 0) {
            return s.value;
        }
    }
}

}  // namespace syntax
