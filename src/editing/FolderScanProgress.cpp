#include "editing/FolderScanProgress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QThread>
#include <atomic>
#include <memory>

#include "settings/MessageTable.h"

namespace editing {

namespace {
constexpr int kQuietMs = 1000;  // no progress box for a scan shorter than this
constexpr int kPollMs = 30;
}  // namespace

FolderListing scanWithProgress(QWidget& window, const QString& folder, FolderListMode mode,
                               const FolderReader& read)
{
    std::atomic<bool> cancel{false};
    std::atomic<qint64> seen{0};
    FolderListing listing;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        listing = listFolder(folder, mode, read, [&](qint64 n) {
            seen = n;
            return !cancel;
        });
    }));
    worker->start();

    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProgressDialog> progress;
    while (!worker->wait(QDeadlineTimer(kPollMs))) {
        if (!progress && clock.elapsed() >= kQuietMs) {
            // The label is set below; the button speaks the chosen language.
            progress = std::make_unique<QProgressDialog>(QString(), settings::msg(settings::MsgCancel), 0, 0,
                                                         &window);
            progress->setWindowModality(Qt::ApplicationModal);
            progress->setMinimumDuration(0);
            QObject::connect(progress.get(), &QProgressDialog::canceled, [&cancel] { cancel = true; });
            progress->show();
        }
        if (progress) progress->setLabelText(QStringLiteral("%1\n%2").arg(folder).arg(seen.load()));
        // Until the box is up, keys and clicks wait: the text must not change under the scan.
        QCoreApplication::processEvents(progress ? QEventLoop::AllEvents
                                                 : QEventLoop::ExcludeUserInputEvents);
    }
    if (cancel) listing.cancelled = true;
    return listing;
}

}  // namespace editing
