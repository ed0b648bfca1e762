#pragma once
// INI files with Windows private-profile semantics, as the program's settings, language and
// attribute files expect them. Unknown lines and comments survive a load/save round trip.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Decimal with optional sign, or hexadecimal after "$", "0x" or "0X" (sign allowed before the
// prefix). Decimal must fit signed 32 bits; hexadecimal may go up to FFFFFFFF and wraps to
// negative, so system colours such as 0xFF000005 read as -16777211. Anything else: nullopt.
std::optional<qint32> parseProfileInteger(QStringView text);

// Floats in the locale's notation (decimalPoint) or in C notation, no group separators;
// nullopt for empty, unparsable or non-finite text.
std::optional<double> parseProfileFloat(QStringView text, QStringView decimalPoint);
// Up to 15 significant digits, ASCII digits, the given decimal separator.
QString formatProfileFloat(double value, QStringView decimalPoint);

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(QString path);

    bool load(QString* error = nullptr);  // a missing file is an empty file (true)
    static IniFile fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;
    // The whole file to path(): always a new file renamed over the old (a hard link to
    // the old file keeps the old bytes), through writeFileSafely.
    bool save(QString* error = nullptr) const;
    QString path() const { return m_path; }

    QString readString(const QString& section, const QString& key, const QString& def) const;
    qint32 readInteger(const QString& section, const QString& key, qint32 def) const;
    bool readBool(const QString& section, const QString& key, bool def) const;
    double readFloat(const QString& section, const QString& key, double def) const;

    // As Delphi's TIniFile: a section "exists" when its first block holds at least one key.
    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;                    // first spelling of each, file order
    QStringList keys(const QString& section) const;  // of the first block, no repeats

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, qint32 value);
    void writeBool(const QString& section, const QString& key, bool value);
    void writeFloat(const QString& section, const QString& key, double value);
    void eraseSection(const QString& section);                   // every block of that name
    void deleteKey(const QString& section, const QString& key);  // the first match

private:
    // Utf8Lines: an 8-bit file that is not UTF-8 as a whole. Each line was read as UTF-8 when
    // it is valid UTF-8, else as Latin-1 (every byte one character), and goes back the same
    // way, so bytes the program did not change come back as they were.
    enum class Encoding { Utf8, Utf16Le, Utf8Lines };
    // How a line of a Utf8Lines file goes back: as read, or (a line the program wrote) in
    // Latin-1 where that reads back as the same text, else in UTF-8.
    enum class LineBytes : std::uint8_t { Utf8, Latin1, Written };
    struct Line {
        QString text;       // the whole line as it is written back
        QString key;        // trimmed name, empty for lines that hold no key
        qsizetype eq = -1;  // position of the first "=", -1 for lines that hold no key
        LineBytes bytes = LineBytes::Written;
    };
    struct Block {
        QString header;  // "[name]" line; empty for the lines before the first section
        QString name;
        std::vector<Line> lines;
        QHash<QString, qsizetype> keyIndex;  // folded key -> first line holding it
        LineBytes headerBytes = LineBytes::Written;
    };

    // lineBytes, when given, holds how each physical line was read, in order.
    void parse(const QString& text, const std::vector<LineBytes>* lineBytes = nullptr);
    static QString decodeLines(QByteArrayView bytes, std::vector<LineBytes>& lineBytes);
    static QByteArray encodeLine(const QString& text, LineBytes how);
    void rebuildSectionIndex();
    static void rebuildKeyIndex(Block& block);
    const Block* findBlock(const QString& section) const;
    const Line* findLine(const QString& section, const QString& key) const;
    std::optional<QString> rawValue(const QString& section, const QString& key) const;

    QString m_path;
    std::vector<Block> m_blocks = std::vector<Block>(1);  // [0]: the lines before any section
    QHash<QString, qsizetype> m_sectionIndex;             // folded name -> first block
    Encoding m_encoding = Encoding::Utf8;
    bool m_utf8Bom = false;  // kept on writing, so a BOM the user chose stays
};

}  // namespace platform
