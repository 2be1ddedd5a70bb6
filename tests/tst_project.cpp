// The project's own promises: the README gives the set-up commands, CI runs
// exactly the test command, and the set-up script installs the tools the
// tests use.
#include "support/TestMain.h"

#include <QFile>
#include <QRegularExpression>

class TestProject : public QObject {
    Q_OBJECT
private slots:
    void readmeAndCiAgree();
    void setUpInstallsTheDesktopTools();
};

namespace {
QString sourceFile(const QString& relative)
{
    const QByteArray root = qgetenv("LARKSPAN_SOURCE_DIR");
    QFile f(QString::fromLocal8Bit(root) + QLatin1Char('/') + relative);
    if (root.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}
} // namespace

void TestProject::readmeAndCiAgree()
{
    const QString readme = sourceFile(QStringLiteral("README.md"));
    QVERIFY2(!readme.isEmpty(), "README.md not found under LARKSPAN_SOURCE_DIR");
    QVERIFY(readme.contains(QLatin1String("./larkspan run")));
    QVERIFY(readme.contains(QLatin1String("./larkspan test")));
    const QString ci = sourceFile(QStringLiteral(".ci/run"));
    QVERIFY2(!ci.isEmpty(), ".ci/run not found");
    bool calls = false;
    for (const QString& line : ci.split(QLatin1Char('\n')))
        calls = calls || (!line.trimmed().startsWith(QLatin1Char('#')) && line.trimmed() == QLatin1String("./larkspan test"));
    QVERIFY(calls);
}

// The desktop tests skip a check whose tool is missing; the set-up script
// installs every one of them, so that CI never skips.
void TestProject::setUpInstallsTheDesktopTools()
{
    const QString script = sourceFile(QStringLiteral("larkspan"));
    QVERIFY2(!script.isEmpty(), "the set-up script was not found");
    const qsizetype start = script.indexOf(QLatin1String("packages=("));
    QVERIFY(start >= 0);
    const QString list = script.mid(start, script.indexOf(QLatin1Char(')'), start) - start);
    for (const char* package : {"desktop-file-utils", "appstream", "libxml2-utils", "shared-mime-info", "dpkg-dev", "file", "lintian"})
        QVERIFY2(list.split(QRegularExpression(QStringLiteral("[\\s(]+"))).contains(QLatin1String(package)), package);
    QVERIFY(sourceFile(QStringLiteral("README.md")).contains(QLatin1String("./larkspan package")));
}

LARKSPAN_TEST_MAIN(TestProject)
#include "tst_project.moc"
