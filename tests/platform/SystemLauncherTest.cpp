// The real launcher against real peers: a second Norvane process, and stand-ins for the file
// manager and the portal on a private session bus of this test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <functional>

#include "platform/desktop/Launcher.h"

using platform::desktop::systemLauncher;

namespace {

// A folder name that a shell or a careless split would take apart.
const QString kOddFolder = QStringLiteral("my \"odd\" 'folder' $HOME; x");

bool waitFor(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QThread::msleep(50);
    }
    return true;
}

}  // namespace

TEST(SystemLauncher, ASecondProcessOfTheProgramGetsTheFileAsOneArgument)
{
    QTemporaryDir dir;
    // The program runs from a folder of its own, so its settings land there and nowhere else.
    const QString program = dir.filePath("norvane");
    ASSERT_TRUE(QFile::copy(NORVANE_PROGRAM, program));
    const QString folder = dir.filePath(kOddFolder);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/new file.txt";

    ASSERT_TRUE(systemLauncher().startProgram(program, {file, "/n", "/q"}, folder));
    EXPECT_TRUE(waitFor([&] { return QFile::exists(file); }))
        << "the second process did not create " << file.toStdString();
}

// One private bus for every test below; the process's session bus connects on first use, so
// the address is set before anything touches it.
class DesktopBus : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) return;
        daemon = new QProcess;
        daemon->start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!daemon->waitForReadyRead(10000)) return;
        address = QString::fromUtf8(daemon->readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }
    static void TearDownTestSuite()
    {
        if (!daemon) return;
        daemon->kill();
        daemon->waitForFinished();
        delete daemon;
        daemon = nullptr;
    }
    void SetUp() override
    {
        if (address.isEmpty()) GTEST_SKIP() << "no dbus-daemon to run a private bus";
    }
    void TearDown() override
    {
        if (!standIn) return;
        standIn->kill();
        standIn->waitForFinished();
        delete standIn;
        standIn = nullptr;
    }
    void startStandIns()
    {
        standIn = new QProcess;
        standIn->start(DESKTOP_BUS_STAND_IN, QStringList());
        ASSERT_EQ(nextCall(), "ready");
    }
    // The stand-ins' next line; its output arrives only while we wait on the process.
    QString nextCall()
    {
        while (!standIn->canReadLine() && standIn->waitForReadyRead(10000)) {
        }
        return QString::fromUtf8(standIn->readLine()).trimmed();
    }

    static inline QProcess* daemon = nullptr;
    static inline QString address;
    QProcess* standIn = nullptr;
};

TEST_F(DesktopBus, WithoutAFileManagerOrPortalTheLauncherSaysSo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.txt");
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_FALSE(systemLauncher().showInFileManager(file));
    EXPECT_FALSE(systemLauncher().chooseApplicationFor(file));
}

TEST_F(DesktopBus, FileManagerGetsTheFilesUriAndThePortalTheOpenFileWithAsk)
{
    ASSERT_NO_FATAL_FAILURE(startStandIns());
    QTemporaryDir dir;
    const QString folder = dir.filePath(kOddFolder);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/a #1 100%.txt";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("hello portal");
    }

    EXPECT_TRUE(systemLauncher().showInFileManager(file));
    const QString shown = nextCall();
    ASSERT_TRUE(shown.startsWith("ShowItems ")) << shown.toStdString();
    EXPECT_EQ(QUrl(shown.mid(10)).toLocalFile(), file) << "the URI must name the file exactly";

    EXPECT_TRUE(systemLauncher().chooseApplicationFor(file));
    EXPECT_EQ(nextCall(), "OpenFile hello portal ask=true");
}
