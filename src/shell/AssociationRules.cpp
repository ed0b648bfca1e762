/*
 * Decides how file types are claimed for this program and handed back, working on a store passed
 * in by the caller. Claiming a type saves its earlier default as a backup and puts our entry in
 * front; handing it back restores that backup. Both steps first ask who owns the type now, so
 * repeating them does no harm. The list of extensions maps onto types, and since several
 * extensions can share one type, decisions are made per type and not per row.
 */
#include "shell/AssociationRules.h"

#include <QSet>

#include "platform/desktop/MimeAppsList.h"

namespace shell {

using platform::desktop::firstDesktopFile;
using platform::desktop::kDesktopFileName;

bool ownsType(const AssociationStore& store, const QString& mimeType)
{
    return firstDesktopFile(store.defaultValue(mimeType).value_or(QString())) == kDesktopFileName;
}

void takeOver(AssociationStore& store, const QString& mimeType)
{
    // Without this check a second call would save our own list as the backup, and the real earlier
    // default would be lost.
    if (ownsType(store, mimeType)) return;
    const std::optional<QString> previous = store.defaultValue(mimeType);
    // Stored even when there was no default, so giveBack can restore that state as well.
    store.setBackup(mimeType, previous);
    // The earlier programs stay behind ours, so the type still opens if our entry goes.
    QStringList list{kDesktopFileName};
    // Our own entry is left out so it does not appear twice. From "a.desktop; b.desktop;" the
    // result is our entry, then a.desktop and b.desktop, each closed by a semicolon.
    for (const QString& entry : previous.value_or(QString()).split(u';', Qt::SkipEmptyParts))
        if (entry.trimmed() != kDesktopFileName && !entry.trimmed().isEmpty()) list << entry.trimmed();
    store.setDefaultValue(mimeType, list.join(u';') + u';');
}

void giveBack(AssociationStore& store, const QString& mimeType)
{
    // If another program has become the default since, that choice is respected, and both the
    // default and the backup stay untouched.
    if (!ownsType(store, mimeType)) return;
    const auto backup = store.backup(mimeType);
    // A backup may itself say that there was no default. That case and a missing backup both end
    // with no default set.
    store.setDefaultValue(mimeType, backup ? *backup : std::nullopt);
    store.removeBackup(mimeType);
}

std::vector<AssociationRow> associationRows(const std::vector<ExtensionType>& types,
                                            const AssociationStore& store)
{
    std::vector<AssociationRow> rows;
    for (const ExtensionType& t : types) {
        AssociationRow row;
        row.extension = t.extension;
        row.mimeType = t.mimeType;
        row.checkable = !t.nonText;
        // A type that is not text shows as unchecked even if we own it.
        row.checked = row.checkable && ownsType(store, t.mimeType);
        // Lets the user see what else a check mark affects: with txt and log both text/plain, each
        // row names the other.
        for (const ExtensionType& other : types)
            if (other.mimeType == t.mimeType && other.extension != t.extension)
                row.sharedWith << other.extension;
        rows.push_back(row);
    }
    return rows;
}

void applyAssociationRows(AssociationStore& store, const std::vector<AssociationRow>& rows)
{
    // All wishes are gathered before anything is changed. If txt is checked and log is not, and
    // both are text/plain, the type is taken over; going row by row would let the row order
    // decide.
    QSet<QString> wanted, seen;
    for (const AssociationRow& r : rows)
        if (r.checkable && r.checked) wanted.insert(r.mimeType);
    for (const AssociationRow& r : rows) {
        // Each type is handled once, at its first checkable row. Rows that cannot be checked are
        // passed over, so their types are neither claimed nor given back.
        if (!r.checkable || seen.contains(r.mimeType)) continue;
        seen.insert(r.mimeType);
        if (wanted.contains(r.mimeType))
            takeOver(store, r.mimeType);
        else
            giveBack(store, r.mimeType);
    }
}

void removeAllAssociations(AssociationStore& store, const std::vector<ExtensionType>& types)
{
    // Types we do not own are left alone by giveBack, so the whole list can be passed without a
    // check here.
    for (const QString& type : platform::desktop::claimableTypes(types)) giveBack(store, type);
}

}  // namespace shell
