#pragma once
// Where each debt of the payoff plan comes from, and the user's own order
// kept as text. A debt is known by its tally row: "L3" is loan row 3, "C2"
// card row 2. The user's order is saved as those keys in order, separated
// by blanks ("C1 L4 L1"), so that it survives a debt that is paid off or
// added in the meantime: the keys stay attached to the rows, not to
// positions in a list that changes whenever a balance reaches zero.

#include "calculators/math/PayoffPlanMath.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace larkspan::payoffplan {

// The plan's debts (as debtsFromTallies gives them) with each one's key.
struct KeyedDebts {
    std::vector<Debt> debts;
    QStringList keys;
};
KeyedDebts keyedDebts(const std::vector<TallyRow>& loans, const std::vector<TallyRow>& cards);

// The debt indexes in the saved order: the debts the text names come first,
// in its order; the others follow in the tallies' order. Keys of debts no
// longer in the plan, repeated keys and words that are no keys are passed
// over. Always each index exactly once.
std::vector<int> rankedOrder(const QStringList& keys, const QString& ranking);
// The text of an order ("C1 L4 L1").
QString rankingText(const QStringList& keys, const std::vector<int>& order);
// The order with the debt at `position` moved one place up (step −1) or
// down (+1); unchanged when it cannot move that way.
std::vector<int> movedInOrder(std::vector<int> order, int position, int step);

} // namespace larkspan::payoffplan
