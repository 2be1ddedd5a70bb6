#pragma once
// The values a reset writes on each calculator page: its zero set and its
// sample set, a worked example whose figures fit together across pages (the
// debts ticked on the two tally pages are those the consolidation sample
// assumes). Each set names every control it writes, once.

#include "kit/CalculatorPage.h"

#include <QDate>

namespace larkspan {

ValueSet netWorthValues(ResetChoice choice);
ValueSet loanDebtValues(ResetChoice choice);
ValueSet creditCardDebtValues(ResetChoice choice);
ValueSet consolidationValues(ResetChoice choice);
ValueSet payoffOrSaveValues(ResetChoice choice);
// `today` is the start-up date: the plan runs from it for 3652 days.
ValueSet savingsPlanValues(ResetChoice choice, const QDate& today);
ValueSet budgetValues(ResetChoice choice);
// `today` is the start-up date: the plan's first payment falls in its month.
ValueSet payoffPlanValues(ResetChoice choice, const QDate& today);

} // namespace larkspan
