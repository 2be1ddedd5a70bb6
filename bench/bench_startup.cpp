// Start-up as the program is judged by it: the time from starting the
// process to the first idle of its main window (built, shown, painted, and
// the event loop with nothing left to do), against a bare QMainWindow of the
// same size started the same way, both measured in this run, with the peak
// memory of each process. The program's start runs as app/main.cpp runs it,
// with a full settings file written by an earlier run of it.
//
// The bench starts itself as the measured process: "--main" or
// "--bare WIDTH HEIGHT" (and "--main --close", which closes the window so
// that the settings file is written). Each prints one line at its first idle:
// "idle <peak KiB> <width> <height>".

#include "bench/BenchTable.h"
#include "kit/Application.h"
#include "kit/amounts/Regional.h"
#include "resources/Artwork.h"
#include "shell/Main.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

using namespace larkspan;

namespace {

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
}

// Reports the first idle of `window`: the first time the event loop is
// about to wait once the window has been painted.
class FirstIdle final : public QObject {
public:
    FirstIdle(QWidget& window, std::function<void()> reached) : window_(window), reached_(std::move(reached))
    {
        window.installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!painted_ || done_)
                return;
            done_ = true;
            std::printf("idle %ld %d %d\n", peakMemoryKiB(), window_.width(), window_.height());
            std::fflush(stdout);
            reached_();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint)
            painted_ = true;
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> reached_;
    bool painted_ = false;
    bool done_ = false;
};

// The program's start, as app/main.cpp does it (the help viewer aside: a
// settings file is in place, so no help opens).
int runMain(int argc, char** argv, bool closeAtIdle)
{
    LarkspanApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(LARKSPAN_APP_ID));
    QApplication::setWindowIcon(artwork::programIcon());
    RegionalConventions::setCurrent(RegionalConventions::fromLocale(QLocale::system()));
    TfrmMain window;
    window.show();
    const FirstIdle idle(window, [&] {
        if (closeAtIdle)
            window.close(); // writes the settings file
        QCoreApplication::exit(0);
    });
    return app.exec();
}

int runBare(int argc, char** argv, int width, int height)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(width, height);
    window.show();
    const FirstIdle idle(window, [] { QCoreApplication::exit(0); });
    return app.exec();
}

struct Start {
    double milliseconds = 0;
    long peakKiB = 0;
    int width = 0;
    int height = 0;
};

// Starts this program with `arguments` and times it to the line it prints
// at its first idle.
std::optional<Start> measure(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(QCoreApplication::applicationFilePath(), arguments);
    QByteArray line;
    while (!line.contains('\n') && process.waitForReadyRead(30000))
        line += process.readAllStandardOutput();
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    process.waitForFinished(30000);
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.size() != 4 || words[0] != "idle" || process.exitCode() != 0)
        return std::nullopt;
    return Start{elapsed, words[1].toLong(), words[2].toInt(), words[3].toInt()};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--main")
        return runMain(argc, argv, argc > 2 && QByteArray(argv[2]) == "--close");
    if (mode == "--bare" && argc > 3)
        return runBare(argc, argv, std::atoi(argv[2]), std::atoi(argv[3]));

    QCoreApplication app(argc, argv);
    // Private settings and runtime folders; the platform is the caller's.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

    // A first run writes the settings file; it and one run of each kind
    // also warm the system's caches.
    const std::optional<Start> first = measure({QStringLiteral("--main"), QStringLiteral("--close")}, environment);
    if (!first) {
        std::fprintf(stderr, "the main window did not start\n");
        return 1;
    }
    const QStringList bare{QStringLiteral("--bare"), QString::number(first->width), QString::number(first->height)};
    (void)measure(bare, environment);

    constexpr int rounds = 9;
    std::vector<double> mainTimes, bareTimes;
    long mainPeak = 0, barePeak = 0;
    for (int i = 0; i < rounds; ++i) {
        // Taken in turns, so that a busy moment of the machine hits both.
        const std::optional<Start> m = measure({QStringLiteral("--main")}, environment);
        const std::optional<Start> b = measure(bare, environment);
        if (!m || !b) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        mainTimes.push_back(m->milliseconds);
        bareTimes.push_back(b->milliseconds);
        mainPeak = std::max(mainPeak, m->peakKiB);
        barePeak = std::max(barePeak, b->peakKiB);
    }
    const double mainMedian = median(mainTimes);
    const double bareMedian = median(bareTimes);
    const std::string platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("the default platform")).toStdString();
    bench::note("start to first idle, median of " + std::to_string(rounds) + " starts each, on " + platform + ", "
                + std::to_string(first->width) + " x " + std::to_string(first->height));
    bench::row("start-up: main window (TfrmMain), start to first idle", mainMedian, "ms");
    bench::row("start-up: bare QMainWindow of the same size, start to first idle", bareMedian, "ms");
    bench::row("start-up ratio, main window / bare window", mainMedian / bareMedian, "x", "target: 1.5 or less");
    bench::row("peak memory, main window", static_cast<double>(mainPeak) / 1024.0, "MiB");
    bench::row("peak memory, bare window", static_cast<double>(barePeak) / 1024.0, "MiB");
    return 0;
}
