/*
 * Converts file names between bytes and QString and asks the system about names in that form.
 * Decoding gathers runs of valid UTF-8 and turns each byte outside them into one lone surrogate;
 * encoding finds those surrogates and puts the bytes back. The two directions must agree on the
 * escape range, and the file checks go through the same encoding so that they reach the same name.
 */
#include "platform/fs/PathBytes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace platform {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // U+DC80..U+DCFF stand for the bytes 80..FF

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at p (overlong forms, surrogates and values past
// U+10FFFF are not valid), or 0.
int validSequence(const unsigned char* p, const unsigned char* end)
{
    const unsigned char c = p[0];
    const qsizetype left = end - p;
    if (c < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
    if (c >= 0xC2 && c <= 0xDF) return left >= 2 && isContinuation(p[1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !isContinuation(p[1]) || !isContinuation(p[2])) return 0;
        if (c == 0xE0 && p[1] < 0xA0) return 0;   // overlong
        if (c == 0xED && p[1] >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !isContinuation(p[1]) || !isContinuation(p[2]) || !isContinuation(p[3])) return 0;
        if (c == 0xF0 && p[1] < 0x90) return 0;   // overlong
        if (c == 0xF4 && p[1] >= 0x90) return 0;  // past U+10FFFF
        return 4;
    }
    return 0;
}

bool isEscape(char16_t c)
{
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF;
}

}  // namespace

QString pathFromBytes(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    QString out;
    out.reserve(bytes.size());
    const auto* run = p;  // start of the valid text not yet decoded
    while (p < end) {
        const int n = validSequence(p, end);
        if (n > 0) {
            p += n;
            continue;
        }
        out += QString::fromUtf8(reinterpret_cast<const char*>(run), p - run);
        // Only one byte is consumed, so a valid character right after it is still found: 61 FF 62
        // gives "a", U+DCFF, "b".
        out += QChar(char16_t(kEscapeBase + *p));
        run = ++p;
    }
    out += QString::fromUtf8(reinterpret_cast<const char*>(run), end - run);
    return out;
}

QByteArray pathBytes(const QString& path)
{
    const char16_t* s = reinterpret_cast<const char16_t*>(path.utf16());
    const qsizetype n = path.size();
    QByteArray out;
    qsizetype run = 0;
    // U+1F480 is the pair D83D DC80, whose second half falls in the escape range.
    for (qsizetype i = 0; i < n; ++i) {
        // A low surrogate right after a high one is half of a real character.
        if (!isEscape(s[i]) || (i > 0 && QChar::isHighSurrogate(s[i - 1]))) continue;
        out += QStringView(s + run, i - run).toUtf8();
        out += char(s[i] - kEscapeBase);
        run = i + 1;
    }
    // run is at least 1 after any escape, so 0 means there was none.
    if (run == 0) return path.toUtf8();
    out += QStringView(s + run, n - run).toUtf8();
    return out;
}

bool pathExists(const QString& path)
{
    struct stat st;
    // A dangling link counts as missing, as stat looks at its target.
    return !path.isEmpty() && ::stat(pathBytes(path).constData(), &st) == 0;
}

bool isRegularFile(const QString& path)
{
    struct stat st;
    return !path.isEmpty() && ::stat(pathBytes(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QString currentFolder()
{
    // getcwd allocates the text itself when given null, so it must go back through free.
    const std::unique_ptr<char, decltype(&std::free)> folder(getcwd(nullptr, 0), &std::free);
    return folder ? pathFromBytes(folder.get()) : QString();
}

}  // namespace platform
