// Ring buffer of fixed capacity: a small, self-contained example.
#include <array>
#include <cstddef>
#include "config.h"  // local settings

// Combines a fixed-size ring template with functions full of numbers, strings and inline assembly,
// which gives many kinds of C++ token in a small space. The ring tracks a head position and a
// count, and push refuses a value once the count reaches the capacity.
#define RING_CAPACITY 64
// The do/while wrapper makes the macro one statement, so it can stand before an else.
#define RING_CHECK(x) \
    do { if (!(x)) ring_fail(#x, __FILE__, __LINE__); } while (0)
#if defined(_WIN32) && !defined(NDEBUG) /* debug builds only */
#  pragma warning(disable : 4996)
#endif

namespace demo {

/* A block comment
   spanning lines. */
template <typename T, std::size_t N = RING_CAPACITY>
class Ring {
public:
    constexpr bool empty() const noexcept { return count_ == 0; }
    bool push(const T& value)
    {
        if (count_ == N) return false;
        // With head_ at 0 and count_ at 5, the value goes to slot 5 and count_ becomes 6.
        items_[(head_ + count_++) % N] = value;
        return true;
    }

private:
    std::array<T, N> items_{};
    std::size_t head_ = 0, count_ = 0;
};

int demo_numbers()
{
    int dec = 1'000'000;
    unsigned hex = 0xFFu, oct = 0755, bin = 0b1010;
    double f = 3.14159, g = 1e-9, h = .5, i = 2.f;
    long long big = 9223372036854775807LL;
    char c = 'x', nl = '\n', quote = '\'';
    const char* s = "tab\there \"quoted\" end";
    const wchar_t* w = L"wide";
    const char* u = u8"caf\u00e9";
    const char* raw = R"(no \escapes "here")";
    // The sql delimiter lets the text contain )" without ending the string.
    const char* tagged = R"sql(SELECT ")" FROM t)sql";
    const char* multi = R"(first line
second line)";
    return dec + int(hex) + int(oct + bin) + int(f + g + h + i) + int(big) + c + nl + quote + (s && w && u && raw && tagged && multi);
}

void legacy()
{
    __asm {
        mov eax, 1
        xor ebx, ebx
    }
}

}  // namespace demo
