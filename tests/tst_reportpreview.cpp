// The print preview window: built on a laid-out report, at 100 % zoom, with
// Print, Zoom and Page Setup as its only buttons. It is never opened
// modally here; the program opens it through its dialogs.

#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportPreviewDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolButton>
#include <QtTest>

using namespace larkspan::reports;

namespace {
// Lays out one master-data band of height 40 over a grid of 60 rows and two columns, on the paper
// the caller picks. The tests below expect two pages from it on both Letter and A4.
LaidOutReport twoPageReport(PaperSize paper)
{
    ReportTemplate t;
    t.paper = Paper{paper};
    Band master{BandKind::MasterData, QStringLiteral("MasterData1"), 40, {}, {}, CrossTable{}, {}};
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
    void printOffersAPdfFile();
};

// Collects the text of every QAbstractButton child, tool buttons included. The texts are sorted so
// the result does not depend on the order the buttons were created in. The comparison then allows
// exactly these three and no others.
void TestReportPreview::onlyThreeButtons()
{
    ReportPreviewDialog dialog(twoPageReport(PaperSize::Letter));
    QVERIFY(dialog.isModal());
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    texts.sort();
    QCOMPARE(texts, (QStringList{QStringLiteral("Page Setup"), QStringLiteral("Print"), QStringLiteral("Zoom")}));
    // Zoom offers its choices through a menu, and that menu must have at least one action.
    QVERIFY(dialog.zoomButton()->menu());
    QVERIFY(!dialog.zoomButton()->menu()->actions().isEmpty());
    dialog.close();
}

void TestReportPreview::previewShowsEveryPageAtFullSize()
{
    // The printer is handed to the dialog so its paper and margin settings can be read back
    // afterwards.
    QPrinter printer(QPrinter::HighResolution);
    ReportPreviewDialog dialog(twoPageReport(PaperSize::A4), &printer);
    // CustomZoom with a factor of 1.0 is the starting zoom of 100 %.
    QCOMPARE(dialog.previewWidget()->zoomMode(), QPrintPreviewWidget::CustomZoom);
    QCOMPARE(dialog.previewWidget()->zoomFactor(), 1.0);
    // The report's paper, no margins, the paper's corner as origin.
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QVERIFY(printer.fullPage());
    QCOMPARE(printer.pageLayout().margins(), QMarginsF(0, 0, 0, 0));
    // updatePreview makes the widget render the pages, so pageCount reflects the layout.
    dialog.previewWidget()->updatePreview();
    QCOMPARE(dialog.previewWidget()->pageCount(), 2);
    dialog.close();
}

// Print opens Qt's print dialog, which offers printing to a PDF file even
// on a machine without printers; choosing it prints the preview's pages.
void TestReportPreview::printOffersAPdfFile()
{
    // QTemporaryDir deletes the folder and the PDF when the test ends.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    ReportPreviewDialog dialog(twoPageReport(PaperSize::Letter), &printer);
    QStringList offered;
    bool answered = false;
    // click() blocks while the print dialog runs its own event loop. The zero-delay timer fires
    // inside that loop and drives the dialog. If the active modal widget is not a QPrintDialog,
    // the lambda does nothing and answered stays false.
    QTimer::singleShot(0, &dialog, [&] {
        auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!print)
            return;
        answered = true;
        auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fileName = print->findChild<QLineEdit*>(QStringLiteral("filename"));
        // Rejecting closes the dialog so click() returns; offered stays empty and the later check
        // fails.
        if (!printers || !fileName) {
            print->reject();
            return;
        }
        for (int i = 0; i < printers->count(); ++i)
            offered << printers->itemText(i);
        // The last printer entry is chosen as the file target, and the file name is set before
        // accepting.
        printers->setCurrentIndex(printers->count() - 1);
        fileName->setText(file);
        print->accept();
    });
    dialog.printButton()->click();
    QVERIFY(answered);
    QVERIFY2(offered.contains(QStringLiteral("Print to File (PDF)")), qPrintable(offered.join(QLatin1Char('|'))));
    QVERIFY(QFile::exists(file));
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The content must begin with the PDF header, not merely exist.
    QVERIFY(pdf.readAll().startsWith("%PDF"));
    // The page count is checked only when pdfinfo is installed.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {file});
        QVERIFY(info.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Pages:           2\n")));
    }
    dialog.close();
}

QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"
