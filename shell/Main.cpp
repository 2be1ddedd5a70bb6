#include "shell/Main.h"

#include "calculators/SavingsPlan.h"
#include "engine/Errors.h"
#include "engine/Rw_money.h"
#include "info/DialogPlacement.h"
#include "info/OnlineLinks.h"
#include "loantools/LoanCalculator.h"
#include "loantools/PayoffSchedules.h"
#include "persistence/CalcFiles.h"
#include "persistence/IniSetup.h"
#include "shell/CommandLine.h"
#include "shell/Reset.h"
#include "kit/amounts/Months.h"
#include "kit/Application.h"
#include "kit/CalculatorPage.h"
#include "kit/Dialogs.h"
#include "kit/Pages.h"
#include "kit/Theme.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QMenuBar>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolTip>

namespace larkspan {

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TfrmMain"));
    Dialogs::setParentWindow(this);
    buildFrame();
    buildMenus();
    buildPages();
    connectInfoCommands();
    // The client area is 787 x 625 under the menu bar, and the border is not
    // sizeable: the pages are laid out for that size alone.
    setFixedSize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    qApp->removeEventFilter(this);
    // The pages go first, while the state and services they use still
    // exist: a control losing the focus as the window is torn down must not
    // reach a main window that is half gone.
    nbkMain_->disconnect(this);
    for (CalculatorPage* p : pages())
        p->detachControls();
    delete takeCentralWidget();
    LarkspanApplication::setErrorHandler({});
    Dialogs::setParentWindow(nullptr);
}

Dialogs& TfrmMain::dialogs()
{
    return Dialogs::current();
}

QString TfrmMain::arithmeticErrorMessage()
{
    return QStringLiteral("An answer cannot be calculated using\n\rthe values you have entered.\n\r\n\rPlease try again with different values.");
}

QString TfrmMain::genericErrorMessage()
{
    return QStringLiteral("An error has occurred.\r\n\r\nPlease contact Quillmoor Software    \r\n\r\nat:  ") + links::supportAddress();
}

void TfrmMain::FormCreate()
{
    // From here on an error reaches the program's message, also one that a
    // stored value raises in a handler while the settings are read.
    LarkspanApplication::setErrorHandler([this](std::exception_ptr e) { AppOnException(e); });

    // The savings grid starts with its typed-figures cell selected.
    savingsPlan_->selectStartCell();

    // Settings live in the user's configuration folder of the desktop.
    state_.SettingsFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                .filePath(QStringLiteral("Larkspan")) + QLatin1Char('/');
    state_.ProgramFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');

    state_.CurrentFileName.clear();
    setWindowTitle(QStringLiteral("Larkspan 2.0"));
    state_.UseSampleValues = true;
    state_.PeriodsPerYear = 12;

    // Reading the settings runs the handlers of the choices it sets; an
    // error there, as in every computation below, is reported like any
    // other and start-up goes on, so no stored value can keep the program
    // from starting.
    runStartupStep([this] { ReadIniFile(*this); });

    if (auto* cbFrequency = named<QComboBox>(QStringLiteral("cbFrequency")))
        if (const auto code = Rw_money::frequencyCodeForText(cbFrequency->currentText().toStdString()))
            state_.FrequencyCode = *code;
    if (auto* cbMonth = named<QComboBox>(QStringLiteral("cbMonth")))
        if (const int month = months::number(cbMonth->currentText()))
            state_.ScheduleStartMonth = month;
    loanCalculator_->applyEstimatesChoice();

    state_.SpreadLoanStepText = QStringLiteral(" ");
    state_.SpreadRateStepText = QStringLiteral(" ");
    state_.SpreadPaymentStepText = QStringLiteral(" ");

    EnablePrinting();

    qApp->installEventFilter(this);

    state_.Today = QDateTime::currentDateTime();
    state_.TodayMonthShort = months::shortName(state_.Today.date().month());
    state_.TodayYear = state_.Today.date().year();

    // Tool tips in the hint window's font; they stay for four seconds
    // (eventFilter shows them).
    QToolTip::setFont(theme::font(8));

    if (!state_.FirstRunDone)
        dialogs().showHelp(10000);
    state_.FirstRunDone = true;

    amortization_->sizeGridColumnsToContents();

    runStartupStep([this] {
        amortization_->SetupAmort();
        RestoreZeroValues();
    });
    state_.FrequencyCode = 6;
    runStartupStep([this] { amortization_->CreatePrepaymentList(); });

    loanCalculator_->setSpreadColumnWidths();
    runStartupStep([this] { savingsPlan_->CalculateGrdFV(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->geometry().width() < 800)
        dialogs().information(QStringLiteral(
            "This software requires a screen resolution\r\nof at least 800x600.  You must change your screen resolution to view\r\nall of Larkspan."));

    runStartupStep([this] { loanCalculator_->ChooseMarigridCalculator(); });
    state_.FirstRunDone = true;

    nbkMain_->setCurrentIndex(0);
    MainMenuLabelOff();
    lblCalculatorName_->clear();
    setMainMenuTrioEnabled(false);
    setResetEnabled(false);
}

void TfrmMain::runStartupStep(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        AppOnException(std::current_exception());
    }
}

void TfrmMain::RestoreZeroValues()
{
    amortization_->RestoreZeroValues();
}

void TfrmMain::ResetCalculators(QObject* sender)
{
    // Only the two items of the reset menu choose a value set.
    const QString name = sender ? sender->objectName() : QString();
    if (name == QLatin1String("mnuResetThisZero"))
        larkspan::ResetCalculators(*this, ResetChoice::Zero);
    else if (name == QLatin1String("mnuResetSamples"))
        larkspan::ResetCalculators(*this, ResetChoice::Samples);
}

// ------------------------------------------------------------ services

QString TfrmMain::activePageName() const
{
    const QWidget* w = nbkMain_->currentWidget();
    return w ? w->objectName() : QString();
}

void TfrmMain::showPage(const QString& pageName)
{
    for (int i = 0; i < nbkMain_->count(); ++i)
        if (nbkMain_->widget(i)->objectName() == pageName) {
            nbkMain_->setCurrentIndex(i);
            return;
        }
}

CalculatorPage* TfrmMain::activePage() const
{
    return qobject_cast<CalculatorPage*>(nbkMain_->currentWidget());
}

QList<CalculatorPage*> TfrmMain::pages() const
{
    QList<CalculatorPage*> out;
    for (int i = 0; i < nbkMain_->count(); ++i)
        if (auto* p = qobject_cast<CalculatorPage*>(nbkMain_->widget(i)))
            out << p;
    return out;
}

QWidget* TfrmMain::control(const QString& objectName) const
{
    return named<QWidget>(objectName);
}

QPrinter& TfrmMain::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TfrmMain::setPrintingEnabled(bool enabled)
{
    btnPrint_->setEnabled(enabled);
    mnuFilePrint_->setEnabled(enabled);
    mnuFileExportPdf_->setEnabled(enabled);
}

void TfrmMain::setResetEnabled(bool enabled)
{
    btnReset_->setEnabled(enabled);
}

void TfrmMain::setPrevNextEnabled(bool enabled)
{
    btnPrevCalc_->setEnabled(enabled);
    btnNextCalc_->setEnabled(enabled);
}

// -------------------------------------------------------------- errors

void TfrmMain::AppOnException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ArithmeticError&) {
        dialogs().information(arithmeticErrorMessage());
        if (CalculatorPage* p = activePage()) {
            try {
                p->recoverFromArithmeticError();
            } catch (...) {
                // A recovery that fails itself must not loop back here.
                dialogs().information(genericErrorMessage());
            }
        }
    } catch (...) {
        dialogs().information(genericErrorMessage());
    }
}

void TfrmMain::openCommandLineFile(const QStringList& arguments)
{
    const QString path = calculationFileArgument(arguments);
    if (path.isEmpty())
        return;
    try {
        OpenCalculationFileAt(*this, path);
    } catch (...) {
        AppOnException(std::current_exception());
    }
}

// --------------------------------------------------------------- close

void TfrmMain::MnuFileExitClick()
{
    close();
}

bool TfrmMain::FormCloseQuery()
{
    if (!state_.CurrentFileName.isEmpty()
        && dialogs().askYesNo(QStringLiteral("Save changes to ") + state_.CurrentFileName))
        SaveCalculationFile(*this);
    return true;
}

void TfrmMain::FormClose()
{
    dialogs().closeHelp();
    WriteIniFile(*this);
    state_.Schedule = std::make_unique<TMortgage>();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    try {
        if (!FormCloseQuery()) {
            event->ignore();
            return;
        }
        FormClose();
    } catch (...) {
        AppOnException(std::current_exception());
    }
    closing_ = true;
    event->accept();
}

void TfrmMain::CenterForm(QWidget* form) const
{
    centerForm(form, this);
}

} // namespace larkspan
