#include "settings/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "platform/ini/IniFile.h"
#include "settings/SettingsFields.h"

namespace settings {
namespace {

using platform::IniFile;

const QString kSearchHistory = QStringLiteral("searchhistory");
const QString kReplaceHistory = QStringLiteral("replacehistory");
const QString kRecentHistory = QStringLiteral("recenthistory");
const QString kCount = QStringLiteral("count");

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

QString userSettingsFolder()
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
        const QString home = QDir::homePath();
        folder = home.isEmpty() ? QString() : home + QStringLiteral("/.config");
    }
    if (folder.isEmpty()) return {};
    const QFileInfo info(folder);
    if (!info.isDir() && !(!info.exists() && QFileInfo(info.absolutePath()).isDir())) return {};
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString settingsFolder(const QString& programFolder)
{
    const QString folder = userSettingsFolder();
    return folder.isEmpty() ? programFolder : folder;
}

Location chooseSettingsFile(int savePlace, const QString& programFolder, bool programFolderWritable,
                            const QString& userFolder)
{
    const bool inProgramFolder = (savePlace != 0 && programFolderWritable) || userFolder.isEmpty();
    return {(inProgramFolder ? programFolder : userFolder) + QString::fromUtf16(kSettingsFileName),
            savePlace == 2};
}

Location locateSettingsFile(const QString& programFolder)
{
    // access(2) through Qt: a read-only mount counts as not writable, for root too.
    return chooseSettingsFile(readSavePlace(programFolder), programFolder,
                              QFileInfo(programFolder).isWritable(), userSettingsFolder());
}

void readSettings(const IniFile& ini, Settings& s, const Desktop& desktop)
{
    using Placement = Field::Placement;
    const QRect bounds = desktop.bounds();
    bool leftGiven = false, topGiven = false;
    for (const Field& f : settingsFields()) {
        std::optional<Value> v = f.readFrom(ini);
        // A window wider or taller than every screen together is no size one chose.
        if (v && ((f.placement == Placement::Width && std::get<qint32>(*v) > bounds.width()) ||
                  (f.placement == Placement::Height && std::get<qint32>(*v) > bounds.height())))
            v.reset();
        if (f.placement == Placement::Left) leftGiven = v.has_value();
        if (f.placement == Placement::Top) topGiven = v.has_value();
        f.set(s, v ? *v : f.defaultValue());
    }
    Settings::WndPos& p = s.wndpos;
    const QRect area = desktop.primary();
    if (!leftGiven) p.left = centredOn(area.x(), area.width(), p.width);
    if (!topGiven) p.top = centredOn(area.y(), area.height(), p.height);
    // A window left on a screen that is gone, or pushed off every screen, comes back centred.
    if (!isVisibleOn(desktop, p.left, p.top, p.width, p.height)) {
        p.left = centredOn(area.x(), area.width(), p.width);
        p.top = centredOn(area.y(), area.height(), p.height);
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

QStringList readRecent(const IniFile& ini, int capacity)
{
    const int count = ini.readInteger(kRecentHistory, kCount, 0);
    if (count <= 0 || capacity <= 0) return {};
    // The list as adding keys count-1 down to 0 leaves it: each name goes on top unless it
    // is there already, and the oldest fall off past the capacity. Work and memory follow
    // the keys that exist, whatever count claims.
    const auto keys = numberedKeys(ini, kRecentHistory, count);
    std::deque<QString> list;
    QSet<QString> held;  // case-folded names in the list
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        const QString name = ini.readString(kRecentHistory, it->second, QString());
        if (name.isEmpty() || held.contains(name.toCaseFolded())) continue;
        list.push_front(name);
        held.insert(name.toCaseFolded());
        if (qsizetype(list.size()) > capacity) {
            held.remove(list.back().toCaseFolded());
            list.pop_back();
        }
    }
    return QStringList(list.begin(), list.end());
}

void writeSettings(IniFile& ini, const Settings& s, bool normalPlacement)
{
    for (const Field& f : settingsFields()) {
        if (f.readOnly || (!normalPlacement && f.placement != Field::Placement::None)) continue;
        f.writeTo(ini, f.get(s));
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

void loadSettingsFile(const QString& path, Settings& s, Lists& lists, const Desktop& desktop, QString* error)
{
    IniFile ini(path);
    if (!ini.load(error)) ini = IniFile(path);
    readSettings(ini, s, desktop);
    if (auto h = readHistory(ini, kSearchHistory)) lists.search = *h;
    if (auto h = readHistory(ini, kReplaceHistory)) lists.replace = *h;
    lists.recent = readRecent(ini, s.recent);
}

bool saveSettingsFile(const QString& path, const Settings& s, const Lists& lists, bool normalPlacement,
                      QString* error)
{
    IniFile ini(path);
    // A file we cannot read is not overwritten: it would lose the user's own keys.
    if (!ini.load(error)) return false;
    // The user's configuration folder may not exist yet; it is private, as XDG asks.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeSettings(ini, s, normalPlacement);
    writeHistory(ini, kSearchHistory, lists.search);
    writeHistory(ini, kReplaceHistory, lists.replace);
    writeRecent(ini, lists.recent);
    return ini.save(error);
}

}  // namespace settings
