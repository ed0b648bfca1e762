#pragma once
// File > Properties: the file manager's property sheet, or our own small one where no file
// manager answers on the session bus. Returns at once; the sheet stays open on its own.
#include <QString>

class QWidget;

namespace document {

void showFileProperties(QWidget& parent, const QString& path, int code);

}  // namespace document
