/*
 * Supplies the tests with a list of dialog makers, each pairing a language file section with a
 * function that builds a fresh dialog. The list is built once and handed out by reference; a
 * dialog comes into being when a test calls make, and the returned MadeDialog then owns it. Tests
 * compare the dialog's texts with the named section or translate it and check its layout.
 */
#include "EveryDialog.h"

#include "editing/EncloseDialog.h"
#include "printing/PrintEngine.h"
#include "printing/PrintPreviewDialog.h"
#include "search/GoToDialog.h"
#include "search/SearchDialog.h"
#include "settings/dialog/SettingsDialog.h"
#include "shell/AssociationsDialog.h"
#include "shell/DropDialog.h"

namespace testutil {

const std::vector<DialogMaker>& everyTranslatedDialog()
{
    static const std::vector<DialogMaker> makers = {
        {"SearchDlg",
         [] {
             return MadeDialog{{}, std::make_unique<search::SearchDialog>()};
         }},
        {"SearchDlg",
         [] {
             return MadeDialog{{}, std::make_unique<search::ReplaceDialog>()};
         }},
        {"GoToDlg",
         [] {
             return MadeDialog{{}, std::make_unique<search::GoToDialog>()};
         }},
        {"EnclSelDlg",
         [] {
             return MadeDialog{{}, std::make_unique<editing::EncloseDialog>(nullptr)};
         }},
        {"DropDlg",
         [] {
             // Two sample paths and default options stand in for a real drop.
             return MadeDialog{
                 {},
                 std::make_unique<shell::DropDialog>(QStringList{"/tmp/a", "/tmp/b"}, shell::DropOptions{})};
         }},
        {"FAssocDlg",
         [] {
             return MadeDialog{{},
                               std::make_unique<shell::AssociationsDialog>(std::vector<shell::AssociationRow>{
                                   {".txt", "text/plain"}, {".html", "text/html"}})};
         }},
        {"PrintPreviewDlg",
         [] {
             printing::PrintSource source;
             source.text = printing::DocumentText("x");
             auto engine = std::make_shared<printing::PrintEngine>(printing::PrintOptions{}, source);
             // The dialog is built on a reference to the engine, so the engine travels in keep.
             // Members are destroyed in reverse order, so dialog goes before keep lets the engine
             // go.
             return MadeDialog{engine, std::make_unique<printing::PrintPreviewDialog>(*engine)};
         }},
        {"SettingsDlg",
         [] {
             return MadeDialog{{}, std::make_unique<settings::SettingsDialog>()};
         }},
    };
    return makers;
}

}  // namespace testutil
