#pragma once
// ICU converters for the encodings; internal to the codec.
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <memory>
#include <string>

#include "document/codec/Encoding.h"

namespace document::codec::icu {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// The converter for the encoding, or null where bytes pass through as UTF-8 (UTF-8 itself,
// an Ansi charset that is UTF-8, and an Ansi charset ICU does not know).
Converter openFor(Encoding, const std::string& ansiCharset);
Converter openUtf8();

// Sizes of the pivot (UTF-16 units) and output (bytes) buffers used while converting.
inline constexpr int kPivotUnits = 16 * 1024;
inline constexpr int kBufferBytes = 64 * 1024;

}  // namespace document::codec::icu
