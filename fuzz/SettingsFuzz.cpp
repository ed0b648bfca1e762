// The settings file's whole load-and-apply path over arbitrary bytes. The first byte picks a
// desktop of one or two screens; the rest is the file. It is read into a record and the
// lists, applied to an editor, a window and a recent list, and written back. Checks that
// every value lies within its field's bounds, that the window shows on a screen, that the
// recent list keeps to its capacity, that what is written reads back as the same record and
// that writing it again changes no byte. Built as a libFuzzer target and run over the test
// files as a plain test.
#include <QApplication>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/editor/TSynEdit.h"
#include "platform/ini/IniFile.h"
#include "settings/EditorSettings.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsFile.h"
#include "shell/RecentFiles.h"

namespace {

void check(bool ok, const char* what)
{
    if (ok) return;
    std::fprintf(stderr, "settings fuzz: %s\n", what);
    std::abort();
}

struct Window {
    Window()
    {
        if (!QApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "settings-fuzz";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
        window = new QWidget;
        edit = new platform::TSynEdit(window);
    }
    QWidget* window;
    platform::TSynEdit* edit;
};

settings::Desktop desktopOf(std::uint8_t b)
{
    static const QRect kPrimaries[] = {QRect(0, 0, 1920, 1080), QRect(0, 30, 1366, 738),
                                       QRect(-1280, 0, 1280, 1024), QRect(0, 0, 320, 240)};
    std::vector<QRect> screens{kPrimaries[b & 3]};
    if (b & 4) screens.push_back(QRect(screens[0].right() + 1, (b & 8) ? 200 : 0, 2560, 1440));
    return settings::Desktop(std::move(screens));
}

bool inBounds(const settings::Field& f, const settings::Value& v)
{
    using settings::Kind;
    switch (f.kind) {
        case Kind::Integer:
        case Kind::Byte:
            return std::get<qint32>(v) >= f.low && std::get<qint32>(v) <= f.high;
        case Kind::Style:
            return (std::get<qint32>(v) & ~qint32(f.high)) == 0;
        case Kind::Colour:
            return platform::editor::isColor(std::get<qint32>(v));
        case Kind::Real:
            return std::get<double>(v) >= f.low && std::get<double>(v) <= f.high;
        default:
            return true;
    }
}

QByteArray write(platform::IniFile ini, const settings::Settings& s, const settings::Lists& lists)
{
    settings::writeSettings(ini, s, true);
    settings::writeHistory(ini, QStringLiteral("searchhistory"), lists.search);
    settings::writeHistory(ini, QStringLiteral("replacehistory"), lists.replace);
    settings::writeRecent(ini, lists.recent);
    return ini.toBytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    static Window w;
    const settings::Desktop desktop = desktopOf(data[0]);
    const platform::IniFile ini = platform::IniFile::fromBytes(
        QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));

    settings::Settings s;
    settings::readSettings(ini, s, desktop);
    for (const settings::Field& f : settings::settingsFields()) check(inBounds(f, f.get(s)), f.key);
    const settings::Settings::WndPos& p = s.wndpos;
    check(settings::isVisibleOn(desktop, p.left, p.top, p.width, p.height), "the window shows on a screen");
    settings::Lists lists;
    if (auto h = settings::readHistory(ini, QStringLiteral("searchhistory"))) lists.search = *h;
    if (auto h = settings::readHistory(ini, QStringLiteral("replacehistory"))) lists.replace = *h;
    lists.recent = settings::readRecent(ini, s.recent);
    check(lists.recent.size() <= s.recent, "the recent list keeps to its capacity");

    // Applied as at start-up.
    shell::RecentFiles recent;
    recent.setCapacity(s.recent);
    for (qsizetype i = lists.recent.size() - 1; i >= 0; --i) recent.add(lists.recent[i]);
    check(recent.files() == lists.recent, "the recent list holds what was read");
    w.window->move(p.left, p.top);
    w.window->resize(p.width, p.height);
    settings::applyToEditor(s, *w.edit);
    settings::Settings fromEditor = s;
    settings::takeFromEditor(fromEditor, *w.edit);
    (void)w.edit->Gutter()->RealWidth();

    // Written back: the same record, and a second write changes nothing.
    const QByteArray once = write(ini, s, lists);
    const platform::IniFile again = platform::IniFile::fromBytes(once);
    settings::Settings back;
    settings::readSettings(again, back, desktop);
    check(back == s, "what is written reads back as the same record");
    check(write(again, s, lists) == once, "writing again changes no byte");
    return 0;
}
