/*
 * Turns table rows into the text boxes and rules of report bands, and builds the title block and
 * page footer that the report templates share. makeBox maps a row's style bits, alignment letter
 * and flags onto one TextBox. addTexts, addSeries and addRules append to a band's lists in row
 * order. assemble puts the footer band after whatever bands the caller gives.
 */
#include "reports/templates/TemplateTable.h"

namespace larkspan::reports::table {

namespace {

Qt::Alignment alignmentOf(char align, unsigned flags)
{
    // Only two vertical cases exist: MiddleAlign centres the text, anything else puts it at the
    // top; any letter but 'R' or 'C' falls to left alignment.
    const Qt::Alignment vertical = (flags & MiddleAlign) ? Qt::AlignVCenter : Qt::AlignTop;
    switch (align) {
    case 'R':
        return Qt::AlignRight | vertical;
    case 'C':
        return Qt::AlignHCenter | vertical;
    default:
        return Qt::AlignLeft | vertical;
    }
}

TextBox makeBox(const QString& name, double top, double left, double width, double height, int font, unsigned style,
                char align, const char* text, unsigned flags)
{
    TextBox box;
    box.name = name;
    box.rect = QRectF(left, top, width, height);
    box.font = FontSpec{font, (style & Bold) != 0, (style & Italic) != 0};
    box.alignment = alignmentOf(align, flags);
    // Flags are tested bit by bit, so they combine: NoWrap | MiddleAlign (9) gives a one-line box
    // that is centred vertically.
    box.wordWrap = (flags & NoWrap) == 0;
    box.grows = (flags & Grows) != 0;
    box.visible = (flags & Hidden) == 0;
    // A null row text leaves the box empty for the report to write.
    box.text = text ? QString::fromUtf8(text) : QString();
    return box;
}

// The footer's objects on Letter paper; A4 moves them left (below).
constexpr TextRow FooterTexts[] = {
    {"lblApplicationTitle", 5, 43, 352, 16, 11, Plain, 'L', nullptr, MiddleAlign},
    {"lblURL", 5, 421, 352, 16, 11, Plain, 'R', nullptr, MiddleAlign},
    {"lblDisclaimer", 28, 43, 730, 40, 11, Plain, 'C', DisclaimerText, MiddleAlign},
};
constexpr double FooterHeight = 80;
constexpr double FooterRuleTop = 1;
// Both A4 positions sit 11.1 left of Letter's: 43 - 31.9 and 421 - 409.9.
constexpr double FooterLeftA4 = 31.9;
constexpr double FooterRightTextLeftA4 = 409.9;

} // namespace

// For example, evenTops(100, 20, 3) gives 100, 120, 140.
std::vector<double> evenTops(double first, double step, int count)
{
    std::vector<double> tops;
    tops.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        tops.push_back(first + step * k);
    return tops;
}

void addTexts(Band& band, std::span<const TextRow> rows)
{
    for (const TextRow& r : rows)
        band.texts.push_back(makeBox(QString::fromLatin1(r.name), r.top, r.left, r.width, r.height, r.font, r.style,
                                     r.align, r.text, r.flags));
}

void addSeries(Band& band, std::span<const SeriesRow> rows)
{
    for (const SeriesRow& r : rows) {
        for (std::size_t k = 0; k < r.tops.size(); ++k) {
            // Names count up from firstNumber, so prefix "lblAmt" with firstNumber 1 and three
            // tops gives lblAmt1, lblAmt2, lblAmt3.
            const QString name = QString::fromLatin1(r.prefix) + QString::number(r.firstNumber + static_cast<int>(k));
            // When `texts` is shorter than `tops`, the later objects get no fixed text.
            const char* text = k < r.texts.size() ? r.texts[k] : nullptr;
            band.texts.push_back(
                makeBox(name, r.tops[k], r.left, r.width, r.height, r.font, r.style, r.align, text, r.flags));
        }
    }
}

void addRules(Band& band, std::span<const RuleRow> rows)
{
    for (const RuleRow& r : rows)
        band.rules.push_back(Rule{QString::fromLatin1(r.name), r.top, r.left, r.width});
}

Band reportTitleBand(double height, const TitleBlock& block, const QString& bandName)
{
    Band band;
    band.kind = BandKind::ReportTitle;
    band.name = bandName;
    band.height = height;
    // With the default titleTop of 60, the headers land at 91 and 110.
    const TextRow rows[] = {
        {"lblReportTitle", block.titleTop, block.left, block.width, 30, 21, Bold, 'L'},
        {"lblHeader1", block.titleTop + 31, block.left, block.width, 18, 16, Bold | Italic, 'L'},
        {"lblHeader2", block.titleTop + 50, block.header2Left.value_or(block.left), block.width, 16, 13, Bold, 'R'},
    };
    addTexts(band, rows);
    // The rule is added only when the block has a ruleTop (132 by default).
    if (block.ruleTop)
        band.rules.push_back(Rule{QStringLiteral("Line1"), *block.ruleTop, block.left, block.width});
    return band;
}

Band pageFooterBand(PaperSize paper)
{
    Band band;
    band.kind = BandKind::PageFooter;
    band.name = QStringLiteral("PageFooter1");
    band.height = FooterHeight;
    addTexts(band, FooterTexts);
    band.rules.push_back(Rule{QStringLiteral("Line4"), FooterRuleTop, 43, 730});
    if (paper == PaperSize::A4) {
        // Every footer box except lblURL goes to the left margin, the disclaimer included.
        for (TextBox& box : band.texts)
            box.rect.moveLeft(box.name == QLatin1String("lblURL") ? FooterRightTextLeftA4 : FooterLeftA4);
        // back() is Line4, the footer's only rule, pushed just above.
        band.rules.back().left = FooterLeftA4;
    }
    return band;
}

ReportTemplate assemble(const QString& name, PaperSize paper, std::vector<Band> bands)
{
    ReportTemplate t;
    t.name = name;
    t.paper = Paper{paper};
    t.bands = std::move(bands);
    t.bands.push_back(pageFooterBand(paper));
    return t;
}

} // namespace larkspan::reports::table
