#pragma once
// Options > Settings: the application, editor and other settings on three pages. The main
// window reads and writes it only through the 32 properties (Chk1 … Chk19, Spn1 … Spn9,
// Cmb1 … Cmb4, numbered as the controls Check1 …, Spin1 …, Combo1 …), the option list and
// the enabled state of the print check boxes. Every control carries its translation tag in
// the property "tag".
#include <QDialog>
#include <array>

#include "settings/dialog/SettingsDlgValues.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TSettingsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSettingsDlg(QWidget* parent = nullptr);

    // n counts from 1, as the property names do.
    bool Chk(int n) const;
    void SetChk(int n, bool checked);
    int Spn(int n) const;
    void SetSpn(int n, int value);  // kept inside the spin edit's range
    int Cmb(int n) const;
    void SetCmb(int n, int position);

    // Item i stands for editor option i.
    bool OptChecked(int i) const;
    void SetOptChecked(int i, bool checked);

    // All 32 properties and the option list at once.
    settings::dialog::Values GetValues() const;
    void SetValues(const settings::dialog::Values& v);

    QCheckBox* Check(int n) const { return m_checks.at(size_t(n - 1)); }
    QSpinBox* Spin(int n) const { return m_spins.at(size_t(n - 1)); }
    QComboBox* Combo(int n) const { return m_combos.at(size_t(n - 1)); }
    QListWidget* OptsList() const { return m_opts; }
    QTabWidget* Pages() const { return m_pages; }              // Application, Editor, Other
    QTabWidget* EditorPages() const { return m_editorPages; }  // Options, Options, Advanced
    QPushButton* Btn1() const { return m_apply; }
    QPushButton* Btn2() const { return m_cancel; }

private:
    QWidget* applicationPage();
    QWidget* editorPage();
    QWidget* otherPage();
    QCheckBox* makeCheck(int n, const char* caption, int tag);
    QSpinBox* makeSpin(int n);
    QComboBox* makeCombo(int n, std::initializer_list<const char*> items, int tag);
    QLabel* makeLabel(const char* name, const char* caption, int tag);

    std::array<QCheckBox*, settings::dialog::kCheckCount> m_checks{};
    std::array<QSpinBox*, settings::dialog::kSpinCount> m_spins{};
    std::array<QComboBox*, settings::dialog::kComboCount> m_combos{};
    QListWidget* m_opts = nullptr;
    QTabWidget* m_pages = nullptr;
    QTabWidget* m_editorPages = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
};
