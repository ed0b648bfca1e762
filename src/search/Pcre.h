#pragma once
// A compiled PCRE2 pattern (8-bit, UTF-8) with its match data, JIT stack and the limits that
// keep one line's work bounded: a pattern that backtracks without end on a long line stops
// after a few tens of milliseconds, and that line counts as not matching.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <QString>
#include <cstddef>
#include <string_view>

namespace search {

class Pcre {
public:
    // flags: PCRE2 compile options on top of UTF, UCP (except for literals) and invalid-UTF matching.
    Pcre(std::string_view pattern, uint32_t flags);
    ~Pcre();
    Pcre(const Pcre&) = delete;
    Pcre& operator=(const Pcre&) = delete;

    bool ok() const { return m_code != nullptr; }
    QString error() const { return m_error; }
    std::size_t errorOffset() const { return m_errorOffset; }  // bytes into the pattern
    int captureCount() const;

    // A match starting at or after `from`; false for no match and for a line that hit the limits.
    bool match(std::string_view subject, std::size_t from, uint32_t options);
    const std::size_t* ovector() const { return m_ovector; }
    int pairs() const { return m_pairs; }

    // Work allowed for one match call.
    static constexpr uint32_t kMatchLimit = 1'000'000;
    static constexpr uint32_t kDepthLimit = 10'000;
    static constexpr uint32_t kHeapLimitKiB = 20'000;

private:
    pcre2_code* m_code = nullptr;
    pcre2_match_data* m_data = nullptr;
    pcre2_match_context* m_context = nullptr;
    pcre2_jit_stack* m_jitStack = nullptr;
    const std::size_t* m_ovector = nullptr;
    int m_pairs = 0;
    QString m_error;
    std::size_t m_errorOffset = 0;
};

}  // namespace search
