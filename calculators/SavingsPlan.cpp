/*
 * Shows a savings plan page: the typed balance, payment, dates and rate, three radio groups of
 * options, and a grid of outcomes with amounts down the side and rates across the top. Leaving an
 * edit field, leaving a date picker for another control, clicking a group item or clicking a grid
 * cell each run CalculateGrdFV. That method reads every input, asks planning::savingsPlanTable for
 * a table and writes its headings and values into the grid. The two frequency lists are hidden:
 * only a reset writes them, and each computation reads them. Each computation also stores the
 * chosen step texts in the application state, which the report prints.
 */
#include "calculators/SavingsPlan.h"

#include "calculators/math/PlanningMath.h"
#include "kit/Application.h"
#include "kit/AppState.h"
#include "calculators/SampleValues.h"
#include "kit/DatePicker.h"
#include "kit/EditField.h"
#include "kit/Placed.h"
#include "kit/Pages.h"
#include "kit/RadioGroup.h"
#include "kit/amounts/Regional.h"
#include "kit/StringGrid.h"
#include "kit/Theme.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QRadioButton>

namespace larkspan {

namespace {

// One more than the table has, for the heading column and the heading row.
constexpr int GridColumns = planning::SavingsColumns + 1;
constexpr int GridRows = planning::SavingsRows + 1;
// The cell selected by selectStartCell and coloured yellow after each computation.
constexpr int StartColumn = planning::SavingsCentreColumn;
constexpr int StartRow = 1;

QStringList itemsOf(std::span<const planning::SavingsStep> steps)
{
    QStringList items;
    for (const planning::SavingsStep& s : steps)
        items << QString(s.item);
    return items;
}

QComboBox* frequencyList(QWidget* parent, const QString& name, bool withContinuousAndSimple)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // The compounding list puts Continuously first and simple interest last, around the shared
    // frequencies. CalculateGrdFV relies on index 0 being Continuously.
    if (withContinuousAndSimple)
        box->addItem(QString(planning::ContinuouslyText));
    for (const planning::SavingsFrequency& f : planning::savingsFrequencies())
        box->addItem(QString(f.text));
    if (withContinuousAndSimple)
        box->addItem(QString(planning::SimpleInterestText));
    box->setCurrentText(QString(planning::MonthlyText));
    // The list starts on Monthly and is never shown; its value comes from a reset.
    box->hide();
    return box;
}

QDateEdit* datePicker(QWidget* parent, const QString& name, const QRect& geometry)
{
    // Starts on today's date and shows it in the regional readable date format.
    auto* d = new TDatePicker(name, QDate::currentDate(), parent);
    d->setDisplayFormat(RegionalConventions::current().readableDateFormat());
    d->setGeometry(geometry);
    return d;
}

} // namespace

SavingsPlanPage::SavingsPlanPage(ShellServices& shell, QWidget* parent) : CalculatorPage(shell, pages::SavingsPlan, parent)
{
    buildInputs();
    buildGrid();
}

void SavingsPlanPage::buildInputs()
{
    constexpr int captionLeft = 8;
    constexpr int captionWidth = 104;
    // Fields begin 6 px right of the captions: 8 + 104 + 6 = 118.
    constexpr int fieldLeft = captionLeft + captionWidth + 6;
    constexpr int fieldWidth = 121;
    constexpr int rowTop = 22;
    constexpr int rowStep = 32;

    placeLabel(this, QStringLiteral("Initial Balance"), QRect(captionLeft, rowTop, captionWidth, 22), Qt::AlignRight | Qt::AlignVCenter);
    placeLabel(this, QStringLiteral("Periodic Payment"), QRect(captionLeft, rowTop + rowStep, captionWidth, 22), Qt::AlignRight | Qt::AlignVCenter);
    placeLabel(this, QStringLiteral("Start Date"), QRect(captionLeft, rowTop + 2 * rowStep, captionWidth, 22), Qt::AlignRight | Qt::AlignVCenter);
    placeLabel(this, QStringLiteral("End Date"), QRect(captionLeft, rowTop + 3 * rowStep, captionWidth, 22), Qt::AlignRight | Qt::AlignVCenter);

    edtFVBalance_ = new TEditField(FieldKind::Money, QStringLiteral("edtFVBalance"), this);
    edtFVBalance_->setGeometry(fieldLeft, rowTop, fieldWidth, 22);
    edtFVSavings_ = new TEditField(FieldKind::Money, QStringLiteral("edtFVSavings"), this);
    edtFVSavings_->setGeometry(fieldLeft, rowTop + rowStep, fieldWidth, 22);
    dtpBeginDate_ = datePicker(this, QStringLiteral("dtpBeginDate"), QRect(fieldLeft, rowTop + 2 * rowStep, fieldWidth, 22));
    dtpEndDate_ = datePicker(this, QStringLiteral("dtpEndDate"), QRect(fieldLeft, rowTop + 3 * rowStep, fieldWidth, 22));

    constexpr int rateLeft = 258;
    placeLabel(this, QStringLiteral("Interest Rate"), QRect(rateLeft, rowTop, 84, 22), Qt::AlignRight | Qt::AlignVCenter);
    edtFVInterest_ = new TEditField(FieldKind::Rate, QStringLiteral("edtFVInterest"), this);
    edtFVInterest_->setGeometry(rateLeft + 90, rowTop, 92, 22);

    rgFVAnnuity_ = new TRadioGroup(QStringLiteral("rgFVAnnuity"), QStringLiteral(" Annuity Type "),
                                   {QString(planning::OrdinaryText), QString(planning::DueText)}, this);
    rgFVAnnuity_->setGeometry(rateLeft + 30, rowTop + rowStep + 4, 152, 66);
    rgFVSavings_ = new TRadioGroup(QStringLiteral("rgFVSavings"), QStringLiteral(" Increment Savings "),
                                   itemsOf(planning::paymentSteps()), this);
    rgFVSavings_->arrangeInColumns(3, {8, 2, 4, 4}, 6);
    rgFVSavings_->setGeometry(462, 12, 150, 100);
    rgFVInterest_ = new TRadioGroup(QStringLiteral("rgFVInterest"), QStringLiteral(" Increment Interest Rates "),
                                    itemsOf(planning::rateSteps()), this);
    rgFVInterest_->arrangeInColumns(3, {8, 2, 4, 4}, 6);
    rgFVInterest_->setGeometry(620, 12, 160, 100);

    cbFVPaymentFrequency_ = frequencyList(this, QStringLiteral("cbFVPaymentFrequency"), false);
    cbFVCompoundingFrequency_ = frequencyList(this, QStringLiteral("cbFVCompoundingFrequency"), true);

    for (TEditField* f : {edtFVBalance_, edtFVSavings_, edtFVInterest_})
        connect(f, &TEditField::exited, this, &SavingsPlanPage::CalculateGrdFV);
    // A date picker computes when the focus leaves it for another control,
    // as an edit field does (see eventFilter).
    for (QDateEdit* d : {dtpBeginDate_, dtpEndDate_})
        d->installEventFilter(this);
    for (TRadioGroup* g : {rgFVAnnuity_, rgFVSavings_, rgFVInterest_})
        connect(g, &TRadioGroup::itemClicked, this, &SavingsPlanPage::CalculateGrdFV);

    setTabOrder(edtFVBalance_, edtFVSavings_);
    setTabOrder(edtFVSavings_, dtpBeginDate_);
    setTabOrder(dtpBeginDate_, dtpEndDate_);
    setTabOrder(dtpEndDate_, edtFVInterest_);
}

void SavingsPlanPage::buildGrid()
{
    grdFV_ = new TStringGrid(QStringLiteral("grdFV"), GridColumns, GridRows, 1, 1, this);
    grdFV_->setDefaultColWidth(97);
    grdFV_->setDefaultRowHeight(26);
    grdFV_->setShowGrid(true);
    grdFV_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grdFV_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grdFV_->setSelectionColors(theme::yellow(), theme::ink(theme::Ink::Red, theme::yellow()));
    grdFV_->setBoldFocusedCell(true);
    grdFV_->cells().setCellAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The top is 546 - 318 - 3 = 225, so the grid's bottom edge sits 3 px above 546.
    grdFV_->setGeometry(3, 546 - 318 - 3, 781, 318);
    // A click on any cell recomputes; the cell clicked is not used.
    connect(grdFV_, &TStringGrid::cellClicked, this, [this](int, int) { CalculateGrdFV(); });

    // The tab chain runs from the rate field through the first and last button of each group to
    // the grid, because tab order links single buttons, not whole groups.
    setTabOrder(edtFVInterest_, rgFVAnnuity_->button(0));
    setTabOrder(rgFVAnnuity_->button(rgFVAnnuity_->count() - 1), rgFVSavings_->button(0));
    setTabOrder(rgFVSavings_->button(rgFVSavings_->count() - 1), rgFVInterest_->button(0));
    setTabOrder(rgFVInterest_->button(rgFVInterest_->count() - 1), grdFV_);
}

void SavingsPlanPage::selectStartCell()
{
    grdFV_->selectCell(StartColumn, StartRow);
}

void SavingsPlanPage::applyAnnuityAvailability()
{
    // Continuous compounding forces item 0 of the annuity group and greys the group out.
    const bool continuously = cbFVCompoundingFrequency_->currentText() == planning::ContinuouslyText;
    if (continuously)
        rgFVAnnuity_->setItemIndex(0);
    rgFVAnnuity_->setEnabled(!continuously);
}

void SavingsPlanPage::CalculateGrdFV()
{
    // The same rule as applyAnnuityAvailability, tested by index here: item 0 of this list is
    // Continuously.
    const bool continuously = cbFVCompoundingFrequency_->currentIndex() == 0;
    if (continuously)
        rgFVAnnuity_->setItemIndex(0);
    rgFVAnnuity_->setEnabled(!continuously);

    planning::SavingsPlanInputs in;
    in.payment = edtFVSavings_->value();
    in.balance = edtFVBalance_->value();
    in.rate = edtFVInterest_->value();
    in.paymentFrequency = cbFVPaymentFrequency_->currentText();
    in.compounding = cbFVCompoundingFrequency_->currentText();
    in.begin = dtpBeginDate_->date();
    in.end = dtpEndDate_->date();
    // The annuity text comes from the chosen item's index.
    in.annuity = planning::annuityText(rgFVAnnuity_->itemIndex());

    // A group with no item chosen steps by 0 and leaves its text as it was.
    if (const auto s = planning::stepAt(planning::paymentSteps(), rgFVSavings_->itemIndex())) {
        in.paymentStep = s->step;
        // The stored text is what the report prints as the payment step.
        state().SavingsPaymentStepText = s->stepText;
    }
    if (const auto s = planning::stepAt(planning::rateSteps(), rgFVInterest_->itemIndex())) {
        in.rateStep = s->step;
        state().SavingsRateStepText = s->stepText;
    }

    const planning::SavingsPlanTable table = planning::savingsPlanTable(in);

    StringGridModel& cells = grdFV_->cells();
    // Column 0 takes the amounts, row 0 takes the rates, and values are read as [column - 1][row -
    // 1].
    for (int r = 1; r < GridRows; ++r)
        cells.setCell(0, r, planning::savingsAmountHeading(table.amounts[static_cast<std::size_t>(r - 1)]));
    for (int c = 1; c < GridColumns; ++c)
        cells.setCell(c, 0, planning::savingsRateHeading(table.rates[static_cast<std::size_t>(c - 1)]));
    for (int c = 1; c < GridColumns; ++c)
        for (int r = 1; r < GridRows; ++r)
            cells.setCell(c, r, planning::savingsValueCell(table.values[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)]));
    cells.setCell(0, 0, QString(planning::SavingsCornerText));
    // Only this cell is recoloured; the colours of the other cells are left as they were.
    cells.setCellColor(StartColumn, StartRow, theme::yellow());
}

ValueSet SavingsPlanPage::resetValues(ResetChoice choice) const
{
    // The dates of both forms are built from the application's start-up date.
    return savingsPlanValues(choice, state().Today.date());
}

void SavingsPlanPage::recalculateAfterReset(ResetChoice)
{
    CalculateGrdFV();
}

bool SavingsPlanPage::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only watches. Every event, this one included, is passed on to the base class.
    if (event->type() == QEvent::FocusOut && (watched == dtpBeginDate_ || watched == dtpEndDate_)) {
        // The focus going to another window (a message box, another
        // program) or to the picker's own calendar comes back: no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            handleErrors([this] { CalculateGrdFV(); })();
    }
    return CalculatorPage::eventFilter(watched, event);
}

void SavingsPlanPage::enterPage()
{
    edtFVBalance_->setFocus();
}

void SavingsPlanPage::windowActivated()
{
    // Applies the annuity rule again from the current compounding text, without recomputing the
    // grid.
    edtFVBalance_->setFocus();
    applyAnnuityAvailability();
}

// The savings plan report: the typed figures, the two step lines of the
// last table computation, and the table itself.
std::optional<ReportDeclaration> SavingsPlanPage::reportDeclaration() const
{
    static constexpr ReportRow Rows[] = {
        {"lblBalance", "edtFVBalance", ValueFormat::C12},
        {"lblSavings", "edtFVSavings", ValueFormat::C12},
        {"lblInterestRate", "edtFVInterest", ValueFormat::G3Percent},
        {"lblStartDate", "dtpBeginDate", ValueFormat::Date},
        {"lblEndDate", "dtpEndDate", ValueFormat::Date},
    };
    ReportDeclaration report{QStringLiteral("frxExploreASavingsPlan")};
    // Names the grid control whose cells the report prints.
    report.gridControl = QStringLiteral("grdFV");
    // The two step texts come from the application state, so they describe the last computation
    // rather than the groups' current choices.
    return report.add(Rows)
        .add(QStringLiteral("lblX"), state().SavingsPaymentStepText, ValueFormat::Text,
             QStringLiteral("Payments incremented by "))
        .add(QStringLiteral("lblY"), state().SavingsRateStepText, ValueFormat::Text,
             QStringLiteral("Interest Rates incremented by "));
}

} // namespace larkspan
