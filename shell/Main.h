#pragma once
// The main window: the frame (tool bar, title strip, notebook, status bar,
// menus), start-up and close, navigation among the pages, the links among
// the pages, and the application-wide error handler. The pages build their
// own controls and computations; this class owns them and the state they
// share.

#include "kit/AppState.h"
#include "kit/ControlRegistry.h"
#include "kit/ShellServices.h"

#include <QMainWindow>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStackedWidget;
class QAbstractButton;
class QFrame;
class QUrl;
class QPrinter;

namespace larkspan {

class CalculatorPage;
class NetWorthPage;
class LoanDebtPage;
class CreditCardDebtPage;
class ConsolidationPage;
class LoanCalculatorPage;
class AmortizationPage;
class PayoffOrSavePage;
class SavingsPlanPage;
class BudgetPage;
class PayoffPlanPage;
struct PageInfo;
class LinkControl;

class TfrmMain : public QMainWindow, public ShellServices {
    Q_OBJECT
public:
    // Builds the window and runs the start-up sequence.
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ShellServices
    AppState& state() override { return state_; }
    Dialogs& dialogs() override;
    QWidget& window() override { return *this; }
    QString activePageName() const override;
    CalculatorPage* activePage() const override;
    QList<CalculatorPage*> pages() const override;
    void showPage(const QString& pageName) override;
    QWidget* control(const QString& objectName) const override;
    // Any object of the window (a button, a menu item) by objectName and
    // type, through the same table; nullptr when there is none.
    template <class T>
    T* named(const QString& objectName) const
    {
        return controls_.find<T>(objectName);
    }
    QPrinter& printer() override;
    void setPrintingEnabled(bool enabled) override;
    void setResetEnabled(bool enabled) override;
    void setPrevNextEnabled(bool enabled) override;

    // Navigation: the one operation, deciding the target from the sender
    // (a button, label or menu item, by objectName) and the active page.
    void gotoChosenCalculator(QObject* sender);
    // Navigation to a calculator page by name, as its main-menu button leads
    // there (for the pages' own buttons that lead to another page).
    void gotoCalculatorPage(QLatin1StringView pageName);
    void nbkMainPageChanged();
    void EnableMnuCalcItems();
    void CloseCalculators();
    void MainMenuLabelOn();
    void MainMenuLabelOff();
    void EnablePrinting() { setPrintingEnabled(true); }
    void DisablePrinting() { setPrintingEnabled(false); }
    void AllowPrinting() { setPrintingEnabled(true); }
    void DisallowPrinting() { setPrintingEnabled(false); }
    // Centres another window over this one (the About and Disclaimer
    // windows' rule; a negative left or top becomes 0).
    void CenterForm(QWidget* form) const;
    // Shows the message for an error no handler caught, then recovers the
    // page on show where it can.
    void AppOnException(std::exception_ptr error);
    // Opens the calculation file that `arguments` (the program's command
    // line) name, as the Open command does after its dialog. A missing or
    // bad file shows the general error message and changes nothing.
    void openCommandLineFile(const QStringList& arguments);

    // Tool-bar and menu actions.
    void btnCalculatorsClick();
    // Status bar: the cursor and panel 1's text follow the pointer's x
    // position in the bar; panel 1 spans what panel 0 leaves.
    void statusBarMouseMove(int x);
    void statusBarResize();
    void btnResetClick();
    void ResetCalculators(QObject* sender);
    void RestoreZeroValues();
    void MnuFileExitClick();
    // The printer set-up dialog; its choice is the printer of every report.
    void MnuFilePrintSetupClick();
    // "Export Table as CSV ..." is enabled where the page on show has a
    // table (CalculatorPage::tableForExport).
    void updateTableExport();

    // Help, online and information commands (MainInfo.cpp): the About and
    // Disclaimer windows, and the web and mail address chosen by the sender,
    // opened through UrlOnline.
    void MnuHelpAboutClick();
    void MnuHelpDisclaimerClick();
    void GoOnline(QObject* sender);
    void SendEmail(QObject* sender);

    // The pages, for the main window's own start-up and close steps.
    NetWorthPage* netWorthPage() const { return netWorth_; }
    LoanDebtPage* loanDebtPage() const { return loanDebt_; }
    CreditCardDebtPage* creditCardDebtPage() const { return creditCardDebt_; }
    ConsolidationPage* consolidationPage() const { return consolidation_; }
    LoanCalculatorPage* loanCalculatorPage() const { return loanCalculator_; }
    AmortizationPage* amortizationPage() const { return amortization_; }
    PayoffOrSavePage* payoffOrSavePage() const { return payoffOrSave_; }
    SavingsPlanPage* savingsPlanPage() const { return savingsPlan_; }
    BudgetPage* budgetPage() const { return budget_; }
    PayoffPlanPage* payoffPlanPage() const { return payoffPlan_; }

    // The status bar's second panel.
    QString statusText() const;
    void setStatusText(const QString& text);

    static QString arithmeticErrorMessage();
    static QString genericErrorMessage();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    void buildToolBar(QWidget* bar);
    void buildStatusBar(QWidget* bar);
    void buildMenus();
    // Creates the pages in page order and connects what one page needs of
    // another: every link between pages is made here.
    void buildPages();
    // Connects every help, online and information command to its handler.
    void connectInfoCommands();
    // Points UrlOnline at `address` and opens it.
    void openOnline(const QUrl& address);
    void FormCreate();
    // Runs one step of start-up; an error it raises goes to the
    // application-wide handler and start-up continues.
    void runStartupStep(const std::function<void()>& step);
    bool FormCloseQuery();
    void FormClose();
    void placeRightHandButtons();
    // Lays the frame's strips out across the client area's current size.
    void layoutFrame();
    // The title strip for a calculator page: the underlined main-menu link
    // and the page's caption.
    void showTitleOf(const PageInfo& page);
    // "Back to Consolidation Comparisons" on the payoff schedules page.
    void returnToLoanCalculator();
    // The navigation's steps once the target is known: the main menu when
    // `target` is nullptr, else that calculator page with its entry actions.
    void navigateTo(const PageInfo* target);
    void setTrioEnabled(const PageInfo& page, bool enabled);
    void setMainMenuTrioEnabled(bool enabled);
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption);
    template <class Page>
    Page* addPage();

    AppState state_;
    // The window's objects by name, for every lookup by name.
    mutable ControlRegistry controls_{*this};
    // The program's printer, made when first needed; Print Setup sets it up.
    std::unique_ptr<QPrinter> printer_;
    QStackedWidget* nbkMain_ = nullptr;
    QWidget* client_ = nullptr;
    QFrame* pnlButtonBar_ = nullptr;
    QFrame* pnlCalculatorName_ = nullptr;
    QFrame* statusBar_ = nullptr;
    QLabel* lblMainMenu_ = nullptr;
    QLabel* lblCalculatorName_ = nullptr;
    QLabel* statusPanel0_ = nullptr;
    QLabel* statusPanel1_ = nullptr;
    QAbstractButton* btnPrint_ = nullptr;
    QAbstractButton* btnReset_ = nullptr;
    QAbstractButton* btnPrevCalc_ = nullptr;
    QAbstractButton* btnNextCalc_ = nullptr;
    QAbstractButton* btnCalculators_ = nullptr;
    QAbstractButton* btnExit_ = nullptr;
    QAction* mnuFilePrint_ = nullptr;
    QAction* mnuFileExportPdf_ = nullptr;
    QAction* mnuFileExportCsv_ = nullptr;
    QMenu* mnuPopCalcs_ = nullptr;
    QMenu* mnuPopReset_ = nullptr;
    QMenu* mnuPopup_ = nullptr;
    LinkControl* UrlOnline_ = nullptr;

    NetWorthPage* netWorth_ = nullptr;
    LoanDebtPage* loanDebt_ = nullptr;
    CreditCardDebtPage* creditCardDebt_ = nullptr;
    ConsolidationPage* consolidation_ = nullptr;
    LoanCalculatorPage* loanCalculator_ = nullptr;
    AmortizationPage* amortization_ = nullptr;
    PayoffOrSavePage* payoffOrSave_ = nullptr;
    SavingsPlanPage* savingsPlan_ = nullptr;
    BudgetPage* budget_ = nullptr;
    PayoffPlanPage* payoffPlan_ = nullptr;
    bool closing_ = false;
};

} // namespace larkspan

using larkspan::TfrmMain;
