// Saves pictures of the help window, the About and Disclaimer windows and
// the artwork to PNG files in a folder, in a light palette:
//   larkspan-info-screenshots OUTDIR [HELP.qch [TOPIC]]
// Without HELP.qch (or with "") the help is looked for beside this tool and
// in ../app/; TOPIC is the context number of the help page shown (90).
#include "info/help/HelpBundle.h"
#include "info/help/HelpTopics.h"
#include "info/help/HelpWindow.h"
#include "info/uFrmAbout.h"
#include "info/uFrmDisclaim.h"
#include "resources/Artwork.h"
#include "kit/Application.h"

#include <QDir>
#include <QScrollBar>
#include <QTextBrowser>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {
bool save(const QPixmap& picture, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    const bool ok = picture.save(path);
    std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(path));
    return ok;
}
} // namespace

int main(int argc, char** argv)
{
    larkspan::LarkspanApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [HELP.qch]\n", argv[0]);
        return 2;
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QString bundle = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (bundle.isEmpty())
        bundle = larkspan::help::findHelpBundle();
    if (bundle.isEmpty())
        bundle = larkspan::help::findHelpBundle(QCoreApplication::applicationDirPath() + QStringLiteral("/../app"));

    QTemporaryDir collection;
    larkspan::help::HelpWindow help(bundle, collection.path());
    help.showTopic(argc > 3 ? QByteArray(argv[3]).toInt() : larkspan::help::topic::SavingsPlan);
    larkspan::TfrmAbout about(nullptr);
    about.show();
    auto* disclaimer = new larkspan::TfrmDisclaim(nullptr);
    disclaimer->show();

    bool ok = true;
    QTimer::singleShot(500, &help, [&] {
        ok &= save(help.grab(), out, QStringLiteral("help-topic.png"));
        QScrollBar* scroll = help.browser().verticalScrollBar();
        scroll->setValue(scroll->maximum());
        ok &= save(help.grab(), out, QStringLiteral("help-topic-end.png"));
        help.search(QStringLiteral("interest"));
    });
    QObject::connect(&help, &larkspan::help::HelpWindow::searchFinished, &help, [&] {
        QTimer::singleShot(300, &help, [&] {
            ok &= save(help.grab(), out, QStringLiteral("help-search.png"));
            ok &= save(about.grab(), out, QStringLiteral("about.png"));
            ok &= save(disclaimer->grab(), out, QStringLiteral("disclaimer.png"));
            for (const int side : {16, 32, 64})
                ok &= save(larkspan::artwork::programIcon().pixmap(side, side), out, QStringLiteral("icon-%1.png").arg(side));
            // The smallest icon eight times enlarged, pixel for pixel.
            ok &= save(larkspan::artwork::programIcon().pixmap(16, 16).scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                       out, QStringLiteral("icon-16-zoom.png"));
            ok &= save(larkspan::artwork::logoPixmap(QSize(420, 100)), out, QStringLiteral("logo.png"));
            app.exit(ok ? 0 : 1);
        });
    });
    // A help without search (no bundle) still ends the run.
    QTimer::singleShot(20000, &app, [&app] {
        std::fprintf(stderr, "the help search did not finish\n");
        app.exit(1);
    });
    return app.exec();
}
