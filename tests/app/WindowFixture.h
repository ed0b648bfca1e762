#pragma once
// The real main window, its questions answered by the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/MainWindow.h"
#include "platform/editor/TSynEdit.h"
#include "support/FakeWindow.h"

namespace windowtest {

class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto fake = std::make_unique<testutil::FakePrompter>();
        prompts = fake.get();
        prompts->fallback = QMessageBox::No;
        main = std::make_unique<app::MainWindow>(std::move(fake));
        main->setProgramFolder(dir.path() + u'/');
    }
    void text(const char* t)
    {
        main->editor().SelectAll();
        main->editor().SetSelText(QString::fromUtf8(t));
    }
    QString all() const { return main->editor().Lines().join(u'\n'); }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(&main->editor(), Qt::Key(k), mods);
    }

    QAction* item(const char* id) const { return main->commands().item(QString::fromLatin1(id)); }

    QTemporaryDir dir;
    std::unique_ptr<app::MainWindow> main;
    testutil::FakePrompter* prompts = nullptr;
    const QStringList& messages() const { return prompts->messages; }
};

}  // namespace windowtest
