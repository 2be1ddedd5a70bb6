/*
 * Maps the main window's help commands to help topics and opens them through the dialogs
 * interface. It can open the topic of the active page, the contents or the sample letter. F1 finds
 * its page by walking up from the focused widget.
 */
#include "info/Help.h"

#include "info/help/HelpTopics.h"
#include "kit/Dialogs.h"
#include "kit/Pages.h"
#include "kit/ShellServices.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

namespace larkspan {

void ShowHelpForActivePage(ShellServices& shell)
{
    // A null page, when the active page name matches no entry, falls back to the contents topic.
    const PageInfo* page = pageInfo(shell.activePageName());
    shell.dialogs().showHelp(page ? page->helpContext : help::topic::Contents);
}

void ShowHelpContents()
{
    Dialogs::current().showHelp(help::topic::Contents);
}

void ShowSampleCloseAccountLetter()
{
    Dialogs::current().showHelp(help::topic::SampleCloseAccountLetter);
}

int helpContextFor(const QWidget* widget)
{
    // Walks from the widget up through its parents, and the first objectName that names a page
    // wins. A control nested in frames therefore still gets its page's topic. A null widget goes
    // straight to the contents.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (const PageInfo* page = pageInfo(w->objectName()))
            return page->helpContext;
    return help::topic::Contents;
}

void installF1Help(QWidget* mainWindow)
{
    // A second F1 shortcut in the same window would make both ambiguous.
    if (mainWindow->findChild<QShortcut*>(QStringLiteral("F1Help"), Qt::FindDirectChildrenOnly))
        return;
    auto* f1 = new QShortcut(QKeySequence::HelpContents, mainWindow);
    f1->setObjectName(QStringLiteral("F1Help"));
    // With window context, F1 fires only while this window is the active top-level window.
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, mainWindow, [mainWindow] {
        const QWidget* focus = QApplication::focusWidget();
        // A focus widget outside this window, or no focus at all, falls back to the main window
        // itself. That gives the contents unless the window's own name is a page.
        Dialogs::current().showHelp(helpContextFor(focus && mainWindow->isAncestorOf(focus) ? focus : mainWindow));
    });
}

} // namespace larkspan
