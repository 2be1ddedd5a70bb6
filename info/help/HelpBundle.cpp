#include "info/help/HelpBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The way from the installed program's folder to its data folder; the build
// gives it from the install layout.
#ifndef LARKSPAN_DATA_FROM_PROGRAM
#define LARKSPAN_DATA_FROM_PROGRAM "../share/larkspan"
#endif

namespace larkspan::help {

QString findHelpBundle(const QString& programFolder)
{
    const QDir folder(programFolder);
    for (const QString& candidate : {QString(BundleFileName), QStringLiteral(LARKSPAN_DATA_FROM_PROGRAM "/") + BundleFileName}) {
        const QFileInfo file(folder.filePath(candidate));
        if (file.isFile())
            return QDir::cleanPath(file.absoluteFilePath());
    }
    return {};
}

QString findHelpBundle()
{
    return findHelpBundle(QCoreApplication::applicationDirPath());
}

QString defaultCollectionFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/help");
}

} // namespace larkspan::help
