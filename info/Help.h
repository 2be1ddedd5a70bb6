#pragma once
// Help topics.

namespace larkspan {
class ShellServices;

// Opens the help topic of the page on show.
void ShowHelpForActivePage(ShellServices& shell);
} // namespace larkspan
