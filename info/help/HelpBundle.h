#pragma once
// Where the compiled help lives, and where its working files go.

#include <QLatin1StringView>
#include <QString>

namespace larkspan::help {

inline constexpr QLatin1StringView BundleFileName{"larkspan.qch"};

// The help bundle for a program in `programFolder`: beside the program (the
// build folder), or in the installed data folder, ../share/larkspan/ from the
// program's folder. Empty when neither exists.
QString findHelpBundle(const QString& programFolder);
// The same for this program.
QString findHelpBundle();

// The user's writable folder for the help collection and its search index
// (the help subfolder of the application-data folder).
QString defaultCollectionFolder();

} // namespace larkspan::help
