/*
 * Builds the About dialog from child widgets at fixed positions in a window of fixed client size:
 * a framed logo, the title and icon, version and build-date labels, two underlined address labels,
 * notices and an OK button. The texts that depend on the build are filled in on every showEvent,
 * and the labels are then resized to them. The logo, the icon and the home address all call
 * GoOnlineAbout, which opens the product home address through urlAboutOnline_. The online-version
 * label opens its own address through a LinkControl child. showAboutWindow builds a fresh dialog
 * for each request and runs it modally.
 */
#include "info/uFrmAbout.h"

#include "info/BuildDate.h"
#include "info/ClickableLabel.h"
#include "info/DialogPlacement.h"
#include "info/LinkControl.h"
#include "info/OnlineLinks.h"
#include "resources/Artwork.h"
#include "kit/Dialogs.h"
#include "kit/Hints.h"
#include "kit/Theme.h"

#include <QFrame>
#include <QPushButton>

namespace larkspan {

namespace {
const QString kVisitHint = QStringLiteral("Click Here to Visit Our Web Site ...");

QLabel* label(QWidget* parent, const QString& name, int left, int top, const QString& text = {})
{
    // The label goes at an absolute position and is sized to its text. Labels filled in later are
    // sized again in FormShow.
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->move(left, top);
    l->adjustSize();
    return l;
}

// The address as a link label shows it: the host name alone.
QString shownAddress(QLatin1StringView siteBase)
{
    // Only the host part of the base address is shown; a base without a host gives an empty text.
    return QUrl(QString(siteBase)).host();
}

ClickableLabel* linkLabel(QWidget* parent, const QString& name, const QRect& geometry, QLatin1StringView siteBase)
{
    auto* link = new ClickableLabel(name, parent);
    link->setGeometry(geometry);
    link->setText(shownAddress(siteBase));
    // 12 pixels: the program's face runs a little wider than the 13-pixel
    // face the boxes were measured for, and the addresses must fit them.
    QFont font = theme::pixelFont(12);
    // Underlined and in the theme's link colour, so the label reads as a link.
    font.setUnderline(true);
    link->setFont(font);
    theme::setTextColour(link, theme::link());
    setHint(link, kVisitHint);
    return link;
}
} // namespace

TfrmAbout::TfrmAbout(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setUpInfoWindow(this, QStringLiteral("frmAbout"), QSize(ClientWidth, ClientHeight));
    urlAboutOnline_ = new LinkControl(QStringLiteral("urlAboutOnline"), this);
    buildControls();
    centerForm(this, mainWindow);
}

void TfrmAbout::buildControls()
{
    auto* pnlGraphic = new QFrame(this);
    pnlGraphic->setObjectName(QStringLiteral("pnlGraphic"));
    // The logo inside is 435 wide and inset 2 pixels: 2 + 435 + 2 = 439.
    pnlGraphic->setGeometry(8, 9, 439, 106);
    // Lowered outer and raised inner bevel: an etched frame two pixels wide.
    pnlGraphic->setFrameStyle(QFrame::Box | QFrame::Sunken);
    pnlGraphic->setLineWidth(1);
    QPalette white = pnlGraphic->palette();
    white.setColor(QPalette::Window, theme::pictureGround());
    pnlGraphic->setPalette(white);
    // Without autoFillBackground the Window colour set above would not be painted behind the logo.
    pnlGraphic->setAutoFillBackground(true);

    auto* imgLogo = new ClickableLabel(QStringLiteral("imgLogo"), pnlGraphic);
    imgLogo->setGeometry(2, 2, 435, 100);
    // The pixmap is made for the label's size and the dialog's device pixel ratio.
    imgLogo->setPixmap(artwork::logoPixmap(imgLogo->size(), devicePixelRatioF()));
    setHint(imgLogo, QStringLiteral("Click to visit our web site ..."));
    connect(imgLogo, &ClickableLabel::clicked, this, &TfrmAbout::GoOnlineAbout);

    auto* lblTitle = label(this, QStringLiteral("lblTitle"), 46, 123, QStringLiteral("Larkspan"));
    QFont bold = font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    // The label is sized again because the bold face was set after label() first sized it.
    lblTitle->adjustSize();

    auto* imgAboutIcon = new ClickableLabel(QStringLiteral("imgAboutIcon"), this);
    imgAboutIcon->setGeometry(6, 131, 32, 32);
    imgAboutIcon->setPixmap(artwork::iconPixmap(imgAboutIcon->size(), devicePixelRatioF()));
    connect(imgAboutIcon, &ClickableLabel::clicked, this, &TfrmAbout::GoOnlineAbout);

    lblVersion_ = label(this, QStringLiteral("lblVersion"), 46, 142);
    lblCompileDate_ = label(this, QStringLiteral("lblCompileDate"), 46, 158);

    auto* urlOnlineVersion =
        linkLabel(this, QStringLiteral("urlOnlineVersion"), QRect(214, 140, 197, 16), links::onlineVersionSite());
    // The label holds its own address and opens it itself.
    auto* onlineVersionLink = new LinkControl(QStringLiteral("urlOnlineVersionLink"), urlOnlineVersion);
    onlineVersionLink->setTarget(links::onlineVersionAddress());
    // The connection uses the LinkControl as its context, so it ends when that control is freed.
    connect(urlOnlineVersion, &ClickableLabel::clicked, onlineVersionLink, [onlineVersionLink] { onlineVersionLink->activate(); });

    auto* urlHome = linkLabel(this, QStringLiteral("urlHome"), QRect(214, 162, 128, 16), links::productSite());
    connect(urlHome, &ClickableLabel::clicked, this, &TfrmAbout::GoOnlineAbout);

    lblCopyright_ = label(this, QStringLiteral("lblCopyright"), 10, 177);
    lblTrademark_ = label(this, QStringLiteral("lblTrademark"), 10, 193);
    label(this, QStringLiteral("lblRights"), 10, 209, QStringLiteral("Protected by copyright law; please do not resell it."));

    auto* btnClose = new QPushButton(QStringLiteral("&OK"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(367, 195, 80, 26);
    // As the default button, OK closes the dialog with accept when Enter is pressed.
    btnClose->setDefault(true);
    setHint(btnClose, QStringLiteral("Close About Window"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmAbout::showEvent(QShowEvent* event)
{
    // FormShow runs before the base showEvent, so the texts and label sizes are in place when the
    // dialog appears.
    FormShow();
    QDialog::showEvent(event);
}

void TfrmAbout::FormShow()
{
    setWindowTitle(QStringLiteral(" About Larkspan 2.0"));
    lblVersion_->setText(QStringLiteral("Version 2.0"));
    const QDate built = buildDate();
    lblCompileDate_->setText(compiledText(built));
    lblCopyright_->setText(QStringLiteral("Copyright \u00A9 2012-%1 Quillmoor Software. All rights reserved.").arg(built.year()));
    lblTrademark_->setText(QStringLiteral("Larkspan is a trademark of Quillmoor Software."));
    // Each label is resized to its new text, because label() sized them while they were still
    // empty.
    for (QLabel* l : {lblVersion_, lblCompileDate_, lblCopyright_, lblTrademark_})
        l->adjustSize();
}

void TfrmAbout::GoOnlineAbout()
{
    // The target is set again on every call, just before the link is activated.
    urlAboutOnline_->setTarget(links::productHomeAddress());
    urlAboutOnline_->activate();
}

void showAboutWindow(QWidget* mainWindow)
{
    // repaint paints the main window at once, before the modal dialog takes over.
    if (mainWindow)
        mainWindow->repaint();
    auto* about = new TfrmAbout(mainWindow);
    // WA_DeleteOnClose frees the dialog when it closes, and each call builds a new one.
    about->setAttribute(Qt::WA_DeleteOnClose);
    placeOverMainWindow(about, mainWindow);
    Dialogs::current().runModal(*about);
}

} // namespace larkspan
