/*
 * Builds a modal preview around a QPrintPreviewWidget whose paintRequested signal goes to
 * paintPages, which paints the held report on whatever printer the widget hands over. The
 * constructor sets the printer to the report's paper before it creates the widget. Print opens the
 * system print dialog and, when it is accepted, prints through the same widget; Page Setup edits
 * the printer and then asks for the pages again. Zoom offers fixed factors plus page-width and
 * whole-page modes.
 */
#include "reports/engine/ReportPreviewDialog.h"

#include "reports/engine/ReportPainter.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

namespace larkspan::reports {

namespace {
QToolButton* makeButton(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    return button;
}
} // namespace

ReportPreviewDialog::ReportPreviewDialog(LaidOutReport report, QPrinter* printer, QWidget* parent)
    : QDialog(parent), report_(std::move(report))
{
    setObjectName(QStringLiteral("dlgReportPreview"));
    setWindowTitle(tr("Print Preview"));
    setModal(true);
    // With no printer from the caller, the dialog keeps a high-resolution one of its own in
    // ownPrinter_; printer_ points at whichever printer is used.
    if (!printer) {
        ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer = ownPrinter_.get();
    }
    printer_ = printer;
    // Done before the preview widget is made, so its first pages already use the report's paper
    // with zero margins.
    preparePrinter(*printer_, report_.paper);

    printButton_ = makeButton(QStringLiteral("btnPreviewPrint"), tr("Print"), this);
    zoomButton_ = makeButton(QStringLiteral("btnPreviewZoom"), tr("Zoom"), this);
    pageSetupButton_ = makeButton(QStringLiteral("btnPreviewPageSetup"), tr("Page Setup"), this);

    auto* zoomMenu = new QMenu(zoomButton_);
    const std::pair<QString, double> factors[] = {
        {tr("50 %"), 0.5}, {tr("75 %"), 0.75}, {tr("100 %"), 1.0}, {tr("150 %"), 1.5}, {tr("200 %"), 2.0}};
    for (const auto& [text, factor] : factors) {
        // A structured binding cannot be captured by a lambda before C++20, so the factor is
        // copied into a plain variable that each action captures by value.
        const double f = factor;
        connect(zoomMenu->addAction(text), &QAction::triggered, this, [this, f] { zoomTo(f); });
    }
    zoomMenu->addSeparator();
    connect(zoomMenu->addAction(tr("Page Width")), &QAction::triggered, this,
            [this] { preview_->setZoomMode(QPrintPreviewWidget::FitToWidth); });
    connect(zoomMenu->addAction(tr("Whole Page")), &QAction::triggered, this,
            [this] { preview_->setZoomMode(QPrintPreviewWidget::FitInView); });
    zoomButton_->setMenu(zoomMenu);
    zoomButton_->setPopupMode(QToolButton::InstantPopup);

    // The widget works on printer_ itself, so changes from the print and page setup dialogs reach
    // the preview.
    preview_ = new QPrintPreviewWidget(printer_, this);
    preview_->setObjectName(QStringLiteral("pvwReport"));
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &ReportPreviewDialog::paintPages);
    zoomTo(1.0);

    connect(printButton_, &QToolButton::clicked, this, &ReportPreviewDialog::printWithDialog);
    connect(pageSetupButton_, &QToolButton::clicked, this, &ReportPreviewDialog::pageSetup);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printButton_);
    buttons->addWidget(zoomButton_);
    buttons->addWidget(pageSetupButton_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(preview_, 1);
    resize(900, 760);
}

ReportPreviewDialog::~ReportPreviewDialog() = default;

// The widget calls this on each preview refresh and again from print(), so both paint through
// printReport with the printer the widget passes.
void ReportPreviewDialog::paintPages(QPrinter* printer)
{
    // The preview widget and a real print both hand over their printer here.
    printReport(report_, *printer);
}

void ReportPreviewDialog::printWithDialog()
{
    QPrintDialog dialog(printer_, this);
    // print() prints on printer_ with the settings the dialog has just stored on it, painting
    // through paintPages again.
    if (dialog.exec() == QDialog::Accepted)
        preview_->print();
}

void ReportPreviewDialog::pageSetup()
{
    QPageSetupDialog dialog(printer_, this);
    // updatePreview asks for the pages again, so they are repainted with the printer's changed
    // settings.
    if (dialog.exec() == QDialog::Accepted)
        preview_->updatePreview();
}

void ReportPreviewDialog::zoomTo(double factor)
{
    // The custom mode is set before the factor, so a fit mode chosen earlier from the menu no
    // longer sizes the pages.
    preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    preview_->setZoomFactor(factor);
}

} // namespace larkspan::reports
