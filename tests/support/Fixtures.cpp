/*
 * Helpers that drive the real main window in tests. removeSettings clears the stored settings so a
 * fresh window starts as on a first run. The fixture builds the window, shows it and waits for it
 * to become active, then finds controls by objectName. click and typeAndLeave act on controls as a
 * user would, and missing records a failed lookup and stops the test.
 */
#include "support/Fixtures.h"

#include "kit/Application.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>
#include <stdexcept>

namespace larkspan::test {

void removeSettings()
{
    // The folder is GenericConfigLocation/Larkspan; if it does not exist, removeRecursively has
    // nothing to remove and the test goes on.
    QDir(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("Larkspan")))
        .removeRecursively();
}

MainWindowFixture::MainWindowFixture() : window_(std::make_unique<TfrmMain>())
{
    // The window is shown before it is activated, because a hidden window cannot become the active
    // one.
    window_->show();
    activate();
}

MainWindowFixture::~MainWindowFixture() = default;

void MainWindowFixture::missing(const QString& name, const char* what)
{
    // For example, a failed click on "btnFoo" gives "no button or menu item named btnFoo".
    const QByteArray message = "no " + QByteArray(what) + " named " + name.toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    // QTest::qFail only records the failure and returns, so the throw is what ends the test at
    // this point.
    throw std::logic_error(message.toStdString());
}

void MainWindowFixture::activate()
{
    window_->activateWindow();
    // A window that never becomes active gives only a warning, not a failure.
    if (!QTest::qWaitForWindowActive(window_.get()))
        qWarning("main window did not become active");
}

void MainWindowFixture::click(const QString& name)
{
    // A real click comes as an event, and the application object hands an
    // error of its handler to the program's error handler: so here too.
    const auto asEvent = [](auto&& action) {
        try {
            action();
        } catch (...) {
            LarkspanApplication::reportError(std::current_exception());
        }
    };
    // Buttons are searched before actions, so if a button and a menu item share a name, the button
    // is clicked.
    if (auto* b = window_->findChild<QAbstractButton*>(name)) {
        asEvent([b] { b->click(); });
        return;
    }
    if (auto* a = window_->findChild<QAction*>(name)) {
        asEvent([a] { a->trigger(); });
        return;
    }
    missing(name, "button or menu item");
}

void MainWindowFixture::typeAndLeave(const QString& fieldName, const QString& text)
{
    auto* edit = field<QLineEdit>(fieldName);
    edit->setFocus();
    // Selecting all and then pressing Backspace clears the old text, so the typed text replaces
    // it. Tab then moves focus out of the field.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

} // namespace larkspan::test
