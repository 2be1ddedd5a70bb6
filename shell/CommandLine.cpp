/*
 * Scans the arguments after the program's name, skipping empty ones, and returns the first that is
 * not an option; after "--", arguments starting with a dash count too.
 */
#include "shell/CommandLine.h"

namespace larkspan {

QString calculationFileArgument(const QStringList& arguments)
{
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.isEmpty())
            continue;
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')))
            return argument;
        if (argument == QLatin1String("--"))
            optionsEnded = true;
    }
    return {};
}

} // namespace larkspan
