#pragma once
// File bytes to the editor's UTF-8, line breaks as they are, fed in chunks.
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <string>

#include "document/codec/Encoding.h"

namespace document::codec {

class TextDecoder {
public:
    // ansiCharset is the ICU name used for Encoding::Ansi (e.g. "windows-1252", "UTF-8");
    // a name ICU does not know is read as UTF-8, which keeps every byte.
    TextDecoder(Encoding, std::string ansiCharset);
    ~TextDecoder();
    TextDecoder(TextDecoder&&) noexcept;
    TextDecoder& operator=(TextDecoder&&) noexcept;

    // Appends the converted text of `chunk` to `out`; `last` flushes (incomplete sequences).
    void decode(QByteArrayView chunk, bool last, std::string& out);
    bool lossy() const;  // some bytes could not be decoded faithfully
    // e.g. "the last byte of the file is a lone byte of UTF-16" or
    // "3 byte sequences are not valid windows-1252"; empty when not lossy.
    QString lossDescription() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace document::codec
