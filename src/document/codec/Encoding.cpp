#include "document/codec/Encoding.h"

#include <langinfo.h>

#include <array>
#include <cstring>

namespace document::codec {

namespace {
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr char kUtf16LEBom[] = "\xFF\xFE";
constexpr char kUtf16BEBom[] = "\xFE\xFF";
}  // namespace

Encoding encodingFromCode(qint32 code)
{
    return code >= 1 && code <= 5 ? static_cast<Encoding>(code) : Encoding::Ansi;
}

QString encodingName(qint32 code)
{
    static constexpr std::array<const char*, 6> kNames = {
        "Ansi", "ASCII", "UTF-16 little endian", "UTF-16 big endian", "UTF-8", "UTF-7"};
    return QString::fromLatin1(kNames[static_cast<int>(encodingFromCode(code))]);
}

QByteArrayView byteOrderMark(Encoding encoding)
{
    switch (encoding) {
        case Encoding::Utf8:
            return QByteArrayView(kUtf8Bom, 3);
        case Encoding::Utf16LE:
            return QByteArrayView(kUtf16LEBom, 2);
        case Encoding::Utf16BE:
            return QByteArrayView(kUtf16BEBom, 2);
        default:
            return {};
    }
}

std::string systemAnsiCharset()
{
    const char* codeset = nl_langinfo(CODESET);
    // A C/POSIX locale reports plain ASCII; treating it as UTF-8 keeps every byte of a file.
    if (codeset == nullptr || *codeset == '\0' || std::strcmp(codeset, "ANSI_X3.4-1968") == 0 ||
        std::strcmp(codeset, "C") == 0 || std::strcmp(codeset, "POSIX") == 0)
        return "UTF-8";
    return codeset;
}

Encoding detectEncoding(QByteArrayView head)
{
    // Same order as the marks are tried; a head shorter than a mark never has it.
    for (Encoding e : {Encoding::Utf8, Encoding::Utf16LE, Encoding::Utf16BE})
        if (head.startsWith(byteOrderMark(e))) return e;
    return Encoding::Ansi;
}

int bomLength(QByteArrayView head, Encoding encoding)
{
    const QByteArrayView bom = byteOrderMark(encoding);
    return !bom.isEmpty() && head.startsWith(bom) ? static_cast<int>(bom.size()) : 0;
}

}  // namespace document::codec
