#pragma once
// The program's command line. The desktop starts the program as
// "larkspan FILE" when the user opens a calculation file; that file is the
// only argument the program reads. The application object has already taken
// out Qt's own options (-platform, -style, ...); anything else is ignored.

#include <QString>
#include <QStringList>

namespace larkspan {

// The calculation file named in `arguments` (the program's name first): the
// first argument that is not an option, or the one after "--". Empty when
// there is none.
QString calculationFileArgument(const QStringList& arguments);

} // namespace larkspan
