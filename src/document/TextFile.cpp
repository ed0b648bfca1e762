/*
 * Streams a document between disk and editor in chunks of 1 MiB. Reading picks the encoding from
 * the first chunk, announces a size hint through begin, then passes each chunk through one decoder
 * and one break splitter to the sink. Writing sends the byte-order mark, the text and the closing
 * break through one encoder and commits at the end. Decoder, splitter and encoder live for the
 * whole file because a character or line break may straddle two chunks.
 */
#include "document/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "document/codec/TextDecoder.h"
#include "document/codec/TextEncoder.h"
#include "platform/fs/Backup.h"
#include "platform/fs/FileOps.h"
#include "platform/fs/ReadFile.h"
#include "platform/fs/SafeFileWriter.h"

namespace document {
namespace {

constexpr qint64 kChunk = 1 << 20;

QString systemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// Fills buf from fd; returns bytes read or -1 with errno set.
qint64 readFull(int fd, char* buf, qint64 size)
{
    // A single read may return less than asked, so it repeats until the buffer is full or the file
    // ends. The reading loop depends on this: a short count means the end of the file and nothing
    // else.
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buf + done, size_t(size - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        done += n;
    }
    return done;
}

// What the editor will hold, so its buffer is allocated once. Scintilla grows a buffer that
// is filled exactly, so there is slack: a buffer that grows at the end of a load briefly
// holds the whole text twice.
qint64 decodedSizeHint(codec::Encoding enc, qint64 fileSize)
{
    using codec::Encoding;
    // ASCII text in UTF-16 halves in size as UTF-8, while other scripts may need more than this,
    // so the result is a hint and not a limit. A UTF-8 file of 1048576 bytes gives 1048576 + 32768
    // + 4096 = 1085440.
    const qint64 text = (enc == Encoding::Utf16LE || enc == Encoding::Utf16BE) ? fileSize / 2 : fileSize;
    return text + text / 32 + 4096;
}

}  // namespace

ReadResult readTextFile(const QString& path, std::optional<int> code, const std::string& ansiCharset,
                        const std::function<bool(qint64)>& begin, const TextSink& sink)
{
    using namespace codec;
    ReadResult r;
    const platform::OpenedForReading opened = platform::openForReading(path);
    if (opened.fd < 0) {
        r.error = opened.error;
        return r;
    }
    // Owns the descriptor from here on, so the early returns below need no close.
    platform::fileops::Fd fd(opened.fd);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        r.error = systemError(errno);
        return r;
    }
    // Looked for under the read lock: an in-place save still running would hold it.
    r.interruptedSaveBackup = platform::interruptedSaveBackup(path);
    std::string buf(size_t(kChunk), '\0');
    qint64 n = readFull(fd.get(), buf.data(), kChunk);
    if (n < 0) {
        r.error = systemError(errno);
        return r;
    }
    const QByteArrayView head(buf.data(), n);
    const Encoding enc = code ? encodingFromCode(*code) : detectEncoding(head);
    // Applies to the first chunk only, and is set to 0 after it; later chunks are decoded from
    // their first byte.
    qint64 skip = bomLength(head, enc);
    r.code = int(enc);
    if (!begin(decodedSizeHint(enc, st.st_size))) {
        r.error = systemError(ENOMEM);
        return r;
    }
    TextDecoder decoder(enc, ansiCharset);
    FinalBreakSplitter splitter;
    std::string out;
    qint64 total = n;
    for (;;) {
        // A file of exactly 1 MiB fills the first chunk, so it is not the last; the next read
        // returns 0 and the decoder gets an empty final piece, which lets it finish.
        const bool last = n < kChunk;
        splitter.beginPiece(out);
        decoder.decode(QByteArrayView(buf.data() + skip, n - skip), last, out);
        splitter.endPiece(out);
        skip = 0;
        if (!out.empty() && !sink(out.data(), qint64(out.size()))) {
            r.error = systemError(ENOMEM);
            return r;
        }
        if (last) break;
        n = readFull(fd.get(), buf.data(), kChunk);
        if (n < 0) {
            r.error = systemError(errno);
            return r;
        }
        total += n;
    }
    r.ok = true;
    r.size = total;
    r.breaks = splitter.finish();
    r.lossy = decoder.lossy();
    r.lossDescription = decoder.lossDescription();
    return r;
}

qint64 unrepresentableCount(std::string_view text, int code, const std::string& ansiCharset)
{
    return codec::countUnrepresentable(text, codec::encodingFromCode(code), ansiCharset);
}

WriteResult writeTextFile(const QString& path, int code, std::string_view text, std::string_view closingBreak,
                          const std::string& ansiCharset)
{
    using namespace codec;
    WriteResult r;
    const Encoding enc = encodingFromCode(code);
    platform::SafeFileWriter writer(path);
    if (!writer.open()) {
        r.error = writer.errorString();
        return r;
    }
    bool good = true;
    qint64 written = 0;
    // After a failed write good stays false and later calls do nothing. The count then includes
    // bytes that failed, but it is reported only on success.
    auto put = [&](const char* data, qint64 size) {
        if (!good || size == 0) return;
        good = writer.write(data, size);
        written += size;
    };
    const QByteArrayView bom = byteOrderMark(enc);
    put(bom.data(), bom.size());

    TextEncoder encoder(enc, ansiCharset);
    std::string encoded;
    auto flush = [&](bool last) {
        // The empty final call lets the encoder put out whatever it still holds before the last
        // bytes are written.
        if (last) encoder.encode({}, true, encoded);
        put(encoded.data(), qint64(encoded.size()));
        encoded.clear();
    };
    // In slices, so the encoded buffer stays around a chunk.
    for (std::string_view rest = text; !rest.empty() && good;) {
        const std::string_view slice = rest.substr(0, size_t(kChunk));
        rest.remove_prefix(slice.size());
        encoder.encode(slice, false, encoded);
        // A slice of 1 MiB of ASCII becomes 2 MiB in UTF-16 and is written at once; a smaller
        // result waits for the next slice or the final flush.
        if (qint64(encoded.size()) >= kChunk) flush(false);
    }
    // The closing break goes through the same encoder, so it gets the encoding of the text before
    // it.
    encoder.encode(closingBreak, false, encoded);
    flush(true);
    // Commit is reached only when every write succeeded.
    if (!good || !writer.commit()) {
        r.error = writer.errorString();
        return r;
    }
    r.ok = true;
    r.size = written;
    return r;
}

}  // namespace document
