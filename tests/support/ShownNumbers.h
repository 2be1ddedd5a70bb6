#pragma once
// What no figure on screen may ever show: "nan", "inf" or "infinity" in any
// case, or a negative zero ("-0", "-0.00", "$-0.00", "($0.00)", "-0.0000%").

#include <QString>
#include <QSet>
#include <QStringList>

class QWidget;

namespace larkspan::test {

// What is wrong with one text ("nan", "negative zero"), or empty when
// nothing is.
QString badNumberIn(const QString& text);
// Every edit field (but the name fields, which show the user's own text),
// label, drop-down box and grid cell under `root` that shows such a text,
// as "objectName: text" (grid cells with their column and row). A grid cell
// that repeats a name, one in a name field now or one of `namesTyped`, is
// the user's own text too. `withGrids` false skips the grids (long
// schedules are slow to walk after every input).
QStringList badNumbersShown(const QWidget* root, bool withGrids = true, const QSet<QString>& namesTyped = {});

} // namespace larkspan::test
