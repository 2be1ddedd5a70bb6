#include "info/help/HelpBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace larkspan::help {

QString findHelpBundle(const QString& programFolder)
{
    const QDir folder(programFolder);
    for (const QString& candidate : {QString(BundleFileName), QStringLiteral("../share/larkspan/") + BundleFileName}) {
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
