#include "document/FileDialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>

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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    app::FileChoice choice;
    choice.path = dialog.selectedFiles().first();
    choice.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (choice.filterIndex < 1) choice.filterIndex = 1;
    if (encodings) choice.code = encodings->currentIndex();
    return choice;
}

}  // namespace document
