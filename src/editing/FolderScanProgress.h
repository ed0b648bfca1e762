#pragma once
// Folder contents of a large tree take a while: the scan runs on a worker thread while the
// window keeps painting; after a second a progress box shows the count and a Cancel button.
#include "editing/FolderListing.h"

class QWidget;

namespace editing {

FolderListing scanWithProgress(QWidget& window, const QString& folder, FolderListMode mode,
                               const FolderReader& read);

}  // namespace editing
