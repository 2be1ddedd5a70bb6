// The chart: its axes as data, and the painting routine rendered offscreen
// into images in a light and a dark palette. Set LARKSPAN_CHART_PNG_DIR to
// a folder to keep the images for a look.
#include "kit/chart/Chart.h"

#include <QtTest>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>

using namespace larkspan::chart;

namespace {

// A 60-month loan of 50,000.00 with and without extra payments, and its
// yearly principal and interest: figures of the right shape, made here so
// that this test needs nothing but the chart.
ChartData loanLikeChart()
{
    ChartData data;
    data.title = QStringLiteral("Loan balance");
    // Whole dollars with English grouping, so 50000 shows as "$50,000".
    data.valueLabel = [](double v) { return QStringLiteral("$") + QLocale(QLocale::English).toString(v, 'f', 0); };
    Line with{QStringLiteral("Balance with extra payments"), {}, 0, false};
    Line without{QStringLiteral("Balance without extra payments"), {}, 1, true};
    const int first = monthIndex(2009, 1);
    // k starts at -1, so the first point sits one month before first with t = 0 and the full
    // 50,000. Without extra payments the balance reaches 0 at k = 59, where t = 1. With extra
    // payments the line stops after k = 47, where (k + 1) / 48 = 1, which gives 0.
    for (int k = -1; k < 60; ++k) {
        const double t = (k + 1) / 60.0;
        without.points.emplace_back(first + k, 50000.0 * (1 - std::pow(t, 1.25)));
        if (k < 48)
            with.points.emplace_back(first + k, 50000.0 * std::max(0.0, 1 - std::pow((k + 1) / 48.0, 1.2)));
    }
    data.lines = {with, without};
    data.bars.names = {QStringLiteral("Principal"), QStringLiteral("Interest")};
    // The bars start at colour index 2, after the two lines. The painting test looks for
    // palette.series[2] because of this.
    data.bars.firstColour = 2;
    for (int y = 0; y < 4; ++y)
        data.bars.bars.push_back(Bar{double(first + 12 * y), double(first + 12 * y + 12), {9000.0 + 1500 * y, 3800.0 - 800 * y}});
    return data;
}

void keep(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("LARKSPAN_CHART_PNG_DIR");
    // The image is saved only when the variable is set. A failed save fails the test through
    // QVERIFY, which returns from this helper only.
    if (!dir.isEmpty())
        QVERIFY(image.save(QDir(dir).filePath(name)));
}

int pixelsOf(const QImage& image, const QColor& colour, const QRect& within)
{
    int count = 0;
    // right() and bottom() are inclusive, so a QRect(0, 0, 1000, 30) covers exactly 1000 × 30
    // pixels. Matching on rgb() ignores alpha.
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    return count;
}

} // namespace

class TestChart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void niceTicks_data();
    void niceTicks();
    void monthTicks_data();
    void monthTicks();
    void monthYearText();
    void paintsInsideItsArea_data();
    void paintsInsideItsArea();
    void emptyChartShowsItsText();
};

void TestChart::niceTicks_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("maxTicks");
    QTest::addColumn<double>("minimumStep");
    QTest::addColumn<QList<double>>("expected");
    QTest::newRow("whole range") << 0.0 << 50000.0 << 6 << 1.0 << QList<double>{0, 10000, 20000, 30000, 40000, 50000};
    // The expected ticks cover the range: the lowest is at or below low and the highest at or
    // above high. For example, 11911.72 with at most 8 ticks gives steps of 2000, ending at 12000.
    QTest::newRow("rounded up to a step") << 0.0 << 11911.72 << 8 << 1.0
                                          << QList<double>{0, 2000, 4000, 6000, 8000, 10000, 12000};
    QTest::newRow("through zero") << -150.0 << 420.0 << 6 << 1.0 << QList<double>{-200, 0, 200, 400, 600};
    // A zero-width range, or one smaller than the minimum step of 1, still gives two ticks, 0 and
    // 1. A single value of 700 gives 0, 500 and 1000, which keeps zero in the range.
    QTest::newRow("all zero") << 0.0 << 0.0 << 5 << 1.0 << QList<double>{0, 1};
    QTest::newRow("cents below the minimum step") << 0.0 << 0.3 << 5 << 1.0 << QList<double>{0, 1};
    QTest::newRow("fractions without a minimum") << 0.0 << 0.3 << 5 << 0.0 << QList<double>{0, 0.1, 0.2, 0.3};
    QTest::newRow("one value") << 700.0 << 700.0 << 4 << 1.0 << QList<double>{0, 500, 1000};
}

void TestChart::niceTicks()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, maxTicks);
    QFETCH(double, minimumStep);
    QFETCH(QList<double>, expected);
    const std::vector<double> ticks = larkspan::chart::niceTicks(low, high, maxTicks, minimumStep);
    QCOMPARE(QList<double>(ticks.begin(), ticks.end()), expected);
}

void TestChart::monthTicks_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("maxTicks");
    QTest::addColumn<QList<int>>("expected");
    const int jan2009 = monthIndex(2009, 1);
    // The range runs from December 2008 to December 2013, and the ticks fall on Januaries only, so
    // December 2008 gets none.
    QTest::newRow("five years: Januaries") << jan2009 - 1 << jan2009 + 59 << 6
                                           << QList<int>{jan2009, jan2009 + 12, jan2009 + 24, jan2009 + 36, jan2009 + 48};
    QTest::newRow("a few months: every month") << jan2009 + 2 << jan2009 + 5 << 10
                                               << QList<int>{jan2009 + 2, jan2009 + 3, jan2009 + 4, jan2009 + 5};
    QTest::newRow("a year in quarters") << jan2009 << jan2009 + 11 << 4
                                        << QList<int>{jan2009, jan2009 + 3, jan2009 + 6, jan2009 + 9};
    // 100 years in at most 6 labels: every 20 years, on Januaries.
    QTest::newRow("a century") << monthIndex(2025, 6) << monthIndex(2125, 5) << 6
                               << QList<int>{monthIndex(2040, 1), monthIndex(2060, 1), monthIndex(2080, 1),
                                             monthIndex(2100, 1), monthIndex(2120, 1)};
}

void TestChart::monthTicks()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, maxTicks);
    QFETCH(QList<int>, expected);
    const std::vector<int> ticks = larkspan::chart::monthTicks(first, last, maxTicks);
    QCOMPARE(QList<int>(ticks.begin(), ticks.end()), expected);
}

void TestChart::monthYearText()
{
    QCOMPARE(larkspan::chart::monthYearText(monthIndex(2031, 3)), QStringLiteral("Mar 2031"));
    QCOMPARE(larkspan::chart::monthYearText(monthIndex(2009, 12)), QStringLiteral("Dec 2009"));
    // Year 0 is written without padding.
    QCOMPARE(larkspan::chart::monthYearText(monthIndex(0, 1)), QStringLiteral("Jan 0"));
}

void TestChart::paintsInsideItsArea_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestChart::paintsInsideItsArea()
{
    QFETCH(bool, dark);
    const Palette palette = dark ? Palette::dark() : Palette::light();
    // A chart in the middle of a larger image whose margin must stay as it was.
    QImage image(1000, 600, QImage::Format_RGB32);
    // The margin colour fills the whole image first. Any pixel the chart paints outside area would
    // then change it.
    const QColor margin(0x12, 0x34, 0x56);
    image.fill(margin);
    const QRect area(20, 30, 960, 540);
    {
        QPainter painter(&image);
        QFont font = painter.font();
        // A fixed pixel size keeps the text size independent of the platform's default font.
        font.setPixelSize(13);
        painter.setFont(font);
        paint(painter, area, loanLikeChart(), palette);
    }
    keep(image, dark ? QStringLiteral("chart-dark.png") : QStringLiteral("chart-light.png"));

    // The checks cover the rows above area (y 0 to 29) and the columns to its right (x 980 to
    // 999).
    QCOMPARE(pixelsOf(image, margin, QRect(0, 0, 1000, 30)), 1000 * 30);
    QCOMPARE(pixelsOf(image, margin, QRect(980, 0, 20, 600)), 20 * 600);
    QCOMPARE(image.pixelColor(area.topLeft() + QPoint(2, 2)), palette.background);
    // Both lines, both bar layers (translucent over the background) and text.
    QVERIFY(pixelsOf(image, palette.series[0], area) > 300);
    QVERIFY(pixelsOf(image, palette.series[1], area) > 100);
    QColor principal = palette.series[2];
    principal.setAlpha(200);
    // A translucent bar over the background gives a blended colour. Painting the principal colour
    // at alpha 200 over the background on a one-pixel image yields that exact colour to count.
    QImage blend(1, 1, QImage::Format_RGB32);
    blend.fill(palette.background);
    QPainter(&blend).fillRect(0, 0, 1, 1, principal);
    QVERIFY(pixelsOf(image, blend.pixelColor(0, 0), area) > 2000);
    QVERIFY(pixelsOf(image, palette.text, area) > 200);
}

void TestChart::emptyChartShowsItsText()
{
    ChartData data;
    data.emptyText = QStringLiteral("No schedule to show.");
    // The image is not filled first, so the background pixels counted below are the ones paint
    // itself drew.
    QImage image(400, 200, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        paint(painter, image.rect(), data, Palette::light());
    }
    keep(image, QStringLiteral("chart-empty.png"));
    // The text alone (antialiased): no axes, no legend.
    const int background = pixelsOf(image, Palette::light().background, image.rect());
    // At least 100 pixels differ from the background, which is the text. The top 80 rows stay
    // plain background.
    QVERIFY(background < 400 * 200 - 100);
    QCOMPARE(pixelsOf(image, Palette::light().background, QRect(0, 0, 400, 80)), 400 * 80);
}

QTEST_MAIN(TestChart)
#include "tst_chart.moc"
