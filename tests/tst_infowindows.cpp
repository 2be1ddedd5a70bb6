// The About and Disclaimer windows: captions, texts, sizes and controls,
// where they are placed over the main window (also one partly off the
// screen), their links, and that they are modal and freed on closing.
#include "info/BuildDate.h"
#include "info/DialogPlacement.h"
#include "info/LinkControl.h"
#include "info/uFrmAbout.h"
#include "info/uFrmDisclaim.h"
#include "resources/Artwork.h"
#include "kit/Application.h"
#include "kit/Dialogs.h"
#include "kit/Hints.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace larkspan;

namespace {
// Records each URL passed to openUrl in the order of the calls. Every other prompt does nothing,
// answers no or returns an empty name. It is installed in initTestCase so the About window's links
// report here.
class UrlDialogs final : public Dialogs {
public:
    // aboutLinks clears the list and then compares it with the order in which it clicks.
    QList<QUrl> urls;
    void information(const QString&) override {}
    bool askYesNo(const QString&) override { return false; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void showHelp(int) override {}
    void closeHelp() override {}
    bool openUrl(const QUrl& url) override
    {
        urls << url;
        // The call reports success back to the clicked link.
        return true;
    }
};

// The clicked links must produce these URLs exactly, including their ref query.
const QUrl kProductHome(QStringLiteral("https://larkspan.example.com/?ref=larkspan20"));
const QUrl kOnlineVersionHome(QStringLiteral("https://larkspan-online.example.net/?ref=larkspan20"));

template <class T>
T* child(const QWidget& window, const char* name)
{
    // Returns null if no child has that name and type, so the name strings in the tests must match
    // the forms' object names.
    return window.findChild<T*>(QString::fromLatin1(name));
}

// What a modal window looked like while it was open, seen from inside its
// event loop.
struct ModalSeen {
    QString className;
    QPoint position;
    QSize size;
    bool modal = false;
};
} // namespace

class TestInfoWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void placement_data();
    void placement();
    void aboutWindow();
    void aboutControls_data();
    void aboutControls();
    void aboutLinks();
    void compileDateComesFromTheBuild();
    void disclaimerWindow();
    void windowsShowModallyOverTheMainWindowAndAreFreed_data();
    void windowsShowModallyOverTheMainWindowAndAreFreed();

private:
    // Lives as long as the test object: it is installed before any window is built and uninstalled
    // in cleanupTestCase.
    UrlDialogs dialogs_;
};

void TestInfoWindows::initTestCase()
{
    // The windows are laid out for the program's face, which the
    // application object sets.
    LarkspanApplication::applyLook();
    // The URL recorder must be in place before any window's link is clicked.
    Dialogs::install(&dialogs_);
}

void TestInfoWindows::cleanupTestCase()
{
    // Clears the installed pointer before dialogs_ is destroyed with the test object.
    Dialogs::install(nullptr);
}

void TestInfoWindows::placement_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("form");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<QPoint>("centred");  // CenterForm, with its clamp
    const QSize about(456, 233);
    // Worked example: x = 100 + (787 − 456) / 2 = 100 + 165 = 265, and y = 80 + (625 − 233) / 2 =
    // 80 + 196 = 276. Both are non-negative, so the centred position is the same point.
    QTest::newRow("on the screen") << QRect(100, 80, 787, 625) << about << QPoint(265, 276) << QPoint(265, 276);
    // x = −500 + 165 = −335 is kept by dialogPosition, while the centred position clamps it to 0.
    QTest::newRow("partly off the left edge") << QRect(-500, 40, 787, 625) << about << QPoint(-335, 236) << QPoint(0, 236);
    QTest::newRow("partly off the top edge") << QRect(30, -400, 787, 625) << about << QPoint(195, -204) << QPoint(195, 0);
    // With a 363×128 form: x = −700 + 424 / 2 = −488 and y = −500 + 497 / 2 = −500 + 248 = −252,
    // so both clamp to 0 when centred.
    QTest::newRow("off both edges") << QRect(-700, -500, 787, 625) << QSize(363, 128) << QPoint(-488, -252) << QPoint(0, 0);
    // A main window smaller than the form: the odd halves round toward zero.
    QTest::newRow("smaller main window") << QRect(0, 0, 301, 100) << about << QPoint(-77, -66) << QPoint(0, 0);
}

void TestInfoWindows::placement()
{
    QFETCH(QRect, main);
    QFETCH(QSize, form);
    QFETCH(QPoint, placed);
    QFETCH(QPoint, centred);
    // dialogPosition never clamps, so a main window off the screen gives a negative position.
    // centerFormPosition clamps each coordinate at 0.
    QCOMPARE(dialogPosition(main, form), placed);
    QCOMPARE(centerFormPosition(main, form), centred);
}

void TestInfoWindows::aboutWindow()
{
    // Each test builds its own window; show() lays it out before geometry is read.
    TfrmAbout about(nullptr);
    about.show();
    // The leading space is part of the expected title.
    QCOMPARE(about.windowTitle(), QStringLiteral(" About Larkspan 2.0"));
    QCOMPARE(about.size(), QSize(TfrmAbout::ClientWidth, TfrmAbout::ClientHeight));
    // 456×233 is also the form size used by placement_data.
    QCOMPARE(about.size(), QSize(456, 233));
    // The window offers no close button in its title bar, so the OK button is the way out.
    QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(child<QLabel>(about, "lblTitle")->text(), QStringLiteral("Larkspan"));
    QCOMPARE(child<QLabel>(about, "lblVersion")->text(), QStringLiteral("Version 2.0"));
    // The label must match compiledText of the build date, whose format
    // compileDateComesFromTheBuild pins down.
    QCOMPARE(child<QLabel>(about, "lblCompileDate")->text(), compiledText(buildDate()));
    QCOMPARE(child<QLabel>(about, "urlHome")->text(), QStringLiteral("larkspan.example.com"));
    QCOMPARE(child<QLabel>(about, "urlOnlineVersion")->text(), QStringLiteral("larkspan-online.example.net"));
    QCOMPARE(child<QPushButton>(about, "btnClose")->text(), QStringLiteral("&OK"));

    // The pictures are our own artwork from the resources.
    QVERIFY(!child<QLabel>(about, "imgLogo")->pixmap().isNull());
    // Both pictures and the program icon must load from the resources; a null pixmap means the
    // artwork is missing.
    QVERIFY(!child<QLabel>(about, "imgAboutIcon")->pixmap().isNull());
    QVERIFY(!artwork::programIcon().pixmap(16, 16).isNull());

    // The three notices stay on one line each and clear of the button.
    const QRect button = child<QPushButton>(about, "btnClose")->geometry();
    // For each notice the text must be non-empty, the right edge must stay inside the window's
    // width, and the label must not overlap the OK button.
    for (const char* name : {"lblCopyright", "lblTrademark", "lblRights"}) {
        const QLabel* notice = child<QLabel>(about, name);
        QVERIFY2(!notice->text().isEmpty(), name);
        QVERIFY2(notice->geometry().right() < about.width(), name);
        QVERIFY2(!notice->geometry().intersects(button), name);
    }
    QVERIFY(child<QLabel>(about, "lblCopyright")->text().contains(QString::number(buildDate().year())));
    // The link texts' preferred widths must fit the fixed 128 and 197 pixel widths checked in
    // aboutControls_data.
    QVERIFY(child<QLabel>(about, "urlHome")->sizeHint().width() <= 128);
    QVERIFY(child<QLabel>(about, "urlOnlineVersion")->sizeHint().width() <= 197);
}

void TestInfoWindows::aboutControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");  // in its parent; an empty size for labels sized to their text
    QTest::addColumn<QString>("hint");
    // Positions are relative to the parent: imgLogo's (2, 2) lies inside pnlGraphic. An empty hint
    // means the control carries none.
    QTest::newRow("pnlGraphic") << "pnlGraphic" << QRect(8, 9, 439, 106) << "";
    QTest::newRow("imgLogo") << "imgLogo" << QRect(2, 2, 435, 100) << "Click to visit our web site ...";
    QTest::newRow("lblTitle") << "lblTitle" << QRect(46, 123, 0, 0) << "";
    QTest::newRow("imgAboutIcon") << "imgAboutIcon" << QRect(6, 131, 32, 32) << "";
    QTest::newRow("lblVersion") << "lblVersion" << QRect(46, 142, 0, 0) << "";
    QTest::newRow("lblCompileDate") << "lblCompileDate" << QRect(46, 158, 0, 0) << "";
    QTest::newRow("urlOnlineVersion") << "urlOnlineVersion" << QRect(214, 140, 197, 16) << "Click Here to Visit Our Web Site ...";
    QTest::newRow("urlHome") << "urlHome" << QRect(214, 162, 128, 16) << "Click Here to Visit Our Web Site ...";
    // The notices' rows are named by their order from top to bottom.
    QTest::newRow("first notice") << "lblCopyright" << QRect(10, 177, 0, 0) << "";
    QTest::newRow("second notice") << "lblTrademark" << QRect(10, 193, 0, 0) << "";
    QTest::newRow("third notice") << "lblRights" << QRect(10, 209, 0, 0) << "";
    QTest::newRow("btnClose") << "btnClose" << QRect(367, 195, 80, 26) << "Close About Window";
}

void TestInfoWindows::aboutControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, hint);
    // A fresh window is built for each row, so rows do not affect each other.
    TfrmAbout about(nullptr);
    about.show();
    const QWidget* control = about.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), geometry.topLeft());
    // Zero-size rows check only the position, because those labels take their size from their
    // text.
    if (!geometry.size().isEmpty())
        QCOMPARE(control->size(), geometry.size());
    QCOMPARE(hintOf(control), hint);
}

void TestInfoWindows::aboutLinks()
{
    TfrmAbout about(nullptr);
    about.show();
    // The list is cleared so it holds only this test's clicks.
    dialogs_.urls.clear();
    for (const char* name : {"imgLogo", "imgAboutIcon", "urlHome", "urlOnlineVersion"})
        QTest::mouseClick(child<QLabel>(about, name), Qt::LeftButton);
    // The logo, the icon and the home link all open the product page; only the online-version link
    // opens the other page.
    QCOMPARE(dialogs_.urls, (QList<QUrl>{kProductHome, kProductHome, kProductHome, kOnlineVersionHome}));
    // urlAboutOnline is not clicked; only its target is checked.
    QCOMPARE(child<LinkControl>(about, "urlAboutOnline")->target(), kProductHome);
    // Both pictures show the pointing-hand cursor to mark them as links.
    QCOMPARE(child<QLabel>(about, "imgLogo")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(child<QLabel>(about, "imgAboutIcon")->cursor().shape(), Qt::PointingHandCursor);
}

void TestInfoWindows::compileDateComesFromTheBuild()
{
    // The month is written out and the day has no leading zero.
    QCOMPARE(compiledText(QDate(2012, 6, 30)), QStringLiteral("Compiled June 30, 2012"));
    QCOMPARE(compiledText(QDate(2031, 1, 2)), QStringLiteral("Compiled January 2, 2031"));
    const QDate built = buildDate();
    // An invalid date would mean the build left no date to show.
    QVERIFY(built.isValid());
    // The day of this build (or of SOURCE_DATE_EPOCH), never a later one.
    QVERIFY(built <= QDateTime::currentDateTimeUtc().date());
}

void TestInfoWindows::disclaimerWindow()
{
    // Allocated on the heap because closing the window deletes it; the QPointer turns null when
    // that happens. openWindow already returns this object before show().
    QPointer<TfrmDisclaim> disclaimer = new TfrmDisclaim(nullptr);
    QCOMPARE(TfrmDisclaim::openWindow(), disclaimer.data());
    disclaimer->show();
    QCOMPARE(disclaimer->windowTitle(), QStringLiteral("Disclaimer"));
    QCOMPARE(disclaimer->size(), QSize(363, 128));
    QVERIFY(!(disclaimer->windowFlags() & Qt::WindowCloseButtonHint));

    const QLabel* text = child<QLabel>(*disclaimer, "Label1");
    // Label geometry is relative to the window's client area.
    QCOMPARE(text->geometry(), QRect(6, 16, 349, 65));
    // The double spaces inside the text are part of the expected string.
    QCOMPARE(text->text(),
             QStringLiteral("While effort was made to ensure the accuracy of the results of calculations performed by this "
                            "software, there is NO WARRANTY,  express or implied, for the accuracy or applicability of this "
                            "information to your particular financial question.  Consult your financial advisor before "
                            "making any financial decision."));
    // Word wrap plus a height check: heightForWidth at the label's own width must not exceed its
    // height, so no wrapped line is cut off.
    QVERIFY(text->wordWrap());
    QVERIFY(text->alignment() & Qt::AlignHCenter);
    // The whole text fits the label.
    QVERIFY(text->heightForWidth(text->width()) <= text->height());

    const QPushButton* ok = child<QPushButton>(*disclaimer, "btnClose");
    // The leading space in " &OK" is part of the caption.
    QCOMPARE(ok->text(), QStringLiteral(" &OK"));
    QCOMPARE(ok->geometry(), QRect(267, 96, 88, 24));
    QVERIFY(ok->isFlat());
    // The hint holds two parts joined by a bar; the tooltip carries only the part before it, as
    // the next check shows.
    QCOMPARE(hintOf(ok), QStringLiteral("Close| Close Disclaimer"));
    QCOMPARE(ok->toolTip(), QStringLiteral("Close"));

    // Closing frees the window and the program's reference to it.
    QTest::mouseClick(const_cast<QPushButton*>(ok), Qt::LeftButton);
    // QTRY_VERIFY runs the event loop until the deferred deletion happens, after which the
    // program's reference is cleared as well.
    QTRY_VERIFY(!disclaimer);
    QCOMPARE(TfrmDisclaim::openWindow(), nullptr);
}

void TestInfoWindows::windowsShowModallyOverTheMainWindowAndAreFreed_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<QRect>("mainGeometry");
    QTest::newRow("About, main window on the screen") << true << QRect(120, 90, 787, 625);
    QTest::newRow("About, main window off the left and top edges") << true << QRect(-400, -300, 787, 625);
    // Only the About rows cover a main window off the top edge; the Disclaimer row moves only
    // left.
    QTest::newRow("Disclaimer, main window off the left edge") << false << QRect(-600, 60, 787, 625);
}

void TestInfoWindows::windowsShowModallyOverTheMainWindowAndAreFreed()
{
    QFETCH(bool, about);
    QFETCH(QRect, mainGeometry);
    // A real, exposed main window gives frameGeometry a frame, which dialogPosition is compared
    // against.
    QWidget main;
    main.setGeometry(mainGeometry);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    ModalSeen seen;
    // The zero-delay timer fires inside the modal window's own event loop. It records what it sees
    // and closes the window; without it, the show call below would not return.
    QTimer::singleShot(0, &main, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        seen = {QString::fromLatin1(modal->metaObject()->className()), modal->frameGeometry().topLeft(), modal->frameGeometry().size(),
                modal->isModal()};
        modal->close();
    });
    // Each call returns only after the timer has closed the window.
    if (about)
        showAboutWindow(&main);
    else
        showDisclaimerWindow(&main);

    QCOMPARE(seen.className, about ? QStringLiteral("larkspan::TfrmAbout") : QStringLiteral("larkspan::TfrmDisclaim"));
    QVERIFY(seen.modal);
    // The expected position uses the main window's frame and the size seen, with no clamp, so the
    // off-screen rows expect negative coordinates.
    QCOMPARE(seen.position, dialogPosition(main.frameGeometry(), seen.size));
    // Posts of type DeferredDelete are run now, so a window freed on closing is gone before the
    // next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No QDialog may remain among the main window's children once the modal window has closed.
    QVERIFY(main.findChildren<QDialog*>().isEmpty());
}

QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
