#pragma once
// Taking file types over and giving them back, reversibly, over an association store. The
// type's earlier default is kept as a backup while we own it.
#include <QString>
#include <vector>

#include "platform/desktop/AssociationStore.h"
#include "platform/desktop/FileTypes.h"

namespace shell {

using platform::desktop::AssociationStore;
using platform::desktop::ExtensionType;

// We own a type exactly while our desktop entry heads its default list.
bool ownsType(const AssociationStore& store, const QString& mimeType);
// Not owned: the current value becomes the backup and ours goes in front of it. Owned: nothing.
void takeOver(AssociationStore& store, const QString& mimeType);
// Owned: the backup comes back (or our key goes when there was none) and the backup is
// dropped. Not owned (another program changed it since): nothing, the backup stays.
void giveBack(AssociationStore& store, const QString& mimeType);

struct AssociationRow {
    QString extension = {};
    QString mimeType = {};
    bool checked = false;
    bool checkable = true;
    QStringList sharedWith = {};  // other extensions of the same type: they move together
};

std::vector<AssociationRow> associationRows(const std::vector<ExtensionType>& types,
                                            const AssociationStore& store);
// A type is wanted when any of its rows is checked; every checkable type is taken over or
// given back accordingly.
void applyAssociationRows(AssociationStore& store, const std::vector<AssociationRow>& rows);
// Gives back every type we own among these.
void removeAllAssociations(AssociationStore& store, const std::vector<ExtensionType>& types);

}  // namespace shell
