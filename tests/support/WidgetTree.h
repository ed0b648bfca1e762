#pragma once
// A dialog's widget tree as text, for a golden file that shows a change of the form as a
// diff: each widget with its object name, caption, items, range, buddy, translation tag.
#include <QString>

class QWidget;

namespace testutil {

QString widgetTree(const QWidget& root);

// Compares `actual` with the golden file; on a difference writes `golden`.new beside it to
// review and rename, and returns the first differing line. "" when equal.
std::string compareWithGolden(const QString& actual, const QString& golden);

}  // namespace testutil
