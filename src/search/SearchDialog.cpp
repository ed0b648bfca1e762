/*
 * Builds the search dialog and, with a second text field, the replace dialog, and carries the
 * options in and out through getters and setters. A history is simply the item list of its combo
 * box, separate from the text being edited. The two meet in accept(), which puts the text into the
 * list, so a caller has to read the history after the dialog was accepted. A timer keeps the OK
 * button in step with the fields. The second field exists only in the replace dialog, so shared
 * code tests for it.
 */
#include "search/SearchDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "search/History.h"

namespace search {

namespace {

// Returns the widget with its own type, so the call can wrap a "new" expression in place.
template <class W>
W* tagged(W* widget, int tag)
{
    widget->setProperty("tag", tag);
    return widget;
}

QComboBox* historyField(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);  // the history is kept by rememberEntry()
    box->setCompleter(nullptr);                 // what is typed stays as typed
    box->setMaxVisibleItems(10);
    box->setMinimumWidth(247);
    return box;
}

void setHistory(QComboBox& box, const QString& history)
{
    // Clearing and refilling an editable box also changes its edit text, so the text is saved and
    // put back. Callers may therefore set text and history in either order.
    const QString text = box.currentText();
    box.clear();
    box.addItems(splitHistory(history));
    box.setEditText(text);
}

QString history(const QComboBox& box)
{
    QStringList entries;
    // Entries beyond kHistorySize are left out of the joined history.
    for (int i = 0; i < box.count() && i < kHistorySize; ++i) entries << box.itemText(i);
    return joinHistory(entries);
}

void remember(QComboBox& box)
{
    // The text must be read before clear() wipes it. It is restored at the end because
    // searchText() and replaceText() are read after the dialog has closed.
    const QString text = box.currentText();
    QStringList entries;
    for (int i = 0; i < box.count(); ++i) entries << box.itemText(i);
    box.clear();
    box.addItems(rememberEntry(entries, text));
    box.setEditText(text);
}

}  // namespace

SearchDialog::SearchDialog(QWidget* parent, bool withReplacement) : QDialog(parent)
{
    setWindowTitle(withReplacement ? QStringLiteral("Replace text") : QStringLiteral("Search text"));
    setProperty("translationSection", QStringLiteral("SearchDlg"));
    if (withReplacement) setProperty("translationCaptionKey", 2);

    auto* fields = new QGridLayout;
    fields->addWidget(tagged(new QLabel(QStringLiteral("Search for"), this), 101), 0, 0);
    m_search = historyField(this);
    fields->addWidget(m_search, 0, 1);
    // The label and the field take the second grid row, and m_replace is created only here.
    if (withReplacement) {
        fields->addWidget(tagged(new QLabel(QStringLiteral("Replace with"), this), 102), 1, 0);
        m_replace = historyField(this);
        fields->addWidget(m_replace, 1, 1);
    }
    fields->setColumnStretch(1, 1);

    auto* options = tagged(new QGroupBox(QStringLiteral("Options"), this), 401);
    auto* checks = new QVBoxLayout(options);
    // Creates a check box inside the group, adds it to the column and returns it, so the boxes
    // appear in the order of the calls below.
    auto check = [&](const char* caption, int tag) {
        auto* box = tagged(new QCheckBox(QString::fromLatin1(caption), options), tag);
        checks->addWidget(box);
        return box;
    };
    m_case = check("Case sensitivity", 201);
    m_wholeWords = check("Whole words only", 202);
    m_fromCaret = check("Search from caret", 203);
    m_selectionOnly = check("Selected text only", 204);
    m_regex = check("Regular expression", 205);
    m_cycle = check("Cycle search", 206);

    auto* direction = tagged(new QGroupBox(QStringLiteral("Direction"), this), 1201);
    auto* radios = new QVBoxLayout(direction);
    m_forward = new QRadioButton(QStringLiteral("Forward"), direction);
    m_backward = new QRadioButton(QStringLiteral("Backward"), direction);
    // Both radio buttons have the same parent and so exclude each other; one of them is checked
    // from the start.
    m_forward->setChecked(true);
    radios->addWidget(m_forward);
    radios->addWidget(m_backward);

    m_ok = tagged(new QPushButton(QStringLiteral("OK"), this), 11);
    m_ok->setDefault(true);
    m_ok->setEnabled(false);  // usable from the timer's first tick on
    m_cancel = tagged(new QPushButton(QStringLiteral("Cancel"), this), 12);
    // Otherwise Cancel would become the default button on taking the focus, and Enter would press
    // it.
    m_cancel->setAutoDefault(false);
    // accept() is virtual, so this reaches SearchDialog::accept() and the histories are updated.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);  // so does Esc

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* right = new QVBoxLayout;
    right->addWidget(direction);
    right->addStretch(1);
    right->addLayout(buttons);
    auto* lower = new QHBoxLayout;
    lower->addWidget(options);
    lower->addLayout(right);
    auto* root = new QVBoxLayout(this);
    root->addLayout(fields);
    root->addLayout(lower);
    // The window takes the size its layout asks for and cannot be resized by the user.
    root->setSizeConstraint(QLayout::SetFixedSize);

    m_timer = new QTimer(this);
    // Polling catches every way a text can change, whether typed, picked from the list or set by
    // code. OK follows within about a tenth of a second.
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &SearchDialog::refreshOk);
    m_timer->start();
}

void SearchDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The text offered is selected, so typing a new one replaces it.
    m_search->setFocus();
    m_search->lineEdit()->selectAll();
}

void SearchDialog::refreshOk()
{
    // Blanks count as text: a search for spaces is a search.
    bool ready = !m_search->currentText().isEmpty();
    // The replace dialog needs text in both fields: with "a" to search for and an empty
    // replacement, OK stays disabled.
    if (m_replace) ready = ready && !m_replace->currentText().isEmpty();
    m_ok->setEnabled(ready);
}

void SearchDialog::accept()
{
    // The lists are updated before the dialog closes, so the caller's first read already holds the
    // new entries. Cancelling does not pass through here and leaves them as they were.
    remember(*m_search);
    if (m_replace) remember(*m_replace);
    QDialog::accept();
}

bool SearchDialog::searchBackwards() const
{
    return m_backward->isChecked();
}
// Checks one button or the other, never unchecks: exclusive radio buttons change by checking the
// partner.
void SearchDialog::setSearchBackwards(bool on)
{
    (on ? m_backward : m_forward)->setChecked(true);
}
bool SearchDialog::caseSensitive() const
{
    return m_case->isChecked();
}
void SearchDialog::setCaseSensitive(bool on)
{
    m_case->setChecked(on);
}
bool SearchDialog::fromCaret() const
{
    return m_fromCaret->isChecked();
}
void SearchDialog::setFromCaret(bool on)
{
    m_fromCaret->setChecked(on);
}
bool SearchDialog::selectionOnly() const
{
    return m_selectionOnly->isChecked();
}
void SearchDialog::setSelectionOnly(bool on)
{
    m_selectionOnly->setChecked(on);
}
bool SearchDialog::regularExpression() const
{
    return m_regex->isChecked();
}
void SearchDialog::setRegularExpression(bool on)
{
    m_regex->setChecked(on);
}
bool SearchDialog::wholeWords() const
{
    return m_wholeWords->isChecked();
}
void SearchDialog::setWholeWords(bool on)
{
    m_wholeWords->setChecked(on);
}
bool SearchDialog::cycle() const
{
    return m_cycle->isChecked();
}
void SearchDialog::setCycle(bool on)
{
    m_cycle->setChecked(on);
}

QString SearchDialog::searchText() const
{
    return m_search->currentText();
}
void SearchDialog::setSearchText(const QString& text)
{
    m_search->setEditText(text);
}
// Holds the list entries only; a text still being typed is missing until accept() has stored it.
QString SearchDialog::searchHistory() const
{
    return history(*m_search);
}
void SearchDialog::setSearchHistory(const QString& text)
{
    setHistory(*m_search, text);
}

// Passing true creates the second field, so the methods below use m_replace without testing it.
ReplaceDialog::ReplaceDialog(QWidget* parent) : SearchDialog(parent, true) {}

QString ReplaceDialog::replaceText() const
{
    return m_replace->currentText();
}
void ReplaceDialog::setReplaceText(const QString& text)
{
    // Trimming applies to text offered by the program; replaceText() returns what the field holds,
    // unchanged.
    m_replace->setEditText(trimmedReplacement(text));
}
QString ReplaceDialog::replaceHistory() const
{
    return history(*m_replace);
}
void ReplaceDialog::setReplaceHistory(const QString& text)
{
    setHistory(*m_replace, text);
}

}  // namespace search
