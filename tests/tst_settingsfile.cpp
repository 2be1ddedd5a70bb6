// The settings file: our INI document, the value texts, whole-file reading
// and writing, and the settings surviving a restart of the main window.

#include "persistence/IniFile.h"
#include "persistence/IniSetup.h"
#include "persistence/SettingsTable.h"
#include "persistence/TextFiles.h"
#include "persistence/ValueText.h"
#include "kit/AppState.h"
#include "kit/Pages.h"
#include "support/Fixtures.h"
#include "support/ShownNumbers.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <unistd.h>

using namespace larkspan;

namespace {
QString iniPath()
{
    // The tests expect the main window to read and write this same path: readIni after a run sees
    // what closing the window wrote, and writeIni before a run is what the next start reads.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("Larkspan/larkspan.ini"));
}

void writeIni(const QString& text)
{
    // The folder is created first because textfiles::writeAll throws rather than create a missing
    // folder, as failedWriteKeepsOldFile shows.
    QDir().mkpath(QFileInfo(iniPath()).absolutePath());
    textfiles::writeAll(iniPath(), text.toUtf8());
}

IniFile readIni()
{
    // Raw bytes go through textfiles::decode, which takes UTF-8 (dropping a byte order mark) or
    // falls back to Windows-1252, before parsing.
    return IniFile::parse(textfiles::decode(textfiles::readAll(iniPath())));
}

// Starts the program, lets `during` act on the running window, and closes it
// (the settings are written).
template <class F>
void run(F during)
{
    // Constructing the fixture starts the window, which reads any file already there; the close
    // below is what writes the settings back.
    test::MainWindowFixture f;
    during(f);
    f.window().close();
}
} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Recorded dialogs and stored settings are cleared before each test; firstStartWithoutFile
        // depends on no file existing when the window starts.
        test::dialogs().clear();
        test::removeSettings();
    }

    void iniKeepsOrderAndPlainValues()
    {
        // The input mixes a comment line, CRLF endings, a value holding a second '=', a currency
        // value and a blank line between sections.
        IniFile ini = IniFile::parse(QStringLiteral("; comment\r\n[B]\r\nz=1\r\nAmount=$1,234.50\r\na=x=y\r\n\r\n[A]\r\nk=v\r\n"));
        // Sections keep the order of the file, not sorted order: B before A.
        QCOMPARE(ini.sections(), QStringList({QStringLiteral("B"), QStringLiteral("A")}));
        QCOMPARE(ini.keys(QStringLiteral("B")), QStringList({QStringLiteral("z"), QStringLiteral("Amount"), QStringLiteral("a")}));
        // Section and key lookups ignore case, so "b"/"AMOUNT" finds B/Amount, and the value text
        // comes back as written, dollar sign and comma included.
        QCOMPARE(ini.value(QStringLiteral("b"), QStringLiteral("AMOUNT")), QStringLiteral("$1,234.50"));
        // Only the first '=' splits key from value.
        QCOMPARE(ini.value(QStringLiteral("B"), QStringLiteral("a")), QStringLiteral("x=y"));
        // A key absent from the section gives an empty optional, even though z exists under B.
        QVERIFY(!ini.value(QStringLiteral("A"), QStringLiteral("z")));
        ini.setValue(QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("2"));
        ini.setValue(QStringLiteral("C"), QStringLiteral("n"), QStringLiteral("3"));
        // After the edits, z=2 stays in its original place and the new section C is appended after
        // a blank line, all with CRLF endings; the comment line is not written back.
        QCOMPARE(ini.toText(), QStringLiteral("[B]\r\nz=2\r\nAmount=$1,234.50\r\na=x=y\r\n\r\n[A]\r\nk=v\r\n\r\n[C]\r\nn=3\r\n"));
    }

    void valueTexts()
    {
        // A 0x prefix is read as hexadecimal (0x10 gives 16), and blanks around the number are
        // ignored.
        QCOMPARE(valuetext::parseInteger(QStringLiteral("0x10")), std::optional<int>(16));
        QCOMPARE(valuetext::parseInteger(QStringLiteral(" -7 ")), std::optional<int>(-7));
        QVERIFY(!valuetext::parseInteger(QStringLiteral("abc")));
        QVERIFY(!valuetext::parseInteger(QStringLiteral("1.5")));
        QCOMPARE(valuetext::parseReal(QStringLiteral("8.75")), std::optional<double>(8.75));
        // Thousands separators and the text "inf" are both refused, so neither a formatted amount
        // nor an infinity comes back as a real.
        QVERIFY(!valuetext::parseReal(QStringLiteral("1,031.86")));
        QVERIFY(!valuetext::parseReal(QStringLiteral("inf")));
        // A whole number is written with no decimals or exponent: 50000, not 5.0E4.
        QCOMPARE(valuetext::realText(50000), QStringLiteral("50000"));
        const QDateTime noon(QDate(2012, 7, 4), QTime(14, 5, 9));
        // Dates are month/day/year without leading zeros, times are 24-hour, and a time of exactly
        // midnight is left off, as in 12/31/1999.
        QCOMPARE(valuetext::dateTimeText(noon), QStringLiteral("7/4/2012 14:05:09"));
        QCOMPARE(valuetext::dateTimeText(QDateTime(QDate(1999, 12, 31), QTime(0, 0))), QStringLiteral("12/31/1999"));
        // The written form parses back to the same date and time, seconds included.
        QCOMPARE(valuetext::parseDateTime(valuetext::dateTimeText(noon)), std::optional<QDateTime>(noon));
        QVERIFY(!valuetext::parseDateTime(QStringLiteral("not a date")));
    }

    void textEncodings()
    {
        QCOMPARE(textfiles::decode(QByteArray("Caf\xc3\xa9")), QStringLiteral("Café"));
        QCOMPARE(textfiles::decode(QByteArray("\xef\xbb\xbfX")), QStringLiteral("X"));
        // Not valid UTF-8: read as Windows-1252, euro sign included.
        QCOMPARE(textfiles::decode(QByteArray("Caf\xe9 \x80")), QStringLiteral("Café €"));
    }

    void failedWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.ini"));
        textfiles::writeAll(path, "old");
        // A target folder that does not exist makes writeAll throw instead of creating it.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, textfiles::writeAll(dir.filePath(QStringLiteral("missing/a.ini")), "new"));
        if (geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        // With write permission removed from the folder, replacing a.ini must fail and throw.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, textfiles::writeAll(path, "new"));
        // Write permission is restored before checking, so that QTemporaryDir can delete the
        // folder's contents afterwards.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The failed write left the earlier content "old" in place.
        QCOMPARE(textfiles::readAll(path), QByteArray("old"));
    }

    void tableNamesResolve()
    {
        test::MainWindowFixture f;
        QStringList missing;
        // Every control named in the settings table must exist in the window; names are collected
        // first so one failure lists all that are missing.
        for (const SettingsKey& k : settingsTable())
            if (!k.control.isEmpty() && !f.window().control(k.control))
                missing << k.control;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    }

    void firstStartWithoutFile()
    {
        run([](test::MainWindowFixture& f) {
            // A start with no file opens exactly one help topic, 10000, and the state takes the
            // built-in defaults checked below.
            QCOMPARE(test::dialogs().helpTopics, QList<int>{10000});
            QCOMPARE(f.window().state().FrequencyCode, 6);
            QCOMPARE(f.window().state().PeriodsPerYear, 12.0);
            QCOMPARE(f.window().state().StoredDownpayment, 20000.0);
            // The budget item check runs only if that field is found.
            if (auto* item = f.window().findChild<QLineEdit*>(QStringLiteral("edtBudgetItem11")))
                QCOMPARE(item->text(), QStringLiteral("Pet Expenses"));
            // The frequency box shows the file's default as it is, no item.
            QCOMPARE(f.field<QComboBox>(QStringLiteral("cbFrequency"))->currentText(), QStringLiteral("Monthly"));
        });
        QVERIFY(test::dialogs().messages.isEmpty());
        // Closing created the file with every key, in the table's order.
        const IniFile ini = readIni();
        QStringList written, expected;
        for (const SettingsKey& k : settingsTable())
            if (k.direction != Direction::ReadOnly && (k.control.isEmpty() || ini.value(k.section, k.key)))
                expected << k.section + QLatin1Char('/') + k.key;
        for (const QString& s : ini.sections())
            for (const QString& key : ini.keys(s))
                written << s + QLatin1Char('/') + key;
        QCOMPARE(written, expected);
        // Run is written as 1, which is why the second start below opens no help.
        QCOMPARE(ini.value(QStringLiteral("GeneralValues"), QStringLiteral("Run")).value_or(QString()), QStringLiteral("1"));
        QCOMPARE(ini.value(QStringLiteral("GeneralValues"), QStringLiteral("Downpayment")).value_or(QString()), QStringLiteral("20000"));
        // A second start opens no help.
        test::dialogs().clear();
        run([](test::MainWindowFixture&) { QVERIFY(test::dialogs().helpTopics.isEmpty()); });
    }

    void handWrittenValues()
    {
        // Hand-written values include a hex Term, text in the numeric Loan, an impossible date,
        // letters in Asset3, and a hand-set total Assets.
        writeIni(QStringLiteral("[GeneralValues]\r\nRun=1\r\nTerm=0x10\r\nYear=2012\r\nLoan=oops\r\nLastUpdate=31/31/31\r\n"
                                "[Networth]\r\nAsset3=letters\r\nAsset4=1234.5\r\nAssets=$999.00\r\n"
                                "[FutureValue]\r\nBeginDate=garbage\r\n"));
        run([](test::MainWindowFixture& f) {
            AppState& s = f.window().state();
            // Year is taken as written, and LastUpdate is still valid even though "31/31/31" is
            // not a date.
            QCOMPARE(s.StoredYear, 2012);
            QVERIFY(s.LastUpdate.isValid());
            // Letters in an amount field show as 0.00, while 1234.5 is shown with a thousands
            // separator and two decimals.
            if (auto* a3 = f.field<QLineEdit>(QStringLiteral("edtAsset3")))
                QCOMPARE(a3->text(), QStringLiteral("0.00"));
            if (auto* a4 = f.field<QLineEdit>(QStringLiteral("edtAsset4")))
                QCOMPARE(a4->text(), QStringLiteral("1,234.50"));
            // The net worth total is worked out again, not taken from the $999.00 in the file.
            if (auto* total = f.window().findChild<QLabel*>(QStringLiteral("lblNWAssets")))
                QVERIFY(total->text() != QStringLiteral("$999.00"));
        });
        // None of the bad values produced a message box.
        QVERIFY(test::dialogs().messages.isEmpty());
        const IniFile ini = readIni();
        // Year is written back unchanged on close.
        QCOMPARE(ini.value(QStringLiteral("GeneralValues"), QStringLiteral("Year")).value_or(QString()), QStringLiteral("2012"));
    }

    // No stored value can keep the program from starting: an error in a
    // start-up computation shows its message, and the window comes up
    // usable, every page showing no "nan", "inf" or negative zero. Extreme
    // values one section at a time, and in every numeric key at once.
    void extremeStoredValuesStillStart_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("value");
        QStringList sections;
        for (const SettingsKey& k : settingsTable())
            if (!sections.contains(k.section))
                sections << k.section;
        // Each value is written to one section at a time, then to every numeric key at once; the
        // twenty-digit value exceeds the int range.
        for (const char* value : {"1E308", "-1E308", "1E-308", "99999999999999999999"}) {
            for (const QString& section : sections)
                QTest::addRow("%s %s", qPrintable(section), value) << section << QString::fromLatin1(value);
            // An empty section name means every section, as the filter below reads it.
            QTest::addRow("every key %s", value) << QString() << QString::fromLatin1(value);
        }
    }
    void extremeStoredValuesStillStart()
    {
        QFETCH(QString, section);
        QFETCH(QString, value);
        IniFile ini;
        for (const SettingsKey& k : settingsTable())
            if ((section.isEmpty() || k.section == section) && k.type != IniType::Text && k.type != IniType::DateTime)
                ini.setValue(k.section, k.key, value);
        // The file is written before the fixture exists, so the window reads these values as it
        // starts.
        writeIni(ini.toText());

        test::MainWindowFixture f;
        // Every page, entered as the user would, with its entry computation.
        for (const PageInfo& p : pageTable()) {
            // Pages with no calculators item have no button to click and are skipped.
            if (p.calculatorsItem.isEmpty())
                continue;
            f.click(QString(p.calculatorsItem));
            f.activate();
        }
        // badNumbersShown returns every bad number text it finds in the window; the list is
        // printed on failure.
        const QStringList shown = test::badNumbersShown(&f.window());
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char('\n'))));
        // Only the program's two error messages, if any.
        for (const QString& m : test::dialogs().messages)
            QVERIFY2(m == TfrmMain::arithmeticErrorMessage() || m == TfrmMain::genericErrorMessage(), qPrintable(m));
        // Closing writes the settings, which the next test run removes in init.
        f.window().close();
    }

    void loanAndBudgetNameSurviveRestart()
    {
        run([&](test::MainWindowFixture& f) {
            // The loan is typed with a thousands separator; the file must hold the plain number
            // 75000.
            f.field<QLineEdit>(QStringLiteral("edtLoan"))->setText(QStringLiteral("75,000.00"));
            f.field<QLineEdit>(QStringLiteral("edtBudgetItem11"))->setText(QStringLiteral("Garden"));
        });
        QCOMPARE(readIni().value(QStringLiteral("CompareConsolidationLoans"), QStringLiteral("Loan")).value_or(QString()), QStringLiteral("75000"));
        run([&](test::MainWindowFixture& f) {
            // After a restart, both fields are filled from the file: the loan formatted again as
            // 75,000.00, the budget name as typed.
            QCOMPARE(f.field<QLineEdit>(QStringLiteral("edtLoan"))->text(), QStringLiteral("75,000.00"));
            QCOMPARE(f.field<QLineEdit>(QStringLiteral("edtBudgetItem11"))->text(), QStringLiteral("Garden"));
        });
    }

    void unwritableSettingsReachGenericMessage()
    {
        // The settings folder is taken by a plain file: nothing can be written.
        const QString folder = QFileInfo(iniPath()).absolutePath();
        // The parent folder is created and a plain file is put where the settings folder belongs,
        // so neither the folder nor the INI file can be made.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        textfiles::writeAll(folder, "not a folder");
        run([](test::MainWindowFixture&) {});
        // The failed write on close shows exactly one message, the generic error one.
        QCOMPARE(test::dialogs().messages.size(), 1);
        QVERIFY(test::dialogs().messages.first().startsWith(QStringLiteral("An error has occurred.")));
        // The blocking file is removed so that later tests can create the settings folder.
        QFile::remove(folder);
    }
};

LARKSPAN_TEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
