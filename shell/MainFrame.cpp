// The main window's frame: tool bar, title strip, notebook, status bar,
// menus, and the pages with the links among them.
#include "shell/Main.h"

#include "calculators/Budget.h"
#include "calculators/Consolidation.h"
#include "calculators/CreditCardDebt.h"
#include "calculators/LoanDebt.h"
#include "calculators/NetWorth.h"
#include "calculators/PayoffOrSave.h"
#include "calculators/PayoffPlan.h"
#include "calculators/SavingsPlan.h"
#include "info/Help.h"
#include "info/OnlineCommands.h"
#include "info/OnlineLinks.h"
#include "loantools/LoanCalculator.h"
#include "loantools/PayoffSchedules.h"
#include "persistence/CalcFiles.h"
#include "reports/Reports.h"
#include "resources/Artwork.h"
#include "shell/TextPages.h"
#include "kit/Application.h"
#include "kit/Dialogs.h"
#include "kit/Hints.h"
#include "kit/Pages.h"
#include "kit/Placed.h"
#include "kit/TableExport.h"
#include "kit/Theme.h"

#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>

namespace larkspan {

namespace {
// The client area's starting size and the fixed heights of its three strips; the notebook takes
// what is left, so at 787 by 625 it gets 625 - 33 - 27 - 19 = 546 pixels of height.
constexpr int kClientWidth = 787;
constexpr int kClientHeight = 625;
constexpr int kButtonBarHeight = 33;
constexpr int kTitleHeight = 27;
constexpr int kStatusHeight = 19;
// Width of the status bar's link panel; statusBarResize and statusBarMouseMove both measure from
// it.
constexpr int kStatusPanel0Width = 120;

} // namespace

// The objectName set here is how every later lookup finds the item: the control registry,
// gotoChosenCalculator's choice of target, and the info commands that connect items only by name.
QAction* TfrmMain::addMenuItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

// Each page gets the window as its shell services and the notebook as parent; addWidget appends
// it, so a page's notebook index is the order of the addPage calls in buildPages.
template <class Page>
Page* TfrmMain::addPage()
{
    auto* p = new Page(*this, nbkMain_);
    nbkMain_->addWidget(p);
    return p;
}

// Creates the client area and its strips, then lays them out by the client's size. buildMenus uses
// nbkMain_, so this must run before it.
void TfrmMain::buildFrame()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));
    client_->resize(kClientWidth, kClientHeight);
    setCentralWidget(client_);
    setFont(theme::font(9));
    // Only minimize and close buttons are asked for in the title bar; no maximize hint is given.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    pnlButtonBar_ = new QFrame(client_);
    pnlButtonBar_->setObjectName(QStringLiteral("pnlButtonBar"));
    pnlButtonBar_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The bar gets its width here, before buildToolBar, because placeRightHandButtons reads this
    // width to place the right-hand buttons.
    pnlButtonBar_->setGeometry(0, 0, kClientWidth, kButtonBarHeight);
    buildToolBar(pnlButtonBar_);

    pnlCalculatorName_ = new QFrame(client_);
    pnlCalculatorName_->setObjectName(QStringLiteral("pnlCalculatorName"));
    pnlCalculatorName_->setAutoFillBackground(true);
    QPalette titlePalette = pnlCalculatorName_->palette();
    titlePalette.setColor(QPalette::Window, theme::activeCaption());
    titlePalette.setColor(QPalette::WindowText, theme::captionText());
    pnlCalculatorName_->setPalette(titlePalette);
    const QFont titleFont = theme::pixelFont(19);
    lblMainMenu_ = placeLabel(pnlCalculatorName_, QStringLiteral("Main Menu"), {11, 3, 97, 22}, Qt::AlignLeft | Qt::AlignVCenter,
                              QStringLiteral("lblMainMenu"));
    lblMainMenu_->setFont(titleFont);
    lblMainMenu_->setCursor(Qt::PointingHandCursor);
    // The window's eventFilter receives this label's events, so the label can act as the main-menu
    // link.
    lblMainMenu_->installEventFilter(this);
    // Starts empty; the title of a calculator page is written into it when that page is shown.
    lblCalculatorName_ = placeLabel(pnlCalculatorName_, QString(), {109, 3, 448, 22}, Qt::AlignLeft | Qt::AlignVCenter,
                                    QStringLiteral("lblCalculatorName"));
    lblCalculatorName_->setFont(titleFont);

    nbkMain_ = new QStackedWidget(client_);
    nbkMain_->setObjectName(QStringLiteral("nbkMain"));
    // The pages lie on the palette's window colour, which their texts are
    // chosen to read on.
    nbkMain_->setAutoFillBackground(true);
    // Connected before the table-export link in buildMenus, so on a page change nbkMainPageChanged
    // runs before updateTableExport.
    connect(nbkMain_, &QStackedWidget::currentChanged, this, handleErrors([this] { nbkMainPageChanged(); }));

    statusBar_ = new QFrame(client_);
    statusBar_->setObjectName(QStringLiteral("statusBar"));
    // Mouse tracking delivers moves with no button held, which the cursor and text switching of
    // statusBarMouseMove need.
    statusBar_->setMouseTracking(true);
    buildStatusBar(statusBar_);

    // Text stores that the user never sees: the prepayment list of the payoff
    // schedule, and the file buffer (calculation files are built in memory,
    // so it stays empty; it keeps its name for whoever looks for it).
    for (const char* name : {"memPrepayments", "memFileContents"}) {
        // Parented to the client area so a lookup by name through the window can still reach them
        // while hidden.
        auto* memo = new QPlainTextEdit(client_);
        memo->setObjectName(QLatin1String(name));
        memo->hide();
    }

    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Runs last because it positions every strip created above.
    layoutFrame();
}

// Stacks the strips top to bottom across the full width. At 787 by 625: bar at 0, title at 33,
// notebook at 60 with height 546, status bar at 606. The max(0, …) keeps the notebook height from
// going negative when the client is shorter than 79 pixels.
void TfrmMain::layoutFrame()
{
    const int width = client_->width();
    const int height = client_->height();
    pnlButtonBar_->setGeometry(0, 0, width, kButtonBarHeight);
    pnlCalculatorName_->setGeometry(0, kButtonBarHeight, width, kTitleHeight);
    nbkMain_->setGeometry(0, kButtonBarHeight + kTitleHeight, width,
                          std::max(0, height - kButtonBarHeight - kTitleHeight - kStatusHeight));
    statusBar_->setGeometry(0, height - kStatusHeight, width, kStatusHeight);
    // Both calls read widths just set above (status bar, button bar), so they must follow the
    // geometry changes.
    statusBarResize();
    placeRightHandButtons();
}

// Panel 1 starts 2 pixels right of panel 0 and fills the rest: at 787 wide it sits at x = 122 with
// width 665.
void TfrmMain::statusBarResize()
{
    statusPanel1_->setGeometry(kStatusPanel0Width + 2, 0,
                               std::max(0, statusBar_->width() - kStatusPanel0Width - 2), kStatusHeight);
}

// Two thresholds: x below 115 gives the hand cursor, x up to 120 gives the site text. So at x =
// 117 the pointer is an arrow but panel 1 still shows the site text.
void TfrmMain::statusBarMouseMove(int x)
{
    // Over the link (short of its last few pixels) the pointer is a hand.
    if (x < kStatusPanel0Width - 5)
        statusBar_->setCursor(Qt::PointingHandCursor);
    else
        statusBar_->setCursor(Qt::ArrowCursor);
    setStatusText(x <= kStatusPanel0Width
                      ? QStringLiteral(" Visit the Larkspan web site for tips, news and new versions ...")
                      : QStringLiteral(" Larkspan 2.0 - personal debt management tools for the household"));
}

// Makes the ten icon buttons and the Calculator Menu button, keeps the ones the window drives
// later, and connects each one to its command.
void TfrmMain::buildToolBar(QWidget* bar)
{
    // Each picture is the desktop icon theme's, by its name there, or the
    // program's own.
    struct ToolButton {
        const char* name;
        int left;
        const char* hint;
        QLatin1StringView picture;
        // The theme name is passed alongside the picture so artwork::toolIcon can pick between the
        // two.
        const char* themeIcon;
    };
    // Left-hand buttons are 25 pixels wide and 25 apart, so they sit edge to edge. The entries
    // with left 0 are moved by placeRightHandButtons.
    static const ToolButton kButtons[] = {
        {"btnOpen", 4, "Open| Open ...", artwork::tools::Open, "document-open"},
        {"btnSave", 29, "Save| Save ...", artwork::tools::Save, "document-save"},
        {"btnPrint", 54, "Print Preview| Display Print Preview ...", artwork::tools::Print, "document-print-preview"},
        {"btnReset", 79, "Reset values| Reset values", artwork::tools::Reset, "view-refresh"},
        {"btnUpdate", 104, "Check for Update| Check for New Version ...", artwork::tools::Update, "system-software-update"},
        {"btnAbout", 129, "About| Display About ...", artwork::tools::About, "help-about"},
        {"btnHelp", 154, "Help| Display Help ...", artwork::tools::Help, "help-contents"},
        {"btnPrevCalc", 0, "Previous Calculator| Click to use previous calculator ...", artwork::tools::Previous, "go-previous"},
        {"btnNextCalc", 0, "Next Calculator| Click to use next calculator ...", artwork::tools::Next, "go-next"},
        {"btnExit", 0, "Exit| Exit Larkspan ...", artwork::tools::Exit, "application-exit"},
    };
    // Each button is looked up by the name it gets here, both below and by connectInfoCommands
    // (btnAbout, btnUpdate).
    for (const ToolButton& tool : kButtons) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QLatin1String(tool.name));
        b->setGeometry(tool.left, 4, 25, 25);
        b->setAutoRaise(true);
        b->setIcon(artwork::toolIcon(tool.picture, QLatin1String(tool.themeIcon)));
        b->setIconSize(QSize(16, 16));
        b->setFocusPolicy(Qt::NoFocus);
        setHint(b, QLatin1String(tool.hint));
    }
    auto* calculators = new QPushButton(QStringLiteral("Calculator Menu"), bar);
    calculators->setObjectName(QStringLiteral("btnCalculators"));
    calculators->setFocusPolicy(Qt::NoFocus);
    // Its menu opens through the click only, never on a right-click.
    calculators->setContextMenuPolicy(Qt::PreventContextMenu);
    calculators->resize(127, 25);
    setHint(calculators, QStringLiteral(" Display Calculator Menu ..."));

    // Finds a tool button by its objectName among the bar's children; each name asked for must
    // match a kButtons entry.
    auto button = [bar](const char* name) { return bar->findChild<QAbstractButton*>(QLatin1String(name)); };
    btnPrint_ = button("btnPrint");
    btnReset_ = button("btnReset");
    btnPrevCalc_ = button("btnPrevCalc");
    btnNextCalc_ = button("btnNextCalc");
    btnExit_ = button("btnExit");
    btnCalculators_ = calculators;
    // Print and reset stay disabled until a page enables them through setPrintingEnabled and
    // setResetEnabled.
    btnPrint_->setEnabled(false);
    btnReset_->setEnabled(false);

    connect(button("btnOpen"), &QAbstractButton::clicked, this, handleErrors([this] { OpenCalculationFile(*this); }));
    connect(button("btnSave"), &QAbstractButton::clicked, this, handleErrors([this] { SaveCalculationFile(*this); }));
    connect(btnPrint_, &QAbstractButton::clicked, this, handleErrors([this] { PrintActivePage(*this); }));
    connect(btnReset_, &QAbstractButton::clicked, this, handleErrors([this] { btnResetClick(); }));
    connect(button("btnHelp"), &QAbstractButton::clicked, this, handleErrors([this] { ShowHelpForActivePage(*this); }));
    // Both buttons go to one handler, which reads the sender's objectName to tell previous from
    // next.
    for (QAbstractButton* b : {btnPrevCalc_, btnNextCalc_})
        connect(b, &QAbstractButton::clicked, this, handleErrors([this, b] { gotoChosenCalculator(b); }));
    connect(btnCalculators_, &QAbstractButton::clicked, this, handleErrors([this] { btnCalculatorsClick(); }));
    connect(btnExit_, &QAbstractButton::clicked, this, handleErrors([this] { MnuFileExitClick(); }));
    // Must follow the assignments above, since it moves btnPrevCalc_, btnNextCalc_,
    // btnCalculators_ and btnExit_.
    placeRightHandButtons();
}

// Anchors four buttons to the bar's right edge. At width 787: previous at 543, next at 569,
// Calculator Menu at 630 (127 wide, ending at 757), exit at 758.
void TfrmMain::placeRightHandButtons()
{
    const int width = pnlButtonBar_->width();
    btnPrevCalc_->move(width - 244, 4);
    btnNextCalc_->move(width - 218, 4);
    btnCalculators_->move(width - 157, 4);
    btnExit_->move(width - 29, 4);
}

// Panel 0 holds the product link; panel 1 holds the changing text and gets its geometry from
// statusBarResize.
void TfrmMain::buildStatusBar(QWidget* bar)
{
    statusPanel0_ = new QLabel(bar);
    statusPanel0_->setObjectName(QStringLiteral("statusPanel0"));
    statusPanel0_->setTextFormat(Qt::RichText);
    // The link opens through UrlOnline (connectInfoCommands).
    statusPanel0_->setText(QStringLiteral("<a href=\"%1\">Larkspan online</a>")
                               .arg(links::productHomeAddress().toString().toHtmlEscaped()));
    // With external opening off, a click only emits linkActivated, which connectInfoCommands
    // routes to openOnline.
    statusPanel0_->setOpenExternalLinks(false);
    statusPanel0_->setGeometry(0, 0, kStatusPanel0Width, kStatusHeight);
    statusPanel0_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusPanel0_->setMouseTracking(true);
    // The empty rectangle is filled in by statusBarResize once the bar has a width.
    statusPanel1_ = placeLabel(bar, QStringLiteral("Welcome to Larkspan by Quillmoor Software"), {}, Qt::AlignLeft | Qt::AlignVCenter,
                               QStringLiteral("statusPanel1"));
    statusPanel1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusPanel1_->setMouseTracking(true);

}

// Reads and writes panel 1 only; panel 0 keeps its link.
QString TfrmMain::statusText() const
{
    return statusPanel1_->text();
}

void TfrmMain::setStatusText(const QString& text)
{
    statusPanel1_->setText(text);
}

// Items created here with no connect (online, mail, help contents, about, disclaimer) are
// connected by name in connectInfoCommands, which warns about a name it cannot find.
void TfrmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MnuMain"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MnuFile"));
    connect(addMenuItem(file, QStringLiteral("mnuFileOpen"), QStringLiteral("&Open Previously Saved Financial Values ...")),
            &QAction::triggered, this, handleErrors([this] { OpenCalculationFile(*this); }));
    QAction* save = addMenuItem(file, QStringLiteral("mnuFileSave"), QStringLiteral("&Save Current Financial Values ..."));
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    connect(save, &QAction::triggered, this, handleErrors([this] { SaveCalculationFile(*this); }));
    connect(addMenuItem(file, QStringLiteral("mnuFileSaveAs"), QStringLiteral("Save &As ...")),
            &QAction::triggered, this, handleErrors([this] { SaveCalculationFileAs(*this); }));
    file->addSeparator();
    connect(addMenuItem(file, QStringLiteral("MnuFilePrintSetup"), QStringLiteral("Print Setup ...")),
            &QAction::triggered, this, handleErrors([this] { MnuFilePrintSetupClick(); }));
    mnuFilePrint_ = addMenuItem(file, QStringLiteral("MnuFilePrint"), QStringLiteral("&Print Preview ..."));
    mnuFilePrint_->setEnabled(false);
    connect(mnuFilePrint_, &QAction::triggered, this, handleErrors([this] { PrintActivePage(*this); }));
    mnuFileExportPdf_ = addMenuItem(file, QStringLiteral("mnuFileExportPdf"), QStringLiteral("Export Report as PDF ..."));
    mnuFileExportPdf_->setEnabled(false);
    connect(mnuFileExportPdf_, &QAction::triggered, this, handleErrors([this] { ExportActiveReportAs(*this); }));
    // The table export follows the page on show, and is brought up to date
    // again as the menu opens, for a page whose table comes and goes.
    mnuFileExportCsv_ = addMenuItem(file, QStringLiteral("mnuFileExportCsv"), QStringLiteral("Export Table as CSV ..."));
    mnuFileExportCsv_->setEnabled(false);
    connect(mnuFileExportCsv_, &QAction::triggered, this, handleErrors([this] { ExportActiveTableAs(*this); }));
    // Two triggers keep the CSV item current: a page change, and the File menu opening, for a page
    // whose table appears or disappears while it is on show.
    connect(nbkMain_, &QStackedWidget::currentChanged, this, &TfrmMain::updateTableExport);
    connect(file, &QMenu::aboutToShow, this, &TfrmMain::updateTableExport);
    file->addSeparator();
    connect(addMenuItem(file, QStringLiteral("MnuFileExit"), QStringLiteral("E&xit")), &QAction::triggered, this,
            handleErrors([this] { MnuFileExitClick(); }));

    QMenu* calculators = bar->addMenu(QStringLiteral("&Calculators"));
    calculators->setObjectName(QStringLiteral("MnuCalculators"));
    mnuPopup_ = new QMenu(this);
    mnuPopup_->setObjectName(QStringLiteral("MnuPopup"));
    mnuPopCalcs_ = new QMenu(this);
    mnuPopCalcs_->setObjectName(QStringLiteral("mnuPopCalcs"));
    // Every navigation item passes itself as the sender; gotoChosenCalculator picks the page from
    // its objectName.
    auto navigate = [this](QAction* a) {
        connect(a, &QAction::triggered, this, handleErrors([this, a] { gotoChosenCalculator(a); }));
    };
    // Follows the page table's order. A page with no calculators item gets no entries; every other
    // page gets one item in each of the three menus, and the main menu's entry is followed by a
    // separator in each.
    for (const PageInfo& p : pageTable()) {
        if (p.calculatorsItem.isEmpty())
            continue;
        navigate(addMenuItem(calculators, p.calculatorsItem, p.calculatorsCaption));
        navigate(addMenuItem(mnuPopup_, p.popItem, p.popCaption));
        navigate(addMenuItem(mnuPopCalcs_, p.popCalcsItem, p.popCalcsCaption));
        if (p.name == pages::Menu) {
            calculators->addSeparator();
            mnuPopup_->addSeparator();
            mnuPopCalcs_->addSeparator();
        }
    }
    mnuPopup_->addSeparator();
    addMenuItem(mnuPopup_, QStringLiteral("MnuPopDisclaimer"), QStringLiteral("Disclaimer..."));
    connect(addMenuItem(mnuPopup_, QStringLiteral("MnuPopHelp"), QStringLiteral("&Help")), &QAction::triggered, this,
            handleErrors([this] { ShowHelpForActivePage(*this); }));
    mnuPopup_->addSeparator();
    connect(addMenuItem(mnuPopup_, QStringLiteral("MnuPopExit"), QStringLiteral("E&xit")), &QAction::triggered, this,
            handleErrors([this] { MnuFileExitClick(); }));
    mnuPopCalcs_->addSeparator();
    addMenuItem(mnuPopCalcs_, QStringLiteral("mnuPopCalcsDisclaimer"), QStringLiteral("Disclaimer ..."));
    // Runs after the loop has created the three menus' items that the main-menu trio refers to.
    setMainMenuTrioEnabled(false);

    QMenu* online = bar->addMenu(QStringLiteral("&Online Resources"));
    online->setObjectName(QStringLiteral("mnuInternet"));
    addMenuItem(online, QStringLiteral("mnuWOHome"), QStringLiteral("Quillmoor Software &Home Page ..."));
    addMenuItem(online, QStringLiteral("mnuWOOnlineVersion"), QStringLiteral("&Online Version of Larkspan"));
    addMenuItem(online, QStringLiteral("mnuWOApplicationInformation"), QStringLiteral("Information &about Larkspan Calculator ..."));
    addMenuItem(online, QStringLiteral("mnuWOBlog"), QStringLiteral("Quillmoor Software &Blog ..."));
    addMenuItem(online, QStringLiteral("mnuWOFreeware"), QStringLiteral("Free Financial &Utilities ..."));
    QMenu* trial = online->addMenu(QStringLiteral("&Trial Versions of Financial Software:"));
    trial->setObjectName(QStringLiteral("mnuInternetTry"));
    addTrialProductItems(trial);
    online->addSeparator();
    addMenuItem(online, QStringLiteral("mnuWOCheckForUpdate"), QStringLiteral("Check for &New Version of this Software ..."));

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MnuHelp"));
    addMenuItem(help, QStringLiteral("MnuHelpContents"), QStringLiteral("&Contents"));
    addMenuItem(help, QStringLiteral("mnuWOSuggestionBox"), QStringLiteral("&Suggestion Box ..."));
    addMenuItem(help, QStringLiteral("mnuWOSupport"), QStringLiteral("&Online Support ..."));
    QMenu* mail = help->addMenu(QStringLiteral("Contact Quillmoor Software by &E-mail"));
    mail->setObjectName(QStringLiteral("mnuInternetEmail"));
    addMenuItem(mail, QStringLiteral("mnuWOMailSuggestions"), QStringLiteral("Send &Suggestions"));
    addMenuItem(mail, QStringLiteral("mnuWOMailSupport"), QStringLiteral("&Request Support"));
    addMenuItem(help, QStringLiteral("mnuHelpSampleCloseText"), QStringLiteral("Sample \"Close Account\" Text"));
    help->addSeparator();
    addMenuItem(help, QStringLiteral("MnuHelpDisclaimer"), QStringLiteral("&Disclaimer ..."));
    addMenuItem(help, QStringLiteral("MnuHelpAbout"), QStringLiteral("&About ..."));

    // The reset popup's two items share ResetCalculators, which tells zero values from sample
    // values by the sender.
    mnuPopReset_ = new QMenu(this);
    mnuPopReset_->setObjectName(QStringLiteral("mnuPopReset"));
    QAction* zero = addMenuItem(mnuPopReset_, QStringLiteral("mnuResetThisZero"), QStringLiteral("&Reset this Calculator to ZERO Values"));
    mnuPopReset_->addSeparator();
    QAction* samples = addMenuItem(mnuPopReset_, QStringLiteral("mnuResetSamples"), QStringLiteral("Use &SAMPLE Values for this Calculator"));
    for (QAction* a : {zero, samples})
        connect(a, &QAction::triggered, this, handleErrors([this, a] { ResetCalculators(a); }));
}

void TfrmMain::MnuFilePrintSetupClick()
{
    SetUpPrinter(*this);
}

// Enables the item only while the page on show has a table to export.
void TfrmMain::updateTableExport()
{
    mnuFileExportCsv_->setEnabled(activePageHasTable(*this));
}

// Shows the popup at the window frame's top-left plus the button's position and 63 pixels down;
// with the button at y = 4 the menu's top is 67 pixels below the frame's top.
void TfrmMain::btnCalculatorsClick()
{
    const QPoint at = frameGeometry().topLeft() + QPoint(btnCalculators_->x(), btnCalculators_->y() + 63);
    mnuPopCalcs_->popup(at);
}

// Same placement as the Calculator Menu, but 73 pixels below the button's top.
void TfrmMain::btnResetClick()
{
    const QPoint at = frameGeometry().topLeft() + QPoint(btnReset_->x(), btnReset_->y() + 73);
    mnuPopReset_->popup(at);
}

// The notebook's indexes follow this creation order. Only pages that other pages or the window
// reach keep a pointer; the menu and custom pages are kept locally just for their navigation
// signals. connectInfoCommands finds MenuPage with findChild, so this must run before it.
void TfrmMain::buildPages()
{
    auto* menu = addPage<MenuPage>();
    netWorth_ = addPage<NetWorthPage>();
    addPage<SolutionsPage>();
    loanDebt_ = addPage<LoanDebtPage>();
    creditCardDebt_ = addPage<CreditCardDebtPage>();
    consolidation_ = addPage<ConsolidationPage>();
    loanCalculator_ = addPage<LoanCalculatorPage>();
    amortization_ = addPage<AmortizationPage>();
    payoffOrSave_ = addPage<PayoffOrSavePage>();
    savingsPlan_ = addPage<SavingsPlanPage>();
    budget_ = addPage<BudgetPage>();
    auto* custom = addPage<CustomCalcsPage>();
    payoffPlan_ = addPage<PayoffPlanPage>();

    // The menu and custom pages navigate through the same sender-based handler as the buttons and
    // menus.
    connect(menu, &MenuPage::navigationRequested, this, &TfrmMain::gotoChosenCalculator);
    connect(custom, &CustomCalcsPage::navigationRequested, this, &TfrmMain::gotoChosenCalculator);
    // The consolidation list follows the ticked rows of both tallies; a loan
    // recalculation refreshes it at once, card changes at its next entry.
    consolidation_->setDebtSources([this] {
        return ConsolidationPage::DebtSources{creditCardDebt_->debtSources(), loanDebt_->debtSources()};
    });
    // Loan rows changes refill the consolidation list at once; card changes have no such signal
    // and are picked up through the sources above.
    connect(loanDebt_, &LoanDebtPage::rowsChanged, consolidation_, &ConsolidationPage::FillDebtArray);
    // The payoff plan reads both tallies' rows whenever it is entered; each
    // tally's button leads to it.
    payoffPlan_->setDebtSources([this] {
        // Loans come first and cards second here, the reverse of the consolidation sources' order.
        return PayoffPlanPage::DebtSources{loanDebt_->planRows(), creditCardDebt_->planRows()};
    });
    connect(loanDebt_, &LoanDebtPage::payoffPlanRequested, this, [this] { gotoCalculatorPage(pages::PayoffPlan); });
    connect(creditCardDebt_, &CreditCardDebtPage::payoffPlanRequested, this, [this] { gotoCalculatorPage(pages::PayoffPlan); });
    // A double-click on a spread table cell opens its payoff schedule.
    connect(loanCalculator_, &LoanCalculatorPage::scheduleRequested, amortization_, &AmortizationPage::ShowAmortization);
    // The schedules page's back request is routed through the window, so returnToLoanCalculator
    // handles the page switch.
    connect(amortization_, &AmortizationPage::returnToCalculatorRequested, this, &TfrmMain::returnToLoanCalculator);
}

} // namespace larkspan
