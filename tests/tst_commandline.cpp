// A calculation file named on the command line (the desktop's "larkspan
// FILE.lkp"): which argument names it, and opening it through the main
// window as the Open command does.

#include "persistence/CalcFileTable.h"
#include "persistence/CalcFiles.h"
#include "persistence/TextFiles.h"
#include "shell/CommandLine.h"
#include "kit/AppState.h"
#include "kit/ControlValues.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QTemporaryDir>

using namespace larkspan;

namespace {
// Each failure message must start with this text; the tests compare only the prefix with
// startsWith, so more detail may follow it.
const QString kGeneric = QStringLiteral("An error has occurred.");
// The first argument stands for the program's own name, as the first argument on a command line
// does, and is never taken as a file.
const QString kProgram = QStringLiteral("larkspan");

// Every money field of the file's table set to `text`: a file applied even
// in part shows in them.
void setEveryField(TfrmMain& w, const QString& text)
{
    // Only rows of kind FieldText are filled. Rows whose control the window does not return are
    // skipped, so a null pointer never reaches controls::setText.
    for (const CalcLine& l : calcFileTable())
        if (l.kind == LineKind::FieldText)
            if (QWidget* c = w.control(l.control))
                controls::setText(c, text);
}
} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Runs before every test so that the recorded dialogs and stored settings start empty. The
        // checks below count messages and read the current file name, and both would see earlier
        // tests otherwise.
        test::dialogs().clear();
        test::removeSettings();
    }

    void fileArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        // Taken together, the rows expect this: the program name is skipped, arguments starting
        // with "-" are skipped, an argument after "--" is taken as it stands, empty arguments are
        // passed over, and the first remaining argument wins. An empty list gives an empty string.
        QTest::newRow("none") << QStringList{kProgram} << QString();
        QTest::newRow("a file") << QStringList{kProgram, "/home/a/debts.lkp"} << "/home/a/debts.lkp";
        QTest::newRow("options are ignored") << QStringList{kProgram, "--verbose", "-x", "debts.lkp"} << "debts.lkp";
        QTest::newRow("only options") << QStringList{kProgram, "--help"} << QString();
        QTest::newRow("the first of two files") << QStringList{kProgram, "a.lkp", "b.lkp"} << "a.lkp";
        QTest::newRow("a name that looks like an option, after --") << QStringList{kProgram, "--", "-odd.lkp"} << "-odd.lkp";
        QTest::newRow("an empty argument") << QStringList{kProgram, "", "a.lkp"} << "a.lkp";
        QTest::newRow("no program name") << QStringList{} << QString();
    }
    void fileArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QCOMPARE(calculationFileArgument(arguments), file);
    }

    void theNamedFileIsOpened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("household.lkp"));
        test::MainWindowFixture f;
        TfrmMain& w = f.window();
        // Starting from what the window already holds keeps every other value valid. Only the
        // three set below differ from a fresh start.
        CalcFileContents contents = gatherCalcFile(w);
        contents.values[2] = QStringLiteral("12345");        // StoredLoan
        contents.values[7] = QStringLiteral("250,000.00");   // edtAsset1
        contents.values[192] = QStringLiteral("75,000.00");  // edtLoan
        textfiles::writeAll(path, encodeCalcFile(contents));
        // The fields are overwritten after the file is written. Any saved value that shows up in
        // them afterwards can only have come from reading the file.
        setEveryField(w, QStringLiteral("before"));

        // The whole argument list is passed in, so this also checks that openCommandLineFile picks
        // the file argument out by itself.
        w.openCommandLineFile({kProgram, path});
        QVERIFY(test::dialogs().messages.isEmpty());
        QCOMPARE(w.state().CurrentFileName, path);
        QCOMPARE(w.windowTitle(), QStringLiteral("Larkspan 2.0 - household.lkp"));
        QCOMPARE(w.state().StoredLoan, 12345.0);
        QCOMPARE(controls::text(f.field<QLineEdit>(QStringLiteral("edtAsset1"))), QStringLiteral("250,000.00"));
        QCOMPARE(controls::text(f.field<QLineEdit>(QStringLiteral("edtLoan"))), QStringLiteral("75,000.00"));
        QVERIFY(test::dialogs().fileDialogTitles.isEmpty()); // no dialog asked for a name
    }

    void noFileLeavesStartUpAsItWas()
    {
        test::MainWindowFixture f;
        TfrmMain& w = f.window();
        const CalcFileContents before = gatherCalcFile(w);
        // "-platform" is skipped as an option, and nothing follows "--". No file is named, so
        // nothing may be opened and no message may be shown.
        w.openCommandLineFile({kProgram, QStringLiteral("-platform"), QStringLiteral("--")});
        QVERIFY(test::dialogs().messages.isEmpty());
        QCOMPARE(w.windowTitle(), QStringLiteral("Larkspan 2.0"));
        QVERIFY(w.state().CurrentFileName.isEmpty());
        QCOMPARE(gatherCalcFile(w).values, before.values);
    }

    void aBadFileShowsTheMessageAndChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // null: the file is not there
        // A null QByteArray means no file is created at all. The text "folder" is a marker that
        // makes the test create a directory under that name instead.
        QTest::newRow("missing file") << "gone.lkp" << QByteArray();
        QTest::newRow("line 1 not a number") << "bad.lkp" << QByteArray("Larkspan 2.0\r\nabc\r\n");
        QTest::newRow("not a calculation file") << "photo.lkp" << QByteArray("\x89PNG\r\n\x1a\n", 8);
        QTest::newRow("a folder") << "folder.lkp" << QByteArray("folder");
    }
    void aBadFileShowsTheMessageAndChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // The marker is checked before isNull: QByteArray("folder") is not null and would
        // otherwise be written out as file content.
        if (content == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (!content.isNull())
            textfiles::writeAll(path, content);
        test::MainWindowFixture f;
        TfrmMain& w = f.window();
        setEveryField(w, QStringLiteral("before"));
        const CalcFileContents before = gatherCalcFile(w);

        w.openCommandLineFile({kProgram, path});
        // Exactly one message is expected, not one per failed step.
        QCOMPARE(test::dialogs().messages.size(), 1);
        QVERIFY(test::dialogs().messages.first().startsWith(kGeneric));
        QVERIFY(w.state().CurrentFileName.isEmpty());
        QCOMPARE(w.windowTitle(), QStringLiteral("Larkspan 2.0"));
        // The fields were all "before", so comparing the full gathered values proves that no part
        // of a bad file was applied.
        QCOMPARE(gatherCalcFile(w).values, before.values);
    }
};

LARKSPAN_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
