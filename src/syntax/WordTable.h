#pragma once
// A set of words with a small value each (a style), looked up by hashing: the keyword
// lists of the rule engine, and the tag and property lists of custom lexers.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace syntax {

class WordTable {
public:
    explicit WordTable(bool ignoreCase = false) : m_ignoreCase(ignoreCase) {}
    // A built table of the space- or newline-separated words, each with `value`.
    WordTable(std::string_view words, bool ignoreCase, int value = 0);

    // Before build(); the first value given to a word stays.
    void addWords(std::string_view words, int value);
    void build();

    // The word's value, -1 when absent. Case folding is ASCII only.
    int find(std::string_view word) const
    {
        // Most identifiers are no keyword: a table of (first byte, length) says so at once.
        if (word.empty() || word.size() >= 32 ||
            !(m_firstAndLength[static_cast<unsigned char>(word[0])] & (1u << word.size())))
            return word.size() >= 32 && word.size() <= m_maxLength ? lookup(word) : -1;
        return lookup(word);
    }
    bool contains(std::string_view word) const { return find(word) >= 0; }
    bool empty() const { return m_maxLength == 0; }

private:
    struct Slot {
        std::uint32_t hash = 0, length = 0, offset = 0;
        int value = -1;
    };
    std::uint32_t hash(const char* p, std::size_t n) const;
    int lookup(std::string_view word) const;

    std::map<std::string, int> m_pending;
    std::vector<Slot> m_slots;
    std::string m_arena;
    std::uint32_t m_mask = 0;
    std::size_t m_maxLength = 0;
    std::uint32_t m_firstAndLength[256] = {};  // bit n of [b]: a word of n bytes starts with b
    bool m_ignoreCase = false;
};

}  // namespace syntax
