#pragma once
// What a page declares about its printed report: which report template
// prints it, and a mapping table from the template's text objects to the
// page's controls (or to values the page computes), each with the value
// format it is written in. The reports read the declaration through
// CalculatorPage::reportDeclaration(); a page never knows the reports.
//
// A mapping is written as rows of plain data:
//
//     constexpr ReportRow Rows[] = {
//         {"lblAssets", "edtAsset", ValueFormat::C12, "", 24},      // lblAssets1..24 <- edtAsset1..24
//         {"lblTotalAssets", "lblNWAssets", ValueFormat::Label, "Your Assets      "},
//     };
//
// and values that no single control holds are added as computed items.

#include "kit/amounts/ValueFormats.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <variant>

class QWidget;

namespace larkspan {

namespace chart {
struct ChartData;
}

// A control of the page, by objectName.
struct SourceControl {
    QString objectName;

    bool operator==(const SourceControl&) const = default;
};

// Where a report object's value comes from: a control of the page, read by
// the rule of the item's format (see readReportSource), or a value the page
// computed when it made the declaration.
using ReportSource = std::variant<SourceControl, ReportValue>;

// One text object of the report and the text it receives: `prefix`
// followed by the source's value in the format.
struct ReportItem {
    ReportItem(QString objectName, ReportSource from, ValueFormat valueFormat, QString textBefore = {})
        : object(std::move(objectName)), source(std::move(from)), format(valueFormat), prefix(std::move(textBefore))
    {
    }

    QString object;
    ReportSource source;
    ValueFormat format;
    QString prefix;

    bool operator==(const ReportItem&) const = default;
};

// A row of a page's mapping table. With `count` above 0 it stands for the
// numbered series object + k <- control + k, for k = first .. first +
// count - 1 (lblAssets7 <- edtAsset7); otherwise for the one object and
// control named.
struct ReportRow {
    const char* object;
    const char* control;
    ValueFormat format;
    const char* prefix = "";
    int count = 0;
    int first = 1;
};

// A picture of the report and the chart it draws, as the page shows it.
struct ReportPicture {
    QString object;
    std::shared_ptr<const chart::ChartData> chart;
};

struct ReportDeclaration {
    explicit ReportDeclaration(QString templateName_ = {}, QString title_ = {})
        : templateName(std::move(templateName_)), title(std::move(title_))
    {
    }

    // The report template that prints the page ("frxDiscoverYourNetworth").
    QString templateName;
    // The title to print; empty: the report's own title.
    QString title;
    // Written in this order; an object the template lacks is skipped.
    QList<ReportItem> items;
    // The grid (a TStringGrid) that the report's cross table prints, heading
    // row and column included; empty when the report has no table.
    QString gridControl;
    // The report's pictures and the charts they draw.
    QList<ReportPicture> pictures;

    // Appends the rows of a mapping table.
    ReportDeclaration& add(std::span<const ReportRow> rows);
    // Appends one object filled with a computed value.
    ReportDeclaration& add(const QString& object, const ReportValue& value, ValueFormat format,
                           const QString& prefix = {});
    // Appends a picture that draws `chart`.
    ReportDeclaration& addPicture(const QString& object, std::shared_ptr<const chart::ChartData> chart);
};

// The value of a source control as a report reads it for that format: an
// edit field's numeric value for the currency and percent formats, an edit
// field's text for T, a label's caption for L, a date picker's date for D.
// Nothing when the control is missing or of another kind.
std::optional<ReportValue> readReportSource(const QWidget* control, ValueFormat format);

} // namespace larkspan
