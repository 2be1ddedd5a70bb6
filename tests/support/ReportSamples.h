/*
 * Supplies made-up texts and grids for the report templates, so the template tests and the report
 * bench can fill a report without running its page. Fixed texts come from a per-report table. Any
 * other label named like "lblRole7" gets a text built from its role and trailing number.
 * filledTemplate runs the template's common steps with the report's title, then puts a sample into
 * every empty visible label. sampleGrid builds the rows of a report's table, heading first, and
 * sampleCells wraps those rows as cross-table data. Every grouped figure goes through the
 * English/United States locale, so the samples read the same on any machine.
 */
#pragma once
// Sample texts and grids for the report templates, shaped like what the
// pages write (United States conventions), for the template tests and the
// report bench. Header only, so that both link nothing but the templates.

#include "reports/engine/CrossTableData.h"
#include "reports/templates/ReportTemplates.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <vector>

namespace larkspan::reports::samples {

// A whole number with thousands separators, whatever the system's locale.
inline QString grouped(int n)
{
    // The locale is fixed rather than the system's, so commas always group thousands: 1234567
    // becomes "1,234,567".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(n);
}

// A sample amount that differs from row to row.
inline QString amount(int k)
{
    // Each step of k adds 98765 cents. For example, k = 0 gives 123456 cents, "$1,234.56", and k =
    // 1 gives 222221 cents, "$2,222.21".
    const int cents = 123456 + k * 98765;
    // The cents are padded to two digits with '0', so 5 cents is written ".05" and not ".5".
    return QStringLiteral("$%1.%2").arg(grouped(cents / 100)).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// The texts a page would write into the objects that are not numbered.
inline const std::map<QString, QString>& namedSamples(ReportId id)
{
    // The table is built once, on the first call, and shared by every later call. A report with no
    // entry here falls through to the empty map below.
    static const std::map<ReportId, std::map<QString, QString>> samples = {
        {ReportId::NetWorth,
         {{"lblTotalAssets", "Your Assets      $412,350.00"},
          {"lblTotalLiabilities", "- Your Liabilities      $198,420.55"},
          {"lblNetWorth", "Your Net Worth      $213,929.45"}}},
        {ReportId::LoanDebt,
         {{"lblAverageInterestRate", "Average Interest Rate :  8.42%"},
          {"lblPrincipalPaid", "Total Principal Paid :  $23,400.00"},
          {"lblTotalDebt", "Total Debt Balance :  $61,250.00"}}},
        {ReportId::CreditCardDebt,
         {{"lblAverageInterestRate", "Average Interest Rate :  17.9%"},
          {"lblTotalDebt", "Total Debt Balance :  $12,840.17"}}},
        {ReportId::Consolidation,
         {{"lblAmountConsolidated", "$24,500.00"},
          {"lblInterestRate", "7.5%"},
          {"lblTerm", "60"},
          {"lblConsolidationLoanPayment", "$490.93"},
          {"lblTotalMonthlyPayments", "$812.00"},
          {"lblMonthlyReduction", "$321.07"}}},
        {ReportId::LoanSpread,
         {{"lbl1", "Loan Amount:"},
          {"lblOne", "$50,000.00"},
          {"lbl2", "Payment:"},
          {"lblTwo", "$1,031.86"},
          {"lbl3", "Term:"},
          {"lblThree", "60 months"},
          {"lblInterestPaid", "$11,911.60"},
          {"lblTotalPaid", "$61,911.60"},
          {"lblX", "Loan Amounts incremented by $1000"},
          {"lblY", "Payment Amounts incremented by $25"}}},
        {ReportId::MonthlySchedule,
         {{"lblLoanAmount", "$100,000.00"}, {"lblInterestRate", "8.75%"}, {"lblTerm", "360"}, {"lblPayment", "$786.70"}}},
        {ReportId::AnnualSchedule,
         {{"lblLoanAmount", "$100,000.00"}, {"lblInterestRate", "8.75%"}, {"lblTerm", "360"}, {"lblPayment", "$786.70"}}},
        {ReportId::ScheduleChart,
         {{"lblLoanAmount", "$100,000.00"},
          {"lblInterestRate", "8.75%"},
          {"lblTerm", "360"},
          {"lblPayment", "$786.70"},
          {"lblSavings", "Extra payments save $1,204.51 in interest and 3 payments: paid off Sep 2053 instead of Dec 2053"}}},
        {ReportId::PayoffOrSave,
         {{"lblAvailableCash", "Cash You Have Available to Save or Use to Pay Down Debt:  $5,000.00"},
          {"lblDebtInterest", "Annual Interest of Your Debt:  18%"},
          {"lblInvestmentInterest", "Anticipated Annual Interest Rate of Your Anticipated Investment:  6.5%"}}},
        {ReportId::SavingsPlan,
         {{"lblBalance", "$1,000.00"},
          {"lblSavings", "$100.00"},
          {"lblInterestRate", "7.13%"},
          {"lblStartDate", "1/15/2024"},
          {"lblEndDate", "1/15/2034"},
          {"lblX", "Payments incremented by $50"},
          {"lblY", "Interest Rates incremented by 1/4%"}}},
        {ReportId::Budget,
         {{"lblPrimaryIncome", "$4,250.00"},
          {"lblSecondaryIncome", "$1,800.00"},
          {"lblTotalIncome", "$6,050.00"},
          {"lblIncomeExpenditureBalance", "Balance of Income to Expenditures:    $412.50"},
          {"lblBudgetBalance", "Budget Balance:    $112.50"}}},
        {ReportId::PayoffPlan,
         {{"lblMonthlyAmount", "Each month, toward all your debts:  $4,000.00"},
          {"lblPaymentsSum", "Your debts' own payments: $3,660.79 a month"},
          {"lblFirstPayment", "First payment in:  Jan 2025"},
          {"lblOrder", "Order of paying off:  Avalanche — highest rate first"},
          {"lblMessage", "Debt-free in Nov 2029, after 59 months, paying $38,480.15 of interest: $38,522.49 less "
                         "interest and 181 months sooner than paying only each debt's own payment."}}},
    };
    // The function returns a reference, so the empty map must outlive the call; being static, it
    // does.
    static const std::map<QString, QString> none;
    const auto it = samples.find(id);
    return it == samples.end() ? none : it->second;
}

// A sample text for a value object of the report, by the object's name.
inline QString sampleText(ReportId id, const QString& objectName)
{
    // A named text wins over the numbered rule. "lblTerm" on the consolidation report takes "60",
    // while "lblTerm3" on another report goes to the rule below.
    const auto& named = namedSamples(id);
    if (const auto it = named.find(objectName); it != named.end())
        return it->second;
    // Only letters may come between "lbl" and the trailing digits. "lblCreditor12" gives role
    // "lblCreditor" and k = 12. A name with no trailing digits, or one that does not start with
    // "lbl", gets an empty text.
    static const QRegularExpression numbered(QStringLiteral("^(lbl[A-Za-z]+?)(\\d+)$"));
    const auto match = numbered.match(objectName);
    if (!match.hasMatch())
        return {};
    const QString role = match.captured(1);
    const int k = match.captured(2).toInt();
    if (role == QLatin1String("lblCreditor"))
        return (k % 2 ? QStringLiteral("First Community Bank %1") : QStringLiteral("Auto Finance %1")).arg(k);
    if (role == QLatin1String("lblItem"))
        return QStringLiteral("Budget Item %1").arg(k);
    if (role == QLatin1String("lblDebtItem"))
        return QStringLiteral("Extra Debt Payment %1").arg(k);
    if (role == QLatin1String("lblIR"))
        return k % 2 ? QStringLiteral("7.5%") : QStringLiteral("18%");
    if (role == QLatin1String("lblTerm"))
        return QString::number(5 * k);
    // The payoff plan's comparison and debt list.
    if (role == QLatin1String("lblOrderName"))
        return QStringList{"Snowball", "Avalanche", "My own order", "Own payments only"}.value(k - 1);
    if (role == QLatin1String("lblDebtFree") || role == QLatin1String("lblPaidOff"))
        return QStringLiteral("Mar %1").arg(2025 + k);
    if (role == QLatin1String("lblMonths") || role == QLatin1String("lblMonthsSaved") || role == QLatin1String("lblRank"))
        return QString::number(k);
    if (role == QLatin1String("lblRate"))
        return QStringLiteral("%1.99%").arg(k);
    // Every other numbered role gets an amount that varies with k. lblBalance2 gives amount(2) =
    // 320986 cents, "$3,209.86".
    return amount(k);
}

// The report's title; the loan spread chart's as the calculator computes
// payments.
inline QString reportTitle(ReportId id)
{
    // Every other report takes its title from reportInfo, read as Latin-1.
    return id == ReportId::LoanSpread ? QStringLiteral("Chart of Monthly Payments")
                                      : QString::fromLatin1(reportInfo(id).title);
}

// The template filled as its report routine would fill it.
inline ReportTemplate filledTemplate(ReportId id)
{
    // The common steps run before the fill loop, so any box they give text to is skipped by the
    // isEmpty test below.
    ReportTemplate t = templateFor(id);
    applyCommonSteps(t, reportTitle(id));
    // The loop walks a copy of the bands, so setText's writes into t never touch the vector being
    // iterated.
    for (const Band& band : std::vector<Band>(t.bands))
        for (const TextBox& box : band.texts)
            if (box.visible && box.text.isEmpty() && box.name.startsWith(QLatin1String("lbl")) &&
                box.name != QLatin1String("lblHeader1") && box.name != QLatin1String("lblHeader2"))
                t.setText(box.name, sampleText(id, box.name));
    return t;
}

// A grid like the page's, heading row first; `rows` counts the payments of
// the schedules (the other grids have a fixed size).
inline std::vector<QStringList> sampleGrid(ReportId id, int rows = 360)
{
    std::vector<QStringList> grid;
    switch (id) {
    case ReportId::LoanSpread: {
        // The corner cell is empty, followed by nine rates from 6.75% to 10.75% in half-point
        // steps. For example, c = 9 gives 6.75 + 4 = 10.75.
        QStringList heading{QString()};
        for (int c = 1; c <= 9; ++c)
            heading << QStringLiteral("  %1%").arg(6.75 + 0.5 * (c - 1));
        grid.push_back(heading);
        for (int r = 1; r <= 15; ++r) {
            // There are fifteen loan amounts, from $43,000 (r = 1) to $57,000 (r = 15).
            QStringList row{QStringLiteral(" $") + grouped(43000 + 1000 * (r - 1))};
            for (int c = 1; c <= 9; ++c)
                row << QStringLiteral(" $%1.%2").arg(grouped(900 + 15 * r + 20 * c)).arg(r + c, 2, 10, QLatin1Char('0'));
            grid.push_back(row);
        }
        break;
    }
    case ReportId::SavingsPlan: {
        QStringList heading{QStringLiteral(" Savings / Rate")};
        // There are seven rates from 6.5% to 8% in quarter steps. QString::arg drops a whole
        // number's decimals, so c = 3 prints "  7%".
        for (int c = 1; c <= 7; ++c)
            heading << QStringLiteral("  %1%").arg(6.5 + 0.25 * (c - 1));
        grid.push_back(heading);
        for (int r = 1; r <= 11; ++r) {
            // There are eleven savings rows, from $300 to $800 in steps of $50. Each cell's amount
            // index r * 100 + c is distinct, e.g. amount(101) at row 1, column 1.
            QStringList row{QStringLiteral(" $%1").arg(300 + 50 * (r - 1))};
            for (int c = 1; c <= 7; ++c)
                row << QStringLiteral(" ") + amount(r * 100 + c);
            grid.push_back(row);
        }
        break;
    }
    case ReportId::MonthlySchedule:
        // The heading is followed by `rows` payment rows. The month is always "Jan", and the year
        // advances every twelve rows: r = 13 gives "Jan 2025". The prepayment column is always
        // "$0.00".
        grid.push_back({"PMT", "Month", "Principal", "Interest", "Total Principal", "Total Interest", "Prepayment",
                        "Balance"});
        for (int r = 1; r <= rows; ++r)
            grid.push_back({QString::number(r), QStringLiteral("Jan %1").arg(2024 + (r - 1) / 12), amount(r),
                            amount(r + 1), amount(r + 2), amount(r + 3), QStringLiteral("$0.00"), amount(r + 4)});
        break;
    case ReportId::AnnualSchedule:
        grid.push_back({"Year", "Period", "Total Annual Principal", "Total Annual Interest", "Total Annual Payment"});
        // There is one row per year of payments, rounded up: 360 payments give 30 rows, 13 give 2,
        // and 0 give none.
        for (int r = 1; r <= (rows + 11) / 12; ++r)
            grid.push_back({QString::number(2023 + r), QStringLiteral("1-12"), amount(r), amount(r + 1),
                            amount(r + 2)});
        break;
    case ReportId::PayoffPlan:
        // Three debts over `rows` months, with the total still owed.
        grid.push_back({"Month", "Credit Card 1", "Lender 4", "Auto Finance", "Total Owed"});
        // The months cycle from Jan to Dec starting in 2025, so r = 13 is "Jan 2026". The last
        // column uses amount(rows - r), so the final row shows amount(0), "$1,234.56".
        for (int r = 1; r <= rows; ++r)
            grid.push_back({QStringLiteral("%1 %2").arg(QStringList{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                                                    "Aug", "Sep", "Oct", "Nov", "Dec"}
                                                            .at((r - 1) % 12))
                                .arg(2025 + (r - 1) / 12),
                            amount(r), amount(r + 1), amount(r + 2), amount(rows - r)});
        break;
    // The other reports have no grid here and get an empty one.
    default:
        break;
    }
    return grid;
}

// Builds the same grid as sampleGrid, with the same `rows`, and hands it to
// CrossTableData::fromGrid.
inline CrossTableData sampleCells(ReportId id, int rows = 360)
{
    return CrossTableData::fromGrid(sampleGrid(id, rows));
}

} // namespace larkspan::reports::samples
