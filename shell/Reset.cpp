/*
 * Resets the active page in place: the sample flag on the shared state is set first, then the page
 * supplies its values, the shell writes them, and the page recalculates.
 */
#include "shell/Reset.h"

#include "kit/AppState.h"
#include "kit/ControlValues.h"
#include "kit/ShellServices.h"

namespace larkspan {

void ResetCalculators(ShellServices& shell, ResetChoice choice)
{
    shell.state().UseSampleValues = choice == ResetChoice::Samples;
    CalculatorPage* page = shell.activePage();
    if (!page)
        return;
    const ValueSet values = page->resetValues(choice);
    // An empty value set stops here, so nothing is written and no recalculation runs.
    if (values.isEmpty())
        return;
    writeValues(shell, values);
    page->recalculateAfterReset(choice);
}

} // namespace larkspan
