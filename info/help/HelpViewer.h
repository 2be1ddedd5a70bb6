#pragma once
// The program's one help window: created at the first request, brought to
// the front when already open, closed with the main window.

namespace larkspan::help {

class HelpWindow;

// Opens the help window at the topic of `context`, with the bundle found
// beside the program and the collection in the user's application data.
void showHelpTopic(int context);
// Closes and frees the help window, if open.
void closeHelpWindow();
// The open help window, or nullptr.
HelpWindow* openHelpWindow();

} // namespace larkspan::help
