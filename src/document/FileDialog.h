#pragma once
// The Open and Save As dialogs: the language filters, and for saving the encoding list.
#include <QStringList>
#include <optional>

#include "app/services/Prompter.h"

class QWidget;

namespace document {

// Modal; nullopt when cancelled.
std::optional<app::FileChoice> runFileDialog(QWidget* parent, const app::FileDialogRequest& request);

// The dialog's filters in the form Qt parses, one per language, "All files (*)" first.
QStringList fileDialogFilters();

// Qt's own dialogs keep their history (folders, sizes, columns) in QtProject.conf in the
// user's configuration folder and write it whenever one closes; from now on that file is
// neither read nor written. Call before the first dialog.
void keepDialogHistoryAway();

}  // namespace document
