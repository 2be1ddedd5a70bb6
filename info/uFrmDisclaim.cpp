/*
 * Shows a fixed disclaimer text with an OK button in a small dialog that frees itself when closed.
 * The constructor records the new window in a QPointer, which openWindow returns and which becomes
 * null when the window is freed. showDisclaimerWindow builds a new window each time and runs it
 * modally.
 */
#include "info/uFrmDisclaim.h"

#include "info/DialogPlacement.h"
#include "kit/Dialogs.h"
#include "kit/Hints.h"
#include "kit/Theme.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace larkspan {

namespace {
// The program's reference to the open Disclaimer window; it clears itself
// when the window is freed.
QPointer<TfrmDisclaim>& frmDisclaim()
{
    // A QPointer becomes null when its window is destroyed, so openWindow never hands out a freed
    // window.
    static QPointer<TfrmDisclaim> window;
    return window;
}
} // namespace

TfrmDisclaim::TfrmDisclaim(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setUpInfoWindow(this, QStringLiteral("frmDisclaim"), QSize(ClientWidth, ClientHeight));
    setWindowTitle(QStringLiteral("Disclaimer"));
    // FormClose: the window frees itself.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setGeometry(6, 16, 349, 65);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setWordWrap(true);
    // Plain text, so the wording is shown as written and never read as markup.
    text->setTextFormat(Qt::PlainText);
    text->setText(QStringLiteral(
        "While effort was made to ensure the accuracy of the results of calculations performed by this software, "
        "there is NO WARRANTY,  express or implied, for the accuracy or applicability of this information to your "
        "particular financial question.  Consult your financial advisor before making any financial decision."));

    auto* btnClose = new QPushButton(QStringLiteral(" &OK"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(267, 96, 88, 24);
    btnClose->setFlat(true);
    btnClose->setFont(theme::pixelFont(11));
    btnClose->setDefault(true);
    setHint(btnClose, QStringLiteral("Close| Close Disclaimer"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    centerForm(this, mainWindow);
    // Each new window replaces the previous one in frmDisclaim.
    frmDisclaim() = this;
}

TfrmDisclaim* TfrmDisclaim::openWindow()
{
    return frmDisclaim();
}

void showDisclaimerWindow(QWidget* mainWindow)
{
    // The main window is repainted at once, before the modal dialog starts.
    if (mainWindow)
        mainWindow->repaint();
    auto* disclaimer = new TfrmDisclaim(mainWindow);
    placeOverMainWindow(disclaimer, mainWindow);
    Dialogs::current().runModal(*disclaimer);
}

} // namespace larkspan
