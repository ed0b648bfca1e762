#include "document/codec/TextDecoder.h"

#include <QStringList>
#include <algorithm>
#include <string_view>
#include <vector>

#include "document/codec/Icu.h"
#include "document/codec/TextEncoder.h"
#include "settings/MessageTable.h"

namespace document::codec {

namespace {
struct Losses {
    bool utf16 = false;
    qint64 invalidSequences = 0;
    bool loneLastByte = false;
};

// Counts every sequence the converter cannot read and puts U+FFFD in its place (ICU's own
// substitute would be U+001A for some single-byte charsets).
void U_CALLCONV countingToUnicode(const void* context, UConverterToUnicodeArgs* args, const char*,
                                  int32_t length, UConverterCallbackReason reason, UErrorCode* err)
{
    if (reason > UCNV_IRREGULAR) return;
    auto* losses = static_cast<Losses*>(const_cast<void*>(context));
    // A truncated UTF-16 tail of odd length ends in a lone byte; what precedes it, if
    // anything, is a surrogate still waiting for its pair.
    const bool truncated16 = losses->utf16 && *err == U_TRUNCATED_CHAR_FOUND;
    if (truncated16 && length % 2 == 1) losses->loneLastByte = true;
    if (!truncated16 || length >= 2) ++losses->invalidSequences;
    *err = U_ZERO_ERROR;
    static const UChar kReplacement = 0xFFFD;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, err);
}
}  // namespace

// Encodes the decoded text again, as a save would, and compares it with the file's bytes.
// Multi-byte code pages can map several byte forms to one character and UTF-7 has many
// spellings of one text, so a save could change bytes that decoded without any error.
class RoundTripCheck {
public:
    RoundTripCheck(Encoding encoding, const std::string& charset) : m_encoder(encoding, charset) {}

    void feed(QByteArrayView source, std::string_view text, bool last)
    {
        if (m_differs) return;
        m_expected.append(source.data(), static_cast<std::size_t>(source.size()));
        m_encoder.encode(text, last, m_produced);
        const std::size_t n = std::min(m_expected.size(), m_produced.size());
        if (m_expected.compare(0, n, m_produced, 0, n) != 0 ||
            (last && m_expected.size() != m_produced.size())) {
            m_differs = true;
            m_expected.clear();
            m_produced.clear();
            return;
        }
        m_expected.erase(0, n);
        m_produced.erase(0, n);
    }
    bool differs() const { return m_differs; }

private:
    TextEncoder m_encoder;
    std::string m_expected, m_produced;
    bool m_differs = false;
};

struct TextDecoder::Impl {
    std::string charsetLabel;  // how loss messages name the encoding
    icu::Converter source;     // null: bytes pass through
    icu::Converter utf8;
    std::vector<UChar> pivot;
    UChar* pivotSource = nullptr;
    UChar* pivotTarget = nullptr;
    std::vector<char> buffer;
    bool started = false;
    Losses losses;
    std::unique_ptr<RoundTripCheck> roundTrip;  // multi-byte code pages and UTF-7

    void convert(const char* data, qsizetype size, bool last, std::string& out);
};

TextDecoder::TextDecoder(Encoding encoding, std::string ansiCharset) : m_impl(std::make_unique<Impl>())
{
    Impl& d = *m_impl;
    d.losses.utf16 = encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE;
    d.charsetLabel =
        encoding == Encoding::Ansi ? ansiCharset : encodingName(static_cast<int>(encoding)).toStdString();
    d.source = icu::openFor(encoding, ansiCharset);
    if (d.source) {
        d.utf8 = icu::openUtf8();
        UErrorCode err = U_ZERO_ERROR;
        ucnv_setToUCallBack(d.source.get(), countingToUnicode, &d.losses, nullptr, nullptr, &err);
        d.pivot.resize(icu::kPivotUnits);
        d.buffer.resize(icu::kBufferBytes);
        const bool multiByteAnsi = encoding == Encoding::Ansi && ucnv_getMaxCharSize(d.source.get()) > 1;
        if (multiByteAnsi || encoding == Encoding::Utf7)
            d.roundTrip = std::make_unique<RoundTripCheck>(encoding, ansiCharset);
    }
}

TextDecoder::~TextDecoder() = default;
TextDecoder::TextDecoder(TextDecoder&&) noexcept = default;
TextDecoder& TextDecoder::operator=(TextDecoder&&) noexcept = default;

void TextDecoder::decode(QByteArrayView chunk, bool last, std::string& out)
{
    Impl& d = *m_impl;
    const std::size_t from = out.size();
    if (d.source)
        d.convert(chunk.data(), chunk.size(), last, out);
    else
        out.append(chunk.data(), static_cast<std::size_t>(chunk.size()));
    if (d.roundTrip) d.roundTrip->feed(chunk, std::string_view(out).substr(from), last);
}

void TextDecoder::Impl::convert(const char* data, qsizetype size, bool last, std::string& out)
{
    if (size == 0 && !last) return;
    const char* s = data != nullptr ? data : "";  // ICU refuses a null source, even an empty one
    const char* sEnd = s + size;
    UChar* pivotStart = pivot.data();
    if (!started) {
        pivotSource = pivotTarget = pivotStart;
    }
    for (;;) {
        char* t = buffer.data();
        UErrorCode err = U_ZERO_ERROR;
        ucnv_convertEx(utf8.get(), source.get(), &t, buffer.data() + buffer.size(), &s, sEnd, pivotStart,
                       &pivotSource, &pivotTarget, pivotStart + pivot.size(), !started, last, &err);
        started = true;
        out.append(buffer.data(), static_cast<std::size_t>(t - buffer.data()));
        if (err != U_BUFFER_OVERFLOW_ERROR) {
            // Any other failure would be a broken converter; what was read so far is kept.
            if (U_FAILURE(err)) ++losses.invalidSequences;
            break;
        }
    }
    if (last) started = false;
}

bool TextDecoder::lossy() const
{
    const Impl& d = *m_impl;
    return d.losses.invalidSequences > 0 || d.losses.loneLastByte || (d.roundTrip && d.roundTrip->differs());
}

QString TextDecoder::lossDescription() const
{
    const Impl& d = *m_impl;
    const Losses& l = d.losses;
    QStringList parts;
    if (l.loneLastByte) parts << settings::msg(settings::MsgLoneByte);
    if (l.invalidSequences == 1)
        parts << settings::msg(settings::MsgOneInvalidSequence).arg(QString::fromStdString(d.charsetLabel));
    else if (l.invalidSequences > 1)
        parts << settings::msg(settings::MsgInvalidSequences)
                     .arg(l.invalidSequences)
                     .arg(QString::fromStdString(d.charsetLabel));
    // Invalid bytes already explain why a save differs.
    if (parts.isEmpty() && d.roundTrip && d.roundTrip->differs())
        parts << settings::msg(settings::MsgRoundTripDiffers).arg(QString::fromStdString(d.charsetLabel));
    return parts.join(u' ');  // shown as the message box's detail: whole sentences
}

}  // namespace document::codec
