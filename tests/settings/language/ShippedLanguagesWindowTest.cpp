// The real window in each shipped language: the menu bar shows every menu, and the settings
// dialog (every page) and every other translated dialog lay out without cutting a text short. Under a
// real X server with NORVANE_SCREENSHOTS set (the language_screenshots test runs it under
// Xvfb), screenshots of the open File and Language menus, of each page of the settings dialog
// and of every other dialog go there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "EveryDialog.h"
#include "app/MainWindow.h"
#include "settings/MessageTable.h"
#include "settings/Settings.h"
#include "support/FakeWindow.h"
#include "support/TestUtil.h"

namespace {

const QString kShippedFolder = QStringLiteral(NORVANE_LANG_DIR);

QString where(const QWidget& w, const QString& text)
{
    return QString::fromLatin1(w.metaObject()->className()) + u' ' + w.objectName() + QStringLiteral(" \"") +
           text + u'"';
}

// Texts of the widgets below `root` that their widget cuts short.
QStringList cutTexts(QWidget& root)
{
    // A text counts as cut when its widget is smaller than it asks for. Visibility is judged
    // relative to root, so pages of a tab widget that are not current are skipped and must be
    // shown by the caller first.
    QStringList cut;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&root)) continue;
        // A label with word wrap may be narrower than its size hint, since it breaks the line
        // instead.
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && l->width() < l->sizeHint().width())
            cut << where(*l, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w);
            b && !b->text().isEmpty() && b->width() < b->sizeHint().width())
            cut << where(*b, b->text());
        // An editable box can scroll its text, so only fixed lists are held to their size hint.
        if (auto* c = qobject_cast<QComboBox*>(w);
            c && !c->isEditable() && c->width() < c->sizeHint().width())
            cut << where(*c, c->currentText());
        // A group box is measured by its title alone; its size hint would speak for its contents.
        if (auto* g = qobject_cast<QGroupBox*>(w);
            g && g->fontMetrics().horizontalAdvance(g->title()) > g->width())
            cut << where(*g, g->title());
        // Fails a tab whose text is wider than the tab, and one lying partly outside the bar, as
        // happens when the bar has to scroll.
        if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->fontMetrics().horizontalAdvance(t->tabText(i)) > t->tabRect(i).width() ||
                    !t->rect().contains(t->tabRect(i)))
                    cut << where(*t, t->tabText(i));
        }
    }
    return cut;
}

bool screenshotsWanted()
{
    // Both conditions are needed: grabbing the screen gives a useful picture only on a real X
    // server, so other Qt platforms skip it even with the variable set.
    return !qEnvironmentVariableIsEmpty("NORVANE_SCREENSHOTS") && QGuiApplication::platformName() == u"xcb";
}

void screenshot(const QString& name)
{
    QTest::qWait(300);  // let the X server draw what was just shown
    const QString dir = qEnvironmentVariable("NORVANE_SCREENSHOTS");
    QDir().mkpath(dir);
    // Window 0 stands for the whole screen, so open menus, which are windows of their own, are in
    // the picture.
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(shot.save(QDir(dir).filePath(name + QStringLiteral(".png")))) << name.toStdString();
}

// Starts the real main window once for each test and language, from a temporary program folder.
// SetUp must finish the folder and the ini file before start, which applies the language.
class ShippedLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkdir("lang"));
        const QString file = QString::fromLatin1(GetParam());
        // Copies every language, not just the one under test, so the Language menu in the
        // screenshot lists them all.
        for (const QString& f : QDir(kShippedFolder).entryList({QStringLiteral("*.lng")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(kShippedFolder).filePath(f), dir.filePath("lang/" + f)));
        ASSERT_TRUE(
            testutil::writeFile(dir.filePath("norvane.ini"), "[general]\nlanguage=" + file.toUtf8() + "\n"));
        auto fake = std::make_unique<testutil::FakePrompter>();
        // The pointer is taken before the prompter is moved into the window; it is borrowed and
        // must not be used after main is reset.
        prompts = fake.get();
        main = std::make_unique<app::MainWindow>(std::move(fake));
        main->setProgramFolder(dir.path() + u'/');
        ASSERT_TRUE(main->start({}));
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }
    void TearDown() override
    {
        // The window goes first, while the global settings and messages it was using are still in
        // place; then they return to English for the next test.
        main.reset();
        settings::current().language.clear();
        settings::resetMessages();
    }
    QAction* item(const char* id) const { return main->commands().item(QString::fromLatin1(id)); }
    QString shotName(const char* what) const
    {
        // Gives names such as "German-file-menu", so the languages' pictures do not overwrite each
        // other.
        return QFileInfo(QString::fromLatin1(GetParam())).baseName() + u'-' + QString::fromLatin1(what);
    }

    QTemporaryDir dir;
    std::unique_ptr<app::MainWindow> main;
    testutil::FakePrompter* prompts = nullptr;
};

TEST_P(ShippedLanguage, MenuBarShowsEveryMenuWhole)
{
    // If the language file had not been applied, the remaining checks would pass on English texts
    // and prove nothing.
    ASSERT_NE(item("N1")->text(), "File") << "the language was not applied";
    QMenuBar* bar = main->menuBar();
    for (QAction* a : bar->actions()) {
        // An item that does not fit has an empty rectangle or one outside the bar.
        const QRect r = bar->actionGeometry(a);
        EXPECT_TRUE(!r.isEmpty() && bar->rect().contains(r)) << a->text().toStdString() << " is off the bar";
    }
    if (screenshotsWanted()) {
        // Activating the item opens its menu without blocking, unlike exec, so the test can go on
        // to take the picture.
        bar->setActiveAction(item("N1"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(item("N1")->menu()));
        screenshot(shotName("file-menu"));
        item("N1")->menu()->close();
        bar->setActiveAction(item("N101"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(item("N101")->menu()));
        item("N101")->menu()->setActiveAction(item("N117"));
        // Opened by hand where a submenu would appear: at the right edge of the Options menu,
        // level with the top of the Language item.
        item("N117")->menu()->popup(item("N101")->menu()->geometry().topRight() +
                                    QPoint(0, item("N101")->menu()->actionGeometry(item("N117")).top()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(item("N117")->menu()));
        screenshot(shotName("language-menu"));
        item("N101")->menu()->close();
    }
}

TEST_P(ShippedLanguage, SettingsDialogCutsNoTextShort)
{
    int shown = 0;
    // The fake prompter calls this in place of running the dialog modally, so the real command
    // builds and translates it and the checks run while it is alive.
    prompts->dialog = [&](QDialog& d) {
        ++shown;
        EXPECT_NE(d.windowTitle(), "Settings") << "the dialog was not translated";
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        EXPECT_TRUE(d.width() <= 1024 && d.height() <= 768 && d.width() <= screen.width())
            << d.width() << "x" << d.height() << " does not fit a small screen";
        // Every page, the inner pages of Editor too: a hidden page is laid out when shown.
        auto* pages = d.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        EXPECT_TRUE(pages);
        for (int p = 0; pages && p < pages->count(); ++p) {
            pages->setCurrentIndex(p);
            const QList<QTabWidget*> inner = pages->widget(p)->findChildren<QTabWidget*>();
            // A page without inner tabs counts as one, so the loop body still runs once for it.
            const int innerCount = inner.isEmpty() ? 1 : inner[0]->count();
            for (int i = 0; i < innerCount; ++i) {
                if (!inner.isEmpty()) inner[0]->setCurrentIndex(i);
                // Lets pending events run, so the page just shown has its layout before it is
                // measured.
                QTest::qWait(0);
                const QStringList cut = cutTexts(d);
                EXPECT_TRUE(cut.isEmpty())
                    << "page " << p << "." << i << ": " << cut.join(", ").toStdString();
                if (screenshotsWanted())
                    screenshot(shotName("settings-") + QString::number(p) + u'.' + QString::number(i));
            }
        }
        // Returns the answer of a cancelled dialog, so the command has no accepted settings to
        // apply.
        return int(QDialog::Rejected);
    };
    item("N32")->trigger();
    // Without this count the test would pass with nothing checked if the command never opened the
    // dialog.
    EXPECT_EQ(shown, 1);
}

TEST_P(ShippedLanguage, EveryDialogShowsItsTextsWhole)
{
    int n = 0;
    for (const testutil::DialogMaker& d : testutil::everyTranslatedDialog()) {
        SCOPED_TRACE(d.section);
        testutil::MadeDialog made = d.make();
        QDialog& dialog = *made.dialog;
        // Read before translating; the title must differ afterwards, which shows that the section
        // was found.
        const QString english = dialog.windowTitle();
        main->translator().translateDialog(dialog);
        EXPECT_NE(dialog.windowTitle(), english) << "not translated";
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QStringList cut = cutTexts(dialog);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(", ").toStdString();
        // The number keeps the names apart: the search and the replace dialog share a section and
        // become dialog-0-SearchDlg and dialog-1-SearchDlg.
        if (screenshotsWanted()) screenshot(shotName("dialog-") + QString::number(n++) + u'-' + d.section);
    }
}

// A new language needs its file name added here to get these checks. The extension is dropped from
// the test names because GoogleTest allows no dot in them, so German.lng runs as German.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLanguage,
                         ::testing::Values("German.lng", "French.lng", "Spanish.lng", "Russian.lng"),
                         [](const auto& info) { return QFileInfo(info.param).baseName().toStdString(); });

}  // namespace
