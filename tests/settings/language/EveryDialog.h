#pragma once
// Every dialog of the program that a language file translates, made as its command makes it.
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

namespace testutil {

struct MadeDialog {
    std::shared_ptr<void> keep;  // what the dialog needs alive
    std::unique_ptr<QDialog> dialog;
};
struct DialogMaker {
    const char* section;  // the search and the replace dialog both read SearchDlg
    std::function<MadeDialog()> make;
};
const std::vector<DialogMaker>& everyTranslatedDialog();

}  // namespace testutil
