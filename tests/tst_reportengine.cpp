// The report engine on its own: finding and filling objects, the cross
// table's cells, laying pages out (checked on the laid-out data), pictures
// of charts, and painting to an image and to PDF (read back with the
// poppler tools).

#include "reports/engine/CrossTableData.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportPainter.h"
#include "reports/engine/ReportTemplate.h"
#include "reports/engine/ReportText.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <set>

using namespace larkspan::reports;

// Registers PaperSize so QTest::addColumn<PaperSize> can carry it in pdfKeepsPaperAndText_data.
Q_DECLARE_METATYPE(larkspan::reports::PaperSize)

namespace {

// Builds a TextBox from the given name, frame, text, font and alignment; members not passed here,
// such as visible and grows, are set by the tests that need them.
TextBox box(const QString& name, const QRectF& rect, const QString& text = {}, FontSpec font = {13},
            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    TextBox b;
    b.name = name;
    b.rect = rect;
    b.text = text;
    b.font = font;
    b.alignment = alignment;
    return b;
}

// Band heights and table geometry of gridTemplate, reused by the tests to compute where layout
// must place things.
constexpr double TitleHeight = 100;
constexpr double HeaderHeight = 50;
constexpr double FooterHeight = 80;
constexpr double TableTop = 4;
// gridTemplate does not set this; the tests expect the engine's own cell height to be 22, which
// columnWidths also checks.
constexpr double RowHeight = 22;

// A grid report like the schedules: title, page header, table, footer.
ReportTemplate gridTemplate(PaperSize paper = PaperSize::Letter)
{
    ReportTemplate t;
    t.name = QStringLiteral("frxTest");
    t.paper = Paper{paper};
    Band title{BandKind::ReportTitle, QStringLiteral("ReportTitle1"), TitleHeight, {}, {}, {}, {}};
    title.texts.push_back(box(QStringLiteral("lblReportTitle"), {43, 60, 730, 30}, QStringLiteral("Test Report"),
                              FontSpec{21, true}));
    // A title rule 95 below the band's top from x 43; paintsOnAnyPainter looks for its dark pixels
    // at FirstBandTop + 95.
    title.rules.push_back(Rule{QStringLiteral("Line1"), 95, 43, 730});
    Band header{BandKind::PageHeader, QStringLiteral("PageHeader1"), HeaderHeight, {}, {}, {}, {}};
    header.texts.push_back(box(QStringLiteral("lblFigures"), {43, 10, 300, 16}, QStringLiteral("Loan figures")));
    Band master{BandKind::MasterData, QStringLiteral("MasterData1"), 40, {}, {}, {}, {}};
    CrossTable cross;
    // The table starts TableTop below the master band's top on the first page;
    // longTableFlowsOverPages expects later pages to start it directly under the header.
    cross.top = TableTop;
    cross.left = 44;
    // Each column gets 15 units beyond its text and its 3-unit padding on both sides, the width
    // formula that columnWidths checks with 8.
    cross.extraColumnWidth = 15;
    master.cross = cross;
    Band footer{BandKind::PageFooter, QStringLiteral("PageFooter1"), FooterHeight, {}, {}, {}, {}};
    footer.texts.push_back(box(QStringLiteral("lblFooter"), {43, 5, 352, 16}, QStringLiteral("Footer text")));
    // A footer rule 1 below the footer band's top, which longTableFlowsOverPages expects at the
    // table's bottom limit + 1.
    footer.rules.push_back(Rule{QStringLiteral("Line4"), 1, 43, 730});
    t.bands = {title, header, master, footer};
    return t;
}

// A heading row and `rows` numbered rows of three cells.
std::vector<QStringList> numberedGrid(int rows)
{
    // Row r holds r, a month text whose year is 2000 + r/12 by integer division (r = 13 gives "Jan
    // 2001"), and $r.00, so the last of 120 rows reads "$120.00".
    std::vector<QStringList> grid{{QStringLiteral("PMT"), QStringLiteral("Month"), QStringLiteral("Balance")}};
    for (int r = 1; r <= rows; ++r)
        grid.push_back({QString::number(r), QStringLiteral("Jan %1").arg(2000 + r / 12), QStringLiteral("$%1.00").arg(r)});
    return grid;
}

// Output of a poppler tool, or a null string when it cannot run.
QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that fails to start, runs over 30 seconds or exits non-zero yields a null string, so
    // the callers' contains checks then fail.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestReportEngine : public QObject {
    Q_OBJECT
private slots:
    void findAndSetText();
    void crossCellsKeepTheOrderOfFirstAddition();
    void crossCellsFromGrid();
    void longTableFlowsOverPages();
    void columnWidths();
    void wideTableContinuesOnFurtherPages();
    void emptyGridPrintsNoTable();
    void textBoxes();
    void growingBoxPushesDownWhatLiesBelow();
    void boxWithoutHeightTakesRoomOnlyWithText_data();
    void boxWithoutHeightTakesRoomOnlyWithText();
    void paintsOnAnyPainter();
    void picturesDrawTheirChart();
    void pdfKeepsPaperAndText_data();
    void pdfKeepsPaperAndText();
    void pdfFailureIsReported();
};

void TestReportEngine::findAndSetText()
{
    ReportTemplate t = gridTemplate();
    QVERIFY(t.findText(QStringLiteral("lblFigures")));
    QVERIFY(!t.findText(QStringLiteral("lblMissing")));
    // Only text boxes are found by name; a rule's name finds nothing.
    QVERIFY(!t.findText(QStringLiteral("Line1"))); // a rule is no text object

    // A copy taken before the failing setText; comparing afterwards shows a missing name leaves
    // the whole template unchanged.
    const ReportTemplate before = t;
    QVERIFY(!t.setText(QStringLiteral("lblMissing"), QStringLiteral("x")));
    QVERIFY(t == before);

    // Text is stored exactly as given, blanks included, and an empty string is accepted.
    QVERIFY(t.setText(QStringLiteral("lblFooter"), QStringLiteral("  new text ")));
    QCOMPARE(t.findText(QStringLiteral("lblFooter"))->text, QStringLiteral("  new text "));
    QVERIFY(t.setText(QStringLiteral("lblFooter"), QString()));
    QVERIFY(t.findText(QStringLiteral("lblFooter"))->text.isEmpty());
}

void TestReportEngine::crossCellsKeepTheOrderOfFirstAddition()
{
    CrossTableData cells;
    // Trace: row keys 5 then 3 become rows 0 and 1, and column keys 2 then 1 become columns 0 and
    // 1. Adding (5, 2) again replaces "a" with "e", and the table stays 2 by 2.
    cells.addValue(5, 2, QStringLiteral("a"));
    cells.addValue(3, 1, QStringLiteral("b"));
    cells.addValue(5, 1, QStringLiteral("c"));
    cells.addValue(3, 2, QStringLiteral("d"));
    cells.addValue(5, 2, QStringLiteral("e")); // the same cell again
    QCOMPARE(cells.rowCount(), 2);
    QCOMPARE(cells.columnCount(), 2);
    // Row key 5 came first, column key 2 came first: no sorting.
    QCOMPARE(cells.cell(0, 0), QStringLiteral("e"));
    QCOMPARE(cells.cell(0, 1), QStringLiteral("c"));
    QCOMPARE(cells.cell(1, 0), QStringLiteral("d"));
    QCOMPARE(cells.cell(1, 1), QStringLiteral("b"));
}

void TestReportEngine::crossCellsFromGrid()
{
    const std::vector<QStringList> grid{{QStringLiteral(" Savings / Rate"), QStringLiteral("  8.25%")},
                                        {QStringLiteral(" $500"), QStringLiteral(" $1,234.56")},
                                        {QStringLiteral(" $550")}};
    // Rows come from the grid's rows and columns from its longest row; the last row has one cell,
    // so its second cell reads as a null string.
    const CrossTableData cells = CrossTableData::fromGrid(grid);
    QCOMPARE(cells.rowCount(), 3);
    QCOMPARE(cells.columnCount(), 2);
    QCOMPARE(cells.cell(0, 0), QStringLiteral(" Savings / Rate")); // heading cells included, blanks kept
    QCOMPARE(cells.cell(1, 1), QStringLiteral(" $1,234.56"));
    QCOMPARE(cells.cell(2, 1), QString());
    // An empty grid gives an empty table.
    QVERIFY(CrossTableData::fromGrid({}).isEmpty());
}

void TestReportEngine::longTableFlowsOverPages()
{
    const int bodyRows = 300;
    const CrossTableData cells = CrossTableData::fromGrid(numberedGrid(bodyRows));
    const LaidOutReport report = layOut(gridTemplate(), cells);

    // Rows per page from the page's geometry: the first page holds title and
    // header above the table, the others only the header.
    const double bottom = 1056 - FooterHeight;
    // With FirstBandTop 16 and bottom 976: page 1 holds (976 - 170) / 22 = 36 rows and later pages
    // (976 - 66) / 22 = 41 rows. The 301 table rows need 1 + (301 - 36 + 40) / 41 = 8 pages.
    const int firstPageRows = static_cast<int>((bottom - (FirstBandTop + TitleHeight + HeaderHeight + TableTop)) / RowHeight);
    const int laterPageRows = static_cast<int>((bottom - (FirstBandTop + HeaderHeight)) / RowHeight);
    const int tableRows = bodyRows + 1;
    const int expectedPages = 1 + (tableRows - firstPageRows + laterPageRows - 1) / laterPageRows;
    QCOMPARE(static_cast<int>(report.pages.size()), expectedPages);
    // Three cells per row, so 108 cells on page 1.
    QCOMPARE(report.pages.front().cells.size(), static_cast<std::size_t>(firstPageRows * 3));

    int nextRow = 0;
    for (std::size_t p = 0; p < report.pages.size(); ++p) {
        const LaidOutPage& page = report.pages[p];
        // Only page 1 carries the title band, while header and footer repeat on every page.
        QCOMPARE(page.hasBand(BandKind::ReportTitle), p == 0);
        QCOMPARE(page.textOf(QStringLiteral("lblReportTitle")).isEmpty(), p != 0);
        QCOMPARE(page.textOf(QStringLiteral("lblFigures")), QStringLiteral("Loan figures"));
        QCOMPARE(page.textOf(QStringLiteral("lblFooter")), QStringLiteral("Footer text"));
        QVERIFY(page.findRule(QStringLiteral("Line4")));
        QCOMPARE(page.findRule(QStringLiteral("Line4"))->line.y1(), bottom + 1);
        // TableTop is added only on page 1; later pages start the table right under the header.
        const double headerBottom = FirstBandTop + HeaderHeight + (p == 0 ? TitleHeight + TableTop : 0);
        QCOMPARE(page.cells.front().frame.top(), headerBottom);
        for (const PlacedCell& cell : page.cells) {
            // No cell may pass the footer rule at bottom + 1.
            QVERIFY(cell.frame.bottom() <= bottom + 1);
            if (cell.column == 0) {
                // Column-0 cells carry the row heading, so following them across pages proves rows
                // come in order, none lost or repeated.
                QCOMPARE(cell.row, nextRow); // in order, none lost or repeated
                QCOMPARE(cell.text, nextRow == 0 ? QStringLiteral("PMT") : QString::number(nextRow));
                ++nextRow;
            }
        }
    }
    // All 301 rows, the heading row included, were placed.
    QCOMPARE(nextRow, tableRows);
}

void TestReportEngine::columnWidths()
{
    CrossTable table;
    table.extraColumnWidth = 8;
    table.maxColumnWidth = 100;
    table.left = 100;
    const QString longText = QStringLiteral("a text far wider than one hundred units");
    // Column 0: the widest cell is not the first; column 1: empty; column 2:
    // wider than the cap.
    const CrossTableData cells = CrossTableData::fromGrid(
        {{QStringLiteral("1"), QString(), longText}, {QStringLiteral("$1,234.56"), QString(), QStringLiteral("x")}});
    const TextMeasure measure;
    const std::vector<double> widths = crossColumnWidths(table, cells);
    QCOMPARE(widths.size(), std::size_t(3));
    // Width is ceil(text width) + 2 × 3 padding + the extra 8; the widest cell in the column
    // decides it, not the first one.
    QCOMPARE(widths[0], std::ceil(measure.width(QStringLiteral("$1,234.56"), table.font)) + 2 * 3 + 8);
    // An empty column still gets its padding and extra: 6 + 8 = 14.
    QCOMPARE(widths[1], 2 * 3 + 8.0);
    QCOMPARE(widths[2], 100.0);

    // Without a cap the long column takes its full text width.
    table.maxColumnWidth.reset();
    QVERIFY(crossColumnWidths(table, cells)[2] > 100);

    // Placed: starts at the table's left position, columns side by side, the
    // capped cell is cut at its edges, the others are centred.
    ReportTemplate t = gridTemplate();
    table.maxColumnWidth = 100;
    // Replaces the template's table so the layout uses this table's left, extra width and cap.
    t.band(BandKind::MasterData)->cross = table;
    const LaidOutReport report = layOut(t, cells);
    const LaidOutPage& page = report.pages.front();
    QCOMPARE(page.cells.size(), std::size_t(6));
    // Cells come row by row, so cells 0–2 are row 0 and cell 3 is "$1,234.56" in row 1.
    QCOMPARE(page.cells[0].frame.left(), 100.0);
    QCOMPARE(page.cells[1].frame.left(), 100.0 + widths[0]);
    QCOMPARE(page.cells[2].frame.width(), 100.0);
    // Only the capped column's cell is marked clipped.
    QVERIFY(page.cells[2].clipped);
    QVERIFY(!page.cells[3].clipped);
    const PlacedCell& amount = page.cells[3];
    const double textWidth = measure.width(amount.text, table.font);
    // Centred: the gap left of the text equals the gap right of it, to within 0.01.
    QVERIFY(std::abs((amount.origin.x() - amount.frame.left()) - (amount.frame.right() - amount.origin.x() - textWidth)) < 0.01);
    QCOMPARE(amount.frame.height(), 22.0);
}

void TestReportEngine::wideTableContinuesOnFurtherPages()
{
    // Twelve columns of about 100 units do not fit beside each other.
    std::vector<QStringList> grid;
    // Five rows of a heading plus eleven amounts such as $101,000,000.00, too wide for one page.
    for (int r = 0; r < 5; ++r) {
        QStringList row{QStringLiteral("Row %1").arg(r)};
        for (int c = 1; c < 12; ++c)
            row << QStringLiteral("$%1,000,000.00").arg(r * 100 + c);
        grid.push_back(row);
    }
    const LaidOutReport report = layOut(gridTemplate(), CrossTableData::fromGrid(grid));
    QVERIFY(report.pages.size() >= 2);
    std::set<std::pair<int, int>> seen;
    for (std::size_t p = 0; p < report.pages.size(); ++p) {
        const LaidOutPage& page = report.pages[p];
        // Pages without table cells are skipped.
        if (page.cells.empty())
            continue;
        QCOMPARE(page.cells.front().column, 0); // every slice starts with the row's heading
        for (const PlacedCell& cell : page.cells) {
            // 816 is the Letter page width in units, the size paintsOnAnyPainter paints onto.
            QVERIFY(cell.frame.right() <= 816);
            // Row headings repeat at the start of every slice, so column 0 is counted only on page
            // 0; every other cell must appear once.
            if (cell.column != 0 || p == 0)
                QVERIFY(seen.insert({cell.row, cell.column}).second);
        }
    }
    // 5 rows × 12 columns, so every cell printed exactly once.
    QCOMPARE(seen.size(), std::size_t(5 * 12));
}

void TestReportEngine::emptyGridPrintsNoTable()
{
    // Even with no data there is one page, and its footer is still laid out.
    const LaidOutReport report = layOut(gridTemplate(), CrossTableData{});
    QCOMPARE(report.pages.size(), std::size_t(1));
    QVERIFY(report.pages.front().cells.empty());
    QVERIFY(report.pages.front().hasBand(BandKind::PageFooter));
}

void TestReportEngine::textBoxes()
{
    const QString longText = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    ReportTemplate t = gridTemplate();
    Band& title = *t.band(BandKind::ReportTitle);
    // A 100 × 20 box holding text much wider than the box, without growing.
    title.texts.push_back(box(QStringLiteral("lblFixed"), {43, 10, 100, 20}, longText));
    title.texts.push_back(box(QStringLiteral("lblRight"), {400, 10, 200, 16}, QStringLiteral("$1.00"), {13},
                              Qt::AlignRight | Qt::AlignTop));
    title.texts.push_back(box(QStringLiteral("lblCentre"), {400, 30, 200, 16}, QStringLiteral("centred"), {13},
                              Qt::AlignHCenter | Qt::AlignTop));
    // The leading blank must survive layout.
    title.texts.push_back(box(QStringLiteral("lblBlank"), {620, 10, 100, 16}, QStringLiteral(" leading blank")));
    TextBox hidden = box(QStringLiteral("lblHidden"), {620, 30, 100, 16}, QStringLiteral("never printed"));
    // An invisible box is not laid out at all.
    hidden.visible = false;
    title.texts.push_back(hidden);

    const LaidOutPage page = layOut(t).pages.front();
    // Lines beyond the box's height do not show: only the first of several.
    const QString fixed = page.textOf(QStringLiteral("lblFixed"));
    QVERIFY(!fixed.isEmpty());
    QVERIFY(!fixed.contains(QLatin1Char('\n')));
    // Only the first line is kept, and its text starts the long text.
    QVERIFY(longText.startsWith(fixed.trimmed()));

    const PlacedText* right = page.findText(QStringLiteral("lblRight"));
    QVERIFY(right);
    // Right-aligned: the text's end meets the box's right edge at 400 + 200 = 600.
    QVERIFY(std::abs(right->origin.x() + right->width - 600) < 0.01);
    const PlacedText* centre = page.findText(QStringLiteral("lblCentre"));
    QVERIFY(std::abs((centre->origin.x() - 400) - (600 - centre->origin.x() - centre->width)) < 0.01);
    // Placed in the band: the band's top plus the box's top is the line's top.
    const TextMeasure measure;
    // origin.y is the baseline: band top, plus box top 10, plus the font's ascent.
    QVERIFY(std::abs(right->origin.y() - (FirstBandTop + 10 + measure.ascent({13}))) < 0.01);

    QCOMPARE(page.textOf(QStringLiteral("lblBlank")), QStringLiteral(" leading blank"));
    QVERIFY(!page.findText(QStringLiteral("lblHidden")));
}

void TestReportEngine::growingBoxPushesDownWhatLiesBelow()
{
    const QString longText = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    ReportTemplate t = gridTemplate();
    Band& title = *t.band(BandKind::ReportTitle);
    TextBox growing = box(QStringLiteral("lblGrowing"), {43, 10, 100, 20}, longText);
    growing.grows = true;
    title.texts.push_back(growing);
    title.texts.push_back(box(QStringLiteral("lblBelow"), {43, 32, 100, 16}, QStringLiteral("below")));
    title.texts.push_back(box(QStringLiteral("lblBeside"), {300, 10, 100, 16}, QStringLiteral("beside")));

    const LaidOutPage page = layOut(t).pages.front();
    // Joining the lines gives back the whole text, so a growing box drops nothing.
    QCOMPARE(page.textOf(QStringLiteral("lblGrowing")).split(QLatin1Char('\n')).join(QLatin1Char(' ')).simplified(),
             longText);
    double lastBaseline = 0;
    for (const PlacedText& line : page.texts)
        if (line.objectName == QLatin1String("lblGrowing"))
            lastBaseline = std::max(lastBaseline, line.origin.y());
    const PlacedText* below = page.findText(QStringLiteral("lblBelow"));
    const TextMeasure measure;
    // lblBelow's top (baseline minus ascent) may not rise above the growing box's last baseline.
    QVERIFY(below->origin.y() - measure.ascent({13}) >= lastBaseline); // no overlap
    // A box beside the growing one is not moved.
    QVERIFY(std::abs(page.findText(QStringLiteral("lblBeside"))->origin.y() - (FirstBandTop + 10 + measure.ascent({13}))) < 0.01);
    // The band grew by as much, so the header follows further down.
    QVERIFY(page.bands.at(1).top > FirstBandTop + TitleHeight);
}

// A line that some reports write (the schedules' savings line): a growing
// box of no height between the figures and the rule under them, which
// moves down by the line's height when it has text.
void TestReportEngine::boxWithoutHeightTakesRoomOnlyWithText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one line") << QStringLiteral("Extra payments save $1,234.56");
}

void TestReportEngine::boxWithoutHeightTakesRoomOnlyWithText()
{
    QFETCH(QString, text);
    ReportTemplate t = gridTemplate();
    Band& header = *t.band(BandKind::PageHeader);
    // A box of height 0 at 28, just above a rule at 30 in the header.
    TextBox line = box(QStringLiteral("lblLine"), {43, 28, 300, 0}, text, FontSpec{12});
    line.grows = true;
    header.texts.push_back(line);
    header.rules.push_back(Rule{QStringLiteral("LineUnder"), 30, 43, 730});

    const LaidOutPage page = layOut(t, CrossTableData::fromGrid(numberedGrid(3))).pages.front();
    // The header starts right under the title: FirstBandTop + 100.
    const double headerTop = FirstBandTop + TitleHeight;
    const PlacedRule* rule = page.findRule(QStringLiteral("LineUnder"));
    QVERIFY(rule);
    QCOMPARE(page.textOf(QStringLiteral("lblLine")), text);
    if (text.isEmpty()) {
        // Nothing moves: the band keeps its design.
        QCOMPARE(rule->line.y1(), headerTop + 30);
        QCOMPARE(page.bands.at(1).height, HeaderHeight);
        return;
    }
    // The rule keeps its distance below the line, which makes room for itself.
    const TextMeasure measure;
    // The height one line of size-12 text takes: ascent plus descent.
    const double lineHeight = measure.ascent({12}) + measure.descent({12});
    // The rule moves down by exactly one line height, and the band grows by the same amount.
    QVERIFY(std::abs(rule->line.y1() - (headerTop + 30 + lineHeight)) < 0.01);
    QVERIFY(std::abs(page.bands.at(1).height - (HeaderHeight + lineHeight)) < 0.01);
    // The text keeps its own design top, 28 into the band.
    QVERIFY(std::abs(page.findText(QStringLiteral("lblLine"))->origin.y() - (headerTop + 28 + measure.ascent({12}))) < 0.01);
}

void TestReportEngine::paintsOnAnyPainter()
{
    const LaidOutReport report = layOut(gridTemplate(), CrossTableData::fromGrid(numberedGrid(3)));
    QImage image(816, 1056, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // 96 dots per inch makes one report unit one pixel on this 816 × 1056 image.
    paintPage(painter, report.pages.front(), 96);
    painter.end();
    // At 96 dots per inch one unit is one pixel: the rule Line1 at 16 + 95
    // and the first cell's left frame at 44 are dark.
    QVERIFY(qGray(image.pixel(400, static_cast<int>(FirstBandTop + 95))) < 200);
    const QRectF frame = report.pages.front().cells.front().frame;
    QVERIFY(qGray(image.pixel(44, static_cast<int>(frame.center().y()))) < 200);
    // Row 940 lies below the four table rows, which end near 258, and above the footer at 976, so
    // it must stay white.
    QCOMPARE(qGray(image.pixel(400, 1000 - 60)), 255); // nothing between table and footer
}

// A picture box is placed like any object of its band (a growing text above
// pushes it down), draws its chart with the chart painter on an image and
// in a PDF, and prints nothing while it has no chart.
void TestReportEngine::picturesDrawTheirChart()
{
    auto data = std::make_shared<larkspan::chart::ChartData>();
    data->title = QStringLiteral("Total still owed");
    larkspan::chart::Line line;
    line.name = QStringLiteral("Snowball");
    for (int m = 0; m <= 12; ++m)
        line.points.emplace_back(larkspan::chart::monthIndex(2025, 1) + m, 1200.0 - 100.0 * m);
    data->lines.push_back(line);

    ReportTemplate t = gridTemplate();
    Band& title = *t.band(BandKind::ReportTitle);
    // Six words in a 60-wide box must wrap and grow, pushing the picture below down.
    TextBox growing = box(QStringLiteral("lblGrowing"), {43, 4, 60, 14}, QStringLiteral("one two three four five six"));
    growing.grows = true;
    title.texts.push_back(growing);
    // The title band is raised to 240 so the 200-high picture at 20 fits.
    title.height = 240;
    title.pictures.push_back(PictureBox{QStringLiteral("picOwed"), {43, 20, 500, 200}, {11}, nullptr});
    // This picture never gets a chart, so layout must leave it out.
    title.pictures.push_back(PictureBox{QStringLiteral("picEmpty"), {560, 20, 200, 200}, {11}, nullptr});
    QVERIFY(t.findPicture(QStringLiteral("picOwed")));
    QVERIFY(!t.findPicture(QStringLiteral("lblGrowing")));
    const ReportTemplate before = t;
    t.findPicture(QStringLiteral("picOwed"))->chart = data;
    // The chart pointer counts in the template's equality.
    QVERIFY(!(t == before));

    const LaidOutReport report = layOut(t);
    const LaidOutPage& page = report.pages.front();
    QVERIFY(!page.findPicture(QStringLiteral("picEmpty")));
    const PlacedPicture* picture = page.findPicture(QStringLiteral("picOwed"));
    QVERIFY(picture);
    double lastBaseline = 0;
    for (const PlacedText& l : page.texts)
        if (l.objectName == QLatin1String("lblGrowing"))
            lastBaseline = std::max(lastBaseline, l.origin.y());
    QVERIFY(picture->box.top() > FirstBandTop + 20);
    // The picture starts no higher than the growing text's last baseline.
    QVERIFY(picture->box.top() >= lastBaseline);
    QCOMPARE(picture->box.size(), QSizeF(500, 200));

    // The line is drawn in the light palette's first colour, a blue.
    QImage image(816, 1056, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, 96);
    painter.end();
    int blue = 0;
    const QRect area = picture->box.toAlignedRect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QRgb c = image.pixel(x, y); qBlue(c) > qRed(c) + 60)
                ++blue;
    QVERIFY2(blue > 50, qPrintable(QString::number(blue)));

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("the poppler tools are not installed");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chart.pdf"));
    QVERIFY(writePdf(report, file));
    const QString text = runTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    // The chart's title and line name must come out as PDF text, not only as drawing.
    QVERIFY2(text.contains(QStringLiteral("Total still owed")) && text.contains(QStringLiteral("Snowball")), qPrintable(text));
}

void TestReportEngine::pdfKeepsPaperAndText_data()
{
    QTest::addColumn<PaperSize>("paper");
    QTest::addColumn<QString>("sizeText");
    // How pdfinfo names each paper size in its output.
    QTest::newRow("Letter") << PaperSize::Letter << QStringLiteral("612 x 792 pts (letter)");
    QTest::newRow("A4") << PaperSize::A4 << QStringLiteral("(A4)");
}

void TestReportEngine::pdfKeepsPaperAndText()
{
    QFETCH(PaperSize, paper);
    QFETCH(QString, sizeText);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("the poppler tools are not installed");

    ReportTemplate t = gridTemplate(paper);
    // Letter pairs that fonts like to join into one glyph stay letters.
    t.setText(QStringLiteral("lblReportTitle"), QStringLiteral("office effort financial fluff"));
    // 121 table rows: 36 on page 1, 41 on each later page, so 4 pages.
    const LaidOutReport report = layOut(t, CrossTableData::fromGrid(numberedGrid(120)));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    QString error;
    QVERIFY2(writePdf(report, file, &error), qPrintable(error));

    const QString info = runTool(QStringLiteral("pdfinfo"), {file});
    // pdfinfo pads its labels, so the exact spacing is part of the match.
    QVERIFY(info.contains(QStringLiteral("Pages:           %1").arg(report.pages.size())));
    QVERIFY2(info.contains(sizeText), qPrintable(info));

    const QString firstPage = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1"), file, QStringLiteral("-")});
    QVERIFY2(firstPage.contains(QStringLiteral("office effort financial fluff")), qPrintable(firstPage));
    QVERIFY(firstPage.contains(QStringLiteral("Footer text")));
    const QString lastPage = runTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-f"), QString::number(report.pages.size()), file, QStringLiteral("-")});
    // The last body row lands on the last page, under the repeated header.
    QVERIFY(lastPage.contains(QStringLiteral("$120.00")));
    QVERIFY(lastPage.contains(QStringLiteral("Loan figures")));
    // The title words print only on page 1.
    QVERIFY(!lastPage.contains(QStringLiteral("office")));

    // Positions: 1 unit is 0.75 pt; the footer text starts at left 43.
    const QString boxes = runTool(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), file, QStringLiteral("-")});
    // Takes the xMin and yMin of the word "Footer" from pdftotext's bbox output.
    static const QRegularExpression footerWord(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Footer<"));
    const auto match = footerWord.match(boxes);
    QVERIFY2(match.hasMatch(), qPrintable(boxes.left(2000)));
    // 43 units × 0.75 = 32.25 pt, within 2.
    QVERIFY(std::abs(match.captured(1).toDouble() - 43 * 0.75) < 2);
    // The footer text's top is the page height minus the footer band plus the box's top 5; for
    // Letter, 1056 − 80 + 5 = 981 units, or 735.75 pt.
    const double footerTop = Paper{paper}.heightUnits() - FooterHeight + 5;
    QVERIFY(std::abs(match.captured(2).toDouble() - footerTop * 0.75) < 3);
}

void TestReportEngine::pdfFailureIsReported()
{
    QTemporaryDir folder;
    // The folder part of the path does not exist, so the write cannot succeed.
    const QString file = folder.filePath(QStringLiteral("missing-folder/report.pdf"));
    QString error;
    QVERIFY(!writePdf(layOut(gridTemplate()), file, &error));
    QVERIFY(!error.isEmpty());
    // A failed write must report an error and leave no file behind.
    QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
