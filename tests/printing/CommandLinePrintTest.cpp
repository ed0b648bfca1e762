// "/p" on the real window: printed and ended only while a printer exists.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include "app/MainWindow.h"
#include "printing/PrintController.h"
#include "support/FakeWindow.h"
#include "support/TestUtil.h"

namespace {

// The order of the members matters: the paths are built from dir, and main is destroyed before the
// folder its files live in is removed.
struct Started {
    QTemporaryDir dir;
    QString pdf = dir.filePath("out.pdf");
    QString doc = dir.filePath("doc.txt");
    std::unique_ptr<app::MainWindow> main;
    bool running = false;

    Started(bool printer, const QStringList& args)
    {
        testutil::writeFile(doc, "printed\n");
        // The second argument answers whether a printer exists, so the test does not depend on the
        // printers of the machine.
        main = std::make_unique<app::MainWindow>(std::make_unique<testutil::FakePrompter>(),
                                                 [printer] { return printer; });
        main->setProgramFolder(dir.path() + u'/');
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Printing to a PDF file makes the result visible: the file appears only if something was
        // printed.
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
        main->controller<printing::PrintController>()->setPrinter(std::move(p));
        QStringList all = args;
        // Tests write DOC in their arguments, since the real path is not known until the folder
        // exists.
        all.replaceInStrings("DOC", doc);
        running = main->start(all);
    }
};

}  // namespace

TEST(CommandLinePrint, PrintsTheOpenedDocumentAndEnds)
{
    Started s(true, {"/P", "DOC"});
    EXPECT_FALSE(s.running);
    EXPECT_TRUE(QFileInfo(s.pdf).size() > 0);
    EXPECT_FALSE(QFileInfo::exists(s.dir.filePath("norvane.ini"))) << "the settings are not written";
}

// A usable PDF printer is set here too, so the absent file shows that the answer "no printer"
// alone stops the printing.
TEST(CommandLinePrint, WithoutAPrinterTheSwitchIsIgnored)
{
    Started s(false, {"/p", "DOC"});
    EXPECT_TRUE(s.running);
    EXPECT_FALSE(QFileInfo::exists(s.pdf));
    EXPECT_EQ(s.main->document().fileName, s.doc) << "the document opens normally";
}
