#pragma once
// The modal print preview of a laid-out report, shown at 100 % zoom. Its
// only buttons are Print (through the system's print dialog), Zoom and Page
// Setup. The preview and the printout are painted by the same routine as
// PDF files.

#include "reports/engine/ReportLayout.h"

#include <QDialog>

#include <memory>

class QPrinter;
class QPrintPreviewWidget;
class QToolButton;

namespace larkspan::reports {

class ReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Previews on `printer` (the program's chosen printer, set here to the
    // report's paper), or on a printer of its own when none is given.
    explicit ReportPreviewDialog(LaidOutReport report, QPrinter* printer = nullptr, QWidget* parent = nullptr);
    ~ReportPreviewDialog() override;

    QPrintPreviewWidget* previewWidget() const { return preview_; }
    QToolButton* printButton() const { return printButton_; }
    QToolButton* zoomButton() const { return zoomButton_; }
    QToolButton* pageSetupButton() const { return pageSetupButton_; }

private:
    void paintPages(QPrinter* printer);
    void printWithDialog();
    void pageSetup();
    void zoomTo(double factor);

    LaidOutReport report_;
    std::unique_ptr<QPrinter> ownPrinter_;
    QPrinter* printer_ = nullptr;
    QPrintPreviewWidget* preview_ = nullptr;
    QToolButton* printButton_ = nullptr;
    QToolButton* zoomButton_ = nullptr;
    QToolButton* pageSetupButton_ = nullptr;
};

} // namespace larkspan::reports
