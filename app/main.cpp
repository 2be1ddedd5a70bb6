#include "info/help/HelpViewer.h"
#include "kit/Application.h"
#include "kit/Dialogs.h"
#include "kit/amounts/Regional.h"
#include "resources/Artwork.h"
#include "shell/Main.h"

int main(int argc, char** argv)
{
    larkspan::LarkspanApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(LARKSPAN_APP_ID));
    // Every window of the program, the help window included, carries the icon.
    QApplication::setWindowIcon(larkspan::artwork::programIcon());
    larkspan::RegionalConventions::setCurrent(larkspan::RegionalConventions::fromLocale(QLocale::system()));
    larkspan::Dialogs::setHelpViewer({&larkspan::help::showHelpTopic, &larkspan::help::closeHelpWindow});
    TfrmMain window;
    window.show();
    // A calculation file the desktop hands over ("larkspan FILE.lkp").
    window.openCommandLineFile(QCoreApplication::arguments());
    return app.exec();
}
