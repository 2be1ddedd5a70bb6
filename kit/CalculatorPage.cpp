#include "kit/CalculatorPage.h"

#include "kit/AppState.h"

namespace larkspan {

CalculatorPage::CalculatorPage(ShellServices& shell, const QString& pageName, QWidget* parent)
    : QWidget(parent), shell_(shell)
{
    setObjectName(pageName);
}

CalculatorPage::~CalculatorPage()
{
    // The page's own part is gone by now, but its controls still live until
    // the widget deletes them: one losing the focus on its way out must not
    // reach the page.
    detachControls();
}

void CalculatorPage::detachControls()
{
    for (QObject* control : findChildren<QObject*>()) {
        control->disconnect(this);
        control->removeEventFilter(this);
    }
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
