// Navigation among the pages, the menu trios, and the window events that
// keep the frame in shape.
#include "shell/Main.h"

#include "loantools/LoanCalculator.h"
#include "loantools/PayoffSchedules.h"
#include "kit/Application.h"
#include "kit/CalculatorPage.h"
#include "kit/Hints.h"
#include "kit/Pages.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QToolTip>

namespace larkspan {

namespace {
// Compares name with each listed string in turn; an empty list gives false.
bool isAnyOf(const QString& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

// The page whose main-menu button or trio item has this name.
const PageInfo* pageOfSender(const QString& name)
{
    // The Menu entry is skipped, so the main menu's own trio items never resolve to a page. The
    // empty-name check stops a sender with no objectName from matching a page whose button or item
    // field is empty.
    for (const PageInfo& p : pageTable())
        if (p.name != pages::Menu && !name.isEmpty()
            && (name == p.button || name == p.calculatorsItem || name == p.popItem || name == p.popCalcsItem))
            return &p;
    return nullptr;
}

// The ring neighbour of `active` (step +1 or -1), or nullptr when the page
// is not in the ring.
const PageInfo* ringNeighbour(const QString& active, int step)
{
    const auto ring = nextRing();
    const int n = static_cast<int>(ring.size());
    // Adding n before the modulo keeps the index non-negative. For example, with n = 5, stepping
    // -1 from i = 0 gives (0 - 1 + 5) % 5 = 4, the last page, and stepping +1 from i = 4 wraps to
    // 0.
    for (int i = 0; i < n; ++i)
        if (active == ring[i])
            return pageInfo(ring[(i + step + n) % n]);
    return nullptr;
}
} // namespace

void TfrmMain::gotoChosenCalculator(QObject* sender)
{
    // A null sender gives an empty name. It matches no menu name, pageOfSender rejects it, and it
    // is neither Next nor Previous, so the method returns without navigating.
    const QString name = sender ? sender->objectName() : QString();
    const QString active = activePageName();
    // Next on Budget and Previous on NetWorth go to the menu here, so the ring's wrap-around is
    // never used from those two pages.
    const bool toMenu = name == QLatin1String("mnuPopCalcsMain")
                        || (name == QLatin1String("btnNextCalc") && active == pages::Budget)
                        || (name == QLatin1String("btnPrevCalc") && active == pages::NetWorth)
                        || isAnyOf(name, {"mnuPopMain", "mnuCalculatorsMain", "lblMainMenu", "btnReturnToMainMenu"});
    const PageInfo* target = nullptr;
    if (!toMenu) {
        // A page's own button or trio item is tried first; only Next and Previous fall back to the
        // ring neighbour.
        target = pageOfSender(name);
        if (!target && name == QLatin1String("btnNextCalc"))
            target = ringNeighbour(active, +1);
        if (!target && name == QLatin1String("btnPrevCalc"))
            target = ringNeighbour(active, -1);
    }
    // Previous and Next on a page outside the ring lead nowhere: nothing
    // changes, so they stay disabled on the payoff schedules page.
    if (!toMenu && !target)
        return;
    // A null target is how navigateTo is told to show the main menu.
    navigateTo(toMenu ? nullptr : target);
}

void TfrmMain::gotoCalculatorPage(QLatin1StringView pageName)
{
    if (const PageInfo* target = pageInfo(pageName); target && target->name != pages::Menu)
        navigateTo(target);
}

void TfrmMain::navigateTo(const PageInfo* target)
{
    // Every navigation, whether to the menu or to a page, closes the amortization page's extra
    // panel first.
    amortization_->closeExtraPanel();
    // Previous and Next start enabled and are switched off at the end only when the target is
    // outside the ring.
    setPrevNextEnabled(true);

    if (!target) {
        MainMenuLabelOff();
        lblCalculatorName_->clear();
        showPage(pages::Menu);
        // Every trio is enabled first; the main menu's own trio is then turned off again below.
        EnableMnuCalcItems();
        CloseCalculators();
        DisablePrinting();
        setMainMenuTrioEnabled(false);
        setResetEnabled(false);
        return;
    }

    showTitleOf(*target);
    // All items must be enabled before the target's own trio is disabled; reversing these two
    // calls would leave the target's items on.
    EnableMnuCalcItems();
    setTrioEnabled(*target, false);
    EnablePrinting();
    showPage(target->name);
    setResetEnabled(true);
    // enterPage runs after showPage, so activePage() is the page just shown.
    if (CalculatorPage* p = activePage())
        p->enterPage();
    // A page outside the Next ring has no neighbours: Previous and Next are
    // off there, as on the payoff schedules page.
    if (!ringNeighbour(QString(target->name), +1))
        setPrevNextEnabled(false);
}

void TfrmMain::showTitleOf(const PageInfo& page)
{
    MainMenuLabelOn();
    lblCalculatorName_->setText(page.caption);
}

// The CompareLoans page is shown directly, not through navigateTo: no extra panel is closed,
// enterPage is not run, and printing is left as it was.
void TfrmMain::returnToLoanCalculator()
{
    // Back on a calculator page, the frame is in that page's state: its own
    // trio off, Previous, Next and the reset button on.
    const PageInfo& target = *pageInfo(pages::CompareLoans);
    showPage(target.name);
    setPrevNextEnabled(true);
    showTitleOf(target);
    EnableMnuCalcItems();
    setTrioEnabled(target, false);
    setResetEnabled(true);
}

void TfrmMain::nbkMainPageChanged()
{
    // Only a change to the amortization page is handled; the frame is then set to that page's
    // state with Previous and Next off.
    if (activePageName() != pages::Amortization)
        return;
    showTitleOf(*pageInfo(pages::Amortization));
    EnableMnuCalcItems();
    EnablePrinting();
    setResetEnabled(true);
    setPrevNextEnabled(false);
}

void TfrmMain::setTrioEnabled(const PageInfo& p, bool enabled)
{
    // Item names that are empty or that match no QAction are skipped.
    for (const QLatin1StringView item : {p.calculatorsItem, p.popItem, p.popCalcsItem})
        if (!item.isEmpty())
            if (auto* a = named<QAction>(item))
                a->setEnabled(enabled);
}

void TfrmMain::setMainMenuTrioEnabled(bool enabled)
{
    setTrioEnabled(*pageInfo(pages::Menu), enabled);
}

void TfrmMain::EnableMnuCalcItems()
{
    // This includes the main menu's own trio.
    for (const PageInfo& p : pageTable())
        setTrioEnabled(p, true);
}

void TfrmMain::CloseCalculators()
{
    // Every trio except the main menu's is enabled, and printing is turned off.
    for (const PageInfo& p : pageTable())
        if (p.name != pages::Menu)
            setTrioEnabled(p, true);
    DisablePrinting();
}

void TfrmMain::MainMenuLabelOn()
{
    // A copy of the label's font is changed and set back, because font() cannot be edited in
    // place.
    QFont f = lblMainMenu_->font();
    f.setUnderline(true);
    lblMainMenu_->setFont(f);
}

void TfrmMain::MainMenuLabelOff()
{
    QFont f = lblMainMenu_->font();
    f.setUnderline(false);
    lblMainMenu_->setFont(f);
}

// -------------------------------------------------------------- events

void TfrmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange comes both when the window gains and when it loses activation; only gaining
    // it is handled.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        placeRightHandButtons();
        if (CalculatorPage* p = activePage())
            handleErrors([p] { p->windowActivated(); })();
    }
}

void TfrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The frame is laid out after the base resize; loanCalculator_ may be null and is checked.
    layoutFrame();
    if (loanCalculator_)
        loanCalculator_->setSpreadFirstColumnWidth();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // The label counts as the sender; its name is in the to-menu list, so a release on it
        // always leads to the main menu. Returning true consumes the event.
        if (watched == lblMainMenu_) {
            handleErrors([this] { gotoChosenCalculator(lblMainMenu_); })();
            return true;
        }
        break;
    case QEvent::ToolTip:
        // The short part of a hint, in a hint window at most 300 pixels
        // wide, shown for four seconds.
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() == this && !hintOf(w).isEmpty()) {
            const QString text = wrappedToolTip(shortHint(hintOf(w)), QFontMetrics(QToolTip::font()), 300);
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, w, QRect(), 4000);
            return true;
        }
        break;
    case QEvent::MouseMove:
        // The mouse position is mapped into status bar coordinates and only x is passed. For
        // example, x = 5 in a child placed at x = 100 gives 105.
        if (auto* w = qobject_cast<QWidget*>(watched); w && statusBar_ && (w == statusBar_ || statusBar_->isAncestorOf(w)))
            statusBarMouseMove(w->mapTo(statusBar_, static_cast<QMouseEvent*>(event)->position().toPoint()).x());
        break;
    case QEvent::Enter:
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() == this) {
            const QString hint = hintOf(w);
            // A hinted widget shows its long hint in the status bar; an unhinted notebook area,
            // but not a button on it, shows the program name.
            if (!hint.isEmpty())
                setStatusText(longHint(hint));
            else if (w == nbkMain_ || (nbkMain_->isAncestorOf(w) && !qobject_cast<QAbstractButton*>(w)))
                setStatusText(QStringLiteral(" Larkspan 2.0"));
        }
        break;
    case QEvent::ContextMenu:
        // The central widget, the notebook or any CalculatorPage opens the popup menu at the
        // cursor.
        if (auto* w = qobject_cast<QWidget*>(watched); w == centralWidget() || (w && nbkMain_ && (w == nbkMain_ || qobject_cast<CalculatorPage*>(w)))) {
            mnuPopup_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace larkspan
