// Writes the fuzz targets' seed corpora from what the program itself writes:
//   fuzz_write_seeds CORPUS_FOLDER
// The main window is started headless as on a first run (sample values on
// every page), a payoff schedule of 12 payments is built from the loan
// calculator's table with a prepayment on every payment; then the
// calculation file and the settings file it would save are written, and
// again after every page is reset to zero values. The amount seeds are the
// program's own field, currency, prepayment and date texts under each
// regional convention the amount target knows. The regression seeds keep
// inputs that once broke a property. Run by hand when a format changes; the
// files are checked in.

#include "fuzz/FuzzSupport.h"

#include "kit/EditField.h"
#include "kit/Pages.h"
#include "kit/RadioGroup.h"
#include "kit/amounts/AmountText.h"
#include "kit/amounts/Regional.h"
#include "loantools/LoanCalculator.h"
#include "loantools/PayoffSchedules.h"
#include "persistence/CalcFiles.h"
#include "persistence/IniFile.h"
#include "persistence/IniSetup.h"
#include "persistence/SettingsTable.h"
#include "persistence/TextFiles.h"
#include "shell/Main.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QRadioButton>

#include <cstdio>
#include <cstring>
#include <limits>

using namespace larkspan;

namespace {

QDir corpus;

void write(const char* target, const QString& name, const QByteArray& bytes)
{
    QDir folder(corpus.filePath(QLatin1String(target)));
    folder.mkpath(QStringLiteral("."));
    textfiles::writeAll(folder.filePath(name), bytes);
}

void trigger(TfrmMain& window, const QString& name)
{
    if (auto* b = window.findChild<QAbstractButton*>(name))
        b->click();
    else if (auto* a = window.findChild<QAction*>(name))
        a->trigger();
}

TEditField* field(TfrmMain& window, const char* name)
{
    return window.findChild<TEditField*>(QLatin1String(name));
}

// 10,000.00 at 6 % over 12 payments, `extra` paid with each payment.
void buildSchedule(TfrmMain& window, double extra)
{
    trigger(window, QStringLiteral("btnCompareConsolidationLoans"));
    window.findChild<TRadioGroup*>(QStringLiteral("rgCalculate"))->setItemIndex(0);
    field(window, "edtLoan")->setValue(10000);
    field(window, "edtInterest")->setValue(6);
    field(window, "edtTerm")->setValue(12);
    Q_EMIT field(window, "edtLoan")->exited();
    window.loanCalculatorPage()->grdMGMouseUp(5, 8);
    window.loanCalculatorPage()->grdMGDblClick();
    AmortizationPage* schedules = window.amortizationPage();
    schedules->btnExtraClick();
    window.findChild<QRadioButton*>(QStringLiteral("rbAllPayments"))->click();
    field(window, "edtExtraAmount")->setValue(extra);
    schedules->btnApplyExtraClick();
    schedules->btnCancelClick();
}

void writeFiles(TfrmMain& window, const QString& name)
{
    write("fuzz_calcfile", name + QStringLiteral(".lkp"), encodeCalcFile(gatherCalcFile(window)));
    IniFile ini;
    collectSettings(window, ini);
    const QByteArray settings = textfiles::encode(ini.toText());
    write("fuzz_settings", name + QStringLiteral(".ini"), settings);
    write("fuzz_startup", name + QStringLiteral(".ini"), settings);
}

void writeWindowSeeds()
{
    TfrmMain window;
    window.show();
    // Regression: a schedule paid off early, saved a second time (the grid
    // then has empty rows after payoff), once failed to open.
    buildSchedule(window, 2000);
    (void)gatherCalcFile(window);
    window.amortizationPage()->CreatePrepaymentList();
    write("fuzz_calcfile", QStringLiteral("regression-early-payoff-saved-twice.lkp"), encodeCalcFile(gatherCalcFile(window)));

    buildSchedule(window, 25);
    writeFiles(window, QStringLiteral("samples-12-payments"));
    for (const PageInfo& page : pageTable()) {
        if (page.calculatorsItem.isEmpty())
            continue;
        trigger(window, QString(page.calculatorsItem));
        trigger(window, QStringLiteral("mnuResetThisZero"));
    }
    writeFiles(window, QStringLiteral("zero-values"));

    // Regression: every numeric key at 1E308 once stopped every start.
    IniFile extreme;
    for (const SettingsKey& k : settingsTable())
        if (k.type != IniType::Text && k.type != IniType::DateTime)
            extreme.setValue(k.section, k.key, QStringLiteral("1E308"));
    write("fuzz_startup", QStringLiteral("regression-1e308-everywhere.ini"), textfiles::encode(extreme.toText()));
}

// One amount seed: the conventions' index, the text, and (for the amounts
// written back) the amount's eight bytes first.
void writeAmountSeed(int conventions, const QString& name, const QByteArray& body)
{
    QByteArray bytes(1, static_cast<char>(conventions));
    bytes += body;
    write("fuzz_amounttext", QStringLiteral("c%1-%2").arg(conventions).arg(name), bytes);
}

void writeAmountSeeds()
{
    const std::vector<RegionalConventions>& all = fuzz::conventions();
    for (int c = 0; c < static_cast<int>(all.size()); ++c) {
        RegionalConventions::setCurrent(all[static_cast<std::size_t>(c)]);
        using namespace amounts;
        writeAmountSeed(c, QStringLiteral("money-field"), moneyFieldText(1234.5).toUtf8());
        writeAmountSeed(c, QStringLiteral("rate-field"), rateFieldText(8.75).toUtf8());
        writeAmountSeed(c, QStringLiteral("currency-negative"), currencyText(-1234.56, 15, 2).toUtf8());
        writeAmountSeed(c, QStringLiteral("currency-scientific"), currencyText(1.5e20, 10, 2).toUtf8());
        writeAmountSeed(c, QStringLiteral("prepayment"), currencyText(100, 15, 2).toUtf8());
        writeAmountSeed(c, QStringLiteral("date"), QByteArrayLiteral("Jan 2000"));
        for (const double amount : {1234.5, -80.0, 123456789.126, 0.005}) {
            QByteArray bytes(sizeof amount, '\0');
            std::memcpy(bytes.data(), &amount, sizeof amount);
            writeAmountSeed(c, QStringLiteral("amount-%1").arg(amount, 0, 'g', 12), bytes);
        }
    }
    // Regressions: the largest amount's currency text (rounded past the
    // largest double) did not read back; TextToCurrency of a large amount
    // gave infinity.
    RegionalConventions::setCurrent(all[4]);
    const double largest = -std::numeric_limits<double>::max();
    QByteArray bytes(sizeof largest, '\0');
    std::memcpy(bytes.data(), &largest, sizeof largest);
    writeAmountSeed(4, QStringLiteral("regression-largest-amount"), bytes);
    writeAmountSeed(0, QStringLiteral("regression-large-text-to-currency"), QByteArrayLiteral("1E305"));
    RegionalConventions::setCurrent(RegionalConventions::unitedStates());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    corpus = QDir(QString::fromLocal8Bit(argv[1]));
    fuzz::startApplication();
    writeWindowSeeds();
    writeAmountSeeds();
    return 0;
}
