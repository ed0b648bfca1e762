#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "document/DocumentRules.h"
#include "support/TestUtil.h"

namespace {

using namespace document;

TEST(DocumentRules, SaveChangesStep)
{
    using A = SaveChangesAnswer;
    using S = SaveChangesStep;
    struct Case {
        const char* name;
        bool modified;
        A answer;
        bool onDisk;
        S step;
    };
    const Case cases[] = {
        {"unmodified: no question counts, go on", false, A::Cancel, true, S::Proceed},
        {"No throws the changes away", true, A::No, true, S::Proceed},
        {"Cancel stops the command", true, A::Cancel, false, S::Cancel},
        {"Yes with a file saves under its name", true, A::Yes, true, S::Save},
        {"Yes while untitled or the file is gone asks for a name", true, A::Yes, false, S::SaveAs},
    };
    for (const Case& c : cases) EXPECT_EQ(saveChangesStep(c.modified, c.answer, c.onDisk), c.step) << c.name;
}

TEST(DocumentRules, WatchQuestion)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a"), b = dir.filePath("b");
    ASSERT_TRUE(testutil::writeFile(a, "1") && testutil::writeFile(b, "22"));
    const FileStamp stampA = fileStamp(a), stampB = fileStamp(b), none, gone = FileStamp::missing();
    using Q = WatchQuestion;
    struct Case {
        const char* name;
        DocumentState state;
        bool onDisk;
        FileStamp now;
        Q question;
    };
    const Case cases[] = {
        {"same stamp: nothing", {"/a", 0, 0, stampA, false}, true, stampA, Q::None},
        {"another stamp: reload?", {"/a", 0, 0, stampA, false}, true, stampB, Q::Reload},
        {"nothing recorded yet: nothing to compare", {"/a", 0, 0, none, false}, true, stampB, Q::None},
        {"read when missing, there now: reload?", {"/a", 0, 0, gone, false}, true, stampA, Q::Reload},
        {"file gone: save?", {"/a", 0, 0, stampA, false}, false, gone, Q::Save},
        {"gone and already asked once: nothing", {"/a", 0, 0, stampA, true}, false, gone, Q::None},
        {"untitled: nothing", {"", 0, 0, none, false}, false, gone, Q::None},
    };
    for (const Case& c : cases) EXPECT_EQ(watchQuestion(c.state, c.onDisk, c.now), c.question) << c.name;
}

}  // namespace
