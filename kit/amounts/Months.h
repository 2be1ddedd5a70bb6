#pragma once
// The short month names the program writes into grids, drop-down boxes,
// settings and calculation files. They are fixed English names, never
// translated, so that every file reads back the same on any system.

#include <QString>

namespace larkspan::months {

// "Jan".."Dec" for 1..12; an empty text for any other number.
QString shortName(int month);
// 1..12 for exactly "Jan".."Dec"; 0 for any other text.
int number(const QString& shortName);

} // namespace larkspan::months
