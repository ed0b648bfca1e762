/*
 * Feeds a whole input to one decoder or encoder in pieces of a chosen size and gathers the output
 * together with the losses reported. Both loops work alike: the pieces go in order to a single
 * codec object, which has to carry unfinished characters and breaks from one call to the next, and
 * exactly one call has `last` set. The two small converters between std::string and QByteArray
 * pass the size along, so embedded NULs survive.
 */
#pragma once
// Feeding the codecs in every chunking, so splits at each offset are exercised.
#include <QByteArray>
#include <string>

#include "document/codec/TextDecoder.h"
#include "document/codec/TextEncoder.h"

namespace codectest {

struct Decoded {
    std::string text;
    bool lossy = false;
    QString description;
};

// chunk == 0: the whole input at once. flushAlone: `last` comes with an extra empty chunk.
inline Decoded decodeAll(document::codec::Encoding e, const std::string& charset, const QByteArray& bytes,
                         qsizetype chunk = 0, bool flushAlone = false)
{
    document::codec::TextDecoder d(e, charset);
    Decoded r;
    const qsizetype step = chunk > 0 ? chunk : std::max<qsizetype>(bytes.size(), 1);
    qsizetype at = 0;
    // An empty input still gets one call, with n = 0, so `last` reaches the decoder. Five bytes
    // with chunk 2 go in as 2, 2 and 1, and only the third call is the last.
    do {
        const qsizetype n = std::min(step, bytes.size() - at);
        const bool last = !flushAlone && at + n >= bytes.size();
        d.decode(QByteArrayView(bytes).sliced(at, n), last, r.text);
        at += n;
    } while (at < bytes.size());
    if (flushAlone) d.decode({}, true, r.text);
    // Read after the final call, since a sequence cut off by the end of the input is known as a
    // loss only then.
    r.lossy = d.lossy();
    r.description = d.lossDescription();
    return r;
}

struct Encoded {
    QByteArray bytes;
    qint64 substitutions = 0;
};

inline Encoded encodeAll(document::codec::Encoding e, const std::string& charset, const std::string& utf8,
                         std::size_t chunk = 0, bool flushAlone = false)
{
    document::codec::TextEncoder enc(e, charset);
    std::string out;
    const std::size_t step = chunk > 0 ? chunk : std::max<std::size_t>(utf8.size(), 1);
    std::size_t at = 0;
    do {
        const std::size_t n = std::min(step, utf8.size() - at);
        const bool last = !flushAlone && at + n >= utf8.size();
        enc.encode(std::string_view(utf8).substr(at, n), last, out);
        at += n;
    } while (at < utf8.size());
    if (flushAlone) enc.encode({}, true, out);
    return {QByteArray(out.data(), static_cast<qsizetype>(out.size())), enc.substitutions()};
}

inline QByteArray bytes(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string str(const QByteArray& b)
{
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

}  // namespace codectest
