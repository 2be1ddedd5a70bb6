/*
 * Maps each StateValue tag to its member of AppState, so the settings code can read and write
 * state entries without knowing their names. Numbers and truth values travel as doubles, and only
 * LastUpdate travels as a QDateTime. A tag that has no member of the requested kind gives 0 or an
 * empty date-time, and setting it changes nothing.
 */
#include "persistence/StateValues.h"

#include "kit/AppState.h"

#include <cmath>

namespace larkspan::statevalues {

// Truth members come out as 1 or 0; LastUpdate and None fall through to 0.
double number(const AppState& s, StateValue which)
{
    switch (which) {
    case StateValue::UseSampleValues: return s.UseSampleValues ? 1 : 0;
    case StateValue::StoredLoan: return s.StoredLoan;
    case StateValue::StoredInterest: return s.StoredInterest;
    case StateValue::StoredTerm: return s.StoredTerm;
    case StateValue::StoredPayment: return s.StoredPayment;
    case StateValue::StoredMonth: return s.StoredMonth;
    case StateValue::StoredYear: return s.StoredYear;
    case StateValue::StoredDownpayment: return s.StoredDownpayment;
    case StateValue::FirstRunDone: return s.FirstRunDone ? 1 : 0;
    case StateValue::LastUpdate:
    case StateValue::None: break;
    }
    return 0;
}

void setNumber(AppState& s, StateValue which, double value)
{
    switch (which) {
    // Any nonzero value counts as true, 0.5 included.
    case StateValue::UseSampleValues: s.UseSampleValues = value != 0; break;
    case StateValue::StoredLoan: s.StoredLoan = value; break;
    case StateValue::StoredInterest: s.StoredInterest = value; break;
    case StateValue::StoredTerm: s.StoredTerm = value; break;
    case StateValue::StoredPayment: s.StoredPayment = value; break;
    // The cast truncates toward zero, so 3.9 stores month 3.
    case StateValue::StoredMonth: s.StoredMonth = static_cast<int>(value); break;
    case StateValue::StoredYear: s.StoredYear = static_cast<int>(value); break;
    case StateValue::StoredDownpayment: s.StoredDownpayment = value; break;
    case StateValue::FirstRunDone: s.FirstRunDone = value != 0; break;
    case StateValue::LastUpdate:
    case StateValue::None: break;
    }
}

QDateTime dateTime(const AppState& s, StateValue which)
{
    // Any other tag gives a default-constructed, invalid QDateTime.
    return which == StateValue::LastUpdate ? s.LastUpdate : QDateTime();
}

void setDateTime(AppState& s, StateValue which, const QDateTime& value)
{
    if (which == StateValue::LastUpdate)
        s.LastUpdate = value;
}

} // namespace larkspan::statevalues
