// The installed program as the desktop sees it: the layout that
// "cmake --install" gives, the desktop entry, the metainfo and the MIME type
// checked by the freedesktop.org and AppStream validators, the icons, and
// the names that tie them together.

#include "info/help/HelpBundle.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The application id comes from the build, so file names below follow whatever the build sets.
const QString kAppId = QStringLiteral(LARKSPAN_APP_ID);
const QString kMimeType = QStringLiteral("application/x-larkspan-calculation");
// The icon name is the MIME type with "/" written as "-", as the two constants show.
const QString kMimeIcon = QStringLiteral("application-x-larkspan-calculation");
// Each size gives one program icon and one file-type icon to check.
const QList<int> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

struct Run {
    // Stays −1 when the process did not finish normally within the time limit.
    int exitCode = -1;
    QString output; // standard output and error together
};

// Runs a tool to its end (two minutes at most).
Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    // The channels are merged, so output holds errors and warnings too. A crash or a run past
    // 120000 ms returns −1 with empty output.
    QProcess p;
    p.setProcessEnvironment(environment);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    Run r;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.output = QString::fromLocal8Bit(p.readAll()).trimmed();
    return r;
}

// The path of a validator, or empty when it is not installed.
QString tool(const char* name)
{
    // findExecutable searches the PATH. An empty result makes the tests that need the tool skip.
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The keys of a desktop entry's main group.
QHash<QString, QString> desktopEntry(const QString& path)
{
    // An unreadable file gives an empty hash, so every key check then compares against an empty
    // value and fails.
    QFile f(path);
    QHash<QString, QString> keys;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inMain = false;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // Each group header switches inMain on or off, so only keys under [Desktop Entry] are
        // kept, even when other groups follow it.
        if (line.startsWith(QLatin1Char('[')))
            inMain = line == QLatin1String("[Desktop Entry]");
        else if (inMain && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

bool hasOpaquePixel(const QImage& image)
{
    // One fully opaque pixel is enough. An icon made only of transparent or partly transparent
    // pixels counts as not drawn.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                return true;
    return false;
}
} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void installedLayout_data();
    void installedLayout();
    void installedProgramFindsItsHelp();
    void pngIconsAreDrawnAtTheirSizes_data();
    void pngIconsAreDrawnAtTheirSizes();
    void desktopEntryIsValidAndOpensFiles();
    void metainfoIsValidAndNamesTheEntry();
    void mimeTypeIsValid();
    void calculationFilesAreKnownByNameAndByFirstLine_data();
    void calculationFilesAreKnownByNameAndByFirstLine();
    void debianPackageHoldsTheProgramAndPassesLintian();

private:
    // Maps a path relative to the install prefix /usr into the DESTDIR tree.
    QString installed(const QString& relative) const { return root_.filePath(QStringLiteral("usr/") + relative); }

    // Members, so the install and the MIME copy live through every test of the class.
    QTemporaryDir root_;
    QTemporaryDir mimeCopy_;
};

void TestDesktop::initTestCase()
{
    QVERIFY(root_.isValid());
    QVERIFY(mimeCopy_.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With DESTDIR set, cmake --install writes under root_ while the prefix stays /usr.
    env.insert(QStringLiteral("DESTDIR"), root_.path());
    const Run install = run(QStringLiteral(LARKSPAN_CMAKE_COMMAND),
                            {QStringLiteral("--install"), QStringLiteral(LARKSPAN_BUILD_DIR), QStringLiteral("--prefix"), QStringLiteral("/usr")}, env);
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));

    // The MIME database the desktop builds from the installed type, in a
    // folder of its own; Qt's MIME database reads it from there.
    const QString mimeDir = mimeCopy_.filePath(QStringLiteral("mime"));
    // The copied package XML is the only input update-mime-database gets in mimeTypeIsValid.
    QVERIFY(QDir().mkpath(mimeDir + QStringLiteral("/packages")));
    QVERIFY(QFile::copy(installed(QStringLiteral("share/mime/packages/") + kAppId + QStringLiteral(".xml")),
                        mimeDir + QStringLiteral("/packages/") + kAppId + QStringLiteral(".xml")));
    // The data home points at a folder that is never created, and the data dirs point only at the
    // copy, so no user's own MIME data mixes in. Both are set here, before any test creates a
    // QMimeDatabase.
    qputenv("XDG_DATA_HOME", QFile::encodeName(mimeCopy_.filePath(QStringLiteral("nothing"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(mimeCopy_.path()));
}

void TestDesktop::installedLayout_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = {
        QStringLiteral("bin/larkspan"),
        QStringLiteral("share/larkspan/larkspan.qch"),
        QStringLiteral("share/applications/") + kAppId + QStringLiteral(".desktop"),
        QStringLiteral("share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"),
        QStringLiteral("share/mime/packages/") + kAppId + QStringLiteral(".xml"),
        QStringLiteral("share/icons/hicolor/scalable/apps/") + kAppId + QStringLiteral(".svg"),
        QStringLiteral("share/icons/hicolor/scalable/mimetypes/") + kMimeIcon + QStringLiteral(".svg"),
        QStringLiteral("share/man/man1/larkspan.1.gz"),
        QStringLiteral("share/doc/larkspan/copyright"),
        QStringLiteral("share/doc/larkspan/changelog.gz"),
    };
    for (const QString& f : files)
        QTest::newRow(qPrintable(f)) << f;
}

void TestDesktop::installedLayout()
{
    QFETCH(QString, path);
    const QFileInfo file(installed(path));
    // The failure message shows the full path that was looked for.
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    // Programs under bin/ must be executable, and every other installed file must not be.
    QCOMPARE(file.isExecutable(), path.startsWith(QLatin1String("bin/")));
}

void TestDesktop::installedProgramFindsItsHelp()
{
    // The expected path is cleaned, so a result still holding "bin/.." or similar parts would not
    // compare equal.
    QCOMPARE(larkspan::help::findHelpBundle(installed(QStringLiteral("bin"))),
             QDir::cleanPath(installed(QStringLiteral("share/larkspan/larkspan.qch"))));
}

void TestDesktop::pngIconsAreDrawnAtTheirSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (const int size : kIconSizes) {
        const QString folder = QStringLiteral("share/icons/hicolor/%1x%1/").arg(size);
        // With eight sizes this gives sixteen rows.
        QTest::addRow("program %d", size) << folder + QStringLiteral("apps/") + kAppId + QStringLiteral(".png") << size;
        QTest::addRow("file type %d", size) << folder + QStringLiteral("mimetypes/") + kMimeIcon + QStringLiteral(".png") << size;
    }
}

void TestDesktop::pngIconsAreDrawnAtTheirSizes()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage image(installed(path));
    QVERIFY2(!image.isNull(), qPrintable(path));
    // The PNG must have exactly its folder's size, not merely load.
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    QVERIFY2(hasOpaquePixel(image), "the icon was not drawn");
}

void TestDesktop::desktopEntryIsValidAndOpensFiles()
{
    const QString entry = installed(QStringLiteral("share/applications/") + kAppId + QStringLiteral(".desktop"));
    const QHash<QString, QString> keys = desktopEntry(entry);
    // "%f" hands the program one file path, which the program takes from its command line.
    QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("larkspan %f"));
    // The MimeType list ends with ";", so the single type is followed by one.
    QCOMPARE(keys.value(QStringLiteral("MimeType")), kMimeType + QLatin1Char(';'));
    QCOMPARE(keys.value(QStringLiteral("Categories")), QStringLiteral("Office;Finance;"));
    QCOMPARE(keys.value(QStringLiteral("Icon")), kAppId);
    QVERIFY(!keys.value(QStringLiteral("GenericName")).isEmpty());
    QVERIFY(!keys.value(QStringLiteral("Comment")).isEmpty());

    // The key checks above run first, so they still count when the validator is missing.
    const QString validator = tool("desktop-file-validate");
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (desktop-file-utils)");
    const Run check = run(validator, {entry});
    // Any output counts as a failure, so validator hints fail the test as well as errors.
    QVERIFY2(check.exitCode == 0 && check.output.isEmpty(), qPrintable(check.output));
}

void TestDesktop::metainfoIsValidAndNamesTheEntry()
{
    const QString metainfo = installed(QStringLiteral("share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"));
    QFile f(metainfo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY(text.contains(QStringLiteral("<id>") + kAppId + QStringLiteral("</id>")));
    QVERIFY(text.contains(QStringLiteral("<launchable type=\"desktop-id\">") + kAppId + QStringLiteral(".desktop</launchable>")));
    QVERIFY(text.contains(QStringLiteral("<mediatype>") + kMimeType + QStringLiteral("</mediatype>")));
    // The release entry must carry the version the build was made with.
    QVERIFY(text.contains(QStringLiteral("<release version=\"%1\"").arg(QStringLiteral(LARKSPAN_VERSION))));

    const QString validator = tool("appstreamcli");
    if (validator.isEmpty())
        QSKIP("appstreamcli is not installed (appstream)");
    // --no-net keeps the check from depending on network access. Only the exit code decides.
    const Run check = run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--no-color"), metainfo});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
}

void TestDesktop::mimeTypeIsValid()
{
    const QString xmllint = tool("xmllint");
    const QString updater = tool("update-mime-database");
    if (xmllint.isEmpty() || updater.isEmpty())
        QSKIP("xmllint or update-mime-database is not installed (libxml2-utils, shared-mime-info)");
    // --noout prints nothing for a well-formed file, so any output is a failure.
    const Run wellFormed = run(xmllint, {QStringLiteral("--noout"), installed(QStringLiteral("share/mime/packages/") + kAppId + QStringLiteral(".xml"))});
    QVERIFY2(wellFormed.exitCode == 0 && wellFormed.output.isEmpty(), qPrintable(wellFormed.output));

    // update-mime-database reports what it cannot use and builds the cache.
    const QString mimeDir = mimeCopy_.filePath(QStringLiteral("mime"));
    // The scan below matches "rror" and "arning" to catch both capitalised and lower-case forms.
    const Run update = run(updater, {QStringLiteral("-V"), mimeDir});
    QVERIFY2(update.exitCode == 0, qPrintable(update.output));
    QVERIFY2(!update.output.contains(QLatin1String("rror")) && !update.output.contains(QLatin1String("arning")), qPrintable(update.output));
    QVERIFY(QFileInfo::exists(mimeDir + QStringLiteral("/mime.cache")));
    // The type holds a "/", so this file lies in a subfolder:
    // mime/application/x-larkspan-calculation.xml.
    QVERIFY(QFileInfo::exists(mimeDir + QLatin1Char('/') + kMimeType + QStringLiteral(".xml")));
}

void TestDesktop::calculationFilesAreKnownByNameAndByFirstLine_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("isCalculation");
    // A saved file starts with this header line. The rows cover the file name alone, content
    // alone, content behind a byte-order mark, and a near-miss first line.
    const QByteArray saved = "Larkspan 2.0\r\n1\r\n0\r\n";
    QTest::newRow("saved file") << "budget.lkp" << saved << true;
    QTest::newRow("no extension, known by its first line") << "budget" << saved << true;
    QTest::newRow("first line after a byte-order mark") << "budget" << QByteArray("\xEF\xBB\xBF") + saved << true;
    QTest::newRow("empty file with the extension") << "empty.lkp" << QByteArray() << true;
    QTest::newRow("other text") << "notes" << QByteArray("Larkspur 2.0\r\n") << false;
}

void TestDesktop::calculationFilesAreKnownByNameAndByFirstLine()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(bool, isCalculation);
    // The cache comes from mimeTypeIsValid. QtTest runs slots in declaration order, so that test
    // runs first, and when it was skipped this one skips too.
    if (!QFileInfo::exists(mimeCopy_.filePath(QStringLiteral("mime/mime.cache"))))
        QSKIP("the MIME cache was not built (update-mime-database is not installed)");
    QTemporaryDir dir;
    QFile f(dir.filePath(fileName));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    // mimeTypeForFile looks at both the name and the content, which is what lets "budget" be
    // recognised with no extension.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(f.fileName());
    QCOMPARE(type.name() == kMimeType, isCalculation);
    if (isCalculation) {
        QVERIFY(type.inherits(QStringLiteral("text/plain")));
        QCOMPARE(type.iconName(), kMimeIcon);
        // The type must claim only the *.lkp pattern.
        QCOMPARE(type.globPatterns(), QStringList{QStringLiteral("*.lkp")});
    }
}

void TestDesktop::debianPackageHoldsTheProgramAndPassesLintian()
{
    const QString dpkgDeb = tool("dpkg-deb");
    const QString lintian = tool("lintian");
    // dpkg-shlibdeps and file are not called here, but the checks below rely on the package build
    // using them.
    if (dpkgDeb.isEmpty() || tool("dpkg-shlibdeps").isEmpty() || tool("file").isEmpty() || lintian.isEmpty())
        QSKIP("dpkg-deb, dpkg-shlibdeps, file or lintian is not installed (dpkg-dev, file, lintian)");
    QTemporaryDir out;
    const Run cpack = run(QStringLiteral(LARKSPAN_CPACK_COMMAND),
                          {QStringLiteral("--config"), QStringLiteral(LARKSPAN_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), out.path()});
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
    const QStringList debs = QDir(out.path()).entryList({QStringLiteral("larkspan_*.deb")}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    const QString deb = out.filePath(debs.first());

    // The libraries the program links, found by dpkg-shlibdeps, and the
    // SQLite driver that the help loads at run time.
    const Run depends = run(dpkgDeb, {QStringLiteral("--field"), deb, QStringLiteral("Depends")});
    QCOMPARE(depends.exitCode, 0);
    // Each name only has to appear somewhere in the Depends field, so versions and alternatives
    // around it do not matter.
    for (const char* package : {"libqt6sql6-sqlite", "libqt6widgets6", "libqt6help6", "libqt6svg6", "libc6"})
        QVERIFY2(depends.output.contains(QLatin1String(package)), qPrintable(depends.output));

    const Run contents = run(dpkgDeb, {QStringLiteral("--contents"), deb});
    QCOMPARE(contents.exitCode, 0);
    // dpkg-deb lists paths starting with "./", so each expected path is written that way.
    for (const QString& file : {QStringLiteral("./usr/bin/larkspan"), QStringLiteral("./usr/share/larkspan/larkspan.qch"),
                                QStringLiteral("./usr/share/applications/") + kAppId + QStringLiteral(".desktop"),
                                QStringLiteral("./usr/share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"),
                                QStringLiteral("./usr/share/mime/packages/") + kAppId + QStringLiteral(".xml"),
                                QStringLiteral("./usr/share/icons/hicolor/48x48/apps/") + kAppId + QStringLiteral(".png"),
                                QStringLiteral("./usr/share/doc/larkspan/copyright"), QStringLiteral("./usr/share/man/man1/larkspan.1.gz")})
        QVERIFY2(contents.output.contains(file), qPrintable(file));

    // With --fail-on error, warnings and lower findings leave the exit code at 0.
    const Run check = run(lintian, {QStringLiteral("--fail-on"), QStringLiteral("error"), deb});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
