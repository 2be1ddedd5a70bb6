// The print preview window: built on a laid-out report, at 100 % zoom, with
// Print, Zoom and Page Setup as its only buttons. It is never opened
// modally here; the program opens it through its dialogs.

#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportPreviewDialog.h"

#include <QAbstractButton>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolButton>
#include <QtTest>

using namespace larkspan::reports;

namespace {
LaidOutReport twoPageReport(PaperSize paper)
{
    ReportTemplate t;
    t.paper = Paper{paper};
    Band master{BandKind::MasterData, QStringLiteral("MasterData1"), 40, {}, {}, CrossTable{}};
    t.bands = {master};
    std::vector<QStringList> grid;
    for (int r = 0; r < 60; ++r)
        grid.push_back({QString::number(r), QStringLiteral("cell")});
    return layOut(t, CrossTableData::fromGrid(grid));
}
} // namespace

class TestReportPreview : public QObject {
    Q_OBJECT
private slots:
    void onlyThreeButtons();
    void previewShowsEveryPageAtFullSize();
};

void TestReportPreview::onlyThreeButtons()
{
    ReportPreviewDialog dialog(twoPageReport(PaperSize::Letter));
    QVERIFY(dialog.isModal());
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    texts.sort();
    QCOMPARE(texts, (QStringList{QStringLiteral("Page Setup"), QStringLiteral("Print"), QStringLiteral("Zoom")}));
    QVERIFY(dialog.zoomButton()->menu());
    QVERIFY(!dialog.zoomButton()->menu()->actions().isEmpty());
    dialog.close();
}

void TestReportPreview::previewShowsEveryPageAtFullSize()
{
    QPrinter printer(QPrinter::HighResolution);
    ReportPreviewDialog dialog(twoPageReport(PaperSize::A4), &printer);
    QCOMPARE(dialog.previewWidget()->zoomMode(), QPrintPreviewWidget::CustomZoom);
    QCOMPARE(dialog.previewWidget()->zoomFactor(), 1.0);
    // The report's paper, no margins, the paper's corner as origin.
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QVERIFY(printer.fullPage());
    QCOMPARE(printer.pageLayout().margins(), QMarginsF(0, 0, 0, 0));
    dialog.previewWidget()->updatePreview();
    QCOMPARE(dialog.previewWidget()->pageCount(), 2);
    dialog.close();
}

QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"
