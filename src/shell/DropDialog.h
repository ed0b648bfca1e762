#pragma once
// "Dropped files": the paths of a drop, each with a check box; the checked ones are opened.
// Further files can be dropped onto the dialog while it is open.
#include <QDialog>

#include "shell/DropFiles.h"

class QMimeData;
class QPushButton;
class QTimer;

namespace shell {

// The local files and folders of a drag's data, in the order the source gave them.
QStringList localPaths(const QMimeData* data);

class CheckList;

class DropDialog : public QDialog {
    Q_OBJECT
public:
    DropDialog(const QStringList& paths, DropOptions options, QWidget* parent = nullptr);

    CheckList& list() const { return *m_list; }
    QPushButton& openButton() const { return *m_open; }
    QStringList checkedPaths() const;
    // A drop onto the dialog: new paths are added unchecked at the end.
    void addDropped(const QStringList& paths);
    // The enabling the 100 ms timer keeps up to date.
    void refreshEnabling();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CheckList* m_list;
    QPushButton* m_open;
    QTimer* m_timer;
    DropOptions m_options;
};

}  // namespace shell
