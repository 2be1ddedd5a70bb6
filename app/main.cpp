#include "resources/Artwork.h"
#include "shell/Application.h"
#include "shell/Main.h"
#include "shell/Regional.h"

int main(int argc, char** argv)
{
    larkspan::LarkspanApplication app(argc, argv);
    // Every window of the program, the help window included, carries the icon.
    QApplication::setWindowIcon(larkspan::artwork::programIcon());
    larkspan::RegionalConventions::setCurrent(larkspan::RegionalConventions::fromLocale(QLocale::system()));
    TfrmMain window;
    window.show();
    return app.exec();
}
