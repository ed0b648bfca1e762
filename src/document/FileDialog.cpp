#include "document/FileDialog.h"

#include <QAbstractFileIconProvider>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "document/codec/Encoding.h"
#include "settings/MessageTable.h"
#include "syntax/Catalogue.h"

namespace document {

// "|C/C++ files (*.c;*.cpp)|*.c;*.cpp" -> "C/C++ files (*.c *.cpp)", the form Qt parses.
// The first filter matches every file, with or without a dot in its name.
QStringList fileDialogFilters()
{
    QStringList filters;
    for (int i = 0; i < syntax::kLanguageCount; ++i) {
        QString entry = syntax::dialogFilters()[i];
        if (entry.startsWith(u'|')) entry.remove(0, 1);
        QString description = entry.left(entry.indexOf(u'|'));
        if (i == 0) description = QStringLiteral("All files (*)");
        filters << description.replace(u';', u' ');
    }
    return filters;
}

void keepDialogHistoryAway()
{
    // We remember nothing outside our own settings file, and in portable mode write nothing
    // outside the program folder. Qt has no switch for it: its user settings go to a folder
    // that can never exist, so QSettings finds nothing there and its writes fail quietly.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

namespace {

// Qt's dialog opens at its size hint, which cuts names, types and dates short. Its detail
// columns are sized here for what the folder holds (its first entries, as the model will
// name them), the dialog widened to show them whole, within the screen.
void fitToContent(QFileDialog& dialog)
{
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tree) return;
    QHeaderView* header = tree->header();
    const QFontMetrics fm(tree->font());
    const QScreen* screen = dialog.screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    QStringList names, types;
    QAbstractFileIconProvider icons;
    const QFileInfoList entries =
        dialog.directory().entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo& info : entries.mid(0, 200)) {
        names << info.fileName();
        types << icons.type(info);
    }
    const QLocale locale;
    const QStringList sizes{locale.formattedDataSize(1023),
                            locale.formattedDataSize(qint64(999.9 * (1 << 30)))};
    const QStringList dates{
        locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat)};
    auto widest = [&](const QStringList& texts, int column) {
        int w = fm.horizontalAdvance(header->model()->headerData(column, Qt::Horizontal).toString());
        for (const QString& t : texts) w = std::max(w, fm.horizontalAdvance(t));
        return w + 3 * fm.averageCharWidth();
    };
    const int icon = tree->iconSize().isValid() ? tree->iconSize().width() : fm.height();
    const int widths[] = {std::min(widest(names, 0) + icon, screenWidth * 2 / 5), widest(sizes, 1),
                          widest(types, 2), widest(dates, 3)};
    int columns = 0;
    for (int i = 0; i < 4 && i < header->count(); ++i) {
        header->resizeSection(i, std::max(header->sectionSize(i), widths[i]));
        columns += header->sectionSize(i);
    }
    // Once shown, the views have their real sizes: widen the dialog by what the columns lack,
    // keeping its centre, within the screen.
    QTimer::singleShot(0, &dialog, [&dialog, tree, columns, screen] {
        const int lacking =
            columns + tree->verticalScrollBar()->sizeHint().width() - tree->viewport()->width();
        if (lacking <= 0) return;
        QRect frame = dialog.geometry();
        const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const int width = std::min(frame.width() + lacking, room.width() * 9 / 10);
        const QPoint centre = frame.center();
        frame.setWidth(width);
        frame.moveCenter(centre);
        frame.moveLeft(std::clamp(frame.left(), room.left(), room.right() + 1 - width));
        dialog.setGeometry(frame);
    });
}

}  // namespace

std::optional<app::FileChoice> runFileDialog(QWidget* parent, const app::FileDialogRequest& request)
{
    const bool save = request.save;
    QFileDialog dialog(parent);
    // Our own dialog, so the encoding list can sit in it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly, false);
    const QStringList filters = fileDialogFilters();
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
    dialog.setSizeGripEnabled(true);
    if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
    QComboBox* encodings = nullptr;
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setWindowTitle(settings::msg(settings::MsgSaveAsTitle));
        dialog.selectFile(request.proposedName);
        encodings = new QComboBox(&dialog);
        encodings->setObjectName(QStringLiteral("encoding"));
        for (int code = 0; code <= 5; ++code) encodings->addItem(document::codec::encodingName(code));
        encodings->setCurrentIndex(0);
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            const int row = grid->rowCount();
            auto* label = new QLabel(settings::msg(settings::MsgEncodingLabel), &dialog);
            label->setBuddy(encodings);
            grid->addWidget(label, row, 0);
            grid->addWidget(encodings, row, 1);
        }
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // The chosen file need not exist: opening a missing name reports it.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setWindowTitle(settings::msg(settings::MsgOpenTitle));
    }
    fitToContent(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    app::FileChoice choice;
    choice.path = dialog.selectedFiles().first();
    choice.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (choice.filterIndex < 1) choice.filterIndex = 1;
    if (encodings) choice.code = encodings->currentIndex();
    return choice;
}

}  // namespace document
