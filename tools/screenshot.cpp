// Saves a picture of the main window to a PNG file, optionally after
// clicking buttons or menu items, clicking a picture, opening a menu,
// double-clicking a grid's selected cell, showing a tab or writing a value
// into an edit field (NAME=VALUE), each named by its objectName, in the
// order given:
//   larkspan-screenshot [--dark] OUT.png [btnTallyYourLoanDebt | MnuHelpAbout | imgLogo | MnuHelp | mnuInternetTry]...
//   larkspan-screenshot OUT.png btnPayoffPlan tabPPMonths
//   larkspan-screenshot OUT.png btnCompareConsolidationLoans mnuResetSamples grdMG
//   larkspan-screenshot OUT.png btnCompareConsolidationLoans mnuResetSamples grdMG btnAddExtra
//       rbSinglePayment edtFromPayment=1 edtExtraAmount=1000 btnApplyExtra btnAmortizationChart
// --dark shows the program in the theme's dark palette. On a display the
// picture takes the main window and every menu or window open over it, as
// the screen shows them; offscreen, the main window alone.
#include "kit/Application.h"
#include "kit/EditField.h"
#include "kit/Theme.h"
#include "shell/Main.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

namespace {
// Opens `menu` where the user would see it: a menu of the menu bar drops
// down from it, a sub-menu opens from its parent, a pop-up menu at the
// window's centre.
void openMenu(QMainWindow& window, QMenu* menu)
{
    const QList<QAction*> barMenus = window.menuBar()->actions();
    if (barMenus.contains(menu->menuAction())) {
        window.menuBar()->setActiveAction(menu->menuAction());
        return;
    }
    for (QAction* barMenu : barMenus)
        if (QMenu* parent = barMenu->menu(); parent && parent->actions().contains(menu->menuAction())) {
            window.menuBar()->setActiveAction(barMenu);
            QTimer::singleShot(200, parent, [parent, menu] { parent->setActiveAction(menu->menuAction()); });
            return;
        }
    menu->popup(window.mapToGlobal(window.rect().center()));
}

// A mouse event at `at` on `target`.
void send(QWidget* target, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Clicks, triggers or opens whatever carries `name`.
void actOn(TfrmMain& window, const QString& name)
{
    if (const qsizetype equals = name.indexOf(QLatin1Char('=')); equals > 0) {
        if (auto* field = window.findChild<larkspan::TEditField*>(name.left(equals)))
            field->setValue(name.mid(equals + 1).toDouble());
        else
            std::fprintf(stderr, "no edit field named %s\n", qPrintable(name.left(equals)));
    } else if (auto* b = window.findChild<QAbstractButton*>(name))
        b->click();
    else if (auto* grid = window.findChild<QAbstractItemView*>(name)) {
        QWidget* cells = grid->viewport();
        const QPointF at = QRectF(grid->visualRect(grid->currentIndex())).center();
        send(cells, QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(cells, QEvent::MouseButtonRelease, at, Qt::NoButton);
        send(cells, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        send(cells, QEvent::MouseButtonRelease, at, Qt::NoButton);
    } else if (auto* m = window.findChild<QMenu*>(name))
        openMenu(window, m);
    else if (auto* a = window.findChild<QAction*>(name))
        a->trigger();
    else if (auto* tab = window.findChild<QWidget*>(name); tab && tab->parentWidget()
             && qobject_cast<QTabWidget*>(tab->parentWidget()->parentWidget()))
        qobject_cast<QTabWidget*>(tab->parentWidget()->parentWidget())->setCurrentWidget(tab);
    else if (auto* l = window.findChild<QLabel*>(name)) {
        const QPointF at = QRectF(l->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, l->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, l->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(l, &press);
        QCoreApplication::sendEvent(l, &release);
    } else
        std::fprintf(stderr, "nothing named %s\n", qPrintable(name));
}
} // namespace

int main(int argc, char** argv)
{
    larkspan::LarkspanApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--dark")) {
        larkspan::LarkspanApplication::applyLook(larkspan::theme::darkPalette());
        args.removeFirst();
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: %s [--dark] OUT.png [name ...]\n", argv[0]);
        return 2;
    }
    const QString out = args.takeFirst();
    const QStringList names = args;
    TfrmMain window;
    window.show();
    QTimer::singleShot(300, &window, [&] {
        // Taken while whatever the name opens is still open; a modal window
        // ends with the program's event loops.
        QTimer::singleShot(600, &window, [&] {
            const bool onScreen = QGuiApplication::platformName() != QLatin1String("offscreen");
            QRect shown = window.frameGeometry();
            for (const QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    shown |= w->frameGeometry();
            const QPixmap picture = onScreen ? window.screen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height())
                                             : window.grab();
            const bool ok = picture.save(out);
            std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(out));
            app.exit(ok ? 0 : 1);
        });
        for (const QString& name : names)
            actOn(window, name);
    });
    return app.exec();
}
