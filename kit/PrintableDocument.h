#pragma once
// A report ready to be shown: filled, laid out on pages and able to open
// its own print preview. The reports build it; the dialogs interface shows
// it (Dialogs::printPreview), so that the kit, which sits below the
// reports, can open a preview without knowing how a report is drawn, and a
// test can take the document instead of a modal window.

#include <QString>

class QPrinter;
class QWidget;

namespace larkspan {

class PrintableDocument {
public:
    virtual ~PrintableDocument() = default;

    // The report template it was made from ("frxAmortMonthly").
    virtual QString name() const = 0;
    virtual int pageCount() const = 0;
    // Writes the pages to a PDF file, drawn as the preview draws them. On
    // failure the file is left as it was and `errorMessage` says why.
    virtual bool writePdf(const QString& fileName, QString* errorMessage = nullptr) const = 0;
    // Opens the modal print preview on `printer` over `parent`; returns
    // when the user closes it.
    virtual void preview(QPrinter& printer, QWidget* parent) = 0;
};

} // namespace larkspan
