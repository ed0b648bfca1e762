/*
 * Stores contexts too large for a plain state value and hands out numbers for them. internContext
 * looks a context up by value and adds it when new; internedContext turns the number back into its
 * parts. All calls share one table, guarded by a mutex, from which nothing is removed.
 */
#include "syntax/LineState.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

#include "syntax/Hash.h"

namespace syntax {
namespace {

// Only views its text: a caller's during a search, the stored entry's once in the index.
struct Key {
    std::uint32_t bits;
    std::string_view text;
    State inner;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const
    {
        std::uint32_t h = hashBytes(k.text);
        for (std::uint32_t v : {k.bits, k.inner})
            for (int i = 0; i < 4; ++i) h = hashByte(h, static_cast<unsigned char>(v >> (8 * i)));
        return h;
    }
};

struct Entry {
    std::uint32_t bits;
    std::string text;
    State inner;
};

// Lexers may run on several threads (the fuzzers, the benchmarks); entries never move.
class ContextTable {
public:
    State intern(const Key& key)
    {
        std::lock_guard lock(m_mutex);
        if (const auto it = m_index.find(key); it != m_index.end()) return it->second;
        // The entry's position becomes its number, so the first context gets 0x80000000 and the
        // second 0x80000001.
        const auto number = State(m_entries.size());
        Entry& e = m_entries.emplace_back(Entry{key.bits, std::string(key.text), key.inner});
        const State state = kInternedState | number;
        // The key must view the entry's string, not the caller's text, which may be gone by the
        // next search.
        m_index.emplace(Key{e.bits, e.text, e.inner}, state);
        return state;
    }

    Context lookup(State state)
    {
        std::lock_guard lock(m_mutex);
        const std::size_t number = state & ~kInternedState;
        if (number >= m_entries.size()) return {};  // a state from elsewhere
        const Entry& e = m_entries[number];
        // The returned text views the stored entry, which outlasts the lock because entries are
        // neither changed nor erased.
        return {e.bits, e.text, e.inner};
    }

    std::size_t size()
    {
        std::lock_guard lock(m_mutex);
        return m_entries.size();
    }

private:
    std::mutex m_mutex;
    std::deque<Entry> m_entries;
    std::unordered_map<Key, State, KeyHash> m_index;
};

ContextTable& table()
{
    static ContextTable t;
    return t;
}

}  // namespace

State internContext(std::uint32_t bits, std::string_view text, State inner)
{
    return table().intern({bits, text, inner});
}

Context internedContext(State state)
{
    return table().lookup(state);
}

std::size_t internedContextCount()
{
    return table().size();
}

}  // namespace syntax
