/*
 * Turns a widget and its descendants into indented text and compares that text with a stored
 * golden file. walk() visits the tree depth first, describe() writes one line per widget, and
 * listItems() supplies the entries of combo boxes and lists. Tab widgets and composite controls
 * get special treatment so that Qt's internal helper widgets stay out of the result.
 * compareWithGolden() then reports the first line that differs.
 */
#include "support/WidgetTree.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace testutil {
namespace {

QString quoted(const QString& s)
{
    return u'"' + s + u'"';
}

// Returns an empty list for a widget that is neither a combo box nor a list widget, and describe()
// then leaves out the items part.
QStringList listItems(const QWidget& w)
{
    QStringList items;
    if (const auto* combo = qobject_cast<const QComboBox*>(&w))
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    if (const auto* list = qobject_cast<const QListWidget*>(&w))
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

// Builds the line from whichever parts apply, in a fixed order. Changing the order or the wording
// alters the text of every golden file that contains such a part.
QString describe(const QWidget& w)
{
    QString line = QString::fromLatin1(w.metaObject()->className());
    if (!w.objectName().isEmpty()) line += u' ' + w.objectName();
    if (w.isWindow()) line += QStringLiteral(" title=") + quoted(w.windowTitle());
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) line += u' ' + quoted(b->text());
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        line += u' ' + quoted(l->text());
        if (l->buddy()) line += QStringLiteral(" buddy=") + l->buddy()->objectName();
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(&w)) line += u' ' + quoted(g->title());
    if (const auto* t = qobject_cast<const QTabWidget*>(&w)) {
        QStringList tabs;
        for (int i = 0; i < t->count(); ++i) tabs << t->tabText(i);
        line += QStringLiteral(" tabs=[%1]").arg(tabs.join(u", "));
        if (t->tabPosition() != QTabWidget::North) line += QStringLiteral(" at-bottom");
    }
    if (const auto* s = qobject_cast<const QSpinBox*>(&w))
        line += QStringLiteral(" range=%1..%2").arg(s->minimum()).arg(s->maximum());
    if (const QStringList items = listItems(w); !items.isEmpty())
        line += QStringLiteral(" items=[%1]").arg(items.join(u", "));
    // An unset property gives an invalid QVariant, so widgets without a tag print nothing here.
    if (const QVariant tag = w.property("tag"); tag.isValid())
        line += QStringLiteral(" tag=") + tag.toString();
    if (w.font().bold()) line += QStringLiteral(" bold");
    if (const auto* p = qobject_cast<const QPushButton*>(&w); p && p->isDefault())
        line += QStringLiteral(" default");
    return line;
}

// Qt's own parts of a composite widget say nothing about the form.
bool shownAlone(const QWidget& w)
{
    return qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QAbstractSpinBox*>(&w);
}

// Appends this widget's line, indented two spaces per level, and then its children one level
// deeper. A control that is shown alone ends the descent.
void walk(const QWidget& w, int depth, QString& out)
{
    out += QString(depth * 2, u' ') + describe(w) + u'\n';
    if (shownAlone(w)) return;
    const auto* tabs = qobject_cast<const QTabWidget*>(&w);
    for (const QObject* child : w.children()) {
        const auto* cw = qobject_cast<const QWidget*>(child);
        if (!cw) continue;
        const QString cls = QString::fromLatin1(cw->metaObject()->className());
        // The tab bar's captions are already on the tab widget's own line, and the stack is only a
        // container. Its pages are walked at depth + 1, as if they were direct children of the tab
        // widget.
        if (cls == u"QTabBar" || cls == u"QStackedWidget") {
            // The pages of a tab widget, in tab order.
            if (tabs && cls == u"QStackedWidget")
                for (int i = 0; i < tabs->count(); ++i) walk(*tabs->widget(i), depth + 1, out);
            continue;
        }
        walk(*cw, depth + 1, out);
    }
}

}  // namespace

QString widgetTree(const QWidget& root)
{
    QString out;
    walk(root, 0, out);
    return out;
}

std::string compareWithGolden(const QString& actual, const QString& golden)
{
    QFile file(golden);
    // A golden file that cannot be opened counts as empty text, so a first run writes the .new
    // file and reports a difference.
    const QString expected = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    if (expected == actual) return {};
    QFile fresh(golden + QStringLiteral(".new"));
    if (fresh.open(QIODevice::WriteOnly)) fresh.write(actual.toUtf8());
    const QStringList a = actual.split(u'\n'), e = expected.split(u'\n');
    // value() returns an empty string past the end of a list, so texts of unequal length can be
    // compared up to the longer one.
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i)
        if (a.value(i) != e.value(i))
            return QStringLiteral("line %1: expected %2, got %3 (see %4.new)")
                .arg(i + 1)
                .arg(quoted(e.value(i)), quoted(a.value(i)), golden)
                .toStdString();
    // Reached when only trailing empty lines differ: "a" and "a\n" split into one and two entries,
    // but the missing entry reads as empty and matches.
    return "differs";
}

}  // namespace testutil
