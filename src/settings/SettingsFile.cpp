#include "settings/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/ini/IniFile.h"

namespace settings {
namespace {

using platform::IniFile;

const QString kWndPos = QStringLiteral("wndpos");
const QString kGeneral = QStringLiteral("general");
const QString kEditor = QStringLiteral("editor");
const QString kFont = QStringLiteral("font");
const QString kGutter = QStringLiteral("gutter");
const QString kGutterFont = QStringLiteral("gutterfont");
const QString kPrint = QStringLiteral("print");
const QString kPrintMargins = QStringLiteral("printmargins");
const QString kWrapGlyph = QStringLiteral("wrapglyph");
const QString kSearchHistory = QStringLiteral("searchhistory");
const QString kReplaceHistory = QStringLiteral("replacehistory");
const QString kRecentHistory = QStringLiteral("recenthistory");
const QString kCount = QStringLiteral("count");

// Reads one section's keys with the record's current values as defaults.
class Reader {
public:
    Reader(const IniFile& ini, const QString& section) : m_ini(ini), m_section(section) {}
    void operator()(const char* key, bool& v) const { v = m_ini.readBool(m_section, k(key), v); }
    void operator()(const char* key, int& v) const { v = m_ini.readInteger(m_section, k(key), v); }
    void operator()(const char* key, double& v) const { v = m_ini.readFloat(m_section, k(key), v); }
    void operator()(const char* key, QString& v) const { v = m_ini.readString(m_section, k(key), v); }
    // A one-byte value: its low 8 bits, the default when outside 0 .. last.
    void byte(const char* key, int& v, int last) const
    {
        const int b = m_ini.readInteger(m_section, k(key), v) & 0xFF;
        if (b <= last) v = b;
    }

private:
    static QString k(const char* key) { return QString::fromLatin1(key); }
    const IniFile& m_ini;
    const QString& m_section;
};

class Writer {
public:
    Writer(IniFile& ini, const QString& section) : m_ini(ini), m_section(section) {}
    void operator()(const char* key, bool v) const { m_ini.writeBool(m_section, k(key), v); }
    void operator()(const char* key, int v) const { m_ini.writeInteger(m_section, k(key), v); }
    void operator()(const char* key, double v) const { m_ini.writeFloat(m_section, k(key), v); }
    void operator()(const char* key, const QString& v) const { m_ini.writeString(m_section, k(key), v); }

private:
    static QString k(const char* key) { return QString::fromLatin1(key); }
    IniFile& m_ini;
    const QString& m_section;
};

void readFont(const IniFile& ini, const QString& section, FontSettings& f)
{
    const Reader r(ini, section);
    r.byte("charset", f.charset, 255);
    r.byte("pitch", f.pitch, fpFixed);
    r.byte("style", f.style, 255);
    f.style &= fsBold | fsItalic | fsUnderline | fsStrikeOut;
    r("color", f.color);
    r("height", f.height);
    r("orientation", f.orientation);
    r("size", f.size);
    r("name", f.name);
}

void writeFont(IniFile& ini, const QString& section, const FontSettings& f)
{
    const Writer w(ini, section);
    w("charset", f.charset);
    w("pitch", f.pitch);
    w("style", f.style);
    w("color", f.color);
    w("height", f.height);
    w("orientation", f.orientation);
    w("size", f.size);
    w("name", f.name);
}

// Halves go to the even neighbour, as the window's centring rounds.
int centred(int area, int size)
{
    return int(std::lrint((double(area) - double(size)) / 2.0));
}

// The section's keys that spell a number in 0 .. count-1, in numeric order. A count in a
// hand-edited file may be huge; only keys that exist can hold an entry.
std::vector<std::pair<int, QString>> numberedKeys(const IniFile& ini, const QString& section, int count)
{
    std::vector<std::pair<int, QString>> out;
    for (const QString& key : ini.keys(section)) {
        bool ok = false;
        const int n = key.toInt(&ok);
        if (ok && n >= 0 && n < count && QString::number(n) == key) out.emplace_back(n, key);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

int readSavePlace(const QString& programFolder)
{
    IniFile profile(programFolder + QString::fromUtf16(kProfileFileName));
    profile.load();
    return profile.readInteger(QStringLiteral("settings"), QStringLiteral("saveplace"), 2);
}

QString settingsFolder(const QString& programFolder)
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
        const QString home = QDir::homePath();
        folder = home.isEmpty() ? QString() : home + QStringLiteral("/.config");
    }
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return programFolder;
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

Location locateSettingsFile(const QString& programFolder)
{
    const int place = readSavePlace(programFolder);
    const QString folder = place == 0 ? settingsFolder(programFolder) : programFolder;
    return {folder + QString::fromUtf16(kSettingsFileName), place == 2};
}

void readSettings(const IniFile& ini, Settings& s, QRect workArea)
{
    {
        Settings::WndPos& p = s.wndpos;
        const Reader r(ini, kWndPos);
        r("height", p.height);
        r("width", p.width);
        p.left = workArea.x() + centred(workArea.width(), p.width);
        p.top = workArea.y() + centred(workArea.height(), p.height);
        r("left", p.left);
        r("top", p.top);
        r("maximized", p.maximized);
    }
    {
        const Reader r(ini, kGeneral);
        r("acceptdrag", s.acceptdrag);
        r("activelinehighlight", s.activelinehighlight);
        r("pasteaftercaret", s.pasteaftercaret);
        r("scandropfolders", s.scandropfolders);
        r("scansubfolders", s.scansubfolders);
        r("statusbar", s.statusbar);
        r("synhighlight", s.synhighlight);
        r("hidetotray", s.hidetotray);
        r("recent", s.recent);
        r("language", s.language);
    }
    {
        const Reader r(ini, kEditor);
        r("insertmode", s.insertmode);
        r("readonly", s.readonly);
        r("scrollhintformat", s.scrollhintformat);
        r("wordwrap", s.wordwrap);
        r.byte("insertcaret", s.insertcaret, ctBlock);
        r.byte("overwritecaret", s.overwritecaret, ctBlock);
        r.byte("selectionmode", s.selectionmode, smColumn);
        r("activelinecolor", s.activelinecolor);
        r("color", s.color);
        r("extralinespacing", s.extralinespacing);
        r("maxscrollwidth", s.maxscrollwidth);
        r("maxundo", s.maxundo);
        r("options", s.options);
        r("rightedgecolor", s.rightedgecolor);
        r("rightedge", s.rightedge);
        r("scrollhintcolor", s.scrollhintcolor);
        r("tabwidth", s.tabwidth);
    }
    readFont(ini, kFont, s.font);
    {
        Settings::Gutter& g = s.gutter;
        const Reader r(ini, kGutter);
        r("autosize", g.autosize);
        r("gradient", g.gradient);
        r("leadingzeros", g.leadingzeros);
        r("showlinenumbers", g.showlinenumbers);
        r("usefontstyle", g.usefontstyle);
        r("visible", g.visible);
        r("zerostart", g.zerostart);
        r.byte("borderstyle", g.borderstyle, gbsRight);
        r("bordercolor", g.bordercolor);
        r("color", g.color);
        r("digitcount", g.digitcount);
        r("gradientendcolor", g.gradientendcolor);
        r("gradientstartcolor", g.gradientstartcolor);
        r("gradientsteps", g.gradientsteps);
        r("linenumberstart", g.linenumberstart);
        r("width", g.width);
    }
    readFont(ini, kGutterFont, s.gutterfont);
    {
        const Reader r(ini, kEditor);
        r("selback", s.selback);
        r("selfore", s.selfore);
    }
    {
        const Reader r(ini, kWrapGlyph);
        r("visible", s.wrapglyph.visible);
        r("maskcolor", s.wrapglyph.maskcolor);
    }
    {
        const Reader r(ini, kPrint);
        r("colors", s.print.colors);
        r("highlight", s.print.highlight);
        r("linenumbers", s.print.linenumbers);
        r("numbersinmargin", s.print.numbersinmargin);
    }
    {
        const Reader r(ini, kPrintMargins);
        r("bottom", s.printmargins.bottom);
        r("left", s.printmargins.left);
        r("right", s.printmargins.right);
        r("top", s.printmargins.top);
    }
    {
        const Reader r(ini, kWrapGlyph);
        r("color", s.wrapglyph.color);
        r("copies", s.wrapglyph.copies);
    }
}

std::optional<QString> readHistory(const IniFile& ini, const QString& section)
{
    const int count = ini.readInteger(section, kCount, 0);
    if (count <= 0) return std::nullopt;
    QString text;
    for (const auto& [n, key] : numberedKeys(ini, section, count)) {
        const QString entry = ini.readString(section, key, QString());
        if (!entry.isEmpty()) text += entry + QStringLiteral("\r\n");
    }
    return text;
}

QStringList readRecent(const IniFile& ini)
{
    const int count = ini.readInteger(kRecentHistory, kCount, 0);
    QStringList out;
    if (count <= 0) return out;
    const auto keys = numberedKeys(ini, kRecentHistory, count);
    // Missing keys read as empty; only the last existing one bounds the list.
    if (keys.empty()) return out;
    out.resize(keys.back().first + 1);
    for (const auto& [n, key] : keys) out[n] = ini.readString(kRecentHistory, key, QString());
    return out;
}

void writeSettings(IniFile& ini, const Settings& s, bool normalPlacement)
{
    {
        const Writer w(ini, kWndPos);
        if (normalPlacement) {
            w("height", s.wndpos.height);
            w("left", s.wndpos.left);
            w("top", s.wndpos.top);
            w("width", s.wndpos.width);
        }
        w("maximized", s.wndpos.maximized);
    }
    {
        const Writer w(ini, kGeneral);
        w("acceptdrag", s.acceptdrag);
        w("activelinehighlight", s.activelinehighlight);
        w("pasteaftercaret", s.pasteaftercaret);
        w("scandropfolders", s.scandropfolders);
        w("scansubfolders", s.scansubfolders);
        w("statusbar", s.statusbar);
        w("synhighlight", s.synhighlight);
        w("hidetotray", s.hidetotray);
        w("recent", s.recent);
        w("language", s.language);
    }
    {
        const Writer w(ini, kEditor);
        w("insertmode", s.insertmode);
        w("readonly", s.readonly);
        w("scrollhintformat", s.scrollhintformat);
        w("wordwrap", s.wordwrap);
        w("insertcaret", s.insertcaret);
        w("overwritecaret", s.overwritecaret);
        w("selectionmode", s.selectionmode);
        w("extralinespacing", s.extralinespacing);
        w("maxscrollwidth", s.maxscrollwidth);
        w("maxundo", s.maxundo);
        w("options", int(s.options));
        w("rightedge", s.rightedge);
        w("tabwidth", s.tabwidth);
    }
    writeFont(ini, kFont, s.font);
    {
        const Settings::Gutter& g = s.gutter;
        const Writer w(ini, kGutter);
        w("autosize", g.autosize);
        w("gradient", g.gradient);
        w("leadingzeros", g.leadingzeros);
        w("showlinenumbers", g.showlinenumbers);
        w("usefontstyle", g.usefontstyle);
        w("visible", g.visible);
        w("zerostart", g.zerostart);
        w("digitcount", g.digitcount);
        w("gradientsteps", g.gradientsteps);
        w("linenumberstart", g.linenumberstart);
    }
    {
        const Writer w(ini, kPrint);
        w("colors", s.print.colors);
        w("highlight", s.print.highlight);
        w("linenumbers", s.print.linenumbers);
    }
    {
        const Writer w(ini, kPrintMargins);
        w("bottom", s.printmargins.bottom);
        w("left", s.printmargins.left);
        w("right", s.printmargins.right);
        w("top", s.printmargins.top);
    }
    {
        const Writer w(ini, kWrapGlyph);
        w("color", s.wrapglyph.color);
        w("copies", s.wrapglyph.copies);
    }
}

QStringList historyLines(const QString& text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n') ++end;
        lines << text.sliced(start, end - start);
        start = (end + 1 < n && text[end] == u'\r' && text[end + 1] == u'\n') ? end + 2 : end + 1;
    }
    return lines;
}

void writeHistory(IniFile& ini, const QString& section, const QString& text)
{
    // Emptied where it stands rather than erased and appended, so the file keeps its order
    // from one save to the next.
    for (const QString& key : ini.keys(section))
        while (ini.valueExists(section, key)) ini.deleteKey(section, key);
    const QStringList lines = historyLines(text);
    ini.writeInteger(section, kCount, int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) ini.writeString(section, QString::number(i), lines[i]);
}

void writeRecent(IniFile& ini, const QStringList& entries)
{
    ini.writeInteger(kRecentHistory, kCount, int(entries.size()));
    for (int i = 0; i < entries.size(); ++i) ini.writeString(kRecentHistory, QString::number(i), entries[i]);
}

void loadSettingsFile(const QString& path, Settings& s, Lists& lists, QRect workArea, QString* error)
{
    IniFile ini(path);
    if (!ini.load(error)) ini = IniFile(path);
    readSettings(ini, s, workArea);
    if (auto h = readHistory(ini, kSearchHistory)) lists.search = *h;
    if (auto h = readHistory(ini, kReplaceHistory)) lists.replace = *h;
    lists.recent = readRecent(ini);
}

bool saveSettingsFile(const QString& path, const Settings& s, const Lists& lists, bool normalPlacement,
                      QString* error)
{
    IniFile ini(path);
    // A file we cannot read is not overwritten: it would lose the user's own keys.
    if (!ini.load(error)) return false;
    writeSettings(ini, s, normalPlacement);
    writeHistory(ini, kSearchHistory, lists.search);
    writeHistory(ini, kReplaceHistory, lists.replace);
    writeRecent(ini, lists.recent);
    return ini.save(error);
}

}  // namespace settings
