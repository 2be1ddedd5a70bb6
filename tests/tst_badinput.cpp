// Bad input through the window: seeded random texts (letters, signs,
// 400-digit numbers, 1e308, unicode, empty, ...) typed and pasted into every
// edit field of every page of the page table, each field left with Tab so
// that its page computes. Afterwards the program must be alive (every page
// reachable, the settings written at close and read by a new start) and no
// field, label, box or grid cell may show "nan", "inf" or a negative zero;
// the general error message (an error nobody expected) must never show. A
// page added to the table is covered without a change here.
//
// LARKSPAN_BADINPUT_SEED and LARKSPAN_BADINPUT_INPUTS replay or lengthen a
// run; a failure names the seed and the input that caused it.

#include "kit/EditField.h"
#include "kit/Pages.h"
#include "support/Fixtures.h"
#include "support/ShownNumbers.h"
#include "support/TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRandomGenerator>

using namespace larkspan;

namespace {

quint32 settingFromEnvironment(const char* name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// A random text of one of the kinds a user (or a paste) can bring. A name
// is the user's own text and shows as typed: it gets no "nan" or "inf".
QString randomText(QRandomGenerator& random, bool numericField)
{
    const auto pick = [&](const QStringList& list) { return list.at(random.bounded(static_cast<int>(list.size()))); };
    const auto digits = [&](int count) {
        QString s;
        for (int i = 0; i < count; ++i)
            s += QChar(u'0' + random.bounded(10));
        return s;
    };
    const auto fromAlphabet = [&](const QString& alphabet, int count) {
        QString s;
        for (int i = 0; i < count; ++i)
            s += alphabet.at(random.bounded(static_cast<int>(alphabet.size())));
        return s;
    };
    switch (random.bounded(12)) {
    case 0: return {};
    case 1: return fromAlphabet(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"), 1 + random.bounded(12));
    case 2: return fromAlphabet(QStringLiteral("+-.,$%()eE \u2212"), 1 + random.bounded(8));
    case 3: return digits(400);
    case 4: return digits(1 + random.bounded(40)) + QLatin1Char('.') + digits(1 + random.bounded(40));
    case 5:
        return pick({QStringLiteral("1e308"), QStringLiteral("-1e308"), QStringLiteral("1E308"), QStringLiteral("1.7976931348623157e308"),
                     QStringLiteral("4.9e-324"), QStringLiteral("1e-308"), QStringLiteral("1") + QString(308, u'0'),
                     QStringLiteral("99999999999999999999"), QStringLiteral("2147483648"), QStringLiteral("-2147483649")});
    case 6:
        if (!numericField)
            return pick({QStringLiteral("-0"), QStringLiteral("-0.00"), QStringLiteral("()")});
        return pick({QStringLiteral("nan"), QStringLiteral("NaN"), QStringLiteral("inf"), QStringLiteral("-inf"),
                     QStringLiteral("Infinity"), QStringLiteral("-0"), QStringLiteral("-0.00"), QStringLiteral("0x10"),
                     QStringLiteral("1e5"), QStringLiteral("."), QStringLiteral(","), QStringLiteral("-"),
                     QStringLiteral("$"), QStringLiteral("%"), QStringLiteral("()")});
    case 7:
        // Digits of other scripts, look-alike signs, marks, emoji, a lone
        // surrogate, a control character.
        return fromAlphabet(QStringLiteral("\u0661\u0662\u0663\uFF11\uFF12\uFF0E\u2212\u221E\u00A0\u200F\u0301\u00BD\u00B2"
                                           "\u20AC\u00A3\u00A5\U0001F4B0\u0007\u00E9\u4E07")
                                + QChar(0xD800),
                            1 + random.bounded(10));
    case 8: {
        // Grouped digits, sometimes grouped wrongly.
        QString s = digits(1 + random.bounded(3));
        for (int g = random.bounded(6); g > 0; --g)
            s += QLatin1Char(',') + digits(random.bounded(2) ? 3 : 1 + random.bounded(5));
        if (random.bounded(2))
            s += QLatin1Char('.') + digits(random.bounded(6));
        return s;
    }
    case 9: return digits(1 + random.bounded(15));
    case 10: return pick({QStringLiteral("0"), QStringLiteral("0.00"), QStringLiteral("0.0001"), QStringLiteral("0.005"),
                          QStringLiteral("100"), QStringLiteral("9999"), QStringLiteral("10000"), QStringLiteral("1200")});
    default:
        // A mix of everything above, short.
        return fromAlphabet(QStringLiteral("0123456789.,-+$%eE aZ\u0661\u221E"), 1 + random.bounded(20));
    }
}

// What the storm did, for the failure messages and the figures.
struct Storm {
    int inputs = 0;
    int typed = 0;
    int pasted = 0;
    QStringList fieldsReached;
    QStringList problems;
    QSet<QString> namesTyped; // a page may go on showing a name typed before
};

} // namespace

class TestBadInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyFieldOfEveryPage();

private:
    // Shows the page as the user reaches it: through its Calculators menu
    // item when it has one (its entry computation runs), else directly.
    void showPage(test::MainWindowFixture& f, const PageInfo& page);
    // One input: the field focused and emptied, the text typed or pasted,
    // the field left with Tab.
    void enter(TEditField* field, const QString& text, bool paste);
    void checkShown(const QWidget* root, bool withGrids, const QString& context);

    quint32 seed_ = 0;
    int wanted_ = 0;
    Storm storm_;
};

void TestBadInput::initTestCase()
{
    test::removeSettings();
    seed_ = settingFromEnvironment("LARKSPAN_BADINPUT_SEED", 20261212);
    wanted_ = static_cast<int>(settingFromEnvironment("LARKSPAN_BADINPUT_INPUTS", 3000));
}

void TestBadInput::showPage(test::MainWindowFixture& f, const PageInfo& page)
{
    if (!page.calculatorsItem.isEmpty())
        f.click(QString(page.calculatorsItem));
    else
        f.window().showPage(QString(page.name));
    f.activate();
}

void TestBadInput::enter(TEditField* field, const QString& text, bool paste)
{
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        // Printable ASCII as key strokes with their key codes (so a sign is
        // the sign key); anything else as a key event carrying the text.
        for (const QChar c : text) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
                QTest::keyClick(field, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    QTest::keyClick(field, Qt::Key_Tab);
}

void TestBadInput::checkShown(const QWidget* root, bool withGrids, const QString& context)
{
    const QStringList bad = test::badNumbersShown(root, withGrids, storm_.namesTyped);
    if (!bad.isEmpty() && storm_.problems.size() < 20)
        storm_.problems << context + QStringLiteral(" shows ") + bad.join(QStringLiteral("; "));
}

void TestBadInput::everyFieldOfEveryPage()
{
    QRandomGenerator random(seed_);
    test::dialogs().clear();
    {
        test::MainWindowFixture f;
        // Rounds over every page and every field it shows, until the wanted
        // number of inputs has gone in.
        while (storm_.inputs < wanted_) {
            const int before = storm_.inputs;
            for (const PageInfo& page : pageTable()) {
                showPage(f, page);
                const QWidget* pageWidget = f.window().findChild<QWidget*>(QString(page.name));
                if (!pageWidget)
                    continue;
                for (TEditField* field : pageWidget->findChildren<TEditField*>()) {
                    if (storm_.inputs >= wanted_)
                        break;
                    // Only what the user can reach: shown, enabled, editable.
                    if (!field->isVisible() || !field->isEnabled() || field->isReadOnly())
                        continue;
                    const QString text = randomText(random, field->isNumeric());
                    const bool paste = random.bounded(2) == 1;
                    const qsizetype messagesBefore = test::dialogs().messages.size();
                    enter(field, text, paste);
                    if (!field->isNumeric())
                        storm_.namesTyped.insert(field->text().trimmed());
                    ++storm_.inputs;
                    ++(paste ? storm_.pasted : storm_.typed);
                    if (!storm_.fieldsReached.contains(field->objectName()))
                        storm_.fieldsReached << field->objectName();
                    // Pieces joined, not QString::arg: the text may hold "%1".
                    const QString context = QString(page.name) + QLatin1Char('/') + field->objectName()
                                            + (paste ? QStringLiteral(" after pasting '") : QStringLiteral(" after typing '"))
                                            + text.left(60) + QStringLiteral("' (seed ") + QString::number(seed_)
                                            + QStringLiteral(", input ") + QString::number(storm_.inputs) + QLatin1Char(')');
                    for (qsizetype m = messagesBefore; m < test::dialogs().messages.size(); ++m)
                        if (test::dialogs().messages.at(m) == TfrmMain::genericErrorMessage() && storm_.problems.size() < 20)
                            storm_.problems << context + QStringLiteral(" gave the general error message");
                    checkShown(pageWidget, false, context);
                    // Keep the window in front, as after any message box.
                    f.activate();
                }
                checkShown(&f.window(), true, QStringLiteral("the window after a round on %1").arg(page.name));
            }
            // No page has an editable field: nothing can go in.
            QVERIFY2(storm_.inputs > before, "no editable field on any page");
        }

        // Alive: every page can still be reached and shows sound figures.
        for (const PageInfo& page : pageTable()) {
            showPage(f, page);
            QCOMPARE(f.window().activePageName(), QString(page.name));
        }
        checkShown(&f.window(), true, QStringLiteral("the window after the storm"));
        // Closing writes what the fields hold into the settings file.
        const qsizetype messagesBefore = test::dialogs().messages.size();
        f.window().close();
        QCOMPARE(test::dialogs().messages.size(), messagesBefore);
    }
    // A new start reads those settings and comes up sound.
    {
        test::MainWindowFixture again;
        for (const QString& m : test::dialogs().messages)
            if (m == TfrmMain::genericErrorMessage() && storm_.problems.size() < 20)
                storm_.problems << QStringLiteral("message: ") + m;
        checkShown(&again.window(), true, QStringLiteral("the restarted window"));
        again.window().close();
    }

    qInfo("bad input: %d inputs (%d typed, %d pasted) into %d fields on %zu pages, seed %u; %d arithmetic messages",
          storm_.inputs, storm_.typed, storm_.pasted, static_cast<int>(storm_.fieldsReached.size()), pageTable().size(), seed_,
          static_cast<int>(test::dialogs().messages.count(TfrmMain::arithmeticErrorMessage())));
    QVERIFY2(storm_.problems.isEmpty(), qPrintable(storm_.problems.join(QLatin1Char('\n'))));
}

LARKSPAN_TEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
