#pragma once
// The dialogs of the bench programs: every box is answered at once, so that
// nothing waits for a user. A file dialog answers with `fileAnswer` (empty:
// cancelled); a message is counted and, when `echo` is set, printed.

#include "kit/Dialogs.h"

#include <QString>
#include <cstdio>

namespace larkspan::bench {

class SilentDialogs : public Dialogs {
public:
    QString fileAnswer;
    bool yes = false;
    bool echo = false;
    int messages = 0;

    void information(const QString& text) override
    {
        ++messages;
        if (echo)
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool askYesNo(const QString&) override { return yes; }
    QString openFileName(const QString&, const QString&, const QString&) override { return fileAnswer; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return fileAnswer; }
    void showHelp(int) override {}
    void closeHelp() override {}
    bool openUrl(const QUrl&) override { return true; }
};

} // namespace larkspan::bench
