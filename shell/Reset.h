#pragma once
// Putting the page on show back to zeros or to its worked example.

#include "kit/CalculatorPage.h"

namespace larkspan {
class ShellServices;

// Sets UseSampleValues from the choice and resets the active page: writes
// its zero or sample values, then runs the page's own calculation. A page
// without values of its own (the text page, the main menu) keeps them; only
// the flag changes.
void ResetCalculators(ShellServices& shell, ResetChoice choice);
} // namespace larkspan
