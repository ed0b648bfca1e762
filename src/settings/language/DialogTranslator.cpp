/*
 * Walks over a dialog's descendants and replaces their texts in place, picking the way to set each
 * text from the number range of its tag. The walk knows nothing of files: it hands a key and the
 * current text to a function and shows what comes back. Translating from an INI file is one such
 * function, and other callers can pass their own to collect or check the texts. Nothing is
 * remembered between calls, so a dialog created later needs its own call.
 */
#include "settings/language/DialogTranslator.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include "platform/ini/IniFile.h"
#include "settings/language/LanguageFile.h"

namespace settings::language {
namespace {

// Hands each text to the caller's function under its key.
class Texts {
public:
    explicit Texts(const TextFor& text) : m_text(text) {}
    QString get(const QString& key, const QString& current) const { return m_text(key, current); }
    QString get(int tag, const QString& current) const { return get(QString::number(tag), current); }

private:
    // Held by reference, so the function must outlive this object; forEachDialogText keeps both
    // within one call.
    const TextFor& m_text;
};

// A page's parent is not the tab widget itself, because QTabWidget keeps its pages in an inner
// stacked widget. The loop therefore climbs until it meets a tab widget.
void translateTabPage(QWidget& page, int tag, const Texts& texts)
{
    for (QWidget* w = page.parentWidget(); w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // The nearest tab widget ends the climb. If the tagged widget only lies somewhere
            // inside a page, indexOf gives -1 and no tab is renamed.
            if (const int i = tabs->indexOf(&page); i >= 0)
                tabs->setTabText(i, texts.get(tag, tabs->tabText(i)));
            return;
        }
    }
}

// The title uses the bare tag and the buttons use numbered keys: tag 1201 reads "1201", then
// "1201:0" and "1201:1".
void translateRadioGroup(QGroupBox& group, int tag, const Texts& texts)
{
    group.setTitle(texts.get(tag, group.title()));
    int i = 0;
    // The number is the button's place in the group's child list, not on screen, so creating
    // buttons in another order swaps their texts. Buttons nested deeper are not counted.
    for (QRadioButton* b : group.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        b->setText(texts.get(itemKey(tag, i++), b->text()));
}

void translateObject(QObject& o, int tag, const Texts& texts)
{
    // The tag decides which keys are read, and the cast then checks that the object fits. A tag on
    // the wrong class of object changes nothing.
    switch (tagKind(tag)) {
        case TagKind::None:
            return;
        case TagKind::Button:
        case TagKind::CheckBox:
            if (auto* b = qobject_cast<QAbstractButton*>(&o)) b->setText(texts.get(tag, b->text()));
            return;
        case TagKind::Label:
            if (auto* l = qobject_cast<QLabel*>(&o)) l->setText(texts.get(tag, l->text()));
            return;
        case TagKind::TabPage:
            if (auto* w = qobject_cast<QWidget*>(&o)) translateTabPage(*w, tag, texts);
            return;
        case TagKind::GroupBox:
            if (auto* g = qobject_cast<QGroupBox*>(&o)) g->setTitle(texts.get(tag, g->title()));
            return;
        case TagKind::ComboBox:
            // Items are renamed in place, so their number and the current index stay the same. The
            // list itself has no text and its bare tag is not looked up.
            if (auto* c = qobject_cast<QComboBox*>(&o))
                for (int i = 0; i < c->count(); ++i)
                    c->setItemText(i, texts.get(itemKey(tag, i), c->itemText(i)));
            return;
        case TagKind::CheckList:
            if (auto* l = qobject_cast<QListWidget*>(&o))
                for (int i = 0; i < l->count(); ++i)
                    l->item(i)->setText(texts.get(itemKey(tag, i), l->item(i)->text()));
            return;
        case TagKind::RadioGroup:
            if (auto* g = qobject_cast<QGroupBox*>(&o)) translateRadioGroup(*g, tag, texts);
            return;
        case TagKind::PopupItem:
            if (auto* a = qobject_cast<QAction*>(&o)) a->setText(texts.get(tag, a->text()));
            return;
        case TagKind::ActionHint:
            // The hint is kept whole in a dynamic property, including the "|" between its two
            // parts; whoever shows it has to split it.
            o.setProperty("hint", texts.get(tag, o.property("hint").toString()));
            return;
    }
}

}  // namespace

void forEachDialogText(QWidget& dialog, const TextFor& text)
{
    const Texts texts(text);
    bool ok = false;
    // An unset property gives an invalid QVariant, for which toInt sets ok to false; that is how
    // key 1 gets chosen.
    const int captionKey = dialog.property("translationCaptionKey").toInt(&ok);
    dialog.setWindowTitle(texts.get(ok ? captionKey : 1, dialog.windowTitle()));
    // The search is recursive and includes non-widgets, which is how QActions are reached. The
    // dialog itself is not in the list, hence the separate caption step.
    for (QObject* o : dialog.findChildren<QObject*>()) {
        // Children without a tag, or with one that does not convert to a number, clear ok and are
        // skipped.
        const int tag = o->property("tag").toInt(&ok);
        if (ok) translateObject(*o, tag, texts);
    }
}

void translateDialog(QWidget& dialog, const platform::IniFile& ini)
{
    const QString section = dialog.property("translationSection").toString();
    if (section.isEmpty()) return;
    // The fallback is the text now on screen, not the English one. Run on a dialog already in
    // another language, a partial file would leave a mix of both.
    forEachDialogText(dialog, [&](const QString& key, const QString& current) {
        return ini.readString(section, key, current);
    });
}

}  // namespace settings::language
