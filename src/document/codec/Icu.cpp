/*
 * Maps an encoding to an ICU converter name and opens it. A null converter is a normal result,
 * telling the caller that bytes pass through as UTF-8.
 */
#include "document/codec/Icu.h"

#include <cstring>

namespace document::codec::icu {

namespace {
const char* icuName(Encoding e, const std::string& ansiCharset)
{
    switch (e) {
        case Encoding::Ascii:
            return "US-ASCII";
        case Encoding::Utf16LE:
            return "UTF-16LE";
        case Encoding::Utf16BE:
            return "UTF-16BE";
        case Encoding::Utf8:
            return nullptr;
        case Encoding::Utf7:
            return "UTF-7";
        case Encoding::Ansi:
            break;
    }
    // Points into the caller's string, so it is valid only as long as that string.
    return ansiCharset.c_str();
}
}  // namespace

Converter openFor(Encoding e, const std::string& ansiCharset)
{
    const char* name = icuName(e, ansiCharset);
    if (name == nullptr) return {};
    UErrorCode err = U_ZERO_ERROR;
    Converter c(ucnv_open(name, &err));
    if (U_FAILURE(err) || !c) return {};
    // Compares ICU's canonical name, since a charset may be given under an alias such as utf8.
    if (std::strcmp(ucnv_getName(c.get(), &err), "UTF-8") == 0) return {};
    return c;
}

Converter openUtf8()
{
    UErrorCode err = U_ZERO_ERROR;
    return Converter(ucnv_open("UTF-8", &err));
}

}  // namespace document::codec::icu
