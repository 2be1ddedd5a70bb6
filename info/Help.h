#pragma once
// The help commands of the main window. Topics open through the program's
// dialogs interface, by context number (info/help/HelpTopics.h).

class QWidget;

namespace larkspan {

class ShellServices;

// btnHelp and MnuPopHelp: the topic of the page on show (the contents for
// a page without one).
void ShowHelpForActivePage(ShellServices& shell);
// MnuHelpContents: the contents (topic 5).
void ShowHelpContents();
// mnuHelpSampleCloseText: the sample "close account" letter (topic 4999).
void ShowSampleCloseAccountLetter();

// The topic of the page that holds `widget` (the nearest ancestor named
// after a page), or the contents for a widget on no page.
int helpContextFor(const QWidget* widget);
// F1 anywhere in `mainWindow` opens the topic of the page that holds the
// keyboard focus, so every control of a page carries its page's topic.
// Installing it twice in one window changes nothing.
void installF1Help(QWidget* mainWindow);

} // namespace larkspan
