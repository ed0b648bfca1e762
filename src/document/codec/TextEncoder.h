#pragma once
// The editor's UTF-8 text to file bytes, fed in chunks.
#include <QtGlobal>
#include <memory>
#include <string>
#include <string_view>

#include "document/codec/Encoding.h"

namespace document::codec {

class TextEncoder {
public:
    // As for TextDecoder, an Ansi charset ICU does not know is written as UTF-8.
    TextEncoder(Encoding, std::string ansiCharset);
    ~TextEncoder();
    TextEncoder(TextEncoder&&) noexcept;
    TextEncoder& operator=(TextEncoder&&) noexcept;

    // Appends the bytes of `utf8chunk` to `out`; `last` flushes (UTF-7 closes its run).
    // Line breaks go out as they are. The byte-order mark is not written.
    void encode(std::string_view utf8chunk, bool last, std::string& out);
    // Characters replaced by the converter's substitute ('?' for single-byte charsets,
    // U+FFFD for invalid UTF-8 going to UTF-16 or UTF-7).
    qint64 substitutions() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// How many characters of this UTF-8 text the encoding cannot represent (for the
// "save anyway?" question before writing). Fast path for pure ASCII.
qint64 countUnrepresentable(std::string_view utf8, Encoding, const std::string& ansiCharset);

}  // namespace document::codec
