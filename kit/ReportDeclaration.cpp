/*
 * Builds a page's report declaration from mapping rows and computed values, and reads a source
 * control's value in the way the item's format asks. The add methods return the declaration
 * itself, so calls can be chained, and each new item goes after the ones already there.
 */
#include "kit/ReportDeclaration.h"

#include "kit/ControlValues.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>

namespace larkspan {

ReportDeclaration& ReportDeclaration::add(std::span<const ReportRow> rows)
{
    // Each row becomes one item, or one item for each member of its numbered series. Object and
    // control names are read as Latin-1 and the prefix as UTF-8, so only the prefix may carry
    // other characters.
    for (const ReportRow& row : rows) {
        const QString object = QString::fromLatin1(row.object);
        const QString control = QString::fromLatin1(row.control);
        const QString prefix = QString::fromUtf8(row.prefix);
        // A count of zero or less means one object fed by one control, both named as the row gives
        // them.
        if (row.count <= 0) {
            items.append({object, SourceControl{control}, row.format, prefix});
            continue;
        }
        // Example: {"lblAssets", "edtAsset", C12, "", 24} with first = 1 adds lblAssets1 <-
        // edtAsset1 through lblAssets24 <- edtAsset24, all with the same format and prefix.
        for (int k = row.first; k < row.first + row.count; ++k)
            items.append({object + QString::number(k), SourceControl{control + QString::number(k)}, row.format, prefix});
    }
    return *this;
}

ReportDeclaration& ReportDeclaration::add(const QString& object, const ReportValue& value, ValueFormat format,
                                          const QString& prefix)
{
    items.append({object, value, format, prefix});
    return *this;
}

ReportDeclaration& ReportDeclaration::addPicture(const QString& object, std::shared_ptr<const chart::ChartData> chart)
{
    pictures.append({object, std::move(chart)});
    return *this;
}

std::optional<ReportValue> readReportSource(const QWidget* control, ValueFormat format)
{
    // The format's rule decides which kind of widget may serve as its source. qobject_cast yields
    // null for a null control, so a missing control also ends in nullopt.
    switch (ruleOf(format).kind) {
    case ValueKind::Currency:
    case ValueKind::Percent:
        if (qobject_cast<const QLineEdit*>(control))
            return ReportValue(controls::fieldValue(control));
        break;
    case ValueKind::Date:
        if (qobject_cast<const QDateTimeEdit*>(control))
            return ReportValue(controls::date(control));
        break;
    case ValueKind::Text:
        // T copies an edit field's text, L a result label's caption.
        if (format == ValueFormat::Label ? qobject_cast<const QLabel*>(control) != nullptr
                                         : qobject_cast<const QLineEdit*>(control) != nullptr)
            return ReportValue(controls::text(control));
        break;
    }
    return std::nullopt;
}

} // namespace larkspan
