#pragma once
// Options > Settings: the application, editor and other settings on three pages. Read and
// written only through its 32 values (check boxes 1 … 19, spin edits 1 … 9, lists 1 … 4,
// numbered as their object names Check1 …, Spin1 …, Combo1 … and the settings field table
// number them), the option list and the enabled state of the print check boxes. Every
// control carries its translation tag in the property "tag".
#include <QDialog>
#include <array>
#include <initializer_list>

#include "settings/dialog/SettingsDlgValues.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace settings {

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // The check boxes by what they stand for.
    enum CheckBox : int {
        ReadOnlyBox = 1,
        GutterFontStyleBox,
        GutterGradientBox,
        PasteAfterCaretBox,
        ScanDroppedFoldersBox,
        ScanSubfoldersBox,
        MinimizeToTrayBox,
        StatusBarBox,
        GutterBox,
        WordWrapBox,
        GutterAutoSizeBox,
        LeadingZerosBox,
        LineNumbersBox,
        ZeroStartBox,
        SyntaxHighlightingBox,
        PrintColorsBox,
        PrintSyntaxBox,
        PrintLineNumbersBox,
        ActiveLineBox,
    };

    explicit SettingsDialog(QWidget* parent = nullptr);

    // n counts from 1, as the property names do.
    bool isChecked(int n) const;
    void setChecked(int n, bool checked);
    int spinValue(int n) const;
    void setSpinValue(int n, int value);  // kept inside the spin edit's range
    int listIndex(int n) const;
    void setListIndex(int n, int position);

    // Item i stands for editor option i.
    bool optionChecked(int i) const;
    void setOptionChecked(int i, bool checked);

    // All 32 properties and the option list at once.
    settings::dialog::Values values() const;
    void setValues(const settings::dialog::Values& v);

    QCheckBox* checkBox(int n) const { return m_checks.at(size_t(n - 1)); }
    QSpinBox* spinBox(int n) const { return m_spins.at(size_t(n - 1)); }
    QComboBox* listBox(int n) const { return m_combos.at(size_t(n - 1)); }
    QListWidget* optionList() const { return m_opts; }
    QTabWidget* pages() const { return m_pages; }              // Application, Editor, Other
    QTabWidget* editorPages() const { return m_editorPages; }  // Options, Options, Advanced
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QWidget* applicationPage();
    QWidget* editorPage();
    QWidget* otherPage();
    QCheckBox* makeCheck(int n, const char* caption, int tag);
    QSpinBox* makeSpin(int n);
    QComboBox* makeCombo(int n, std::initializer_list<const char*> items, int tag);
    QLabel* makeLabel(const char* name, const char* caption, int tag);
    // Labelled fields down one column of a grid, each label above its field.
    struct LabelledField {
        const char* label;
        const char* caption;
        int tag;
        QWidget* field;
    };
    void addLabelledColumn(QGridLayout* grid, int column, std::initializer_list<LabelledField> rows);

    std::array<QCheckBox*, settings::dialog::kCheckCount> m_checks{};
    std::array<QSpinBox*, settings::dialog::kSpinCount> m_spins{};
    std::array<QComboBox*, settings::dialog::kComboCount> m_combos{};
    QListWidget* m_opts = nullptr;
    QTabWidget* m_pages = nullptr;
    QTabWidget* m_editorPages = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
};

}  // namespace settings
