#pragma once
// "Search text" and "Replace text": the search text (and the replacement) with their
// histories, six options and the direction. OK is refused while a needed text is empty; the
// histories take the texts when the dialog closes with OK. The dialogs search nothing: the
// controller reads them after they close.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTimer;

namespace search {

class SearchDialog : public QDialog {
    Q_OBJECT
public:
    explicit SearchDialog(QWidget* parent = nullptr) : SearchDialog(parent, false) {}

    bool searchBackwards() const;
    void setSearchBackwards(bool on);
    bool caseSensitive() const;
    void setCaseSensitive(bool on);
    bool fromCaret() const;
    void setFromCaret(bool on);
    bool selectionOnly() const;
    void setSelectionOnly(bool on);
    bool regularExpression() const;
    void setRegularExpression(bool on);
    bool wholeWords() const;
    void setWholeWords(bool on);
    bool cycle() const;
    void setCycle(bool on);

    QString searchText() const;  // as typed
    void setSearchText(const QString& text);
    // At most ten entries joined by CR LF; setting replaces the list by the text's lines.
    QString searchHistory() const;
    void setSearchHistory(const QString& history);

    QComboBox& searchField() const { return *m_search; }
    QPushButton& okButton() const { return *m_ok; }
    // What the 100 ms timer does: OK is usable exactly when the needed texts are not empty.
    void refreshOk();

    void accept() override;

protected:
    SearchDialog(QWidget* parent, bool withReplacement);
    void showEvent(QShowEvent* event) override;

    QComboBox* m_search;
    QComboBox* m_replace = nullptr;

private:
    QCheckBox *m_case, *m_wholeWords, *m_fromCaret, *m_selectionOnly, *m_regex, *m_cycle;
    QRadioButton *m_forward, *m_backward;
    QPushButton *m_ok, *m_cancel;
    QTimer* m_timer;
};

class ReplaceDialog : public SearchDialog {
    Q_OBJECT
public:
    explicit ReplaceDialog(QWidget* parent = nullptr);

    QString replaceText() const;  // as typed
    // Shown without the blanks and control characters around it.
    void setReplaceText(const QString& text);
    QString replaceHistory() const;
    void setReplaceHistory(const QString& history);
    QComboBox& replaceField() const { return *m_replace; }
};

}  // namespace search
