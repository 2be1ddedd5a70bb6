#include "info/Help.h"

#include "kit/Dialogs.h"
#include "kit/Pages.h"
#include "kit/ShellServices.h"

namespace larkspan {

void ShowHelpForActivePage(ShellServices& shell)
{
    const PageInfo* page = pageInfo(shell.activePageName());
    shell.dialogs().showHelp(page ? page->helpContext : 5);
}

} // namespace larkspan
