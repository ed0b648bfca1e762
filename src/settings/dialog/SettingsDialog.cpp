/*
 * Builds the settings form in code and passes its contents in and out as one Values object. The
 * helpers that make check boxes, spin edits and lists also store each pointer in slot n - 1 of a
 * member array, and the accessors reach the controls through those arrays. The constructor
 * therefore builds all three pages before it sets the spin ranges. Nothing here touches the
 * settings record: Apply and Cancel only end the dialog with a result, and the caller reads
 * values() afterwards.
 */
#include "settings/dialog/SettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace settings {
namespace {

// The property a language file's translation finds a control by.
void setTag(QObject* o, int tag)
{
    o->setProperty("tag", tag);
}

QWidget* page(const char* name, int tag)
{
    // Created without a parent; the tab widget takes ownership when the page is added to it.
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(name));
    setTag(w, tag);
    return w;
}

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SettingsDlg"));
    setProperty("translationSection", QStringLiteral("SettingsDlg"));
    setWindowTitle(QStringLiteral("Settings"));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // The pages fill the control arrays, whose slots start out null. Every spin edit has to exist
    // before the range loop at the end of the constructor, which goes through all the slots.
    QWidget* tab1 = applicationPage();
    QWidget* tab2 = editorPage();
    QWidget* tab3 = otherPage();
    m_pages->addTab(tab1, QStringLiteral("Application"));
    m_pages->addTab(tab2, QStringLiteral("Editor"));
    m_pages->addTab(tab3, QStringLiteral("Other"));
    m_pages->setCurrentIndex(0);

    m_apply = new QPushButton(QStringLiteral("Apply"), this);
    m_apply->setObjectName(QStringLiteral("Btn1"));
    setTag(m_apply, 11);
    m_apply->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("Btn2"));
    setTag(m_cancel, 12);
    // Without this, Cancel would become the default button while it has the focus. With it, Enter
    // still applies the dialog from there.
    m_cancel->setAutoDefault(false);
    // accept() stores nothing; it closes the dialog with the Accepted result, which tells the
    // caller to fetch the values.
    connect(m_apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);  // so does Escape

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_cancel);
    auto* root = new QVBoxLayout(this);
    root->addWidget(m_pages);
    root->addLayout(buttons);
    // One size, whatever the language: the layout decides it, the user cannot change it.
    root->setSizeConstraint(QLayout::SetFixedSize);

    // The form's own ranges give way to the ones the values need.
    for (int i = 0; i < settings::dialog::kSpinCount; ++i)
        m_spins[size_t(i)]->setRange(settings::dialog::kSpinRanges[size_t(i)].min,
                                     settings::dialog::kSpinRanges[size_t(i)].max);
}

QCheckBox* SettingsDialog::makeCheck(int n, const char* caption, int tag)
{
    auto* c = new QCheckBox(text(caption));
    c->setObjectName(QStringLiteral("Check%1").arg(n));
    setTag(c, tag);
    // Numbers count from 1 and slots from 0, so Check7 sits in slot 6. The index is not checked
    // here: n must lie between 1 and the array's size.
    m_checks[size_t(n - 1)] = c;
    return c;
}

QSpinBox* SettingsDialog::makeSpin(int n)
{
    // The range is still Qt's default of 0 to 99 at this point. A value set before the constructor
    // has put in the real range would be cut to that.
    auto* s = new QSpinBox;
    s->setObjectName(QStringLiteral("Spin%1").arg(n));
    s->setMinimumWidth(120);
    m_spins[size_t(n - 1)] = s;
    return s;
}

QComboBox* SettingsDialog::makeCombo(int n, std::initializer_list<const char*> items, int tag)
{
    auto* c = new QComboBox;  // not editable: fixed items only
    c->setObjectName(QStringLiteral("Combo%1").arg(n));
    // As wide as its items once a language file has renamed them, not as the English ones.
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setTag(c, tag);
    // Items go in by position, and the position is what listIndex() returns, so reordering a list
    // changes the meaning of the values read from it.
    for (const char* item : items) c->addItem(text(item));
    m_combos[size_t(n - 1)] = c;
    return c;
}

QLabel* SettingsDialog::makeLabel(const char* name, const char* caption, int tag)
{
    auto* l = new QLabel(text(caption));
    l->setObjectName(QString::fromLatin1(name));
    setTag(l, tag);
    return l;
}

void SettingsDialog::addLabelledColumn(QGridLayout* grid, int column,
                                       std::initializer_list<LabelledField> rows)
{
    // Each field takes two rows, the label in row 2k and the control in row 2k + 1. Five fields
    // therefore fill rows 0 to 9.
    int r = 0;
    for (const LabelledField& f : rows) {
        QLabel* l = makeLabel(f.label, f.caption, f.tag);
        // The buddy link lets a mnemonic in the label's text, if a caption has one, move the focus
        // to the field.
        l->setBuddy(f.field);
        grid->addWidget(l, r, column);
        grid->addWidget(f.field, r + 1, column);
        r += 2;
    }
}

QWidget* SettingsDialog::applicationPage()
{
    QWidget* w = page("Tab1", 301);
    auto* v = new QVBoxLayout(w);
    // The order on the page is independent of the numbering: this first box is number 7. The
    // enumerator, not the place in the layout, ties a box to its value.
    v->addWidget(makeCheck(MinimizeToTrayBox, "Minimize to tray", 201));
    v->addWidget(makeCheck(StatusBarBox, "Show status bar", 202));
    v->addWidget(makeCheck(GutterBox, "Show gutter", 203));
    v->addWidget(makeCheck(ScanDroppedFoldersBox, "Scan dropped folders", 204));
    v->addWidget(makeCheck(ScanSubfoldersBox, "Scan subfolders in dropped folders", 205));
    QCheckBox* syn = makeCheck(SyntaxHighlightingBox, "Use syntax highlighting [*]", 206);
    // font() hands back a copy, so the bold version has to be set on the box again to have an
    // effect.
    QFont bold = syn->font();
    bold.setBold(true);
    syn->setFont(bold);
    v->addWidget(syn);
    v->addSpacing(8);
    QLabel* recent = makeLabel("Lbl1", "Recent files capacity", 101);
    QSpinBox* spin1 = makeSpin(1);
    recent->setBuddy(spin1);
    auto* row = new QHBoxLayout;
    row->addWidget(spin1);
    // The stretch takes up the spare width, so the spin edit is not drawn across the whole page.
    row->addStretch(1);
    v->addWidget(recent);
    v->addLayout(row);
    v->addStretch(1);
    QLabel* note = makeLabel("lbl14", "[*] Not recommended. Incompatible with non-latin symbols.", 115);
    // The dialog takes its fixed size from the layout, so an unwrapped note could make the whole
    // window wider.
    note->setWordWrap(true);
    v->addWidget(note);
    return w;
}

QWidget* SettingsDialog::editorPage()
{
    QWidget* w = page("Tab2", 302);
    m_editorPages = new QTabWidget(w);
    m_editorPages->setObjectName(QStringLiteral("PageControl2"));
    // Tabs at the bottom keep this inner set apart from the outer one, whose tabs are at the top.
    m_editorPages->setTabPosition(QTabWidget::South);
    auto* outer = new QVBoxLayout(w);
    outer->addWidget(m_editorPages);

    // Numbers on the left, lists on the right, each under its label.
    QWidget* tab4 = page("Tab4", 304);
    auto* grid = new QGridLayout(tab4);
    grid->setHorizontalSpacing(24);
    // Spin edit 9 stands here after 5, while 6 to 8 are on the other page. The number selects the
    // value slot and the range, so moving a field must not change it.
    addLabelledColumn(grid, 0,
                      {{"Lbl3", "Maximum scroll width", 103, makeSpin(2)},
                       {"Lbl12", "Undo limit", 104, makeSpin(3)},
                       {"Lbl5", "Right edge", 105, makeSpin(4)},
                       {"Lbl13", "Tab width", 106, makeSpin(5)},
                       {"Lbl10", "Extra line spacing", 107, makeSpin(9)}});
    // Naming the list keeps its strings' array alive until the function returns, so both caret
    // lists can be filled from it. They share tag 1001 as well, having the same items.
    const auto carets = {"Vertical Line", "Horizontal Line", "Half of Block", "Block"};
    addLabelledColumn(
        grid, 1,
        {{"Lbl2", "Insert caret", 108, makeCombo(1, carets, 1001)},
         {"Lbl4", "Overwrite caret", 109, makeCombo(2, carets, 1001)},
         {"Lbl6", "Scroll hint format", 110, makeCombo(3, {"Top Line Only", "Top to Bottom"}, 1002)},
         {"Lbl11", "Selection mode", 111, makeCombo(4, {"Normal", "Line", "Column"}, 1003)}});
    // The left column ends in row 9, so row 10 is empty and takes the spare height. The fields
    // stay packed at the top.
    grid->setRowStretch(10, 1);

    QWidget* tab7 = page("Tab7", 304);
    auto* checks = new QVBoxLayout(tab7);
    checks->addWidget(makeCheck(ReadOnlyBox, "Read only", 207));
    checks->addWidget(makeCheck(WordWrapBox, "Word wrap", 208));
    checks->addWidget(makeCheck(PasteAfterCaretBox, "Paste text after caret", 209));
    checks->addWidget(makeCheck(ActiveLineBox, "Enable active line highlight", 219));
    checks->addStretch(1);

    QWidget* tab5 = page("Tab5", 305);
    auto* fill = new QVBoxLayout(tab5);
    // No margins, so the option list fills the tab up to its edges.
    fill->setContentsMargins(0, 0, 0, 0);
    m_opts = new QListWidget(tab5);
    m_opts->setObjectName(QStringLiteral("OptsList"));
    // Room around each row: without it the check boxes touch the frame and each other.
    m_opts->setSpacing(2);
    setTag(m_opts, 1101);
    for (const char* caption : settings::dialog::kOptionCaptions) {
        // Passing the list to the constructor appends the item, so its row equals its index in the
        // caption table. That row is also the bit number in Values::options, which is why the list
        // must stay unsorted.
        auto* item = new QListWidgetItem(text(caption), m_opts);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // A list item shows a check box only once it has a check state, so the flag above is not
        // enough by itself.
        item->setCheckState(Qt::Unchecked);
    }
    fill->addWidget(m_opts);

    m_editorPages->addTab(tab4, QStringLiteral("Options"));
    m_editorPages->addTab(tab7, QStringLiteral("Options"));
    m_editorPages->addTab(tab5, QStringLiteral("Advanced"));
    m_editorPages->setCurrentIndex(0);
    return w;
}

QWidget* SettingsDialog::otherPage()
{
    QWidget* w = page("Tab3", 303);
    auto* v = new QVBoxLayout(w);

    auto* gutter = new QGroupBox(QStringLiteral("Gutter"));
    gutter->setObjectName(QStringLiteral("grp1"));
    setTag(gutter, 401);
    auto* g = new QGridLayout(gutter);
    g->setHorizontalSpacing(24);
    g->addWidget(makeCheck(GutterAutoSizeBox, "Autosize", 210), 0, 0);
    g->addWidget(makeCheck(LeadingZerosBox, "Leading zeros", 211), 1, 0);
    g->addWidget(makeCheck(LineNumbersBox, "Show line numbers", 212), 2, 0);
    g->addWidget(makeCheck(GutterFontStyleBox, "Use font style", 213), 3, 0);
    g->addWidget(makeCheck(ZeroStartBox, "Zero start", 214), 4, 0);
    g->addWidget(makeCheck(GutterGradientBox, "Use gradient", 215), 5, 0);
    // Three fields take rows 0 to 5 of the second column, level with the six check boxes in the
    // first.
    addLabelledColumn(g, 1,
                      {{"Lbl7", "Digit count", 112, makeSpin(6)},
                       {"Lbl8", "Line number start", 113, makeSpin(7)},
                       {"Lbl9", "Gradient steps", 114, makeSpin(8)}});
    v->addWidget(gutter);

    auto* print = new QGroupBox(QStringLiteral("Print"));
    print->setObjectName(QStringLiteral("grp2"));
    setTag(print, 402);
    auto* p = new QVBoxLayout(print);
    // The print boxes start out enabled; the code that opens the dialog switches them according to
    // whether there is a printer.
    p->addWidget(makeCheck(PrintColorsBox, "Use colors", 216));
    p->addWidget(makeCheck(PrintSyntaxBox, "Syntax print", 217));
    p->addWidget(makeCheck(PrintLineNumbersBox, "Line numbers", 218));
    v->addWidget(print);
    v->addStretch(1);
    return w;
}

bool SettingsDialog::isChecked(int n) const
{
    // checkBox() looks the pointer up with at(), so a number outside 1 to 19 throws instead of
    // reading past the array. The spin and list accessors work the same way.
    return checkBox(n)->isChecked();
}
void SettingsDialog::setChecked(int n, bool checked)
{
    checkBox(n)->setChecked(checked);
}
int SettingsDialog::spinValue(int n) const
{
    return spinBox(n)->value();
}
void SettingsDialog::setSpinValue(int n, int value)
{
    spinBox(n)->setValue(value);
}
int SettingsDialog::listIndex(int n) const
{
    return listBox(n)->currentIndex();
}
void SettingsDialog::setListIndex(int n, int position)
{
    listBox(n)->setCurrentIndex(position);
}

bool SettingsDialog::optionChecked(int i) const
{
    // item() returns null for a row outside the list, and the result is used directly, so i must
    // be from 0 to one below the option count.
    return m_opts->item(i)->checkState() == Qt::Checked;
}
void SettingsDialog::setOptionChecked(int i, bool checked)
{
    m_opts->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

settings::dialog::Values SettingsDialog::values() const
{
    using namespace settings::dialog;
    Values v;
    for (int n = 1; n <= kCheckCount; ++n) v.chk[size_t(n - 1)] = isChecked(n);
    for (int n = 1; n <= kSpinCount; ++n) v.spn[size_t(n - 1)] = spinValue(n);
    for (int n = 1; n <= kComboCount; ++n) v.cmb[size_t(n - 1)] = listIndex(n);
    // options starts at 0 and gains one bit for each checked row: rows 0 and 5 give 1 + 32 = 33.
    for (int i = 0; i < settings::kEditorOptionCount; ++i)
        if (optionChecked(i)) v.options |= qint32(1) << i;
    return v;
}

void SettingsDialog::setValues(const settings::dialog::Values& v)
{
    using namespace settings::dialog;
    for (int n = 1; n <= kCheckCount; ++n) setChecked(n, v.chk[size_t(n - 1)]);
    // The control limits each number to its range, so values() may afterwards return something
    // other than what was passed in.
    for (int n = 1; n <= kSpinCount; ++n) setSpinValue(n, v.spn[size_t(n - 1)]);
    for (int n = 1; n <= kComboCount; ++n) setListIndex(n, v.cmb[size_t(n - 1)]);
    // The reverse of the loop in values(): 33 checks rows 0 and 5. Rows whose bit is clear are
    // unchecked explicitly, so nothing remains from an earlier call.
    for (int i = 0; i < settings::kEditorOptionCount; ++i) setOptionChecked(i, (v.options >> i) & 1);
}

}  // namespace settings
