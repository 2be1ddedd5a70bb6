#pragma once
// The loan calculator and the payoff schedules through the main window:
// the calculator set up, a spread table cell double-clicked, prepayments
// applied through the panel. Header only.

#include "support/Fixtures.h"

#include "kit/EditField.h"
#include "kit/RadioGroup.h"
#include "kit/StringGrid.h"

#include <QComboBox>
#include <QRadioButton>

namespace larkspan::test {

using Inputs = QList<QPair<QString, QString>>;

// The calculator in `mode`, monthly, with the inputs typed (an "rg" name
// chooses that group's item instead).
inline void setUpCalculator(MainWindowFixture& fx, int mode, const Inputs& inputs)
{
    fx.click(QStringLiteral("btnCompareConsolidationLoans"));
    fx.field<QComboBox>(QStringLiteral("cbFrequency"))->setCurrentText(QStringLiteral("Monthly 12"));
    fx.field<TRadioGroup>(QStringLiteral("rgCalculate"))->setItemIndex(mode);
    for (const auto& [name, text] : inputs) {
        if (name.startsWith(QLatin1String("rg")))
            fx.field<TRadioGroup>(name)->setItemIndex(text.toInt());
        else
            fx.typeAndLeave(name, text);
    }
}

inline void doubleClickCell(TStringGrid* grid, int column, int row)
{
    const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// The schedule of `amount` at `rate` over `term` payments (the spread
// table's centre cell), started in `month` 2009.
inline void openSchedule(MainWindowFixture& fx, const QString& month, const QString& amount = QStringLiteral("50000"),
                         const QString& rate = QStringLiteral("8.75"), const QString& term = QStringLiteral("60"))
{
    setUpCalculator(fx, 0, {{"edtLoan", amount}, {"edtInterest", rate}, {"edtTerm", term}});
    fx.field<QComboBox>(QStringLiteral("cbMonth"))->setCurrentText(month);
    fx.field<TEditField>(QStringLiteral("edtYear"))->setValue(2009);
    doubleClickCell(fx.field<TStringGrid>(QStringLiteral("grdMG")), 5, 8);
}

// The sample loan's schedule (50,000.00 at 8.75 %, 60 payments), started in
// `month` 2009.
inline void openSampleSchedule(MainWindowFixture& fx, const QString& month)
{
    openSchedule(fx, month);
}

inline void applyExtra(MainWindowFixture& fx, const QString& radio, int from, int to, double amount)
{
    fx.click(QStringLiteral("btnAddExtra"));
    fx.field<QRadioButton>(radio)->click();
    fx.field<TEditField>(QStringLiteral("edtFromPayment"))->setValue(from);
    fx.field<TEditField>(QStringLiteral("edtToPayment"))->setValue(to);
    fx.field<TEditField>(QStringLiteral("edtExtraAmount"))->setValue(amount);
    fx.click(QStringLiteral("btnApplyExtra"));
}

} // namespace larkspan::test
