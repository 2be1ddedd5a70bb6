/*
 * Ties each payoff-plan debt to a key built from its tally row, turns a saved blank-separated
 * ranking back into debt indexes, writes an order back as text and swaps neighbours for up and
 * down moves. keyedDebts must list keys in the same order as its debts, since rankedOrder and
 * rankingText treat a key's position as the debt index. An order from rankedOrder goes through
 * movedInOrder and then rankingText to be saved.
 */
#include "calculators/math/PayoffPlanRanking.h"

#include <algorithm>
#include <utility>

namespace larkspan::payoffplan {

KeyedDebts keyedDebts(const std::vector<TallyRow>& loans, const std::vector<TallyRow>& cards)
{
    KeyedDebts out;
    out.debts = debtsFromTallies(loans, cards);
    // The same rule as debtsFromTallies: a row whose balance is above 0 to
    // the cent, loans first.
    const auto keep = [&](const std::vector<TallyRow>& rows, QLatin1Char letter) {
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (toCents(rows[k].balance) > 0)
                out.keys << letter + QString::number(k + 1);
    };
    keep(loans, QLatin1Char('L'));
    keep(cards, QLatin1Char('C'));
    return out;
}

std::vector<int> rankedOrder(const QStringList& keys, const QString& ranking)
{
    std::vector<int> order;
    std::vector<bool> placed(static_cast<std::size_t>(keys.size()), false);
    for (const QString& word : ranking.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype index = keys.indexOf(word);
        if (index < 0 || placed[static_cast<std::size_t>(index)])
            continue;
        placed[static_cast<std::size_t>(index)] = true;
        order.push_back(static_cast<int>(index));
    }
    // Unnamed debts follow in index order: keys L1 C1 C2 with the text "C2 X C2" give 2, 0, 1.
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (!placed[static_cast<std::size_t>(i)])
            order.push_back(static_cast<int>(i));
    return order;
}

QString rankingText(const QStringList& keys, const std::vector<int>& order)
{
    QStringList words;
    for (const int index : order)
        if (index >= 0 && index < keys.size())
            words << keys.at(index);
    return words.join(QLatin1Char(' '));
}

std::vector<int> movedInOrder(std::vector<int> order, int position, int step)
{
    const int target = position + step;
    const int n = static_cast<int>(order.size());
    // A step of any size other than one place is refused, as is a move past either end.
    if (position < 0 || position >= n || target < 0 || target >= n || (step != 1 && step != -1))
        return order;
    std::swap(order[static_cast<std::size_t>(position)], order[static_cast<std::size_t>(target)]);
    return order;
}

} // namespace larkspan::payoffplan
