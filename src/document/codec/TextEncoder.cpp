#include "document/codec/TextEncoder.h"

#include <unicode/ustring.h>

#include <cstring>
#include <vector>

#include "document/codec/Icu.h"

namespace document::codec {

namespace {
struct Substitutions {
    qint64 count = 0;
    bool countInvalidUtf8 = false;  // else the target's own substitution counts it
};

// Invalid UTF-8 in the text becomes U+FFFD. Where the target cannot hold U+FFFD either,
// the unrepresentable-character callback below counts it, so it is counted once.
void U_CALLCONV invalidUtf8(const void* context, UConverterToUnicodeArgs* args, const char*, int32_t,
                            UConverterCallbackReason reason, UErrorCode* err)
{
    if (reason > UCNV_IRREGULAR) return;
    auto* subs = static_cast<Substitutions*>(const_cast<void*>(context));
    if (subs->countInvalidUtf8) ++subs->count;
    *err = U_ZERO_ERROR;
    static const UChar kReplacement = 0xFFFD;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, err);
}

void U_CALLCONV unrepresentable(const void* context, UConverterFromUnicodeArgs* args, const UChar* units,
                                int32_t length, UChar32 codePoint, UConverterCallbackReason reason,
                                UErrorCode* err)
{
    if (reason > UCNV_IRREGULAR) return;
    ++static_cast<Substitutions*>(const_cast<void*>(context))->count;
    UCNV_FROM_U_CALLBACK_SUBSTITUTE(nullptr, args, units, length, codePoint, reason, err);
}

bool canEncode(UConverter* target, UChar c)
{
    UErrorCode err = U_ZERO_ERROR;
    ucnv_setFromUCallBack(target, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    char bytes[16];
    ucnv_fromUChars(target, bytes, sizeof bytes, &c, 1, &err);
    ucnv_reset(target);
    return U_SUCCESS(err);
}

// How many bytes at the end of `s` start a UTF-8 sequence that the next chunk may complete.
std::size_t incompleteTail(const std::string& s)
{
    const std::size_t n = s.size();
    for (std::size_t k = 1; k <= 3 && k <= n; ++k) {
        const auto c = static_cast<unsigned char>(s[n - k]);
        if ((c & 0xC0) == 0x80) continue;
        const std::size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return need > k ? k : 0;
    }
    return 0;
}
}  // namespace

struct TextEncoder::Impl {
    // UTF-16 is converted here directly: through ICU's pivot it runs at half the speed.
    enum class Path { PassThrough, Utf16LE, Utf16BE, Icu } path = Path::PassThrough;
    icu::Converter target;  // the Icu path only
    icu::Converter utf8;
    std::string pending;  // UTF-16 only: the text to convert, from a sequence the last chunk split
    std::vector<UChar> pivot;
    UChar* pivotSource = nullptr;
    UChar* pivotTarget = nullptr;
    std::vector<char> buffer;
    bool started = false;
    Substitutions subs;
    std::vector<UChar> units;

    // ICU ends a UTF-7 base64 run implicitly before CR, LF and the like; we always write
    // the closing '-', as "1+IKw-" reads back, so a file keeps its bytes on a round trip.
    bool utf7 = false;
    enum class Run { Direct, AfterPlus, Base64 } run = Run::Direct;

    void convert(std::string_view text, bool last, std::string& out);
    void convertUtf16(bool last, std::string& out);
    void closeUtf7Runs(std::string& out, std::size_t from);
};

void TextEncoder::Impl::closeUtf7Runs(std::string& out, std::size_t from)
{
    auto isBase64 = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
               c == '/';
    };
    std::string fixed;
    std::size_t copied = from;
    for (std::size_t i = from; i < out.size(); ++i) {
        const char c = out[i];
        switch (run) {
            case Run::Direct:
                if (c == '+') run = Run::AfterPlus;
                break;
            case Run::AfterPlus:  // "+-" is a plain plus sign
                run = c == '-' ? Run::Direct : Run::Base64;
                break;
            case Run::Base64:
                if (isBase64(c)) break;
                run = Run::Direct;
                if (c == '-') break;
                fixed.append(out, copied, i - copied).push_back('-');
                copied = i;
                break;
        }
    }
    if (copied == from) return;
    fixed.append(out, copied, std::string::npos);
    out.replace(from, std::string::npos, fixed);
}

TextEncoder::TextEncoder(Encoding encoding, std::string ansiCharset) : m_impl(std::make_unique<Impl>())
{
    Impl& d = *m_impl;
    if (encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE) {
        d.path = encoding == Encoding::Utf16LE ? Impl::Path::Utf16LE : Impl::Path::Utf16BE;
        return;
    }
    d.target = icu::openFor(encoding, ansiCharset);
    if (!d.target) return;
    d.path = Impl::Path::Icu;
    d.utf7 = encoding == Encoding::Utf7;
    d.utf8 = icu::openUtf8();
    UErrorCode err = U_ZERO_ERROR;
    // Windows writes '?' for what an 8-bit code page lacks; ICU's default is often 0x1A.
    if (ucnv_getMaxCharSize(d.target.get()) == 1) ucnv_setSubstChars(d.target.get(), "?", 1, &err);
    err = U_ZERO_ERROR;
    d.subs.countInvalidUtf8 = canEncode(d.target.get(), 0xFFFD);
    ucnv_setFromUCallBack(d.target.get(), unrepresentable, &d.subs, nullptr, nullptr, &err);
    ucnv_setToUCallBack(d.utf8.get(), invalidUtf8, &d.subs, nullptr, nullptr, &err);
    d.pivot.resize(icu::kPivotUnits);
    d.buffer.resize(icu::kBufferBytes);
}

TextEncoder::~TextEncoder() = default;
TextEncoder::TextEncoder(TextEncoder&&) noexcept = default;
TextEncoder& TextEncoder::operator=(TextEncoder&&) noexcept = default;

void TextEncoder::encode(std::string_view utf8chunk, bool last, std::string& out)
{
    Impl& d = *m_impl;
    if (d.path == Impl::Path::PassThrough) {
        out.append(utf8chunk);
        return;
    }
    // Big chunks go in slices, so the working buffers stay small.
    constexpr std::size_t kSlice = 4u << 20;
    while (utf8chunk.size() > kSlice) {
        encode(utf8chunk.substr(0, kSlice), false, out);
        utf8chunk.remove_prefix(kSlice);
    }
    if (d.path == Impl::Path::Icu) {
        d.convert(utf8chunk, last, out);
        return;
    }
    d.pending.append(utf8chunk);
    d.convertUtf16(last, out);
}

void TextEncoder::Impl::convertUtf16(bool last, std::string& out)
{
    const std::size_t keep = last ? 0 : incompleteTail(pending);
    const std::size_t n = pending.size() - keep;
    if (n > 0) {
        if (units.size() < n) units.resize(n);
        int32_t length = 0;
        int32_t replaced = 0;
        UErrorCode err = U_ZERO_ERROR;
        u_strFromUTF8WithSub(units.data(), static_cast<int32_t>(units.size()), &length, pending.data(),
                             static_cast<int32_t>(n), 0xFFFD, &replaced, &err);
        subs.count += replaced;
        const std::size_t at = out.size();
        out.resize(at + 2 * static_cast<std::size_t>(length));
        char* o = out.data() + at;
        const bool swap = (path == Path::Utf16BE) == (Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
        if (swap)
            for (int32_t i = 0; i < length; ++i)
                units[i] = static_cast<UChar>((units[i] << 8) | (units[i] >> 8));
        std::memcpy(o, units.data(), 2 * static_cast<std::size_t>(length));
    }
    pending.erase(0, n);
}

void TextEncoder::Impl::convert(std::string_view text, bool last, std::string& out)
{
    if (text.empty() && !last) return;
    const std::size_t from = out.size();
    const char* s = text.empty() ? "" : text.data();  // ICU refuses a null source
    const char* sEnd = s + text.size();
    UChar* pivotStart = pivot.data();
    if (!started) pivotSource = pivotTarget = pivotStart;
    for (;;) {
        char* t = buffer.data();
        UErrorCode err = U_ZERO_ERROR;
        ucnv_convertEx(target.get(), utf8.get(), &t, buffer.data() + buffer.size(), &s, sEnd, pivotStart,
                       &pivotSource, &pivotTarget, pivotStart + pivot.size(), !started, last, &err);
        started = true;
        out.append(buffer.data(), static_cast<std::size_t>(t - buffer.data()));
        if (err != U_BUFFER_OVERFLOW_ERROR) break;
    }
    if (utf7) closeUtf7Runs(out, from);
    if (last) started = false;
}

qint64 TextEncoder::substitutions() const
{
    return m_impl->subs.count;
}

namespace {
bool isAscii(std::string_view text)
{
    const char* p = text.data();
    const char* end = p + text.size();
    std::uint64_t bits = 0;
    for (; end - p >= 32; p += 32) {
        std::uint64_t w[4];
        std::memcpy(w, p, sizeof w);
        bits |= w[0] | w[1] | w[2] | w[3];
        if (bits & 0x8080808080808080ULL) return false;
    }
    for (; p < end; ++p) bits |= static_cast<unsigned char>(*p);
    return (bits & 0x8080808080808080ULL) == 0;
}
}  // namespace

qint64 countUnrepresentable(std::string_view utf8, Encoding encoding, const std::string& ansiCharset)
{
    // Every encoding here holds ASCII, and UTF-8 text goes out as it is.
    if (encoding == Encoding::Utf8 || isAscii(utf8)) return 0;
    TextEncoder encoder(encoding, ansiCharset);
    constexpr std::size_t kPiece = 1 << 20;
    std::string scratch;
    for (std::size_t at = 0; at < utf8.size(); at += kPiece) {
        scratch.clear();
        encoder.encode(utf8.substr(at, kPiece), at + kPiece >= utf8.size(), scratch);
    }
    return encoder.substitutions();
}

}  // namespace document::codec
