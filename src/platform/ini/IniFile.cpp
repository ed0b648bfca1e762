/*
 * Keeps an ini file as blocks of text lines, so comments, blank lines and unknown text survive a
 * load and a save. parse() splits the text into blocks, one per header, with block 0 holding what
 * comes before the first header. Hash indexes from case-folded names to positions serve the
 * lookups, and the first of several equal names wins. Edits change the lines and must keep the
 * indexes in step, since reads go through them. toBytes() writes the lines back in the encoding
 * that fromBytes() detected, and save() hands the bytes to writeFileSafely().
 */
#include "platform/ini/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/fs/ReadFile.h"
#include "platform/fs/SafeFileWriter.h"

namespace platform {
namespace {

// Settings, language and attribute files are small: a huge file in their place is refused
// rather than read into memory.
constexpr qint64 kMaxFileSize = qint64(64) << 20;

// The private-profile reader hands out values through a 2048-character buffer.
constexpr qsizetype kMaxValueLength = 2047;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.sliced(b, e - b);
}

QString fold(const QString& s)
{
    return s.toCaseFolded();
}

// Signs are left to the caller, so the decimal limit is 2147483648, one more than a positive
// qint32 holds, to let -2147483648 through. The limit is tested after each digit, so the 64-bit
// sum cannot overflow however long the text is. An empty text or a foreign character gives
// nullopt.
std::optional<quint32> parseDigits(QStringView s, int base)
{
    if (s.isEmpty()) return std::nullopt;
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : 0x80000000ull;  // sign checked by caller
    quint64 v = 0;
    for (QChar c : s) {
        int d;
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            d = u - u'0';
        else if (base == 16 && u >= u'a' && u <= u'f')
            d = u - u'a' + 10;
        else if (base == 16 && u >= u'A' && u <= u'F')
            d = u - u'A' + 10;
        else
            return std::nullopt;
        v = v * quint64(base) + quint64(d);
        if (v > limit) return std::nullopt;
    }
    return quint32(v);
}

bool isUtf8(QByteArrayView bytes)
{
    // Stateless: a sequence cut off at the end is an error, not something to wait for.
    QStringDecoder dec(QStringDecoder::Utf8,
                       QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = dec(bytes);  // the decoder works when its result becomes a string
    return !dec.hasError();
}

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

}  // namespace

// Accepts an optional sign, then $ or 0x for hexadecimal, else decimal. Hexadecimal covers all 32
// bits and wraps into the signed range: $FFFFFFFF gives -1. Decimal must fit: 2147483648 is
// refused, while -2147483648 is the lowest value accepted. No blanks are skipped here; rawValue()
// has trimmed them already.
std::optional<qint32> parseProfileInteger(QStringView text)
{
    QStringView s = text;
    bool negative = false;
    if (!s.isEmpty() && (s[0] == u'-' || s[0] == u'+')) {
        negative = s[0] == u'-';
        s = s.sliced(1);
    }
    if (s.startsWith(u'$')) {
        const auto v = parseDigits(s.sliced(1), 16);
        if (!v) return std::nullopt;
        return qint32(negative ? 0u - *v : *v);
    }
    // A bare "0x" is too short for this branch and fails in the decimal parse at the x.
    if (s.size() >= 3 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X')) {
        const auto v = parseDigits(s.sliced(2), 16);
        if (!v) return std::nullopt;
        return qint32(negative ? 0u - *v : *v);
    }
    const auto v = parseDigits(s, 10);
    if (!v || (!negative && *v > 0x7FFFFFFFu)) return std::nullopt;
    return negative ? qint32(0u - *v) : qint32(*v);
}

std::optional<double> parseProfileFloat(QStringView text, QStringView decimalPoint)
{
    const QStringView t = trimBlanks(text);
    if (t.isEmpty()) return std::nullopt;
    // Our own parse keeps to ASCII digits and refuses group separators, whatever the locale.
    bool ok = false;
    double d = 0;
    // With a comma as decimal point, "1,5" is read as 1.5. A text that already holds a dot skips
    // this step, so "1.5" reads the same under every locale, and "1.234,5" is refused rather than
    // guessed at.
    if (!decimalPoint.isEmpty() && decimalPoint != u"." && !t.contains(u'.')) {
        QString local = t.toString();
        local.replace(decimalPoint.toString(), QStringLiteral("."));
        d = local.toDouble(&ok);
    }
    if (!ok) d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

// Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 is written as 0.3. The price
// is that a double needing 16 or 17 digits does not come back bit for bit.
QString formatProfileFloat(double value, QStringView decimalPoint)
{
    QString s = QString::number(value, 'g', 15);
    if (decimalPoint != u".") s.replace(u'.', decimalPoint.toString());
    return s;
}

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

// The order of the tests matters: a byte order mark settles UTF-16 first, then the whole body is
// tried as UTF-8, and only a body that fails is decoded line by line. An empty or pure ASCII file
// counts as UTF-8.
IniFile IniFile::fromBytes(const QByteArray& bytes)
{
    IniFile ini;
    if (bytes.startsWith("\xFF\xFE")) {
        ini.m_encoding = Encoding::Utf16Le;
        QStringDecoder dec(QStringDecoder::Utf16LE);
        ini.parse(dec(QByteArrayView(bytes).sliced(2)));
        return ini;
    }
    QByteArrayView body = bytes;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // Remembered so that toBytes() puts the mark back, also when the body turns out not to be
        // UTF-8.
        ini.m_utf8Bom = true;
        body = body.sliced(3);
    }
    if (isUtf8(body)) {
        ini.parse(QString::fromUtf8(body));
        return ini;
    }
    // Not UTF-8: the locale's 8-bit charset. On Linux that charset is UTF-8 itself, so the
    // fallback is Latin-1, which keeps every byte as one character. Line by line, so the
    // lines this program wrote in UTF-8 into such a file read back as they were written.
    ini.m_encoding = Encoding::Utf8Lines;
    std::vector<LineBytes> lineBytes;
    ini.parse(decodeLines(body, lineBytes), &lineBytes);
    return ini;
}

// A missing file is a success and leaves an empty object that keeps its path, ready for a first
// save. On any other failure the object keeps what it held before, because it is assigned only
// after the whole file has been read.
bool IniFile::load(QString* error)
{
    // A pipe or a device in the file's place must not hold up the program.
    const OpenedForReading opened = openForReading(m_path);
    const int fd = opened.fd;
    if (fd < 0) {
        if (opened.err == ENOENT) {
            const QString path = m_path;
            *this = IniFile(path);
            return true;
        }
        if (error) *error = opened.error;
        return false;
    }
    QByteArray bytes;
    struct stat st;
    int err = 0;
    if (::fstat(fd, &st) != 0)
        err = errno;
    else if (S_ISDIR(st.st_mode))
        err = EISDIR;
    else if (st.st_size > kMaxFileSize)
        err = EFBIG;
    else {
        // The size is only a hint for the allocation. The loop reads until end of file and checks
        // the limit again, as the file may have changed since fstat().
        bytes.reserve(qsizetype(st.st_size));
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR) continue;
                err = errno;
                break;
            }
            if (n == 0) break;
            if (bytes.size() + n > kMaxFileSize) {  // grew while we read
                err = EFBIG;
                break;
            }
            bytes.append(buf, n);
        }
    }
    ::close(fd);
    if (err) {
        if (error) *error = errnoText(err);
        return false;
    }
    // The assignment replaces every member, the path included, so the path is set aside first and
    // put back after.
    const QString path = m_path;
    *this = fromBytes(bytes);
    m_path = path;
    return true;
}

// Pushes one entry to lineBytes for each line and copies the line ends unchanged. parse() relies
// on both: it splits at the same places and takes the entries by position, so the two splitting
// rules must stay alike.
QString IniFile::decodeLines(QByteArrayView bytes, std::vector<LineBytes>& lineBytes)
{
    QString text;
    text.reserve(bytes.size());
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        const QByteArrayView line = bytes.sliced(start, end - start);
        const bool utf8 = isUtf8(line);
        text += utf8 ? QString::fromUtf8(line) : QString::fromLatin1(line);
        lineBytes.push_back(utf8 ? LineBytes::Utf8 : LineBytes::Latin1);
        const qsizetype next =
            (end + 1 < n && bytes[end] == '\r' && bytes[end + 1] == '\n') ? end + 2 : end + 1;
        // A last line without a line end gives next = n + 1; the minimum turns that into an empty
        // slice instead of a read past the end.
        text += QString::fromLatin1(bytes.sliced(end, std::min(next, n) - end));
        start = next;
    }
    return text;
}

// A line still as it was read goes back in the form it was decoded from, which restores its bytes.
// Only a line set by this program has its form chosen here.
QByteArray IniFile::encodeLine(const QString& text, LineBytes how)
{
    switch (how) {
        case LineBytes::Latin1:
            return text.toLatin1();
        case LineBytes::Utf8:
            return text.toUtf8();
        case LineBytes::Written:
            break;
    }
    // Latin-1 keeps the file in one 8-bit form where it can, but only where the bytes are no
    // valid UTF-8: those would read back as other characters.
    const bool latin1 = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (latin1) {
        const QByteArray bytes = text.toLatin1();
        // "é" becomes the single byte E9, which is not valid UTF-8, so it stays Latin-1. "Ã©"
        // would become C3 A9, which reads back as "é", so it is written as UTF-8. Pure ASCII falls
        // through too, with the same bytes either way.
        if (!isUtf8(bytes)) return bytes;
    }
    return text.toUtf8();
}

void IniFile::parse(const QString& text, const std::vector<LineBytes>* lineBytes)
{
    m_blocks.clear();
    // Block 0 is always there, even for an empty text, so lines before any header have a place and
    // writeString() can call back().
    m_blocks.emplace_back();
    const qsizetype n = text.size();
    qsizetype start = 0;
    std::size_t physical = 0;
    while (start < n) {
        const LineBytes bytes = lineBytes ? (*lineBytes)[physical++] : LineBytes::Written;
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n') ++end;
        const QString line = text.sliced(start, end - start);
        start = (end + 1 < n && text[end] == u'\r' && text[end + 1] == u'\n') ? end + 2 : end + 1;

        const QStringView t = trimBlanks(line);
        if (t.startsWith(u'[')) {
            Block b;
            b.header = line;
            b.headerBytes = bytes;
            const qsizetype close = t.indexOf(u']');
            // For "[ab]" close is 3, so two characters are taken. Without a closing bracket the
            // rest of the line is the name. Text after the bracket is ignored here but kept in the
            // header line.
            b.name = trimBlanks(close < 0 ? t.sliced(1) : t.sliced(1, close - 1)).toString();
            m_blocks.push_back(std::move(b));
            continue;
        }
        // An eq of -1 marks a line that is no key: a comment, a blank line, text without "=", or
        // "=" with nothing before it. Such lines are kept but never indexed.
        Line l{line, QString(), -1, bytes};
        if (!t.startsWith(u';')) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq >= 0) {
                const QStringView key = trimBlanks(QStringView(line).first(eq));
                if (!key.isEmpty()) {
                    l.key = key.toString();
                    // The offset counts from the start of the untrimmed line, because rawValue()
                    // slices the stored text with it.
                    l.eq = eq;
                }
            }
        }
        m_blocks.back().lines.push_back(std::move(l));
    }
    for (Block& b : m_blocks) rebuildKeyIndex(b);
    rebuildSectionIndex();
}

// Starts at 1 because block 0 has no header and must not be found by name. Positions shift when
// blocks are removed, so this has to run after each removal.
void IniFile::rebuildSectionIndex()
{
    m_sectionIndex.clear();
    for (qsizetype i = 1; i < qsizetype(m_blocks.size()); ++i) {
        const QString f = fold(m_blocks[size_t(i)].name);
        if (!m_sectionIndex.contains(f)) m_sectionIndex.insert(f, i);
    }
}

void IniFile::rebuildKeyIndex(Block& block)
{
    block.keyIndex.clear();
    for (qsizetype i = 0; i < qsizetype(block.lines.size()); ++i)
        if (block.lines[size_t(i)].eq >= 0) {
            const QString f = fold(block.lines[size_t(i)].key);
            if (!block.keyIndex.contains(f)) block.keyIndex.insert(f, i);
        }
}

const IniFile::Block* IniFile::findBlock(const QString& section) const
{
    const auto it = m_sectionIndex.constFind(fold(section));
    return it == m_sectionIndex.cend() ? nullptr : &m_blocks[size_t(*it)];
}

const IniFile::Line* IniFile::findLine(const QString& section, const QString& key) const
{
    const Block* b = findBlock(section);
    if (!b) return nullptr;
    const auto it = b->keyIndex.constFind(fold(key));
    return it == b->keyIndex.cend() ? nullptr : &b->lines[size_t(*it)];
}

// Blanks are trimmed first, then one pair of matching quotes comes off, so blanks inside the
// quotes survive: key=" a " gives " a ". A lone quote character is too short to be a pair and
// stays. The length limit applies to what is left.
std::optional<QString> IniFile::rawValue(const QString& section, const QString& key) const
{
    const Line* l = findLine(section, key);
    if (!l) return std::nullopt;
    QStringView v = trimBlanks(QStringView(l->text).sliced(l->eq + 1));
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.sliced(1, v.size() - 2);
    if (v.size() > kMaxValueLength) {
        v = v.first(kMaxValueLength);
        if (v.back().isHighSurrogate()) v.chop(1);  // no half characters
    }
    return v.toString();
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    return rawValue(section, key).value_or(def);
}

// The default stands in for a missing key and also for a value that is no integer. readBool()
// inherits this, and takes any number other than zero as true.
qint32 IniFile::readInteger(const QString& section, const QString& key, qint32 def) const
{
    const auto v = rawValue(section, key);
    if (!v) return def;
    return parseProfileInteger(*v).value_or(def);
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

double IniFile::readFloat(const QString& section, const QString& key, double def) const
{
    const auto v = rawValue(section, key);
    if (!v) return def;
    return parseProfileFloat(*v, QLocale::system().decimalPoint()).value_or(def);
}

// A header with no keys under it counts as absent here, although sections() still lists it.
bool IniFile::sectionExists(const QString& section) const
{
    const Block* b = findBlock(section);
    return b && !b->keyIndex.isEmpty();
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return findLine(section, key) != nullptr;
}

QStringList IniFile::sections() const
{
    QStringList out;
    // A repeated section is listed once, in the spelling of its first header. An unknown name
    // would give 0, which never equals i because i starts at 1.
    for (qsizetype i = 1; i < qsizetype(m_blocks.size()); ++i)
        if (m_sectionIndex.value(fold(m_blocks[size_t(i)].name)) == i)
            out.push_back(m_blocks[size_t(i)].name);
    return out;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList out;
    const Block* b = findBlock(section);
    if (!b) return out;
    for (qsizetype i = 0; i < qsizetype(b->lines.size()); ++i) {
        const Line& l = b->lines[size_t(i)];
        if (l.eq >= 0 && b->keyIndex.value(fold(l.key)) == i) out.push_back(l.key);
    }
    return out;
}

// Replaces the value in place, or adds the key to its section, or adds the section at the end. A
// key that is empty after trimming is ignored, since parse() would not recognise such a line as a
// key.
void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const QString k = trimBlanks(key).toString();
    if (k.isEmpty()) return;
    const auto bit = m_sectionIndex.constFind(fold(section));
    if (bit == m_sectionIndex.cend()) {
        // A new section goes last, set off by one blank line from what is there.
        Block& last = m_blocks.back();
        const bool empty = m_blocks.size() == 1 && last.lines.empty();
        const bool endsBlank = !last.lines.empty() && trimBlanks(last.lines.back().text).isEmpty();
        if (!empty && !endsBlank) last.lines.push_back(Line{});
        Block b;
        b.name = section;
        b.header = u'[' + section + u']';
        b.lines.push_back(Line{k + u'=' + value, k, k.size()});
        rebuildKeyIndex(b);
        m_blocks.push_back(std::move(b));
        m_sectionIndex.insert(fold(section), qsizetype(m_blocks.size()) - 1);
        return;
    }
    Block& b = m_blocks[size_t(*bit)];
    const auto lit = b.keyIndex.constFind(fold(k));
    if (lit != b.keyIndex.cend()) {
        Line& l = b.lines[size_t(*lit)];
        // The line is rebuilt from key and value, so blanks around the old "=" go: "Key = 1" set
        // to 2 becomes "Key=2". The offset and the byte form must be renewed with it, as both
        // described the old text.
        l.text = l.key + u'=' + value;  // the key keeps the file's spelling
        l.eq = l.key.size();
        l.bytes = LineBytes::Written;
        return;
    }
    // A new key follows the section's last key (or its last non-blank line), so trailing
    // blank lines keep separating it from the next section.
    qsizetype at = 0;
    for (qsizetype i = qsizetype(b.lines.size()) - 1; i >= 0; --i)
        if (b.lines[size_t(i)].eq >= 0) {
            at = i + 1;
            break;
        }
    if (at == 0)
        for (qsizetype i = qsizetype(b.lines.size()) - 1; i >= 0; --i)
            if (!trimBlanks(b.lines[size_t(i)].text).isEmpty()) {
                at = i + 1;
                break;
            }
    b.lines.insert(b.lines.begin() + at, Line{k + u'=' + value, k, k.size()});
    // A line added at the end moves no other, so one new index entry is enough. An insertion
    // further up shifts the lines after it and makes their stored positions stale.
    if (at == qsizetype(b.lines.size()) - 1)
        b.keyIndex.insert(fold(k), at);
    else
        rebuildKeyIndex(b);
}

void IniFile::writeInteger(const QString& section, const QString& key, qint32 value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeFloat(const QString& section, const QString& key, double value)
{
    writeString(section, key, formatProfileFloat(value, QLocale::system().decimalPoint()));
}

void IniFile::eraseSection(const QString& section)
{
    const QString f = fold(section);
    if (!m_sectionIndex.contains(f)) return;
    // Removes all blocks of that name, not just the indexed one, or a repeated section would come
    // to light in its place. Block 0 is spared by address: its name is empty, so erasing a section
    // "[]" would match it as well.
    std::erase_if(m_blocks, [&](const Block& b) { return &b != &m_blocks.front() && fold(b.name) == f; });
    rebuildSectionIndex();
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    const auto bit = m_sectionIndex.constFind(fold(section));
    if (bit == m_sectionIndex.cend()) return;
    Block& b = m_blocks[size_t(*bit)];
    const auto lit = b.keyIndex.constFind(fold(key));
    if (lit == b.keyIndex.cend()) return;
    // Only the indexed line goes. With a=1 followed by a=2 in one section, deleting a leaves a=2,
    // which the rebuilt index then finds.
    b.lines.erase(b.lines.begin() + *lit);
    rebuildKeyIndex(b);
}

// Each line gets CR LF whatever its end was on reading, the last one included. Block 0 has no
// header line, hence the i > 0 tests.
QByteArray IniFile::toBytes() const
{
    const QByteArray bom = m_utf8Bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    // Here the lines may differ in encoding, so each is encoded on its own; the other encodings
    // convert the joined text in one go.
    if (m_encoding == Encoding::Utf8Lines) {
        QByteArray bytes = bom;
        for (size_t i = 0; i < m_blocks.size(); ++i) {
            const Block& b = m_blocks[i];
            if (i > 0) bytes.append(encodeLine(b.header, b.headerBytes)).append("\r\n");
            for (const Line& l : b.lines) bytes.append(encodeLine(l.text, l.bytes)).append("\r\n");
        }
        return bytes;
    }
    QString text;
    qsizetype size = 0;
    for (const Block& b : m_blocks) {
        size += b.header.size() + 2;
        for (const Line& l : b.lines) size += l.text.size() + 2;
    }
    text.reserve(size);
    for (size_t i = 0; i < m_blocks.size(); ++i) {
        const Block& b = m_blocks[i];
        if (i > 0) text.append(b.header).append(u"\r\n");
        for (const Line& l : b.lines) text.append(l.text).append(u"\r\n");
    }
    switch (m_encoding) {
        case Encoding::Utf16Le: {
            QStringEncoder enc(QStringEncoder::Utf16LE);
            return QByteArray("\xFF\xFE") + QByteArray(enc(text));
        }
        case Encoding::Utf8:
        case Encoding::Utf8Lines:
            break;
    }
    return bom + text.toUtf8();
}

// An object without a path, such as one straight from fromBytes(), has nowhere to go and reports
// ENOENT.
bool IniFile::save(QString* error) const
{
    if (m_path.isEmpty()) {
        if (error) *error = errnoText(ENOENT);
        return false;
    }
    // Our own file: always a new file renamed over the old, never rewritten in place.
    return writeFileSafely(m_path, toBytes(), error, {.keepIdentity = false});
}

}  // namespace platform
