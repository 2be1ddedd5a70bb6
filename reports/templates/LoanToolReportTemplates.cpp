// The templates of the loan tools: the loan spread chart, the monthly and
// annual payoff schedules and the schedule's chart. The first three print a
// grid through the cross table of their master data band; the schedules
// repeat the loan's figures in a page header on every page. The schedule's
// chart prints the same figures above the picture of the loan.

#include "reports/templates/ReportTemplates.h"
#include "reports/templates/TemplateTable.h"

namespace larkspan::reports {

using namespace table;

namespace {

Band masterBand(double height, const CrossTable& cross)
{
    Band band;
    band.kind = BandKind::MasterData;
    band.name = QStringLiteral("MasterData1");
    band.height = height;
    band.cross = cross;
    return band;
}

// The loan's figures between two rules, on every page of a schedule, and
// under them the line that says what the extra payments save. That line
// is a growing box of no height: without prepayments it is empty and the
// header keeps its design; with them it is the line under the figures, and
// the rule and everything below move down to make room for it.
struct ScheduleHeader {
    double height;
    double firstRuleTop;
    double pairsTop;
    double secondRuleTop;
};

void addScheduleFigures(Band& band, const ScheduleHeader& h)
{
    const double t = h.pairsTop;
    const TextRow texts[] = {
        {"Memo1", t, 38, 84, 16, 12, Plain, 'R', "Loan Amount:"},
        {"lblLoanAmount", t, 129, 80, 16, 12, Bold, 'L'},
        {"Memo2", t, 234, 82, 16, 12, Plain, 'R', "Interest Rate:"},
        {"lblInterestRate", t, 319, 45, 16, 12, Bold, 'L'},
        {"Memo3", t, 394, 127, 16, 12, Plain, 'R', "Number of Payments:"},
        {"lblTerm", t, 523, 41, 16, 12, Bold, 'L'},
        {"Memo4", t, 585, 105, 16, 12, Plain, 'R', "Payment Amount:"},
        {"lblPayment", t, 694, 87, 16, 12, Bold, 'L'},
        {"lblSavings", t + 14, 43, 730, 0, 12, Plain, 'C', nullptr, Grows},
    };
    const RuleRow rules[] = {
        {"Line3", h.firstRuleTop, 44, 730},
        {"Line2", h.secondRuleTop, 43, 730},
    };
    addTexts(band, texts);
    addRules(band, rules);
}

Band scheduleHeaderBand(const ScheduleHeader& h)
{
    Band band;
    band.kind = BandKind::PageHeader;
    band.name = QStringLiteral("PageHeader1");
    band.height = h.height;
    addScheduleFigures(band, h);
    return band;
}

// The schedule's chart: the title block, the loan's figures as the
// schedules print them, and the picture under them.
constexpr double ChartFiguresTop = 131;
constexpr double ChartPictureTop = ChartFiguresTop + 90;
constexpr double ChartPictureHeight = 640;

} // namespace

ReportTemplate loanSpreadTemplate()
{
    const TextRow texts[] = {
        {"lbl1", 143, 55, 119, 16, 13, Bold, 'R'},
        {"lblOne", 144, 192, 128, 16, 13, Bold, 'R'},
        {"memInterestPaid", 144, 475, 128, 16, 13, Plain, 'R', "Total Interest Paid :"},
        {"lblInterestPaid", 145, 608, 128, 16, 13, Bold, 'R'},
        {"lbl2", 167, 55, 119, 16, 13, Bold, 'R'},
        {"lblTwo", 167, 192, 128, 16, 13, Bold, 'R'},
        {"memTotalAmountPaid", 167, 476, 128, 16, 13, Plain, 'R', "Total Amount Paid :"},
        {"lblTotalPaid", 167, 608, 128, 16, 13, Bold, 'R'},
        {"lbl3", 191, 55, 119, 16, 13, Bold, 'R'},
        {"lblThree", 191, 192, 128, 16, 13, Bold, 'R'},
        {"lblX", 269, 57, 308, 16, 13, Plain, 'C'},
        {"lblY", 269, 448, 308, 16, 13, Plain, 'C'},
        // Taxes and insurance stay in the template but never print.
        {"Memo3", 191, 475, 128, 16, 13, Plain, 'R', "Annual Taxes :", Hidden},
        {"lblTaxes", 191, 608, 128, 16, 13, Bold, 'R', nullptr, Hidden},
        {"Memo4", 215, 475, 128, 16, 13, Plain, 'R', "Annual Insurance :", Hidden},
        {"lblInsurance", 215, 608, 128, 16, 13, Bold, 'R', nullptr, Hidden},
        {"lblIncluded", 215, 55, 265, 16, 13, Bold, 'R', "Payment includes P, I, T & I", Hidden},
    };
    const RuleRow rules[] = {
        {"Line2", 245, 43, 730},
        {"Line3", 305, 43, 730},
    };
    Band title = reportTitleBand(316.9, TitleBlock{});
    addTexts(title, texts);
    addRules(title, rules);

    CrossTable cross;
    cross.top = 8;
    cross.left = 44;
    cross.extraColumnWidth = 8;
    cross.maxColumnWidth = 100;
    return assemble(QStringLiteral("frxMGC"), PaperSize::Letter, {std::move(title), masterBand(142, cross)});
}

ReportTemplate monthlyScheduleTemplate()
{
    CrossTable cross;
    cross.top = 4;
    cross.left = 44;
    cross.extraColumnWidth = 15;
    return assemble(QStringLiteral("frxAmortMonthly"), PaperSize::Letter,
                    {reportTitleBand(131, TitleBlock{45, 730, 60, std::nullopt}),
                     scheduleHeaderBand({85, 32, 48, 77}), masterBand(116, cross)});
}

ReportTemplate annualScheduleTemplate()
{
    CrossTable cross;
    cross.top = 4;
    cross.left = 100;
    cross.extraColumnWidth = 20;
    return assemble(QStringLiteral("frxAmortAnnual"), PaperSize::Letter,
                    {reportTitleBand(131, TitleBlock{43, 730, 60, std::nullopt}),
                     scheduleHeaderBand({78, 23, 39, 68}), masterBand(109, cross)});
}

ReportTemplate scheduleChartTemplate()
{
    Band title = reportTitleBand(ChartPictureTop + ChartPictureHeight, TitleBlock{43, 730, 60, std::nullopt});
    addScheduleFigures(title, {0, ChartFiguresTop + 23, ChartFiguresTop + 39, ChartFiguresTop + 68});
    PictureBox picture;
    picture.name = QStringLiteral("picSchedule");
    picture.rect = QRectF(43, ChartPictureTop, 730, ChartPictureHeight);
    title.pictures.push_back(picture);
    return assemble(QStringLiteral("frxAmortChart"), PaperSize::Letter, {std::move(title)});
}

} // namespace larkspan::reports
