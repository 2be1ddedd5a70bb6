#include "kit/CalculatorPage.h"

#include "kit/AppState.h"

namespace larkspan {

CalculatorPage::CalculatorPage(ShellServices& shell, const QString& pageName, QWidget* parent)
    : QWidget(parent), shell_(shell)
{
    setObjectName(pageName);
}

AppState& CalculatorPage::state() const
{
    return shell_.state();
}

ValueSet CalculatorPage::resetValues(ResetChoice) const
{
    return {};
}

void CalculatorPage::recalculateAfterReset(ResetChoice) {}

} // namespace larkspan
