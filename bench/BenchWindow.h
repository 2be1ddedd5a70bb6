#pragma once
// The main window as the bench programs drive it: a payoff schedule built
// the way the user builds one (loan inputs left, a spread table cell
// double-clicked) and a prepayment applied to every payment through the
// extra-payment panel.

#include "kit/EditField.h"
#include "kit/RadioGroup.h"
#include "loantools/LoanCalculator.h"
#include "loantools/PayoffSchedules.h"
#include "shell/Main.h"

#include <QAbstractButton>
#include <QAction>
#include <QRadioButton>

namespace larkspan::bench {

// Clicks a button or triggers a menu item by objectName.
inline void click(TfrmMain& window, const char* name)
{
    if (auto* b = window.findChild<QAbstractButton*>(QLatin1String(name)))
        b->click();
    else if (auto* a = window.findChild<QAction*>(QLatin1String(name)))
        a->trigger();
}

inline TEditField* field(TfrmMain& window, const char* name)
{
    return window.findChild<TEditField*>(QLatin1String(name));
}

// Payments computed for the loan (the table of payments), the table's
// centre cell double-clicked: the payoff schedules page shows the schedule.
inline void openSchedule(TfrmMain& window, double amount, double ratePercent, int term)
{
    click(window, "btnCompareConsolidationLoans");
    window.findChild<TRadioGroup*>(QStringLiteral("rgCalculate"))->setItemIndex(0);
    field(window, "edtLoan")->setValue(amount);
    field(window, "edtInterest")->setValue(ratePercent);
    field(window, "edtTerm")->setValue(term);
    Q_EMIT field(window, "edtLoan")->exited();
    window.loanCalculatorPage()->grdMGMouseUp(5, 8);
    window.loanCalculatorPage()->grdMGDblClick();
}

// The same amount paid extra with every payment of the schedule on show.
inline void prepayEveryPayment(TfrmMain& window, double amount)
{
    AmortizationPage* schedules = window.amortizationPage();
    schedules->btnExtraClick();
    window.findChild<QRadioButton*>(QStringLiteral("rbAllPayments"))->click();
    field(window, "edtExtraAmount")->setValue(amount);
    schedules->btnApplyExtraClick();
    schedules->btnCancelClick();
}

} // namespace larkspan::bench
