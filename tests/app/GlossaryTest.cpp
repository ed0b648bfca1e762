// docs/GLOSSARY.md against the code: every name it gives exists where it says, and its
// Commands table lists every menu item with the handler the window really binds.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <map>

#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "app/MenuTable.h"
#include "support/FakeWindow.h"

namespace {

// One table row with its place in the glossary, counted from 1, so that a failure points at the
// line to edit.
struct Row {
    int line;
    QStringList cells;
};

// A file that cannot be opened gives an empty text instead of an error, so callers have to check
// for that themselves.
QString text(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Collects the rows of every table in the glossary, leaving out headings and rulers. Each row
// returned has exactly four cells, which lets the tests index them freely.
std::vector<Row> tableRows()
{
    std::vector<Row> rows;
    const QStringList lines = text(QStringLiteral(NORVANE_SOURCE_DIR "/docs/GLOSSARY.md")).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (!line.startsWith(u'|') || line.startsWith(u"|---")) continue;
        // Cutting the outer bars first avoids an empty cell at either end: "| a | b | c | d |"
        // splits into four, not six.
        QStringList cells = line.mid(1, line.size() - 2).split(u'|');
        for (QString& c : cells) c = c.trimmed();
        if (cells.size() != 4 || cells[0] == u"original name" || cells[0] == u"id") {
            // Heading rows pass this and are merely skipped. EXPECT is used because gtest's ASSERT
            // macros cannot leave a function that returns a value.
            EXPECT_EQ(cells.size(), 4) << "GLOSSARY.md:" << i + 1 << " needs four columns";
            continue;
        }
        rows.push_back({i + 1, cells});
    }
    return rows;
}

QString unquoted(QString cell)
{
    return cell.remove(u'`');
}

TEST(Glossary, EveryNameExistsInTheFileItNames)
{
    const std::vector<Row> rows = tableRows();
    // An unreadable glossary would give no rows, and the loop would then pass without checking
    // anything.
    ASSERT_GT(rows.size(), 100u);
    for (const Row& r : rows) {
        const QString code = unquoted(r.cells[2]);
        const QString file = r.cells[3];
        // A dash means the entry has no counterpart in the code, so it must not name a file
        // either.
        if (code == u"—") {
            EXPECT_TRUE(file.isEmpty()) << "GLOSSARY.md:" << r.line;
            continue;
        }
        const QString source = text(QStringLiteral(NORVANE_SOURCE_DIR "/") + file);
        ASSERT_FALSE(source.isEmpty()) << "GLOSSARY.md:" << r.line << ": no file " << file.toStdString();
        // Each part of a qualified name is looked up by itself: CommandTable::bind needs both
        // words somewhere in the file, not side by side. The word boundaries keep bind from being
        // satisfied by bindByPosition.
        for (const QString& name : code.split(QStringLiteral("::"))) {
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)));
            EXPECT_TRUE(source.contains(word))
                << "GLOSSARY.md:" << r.line << ": " << file.toStdString() << " has no " << name.toStdString();
        }
    }
}

// Compares both ways: each menu item needs a row that agrees with its binding, and each row with
// such an id needs a menu item.
TEST(Glossary, CommandsListEveryMenuItemWithTheHandlerTheWindowBinds)
{
    std::map<QString, QString> handlers;  // id -> handler or "—"
    for (const Row& r : tableRows()) {
        const QString id = unquoted(r.cells[0]);
        // Rows of the other tables come along too; only an N followed by digits marks a command.
        if (QRegularExpression(QStringLiteral("^N\\d+$")).match(id).hasMatch())
            handlers[id] = unquoted(r.cells[2]);
    }
    // The real window is built because it does the binding; only its prompter is a fake.
    app::MainWindow window(std::make_unique<testutil::FakePrompter>());
    const app::CommandTable& table = window.commandTable();
    std::set<QString> items;
    for (const app::MenuRow& row : app::menuBarRows()) {
        // Separators and submenu titles run no command, so the glossary need not list them.
        if (row.flags & (app::Separator | app::Submenu)) continue;
        const QString id = QString::fromLatin1(row.id);
        items.insert(id);
        const auto it = handlers.find(id);
        if (it == handlers.end()) {
            // Reports and goes on, so one run names all the missing rows.
            ADD_FAILURE() << id.toStdString() << " (" << row.caption << ") has no row under Commands";
            continue;
        }
        if (table.isBound(id))
            EXPECT_NE(it->second, u"—")
                << id.toStdString() << " is bound: name its handler in docs/GLOSSARY.md";
        else
            EXPECT_EQ(it->second, u"—") << id.toStdString() << " is bound by nobody, yet the glossary names "
                                        << it->second.toStdString();
    }
    for (const auto& [id, handler] : handlers)
        EXPECT_TRUE(items.count(id)) << id.toStdString() << " is no menu-bar item of the command table";
}

}  // namespace
