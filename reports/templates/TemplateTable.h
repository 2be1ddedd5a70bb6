#pragma once
// Building blocks of the report templates: body objects written as table
// rows (one row per object, or one row per numbered series of objects), the
// title block and the page footer that every report shares.

#include "reports/engine/ReportTemplate.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace larkspan::reports::table {

// The fixed text of every page footer (the doubled blanks belong to it).
inline constexpr char DisclaimerText[] =
    "NOTE:  Though effort was made to ensure the accuracy of these calculations, there is  NO WARRANTY,  express "
    "or implied, for the accuracy or applicability of this information to your particular financial question.  "
    "Please consult your own financial advisor before making any financial decision based upon these results.";

// Font styles of a row.
enum Style : unsigned { Plain = 0, Bold = 1, Italic = 2 };

// Object flags of a row.
enum Flag : unsigned {
    NoFlags = 0,
    NoWrap = 1,      // stays on one line
    Grows = 2,       // extends downward to show all its text
    Hidden = 4,      // held by the template, never printed
    MiddleAlign = 8, // centred vertically in its box
};

// One text object: where it is, its font, its alignment ('L', 'R' or 'C')
// and its fixed text (nullptr for an object whose text the report writes).
struct TextRow {
    const char* name;
    double top, left, width, height;
    int font;
    unsigned style;
    char align;
    const char* text = nullptr;
    unsigned flags = NoFlags;
};

// A numbered series of text objects, `prefix` + k for k = firstNumber,
// firstNumber + 1, ..., one per entry of `tops`; `texts` holds their fixed
// texts (none for values).
struct SeriesRow {
    const char* prefix;
    std::vector<double> tops;
    double left, width, height;
    int font;
    unsigned style;
    char align;
    std::vector<const char*> texts = {};
    unsigned flags = NoFlags;
    int firstNumber = 1;
};

struct RuleRow {
    const char* name;
    double top, left, width;
};

// `count` tops from `first`, `step` apart.
std::vector<double> evenTops(double first, double step, int count);

void addTexts(Band& band, std::span<const TextRow> rows);
void addSeries(Band& band, std::span<const SeriesRow> rows);
void addRules(Band& band, std::span<const RuleRow> rows);

// The title block at the top of the report title band: the title and, 31
// and 50 units below it, the two headers; the rule under them where a
// report has one.
struct TitleBlock {
    double left = 43;
    double width = 730;
    double titleTop = 60;
    std::optional<double> ruleTop = 132;
    std::optional<double> header2Left = std::nullopt; // when it differs from `left`
};

Band reportTitleBand(double height, const TitleBlock& block, const QString& bandName = QStringLiteral("ReportTitle1"));

// The page footer (rule, application title, web address, disclaimer),
// placed for the paper.
Band pageFooterBand(PaperSize paper);

// A template of these bands followed by the page footer.
ReportTemplate assemble(const QString& name, PaperSize paper, std::vector<Band> bands);

} // namespace larkspan::reports::table
