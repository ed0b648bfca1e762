/*
 * Offers dropped paths as check boxes and returns the checked ones in list order. Paths enter
 * through the constructor as given, or later through addDropped, which filters them against those
 * already listed. The row text is the path itself, so no separate list is kept. Enabling is polled
 * from the check counts by a timer rather than driven by item signals.
 */
#include "shell/DropDialog.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/CheckList.h"

namespace shell {

DropDialog::DropDialog(const QStringList& paths, DropOptions options, QWidget* parent)
    : QDialog(parent),
      m_list(new CheckList(this)),
      m_open(new QPushButton(QStringLiteral("Open checked"), this)),
      m_timer(new QTimer(this)),
      m_options(options)
{
    setWindowTitle(QStringLiteral("Dropped files"));
    setProperty("translationSection", QStringLiteral("DropDlg"));
    setProperty("tag", 1);
    setAcceptDrops(true);
    m_open->setProperty("tag", 11);
    m_open->setDefault(true);
    connect(m_open, &QPushButton::clicked, this, &QDialog::accept);
    // Rows start unchecked, so nothing can be opened until the user ticks one.
    for (const QString& p : paths) m_list->addRow(p);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_open, 0, Qt::AlignRight);
    resize(520, 320);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &DropDialog::refreshEnabling);
    m_timer->start();
    // Called once directly, so the button is already right before the timer first fires.
    refreshEnabling();
}

QStringList DropDialog::checkedPaths() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->isChecked(i)) out << m_list->item(i)->text();
    return out;
}

void DropDialog::addDropped(const QStringList& paths)
{
    QStringList listed;
    for (int i = 0; i < m_list->count(); ++i) listed << m_list->item(i)->text();
    // The listed paths are gathered before any row is added, so the new paths are compared with
    // the old rows and not with one another.
    for (const QString& p : addToDropList(listed, paths, systemFileTree(), m_options)) m_list->addRow(p);
    refreshEnabling();
}

void DropDialog::refreshEnabling()
{
    const int checked = m_list->checkedCount();
    const int unchecked = m_list->uncheckedCount();
    m_open->setEnabled(checked > 0);
    m_list->uncheckAllAction()->setEnabled(checked > 0);
    m_list->checkAllAction()->setEnabled(unchecked > 0);
    // Invert needs both kinds of row: with 3 checked and 0 unchecked it would do the same as
    // Uncheck all.
    m_list->invertAction()->setEnabled(checked > 0 && unchecked > 0);
}

void DropDialog::dragEnterEvent(QDragEnterEvent* event)
{
    // Only the presence of URLs is tested here; a drop with remote URLs alone is accepted but adds
    // no rows, as localPaths skips them.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void DropDialog::dropEvent(QDropEvent* event)
{
    addDropped(localPaths(event->mimeData()));
    event->acceptProposedAction();
}

void DropDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter does nothing until a row is checked: the default button is disabled till then.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !m_open->isEnabled()) return;
    QDialog::keyPressEvent(event);
}

QStringList localPaths(const QMimeData* data)
{
    QStringList paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    return paths;
}

}  // namespace shell
