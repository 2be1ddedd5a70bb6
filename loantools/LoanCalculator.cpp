/*
 * Runs the loan calculator page. An entry panel holds the loan, frequency, rate, term and payment
 * fields, a Compute choice picks which of the four is the result, increment groups set the steps,
 * and a grid spreads results around the entered figures. The constant tables Modes and Recoveries
 * follow the compute choice's order and name the widgets each mode uses; child<> finds those
 * widgets by name, so the names must match the objectName strings given in buildEntryPanel.
 * Leaving an input or changing the frequency leads to ChooseMarigridCalculator, which updates
 * AppState and then lets fillSpread store the inputs, write the single result and totals, and fill
 * the grid from loanmath. AppState carries the compute choice, the frequency and the clicked cell
 * between these calls.
 */
#include "loantools/LoanCalculator.h"

#include "engine/Errors.h"
#include "engine/Rw_money.h"
#include "kit/Application.h"
#include "kit/AppState.h"
#include "kit/EditField.h"
#include "kit/Hints.h"
#include "kit/Pages.h"
#include "kit/Placed.h"
#include "kit/RadioGroup.h"
#include "kit/StringGrid.h"
#include "kit/Theme.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

namespace larkspan {

using loanmath::ComputeChoice;

namespace {

using L = QLatin1StringView;

// What each compute choice makes of the panel.
struct ModeLayout {
    // resultField is the field that shows the mode's computed value, and resultHint is its hint.
    L resultField;
    L resultHint;
    struct Input {
        L field;
        L hint;
    };
    // The three fields that are not the result, each with the hint it takes in this mode.
    Input inputs[3];
    // leftGroup and rightGroup are the increment groups shown in this mode, and hiddenGroup is the
    // third one; focus names the widget that focusForMode focuses.
    L leftGroup;
    L rightGroup;
    L hiddenGroup;
    L focus;
};

// The entries follow the rgCalculate captions (payment, loan amount, rate, term). They are indexed
// by the ComputeChoice cast to int, so the enum must keep that order.
constexpr ModeLayout Modes[] = {
    {L("edtPayment"), L("Calculated Monthly Payment"),
     {{L("edtLoan"), L("Enter Loan Amount")}, {L("edtTerm"), L("Enter Term in Months")},
      {L("edtInterest"), L("Enter Interest Rate")}},
     L("rgLoan"), L("rgInterest"), L("rgPayments"), L("edtLoan")},
    {L("edtLoan"), L("Calculated Loan Amount"),
     {{L("edtPayment"), L("Enter Monthly Payment")}, {L("edtTerm"), L("Enter Term in Months")},
      {L("edtInterest"), L("Enter Interest Rate")}},
     L("rgPayments"), L("rgInterest"), L("rgLoan"), L("edtInterest")},
    {L("edtInterest"), L("Calculated Interest Rate"),
     {{L("edtPayment"), L("Enter Monthly Payment")}, {L("edtLoan"), L("Enter Loan Amount")},
      {L("edtTerm"), L("Enter Term in Months")}},
     L("rgLoan"), L("rgPayments"), L("rgInterest"), L("edtLoan")},
    {L("edtTerm"), L("Calculated Term in Months"),
     {{L("edtPayment"), L("Enter Monthly Payment")}, {L("edtLoan"), L("Enter Loan Amount")},
      {L("edtInterest"), L("Enter Interest Rate")}},
     L("rgLoan"), L("rgPayments"), L("rgInterest"), L("edtLoan")},
};

// The sample inputs the error recovery puts back, by compute choice.
struct SampleInput {
    L field;
    double value;
};
// count says how many of the entries in values are filled.
struct Recovery {
    SampleInput values[3];
    int count;
    L focus;
};
// The sample loan; the payoff schedules page starts from its scenario.
constexpr SampleInput Samples[] = {
    {L("edtLoan"), 50000}, {L("edtInterest"), 8.75}, {L("edtTerm"), 60}, {L("edtPayment"), 1031.86}};

// For each compute choice, the sample values put back into the fields and the widget to focus
// afterwards. The rate entry restores only the term and the loan, so its payment field keeps what
// it held.
constexpr Recovery Recoveries[] = {
    {{{L("edtLoan"), 50000}, {L("edtInterest"), 8.75}, {L("edtTerm"), 60}}, 3, L("edtLoan")},
    {{{L("edtPayment"), 1031.86}, {L("edtInterest"), 8.75}, {L("edtTerm"), 60}}, 3, L("edtPayment")},
    {{{L("edtTerm"), 60}, {L("edtLoan"), 50000}, {}}, 2, L("edtLoan")},
    {{{L("edtInterest"), 8.75}, {L("edtLoan"), 50000}, {L("edtPayment"), 1031.86}}, 3, L("edtLoan")},
};

// The two shown increment groups sit at y 9, the left one at x 294 and the right one at x 460.
// GroupWidth below works out to 460 − 294 − 2 = 164, which leaves a 2-pixel gap between them.
constexpr int LeftGroupX = 294;
constexpr int RightGroupX = 460;
constexpr int GroupTop = 9;
// As wide as the space between the two places allows, so that three
// columns of captions fit.
constexpr int GroupWidth = RightGroupX - LeftGroupX - 2;
constexpr int GroupHeight = 88;

// Captions in table order, so a group's item index is also an index into the same table when
// fillSpread calls stepOf and stepTextOf.
QStringList captionsOf(std::span<const loanmath::Increment> table)
{
    QStringList out;
    for (const auto& i : table)
        out << QString(i.caption);
    return out;
}

} // namespace

LoanCalculatorPage::LoanCalculatorPage(ShellServices& shell, QWidget* parent)
    : CalculatorPage(shell, pages::CompareLoans, parent)
{
    // The panel's widgets must exist before the constructor's applyMode looks them up by name.
    buildEntryPanel();
    buildGrid();
    // The panel starts in the payments layout with the fields' own hints;
    // the mode's hints come with the first mode set-up.
    applyMode(ComputeChoice::Payments, ModeHints::Keep);
}

void LoanCalculatorPage::buildEntryPanel()
{
    pnlEntry_ = new QFrame(this);
    pnlEntry_->setObjectName(QStringLiteral("pnlEntry"));
    pnlEntry_->setGeometry(0, 0, 787, 161);
    pnlEntry_->setFrameShape(QFrame::StyledPanel);

    constexpr int labelX = 2, labelW = 62, fieldX = 66, fieldW = 104, rowH = 25, fieldH = 22;
    // Rows are 25 pixels apart starting at y 8, so row 3, the term, sits at y 83.
    const auto rowY = [](int i) { return 8 + i * rowH; };

    placeLabel(pnlEntry_, QStringLiteral("Loan "), {labelX, rowY(0), labelW, fieldH}, Qt::AlignRight | Qt::AlignVCenter);
    edtLoan_ = new TEditField(FieldKind::Money, QStringLiteral("edtLoan"), pnlEntry_);
    edtLoan_->setGeometry(fieldX, rowY(0), fieldW, fieldH);
    setHint(edtLoan_, QStringLiteral("Enter the loan amount."));

    placeLabel(pnlEntry_, QStringLiteral("Frequency"), {labelX, rowY(1), labelW, fieldH}, Qt::AlignRight | Qt::AlignVCenter);
    cbFrequency_ = new QComboBox(pnlEntry_);
    cbFrequency_->setObjectName(QStringLiteral("cbFrequency"));
    // The box is editable, so the user may type a frequency. NoInsert keeps typed text out of the
    // list, and ChooseMarigridCalculator resets unknown text to "Monthly 12".
    cbFrequency_->setEditable(true);
    cbFrequency_->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& f : Rw_money::frequencyTable())
        cbFrequency_->addItem(QString::fromLatin1(f.text.data(), static_cast<qsizetype>(f.text.size())));
    cbFrequency_->setMaxVisibleItems(9);
    cbFrequency_->setCurrentText(QStringLiteral("Monthly 12"));
    cbFrequency_->setGeometry(fieldX, rowY(1), fieldW, fieldH);
    setHint(cbFrequency_, QStringLiteral("Choose the payment frequency"));

    placeLabel(pnlEntry_, QStringLiteral("Rate "), {labelX, rowY(2), labelW, fieldH}, Qt::AlignRight | Qt::AlignVCenter);
    edtInterest_ = new TEditField(FieldKind::Rate, QStringLiteral("edtInterest"), pnlEntry_);
    edtInterest_->setGeometry(fieldX, rowY(2), fieldW, fieldH);
    setHint(edtInterest_, QStringLiteral("Enter the interest rate."));

    placeLabel(pnlEntry_, QStringLiteral("Periods"), {labelX, rowY(3), labelW, fieldH}, Qt::AlignRight | Qt::AlignVCenter);
    edtTerm_ = new TEditField(FieldKind::Count, QStringLiteral("edtTerm"), pnlEntry_);
    edtTerm_->setMaxDigits(4);
    edtTerm_->setGeometry(fieldX, rowY(3), fieldW, fieldH);
    setHint(edtTerm_, QStringLiteral("Enter the term of the loan in months."));

    placeLabel(pnlEntry_, QStringLiteral("PMT (P&I)"), {labelX, rowY(4), labelW, fieldH}, Qt::AlignRight | Qt::AlignVCenter);
    edtPayment_ = new TEditField(FieldKind::Money, QStringLiteral("edtPayment"), pnlEntry_);
    edtPayment_->setGeometry(fieldX, rowY(4), fieldW, fieldH);
    // The payment field starts with the result look, because Payments is the starting mode.
    edtPayment_->setResultLook(true);

    // "Loan Term is" and the term in years stand beside edtTerm.
    auto* termCaption = placeLabel(pnlEntry_, QStringLiteral("Loan Term is"), {174, rowY(3) - 2, 118, 13});
    termCaption->setFont(theme::font(8, true));
    // Starts empty; ChooseMarigridCalculator fills in the term's text from the term and the
    // periods per year.
    lblTerm_ = placeLabel(pnlEntry_, QString(), {174, rowY(3) + 11, 118, 13}, Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("lblTerm"));
    lblTerm_->setFont(theme::font(8, true));

    rgCalculate_ = new TRadioGroup(QStringLiteral("rgCalculate"), QStringLiteral("  Compute  "),
                                   {QStringLiteral("Payments"), QStringLiteral("Loan Amounts"), QStringLiteral("Rates"),
                                    QStringLiteral("Term in Months")},
                                   pnlEntry_);
    rgCalculate_->setGeometry(630, 4, 150, 96);
    rgCalculate_->setFont(theme::font(8));
    // Item 0, Payments, matches the mode that the constructor applies.
    rgCalculate_->setItemIndex(0);

    rgLoan_ = new TRadioGroup(QStringLiteral("rgLoan"), QStringLiteral("  Loan Increment  "),
                              captionsOf(loanmath::loanIncrements()), pnlEntry_);
    rgLoan_->arrangeInColumns(3, {2, 2, 1, 2}, 0);
    // Each increment group starts on item 3 of its table.
    rgLoan_->setItemIndex(3);
    rgPayments_ = new TRadioGroup(QStringLiteral("rgPayments"), QStringLiteral("  Payment Increment  "),
                                  captionsOf(loanmath::paymentIncrements()), pnlEntry_);
    rgPayments_->arrangeInColumns(3, {2, 2, 1, 2}, 0);
    rgPayments_->setItemIndex(3);
    // The payment group starts hidden, because it is the hidden group of the Payments layout.
    rgPayments_->hide();
    rgInterest_ = new TRadioGroup(QStringLiteral("rgInterest"), QStringLiteral("  Interest Increment  "),
                                  captionsOf(loanmath::rateIncrements()), pnlEntry_);
    rgInterest_->arrangeInColumns(3, {2, 2, 1, 2}, 0);
    rgInterest_->setItemIndex(3);
    for (TRadioGroup* g : {rgLoan_, rgPayments_, rgInterest_}) {
        g->resize(GroupWidth, GroupHeight);
        g->setFont(theme::font(8));
    }

    rgChooseFormat_ = new TRadioGroup(QStringLiteral("rgChooseFormat"), QStringLiteral("  Choose Format  "),
                                      {QStringLiteral("Decimal"), QStringLiteral("Fraction")}, pnlEntry_);
    rgChooseFormat_->arrangeInColumns(2, {4, 2, 2, 2}, 0);
    rgChooseFormat_->setItemIndex(0);
    rgChooseFormat_->setGeometry(630, 104, 150, 44);
    rgChooseFormat_->setFont(theme::font(8));

    // The estimates group is never shown; it holds the switch and the two
    // figures that the payment table would add per payment.
    gbEstimated_ = new QGroupBox(QStringLiteral("  Estimated Tax & Insurance "), pnlEntry_);
    gbEstimated_->setObjectName(QStringLiteral("gbEstimated"));
    gbEstimated_->setGeometry(294, 100, 332, 58);
    placeLabel(gbEstimated_, QStringLiteral("Include:"), {6, 14, 50, 18}, Qt::AlignLeft | Qt::AlignVCenter);
    rbUse_ = new QRadioButton(QStringLiteral("Yes"), gbEstimated_);
    rbUse_->setObjectName(QStringLiteral("rbUse"));
    rbUse_->setGeometry(6, 32, 44, 18);
    rbDontUse_ = new QRadioButton(QStringLiteral("No"), gbEstimated_);
    rbDontUse_->setObjectName(QStringLiteral("rbDontUse"));
    rbDontUse_->setGeometry(52, 32, 40, 18);
    rbDontUse_->setChecked(true);
    placeLabel(gbEstimated_, QStringLiteral("Annual Taxes"), {96, 12, 80, 16}, Qt::AlignLeft | Qt::AlignVCenter);
    edtAnnualTaxes_ = new TEditField(FieldKind::Money, QStringLiteral("edtAnnualTaxes"), gbEstimated_);
    edtAnnualTaxes_->setGeometry(96, 30, 76, 20);
    setHint(edtAnnualTaxes_, QStringLiteral(" Enter the amount of annual property taxes."));
    placeLabel(gbEstimated_, QStringLiteral("Annual Insurance"), {176, 12, 90, 16}, Qt::AlignLeft | Qt::AlignVCenter);
    edtAnnualInsurance_ = new TEditField(FieldKind::Money, QStringLiteral("edtAnnualInsurance"), gbEstimated_);
    edtAnnualInsurance_->setGeometry(176, 30, 76, 20);
    setHint(edtAnnualInsurance_, QStringLiteral(" Enter the amount of the annual insurance premiums."));
    lblDisplaying_ = placeLabel(gbEstimated_, QString(), {256, 14, 72, 36}, Qt::AlignHCenter | Qt::AlignVCenter);
    lblDisplaying_->setObjectName(QStringLiteral("lblDisplaying"));
    lblDisplaying_->setWordWrap(true);
    lblDisplaying_->setFont(theme::font(8, true));
    gbEstimated_->hide();
    // Sets No and disables the two estimate fields. Its signal blocking keeps the estimate
    // handlers from running while the page is still being built.
    setEstimateFields(false);

    // The two totals, each with its caption on its left, under the
    // increment groups.
    placeLabel(pnlEntry_, QStringLiteral("Total Amount Paid "), {294, 106, 130, fieldH}, Qt::AlignRight | Qt::AlignVCenter);
    edtTotalPaid_ = new TEditField(FieldKind::MoneyResult, QStringLiteral("edtTotalPaid"), pnlEntry_);
    edtTotalPaid_->setGeometry(428, 106, 150, fieldH);
    edtTotalPaid_->setResultLook(true);
    placeLabel(pnlEntry_, QStringLiteral("Interest Paid "), {294, 132, 130, fieldH}, Qt::AlignRight | Qt::AlignVCenter);
    edtInterestPaid_ = new TEditField(FieldKind::MoneyResult, QStringLiteral("edtInterestPaid"), pnlEntry_);
    edtInterestPaid_->setGeometry(428, 132, 150, fieldH);
    edtInterestPaid_->setResultLook(true);

    // Tab order follows this array, each widget linked to the one after it.
    QWidget* order[] = {edtLoan_,   cbFrequency_, edtInterest_,    edtTerm_,       edtPayment_,
                        rgCalculate_, rgLoan_,    rgPayments_,     rgInterest_,    rgChooseFormat_,
                        gbEstimated_, edtTotalPaid_, edtInterestPaid_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Leaving an input computes; typing never does. Leaving edtPayment runs
    // nothing.
    for (TEditField* f : {edtLoan_, edtInterest_, edtTerm_, edtAnnualTaxes_, edtAnnualInsurance_})
        connect(f, &TEditField::exited, this, [this] { ChooseMarigridCalculator(); });
    // Passing the box as sender lets ChooseMarigridCalculator reset unknown text. This connection
    // runs under handleErrors, while the exit connections above do not.
    connect(cbFrequency_, &QComboBox::currentTextChanged, this, handleErrors([this] { ChooseMarigridCalculator(cbFrequency_); }));
    // Both the box and its line edit are watched, because focus may leave from either one.
    cbFrequency_->installEventFilter(this);
    if (cbFrequency_->lineEdit())
        cbFrequency_->lineEdit()->installEventFilter(this);
    // A click in any increment group, not only in Compute, reapplies the mode and then clears and
    // refills the grid.
    for (TRadioGroup* g : {rgCalculate_, rgLoan_, rgInterest_, rgPayments_})
        connect(g, &TRadioGroup::itemClicked, this, [this] { rgCalculateClick(); });
    connect(rgChooseFormat_, &TRadioGroup::itemClicked, this, [this] { ChooseDisplayFormat(); });
    connect(rbUse_, &QRadioButton::clicked, this, handleErrors([this] { UseAnnuals(); }));
    connect(rbDontUse_, &QRadioButton::clicked, this, handleErrors([this] { UseAnnuals(); }));
}

void LoanCalculatorPage::buildGrid()
{
    // Mouse release records the clicked cell in AppState, and the double-click handler reads it
    // from there.
    grdMG_ = new TStringGrid(QStringLiteral("grdMG"), 10, 16, 1, 1, this);
    grdMG_->setDefaultColWidth(77);
    grdMG_->setDefaultRowHeight(20);
    grdMG_->setSelectionColors(theme::activeCaption(), theme::ink(theme::Ink::Red, theme::activeCaption()));
    // 546 − 325 = 221, so the grid's bottom edge sits at y 546.
    grdMG_->setGeometry(3, 546 - 325, 781, 325);
    grdMG_->setShowGrid(true);
    connect(grdMG_, &TStringGrid::mouseReleased, this, &LoanCalculatorPage::grdMGMouseUp);
    connect(grdMG_, &TStringGrid::mouseMoved, this, [this] { grdMGMouseMove(); });
    connect(grdMG_, &TStringGrid::cellDoubleClicked, this, &LoanCalculatorPage::grdMGDblClick);
}

bool LoanCalculatorPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == cbFrequency_ || watched == cbFrequency_->lineEdit())) {
        // The focus going to another window or a pop-up comes back: no exit.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return CalculatorPage::eventFilter(watched, event);
        // Leaving the box within itself (to its own line edit or list) is no exit.
        const QWidget* now = QApplication::focusWidget();
        // A null focus widget also counts as leaving the box.
        if (!now || (now != cbFrequency_ && !cbFrequency_->isAncestorOf(now)))
            handleErrors([this] { ChooseMarigridCalculator(cbFrequency_); })();
    }
    // The event is always passed on, so the box still handles its own focus-out.
    return CalculatorPage::eventFilter(watched, event);
}

// ------------------------------------------------------------ the panel

void LoanCalculatorPage::applyMode(ComputeChoice choice, ModeHints hints)
{
    const ModeLayout& m = Modes[static_cast<int>(choice)];
    // Keep leaves the fields' hints as they are; only Apply installs the mode's hints.
    const bool setHints = hints == ModeHints::Apply;
    auto* result = child<TEditField>(m.resultField);
    result->setResultLook(true);
    if (setHints)
        setHint(result, m.resultHint);
    for (const auto& input : m.inputs) {
        auto* f = child<TEditField>(input.field);
        f->setResultLook(false);
        if (setHints)
            setHint(f, input.hint);
    }
    // The shown groups always go to the same two places, so a group may sit left in one mode and
    // right in another. rgPayments sits left when computing loan amounts but right when computing
    // rates or the term.
    auto* left = child<TRadioGroup>(m.leftGroup);
    auto* right = child<TRadioGroup>(m.rightGroup);
    left->move(LeftGroupX, GroupTop);
    right->move(RightGroupX, GroupTop);
    left->show();
    right->show();
    child<TRadioGroup>(m.hiddenGroup)->hide();
}

void LoanCalculatorPage::focusForMode()
{
    const auto choice = loanmath::computeChoiceFromIndex(rgCalculate_->itemIndex());
    // An index that maps to no choice leaves the focus where it is.
    if (!choice)
        return;
    if (auto* f = child<QWidget>(Modes[static_cast<int>(*choice)].focus))
        f->setFocus();
}

void LoanCalculatorPage::rgCalculateClick()
{
    // The choice is stored first, because CleanGrid and ChooseMarigridCalculator read it from
    // AppState, not from the group.
    state().ComputeChoice = rgCalculate_->itemIndex();
    if (const auto choice = loanmath::computeChoiceFromIndex(state().ComputeChoice)) {
        applyMode(*choice, ModeHints::Apply);
        focusForMode();
    }
    // The grid is cleared and refilled even for an index with no choice. CleanGrid then stops
    // after the colours, and ChooseMarigridCalculator only updates the frequency and the term
    // text.
    CleanGrid();
    ChooseMarigridCalculator();
}

void LoanCalculatorPage::ChooseDisplayFormat()
{
    const auto captions = rgChooseFormat_->itemIndex() == 1 ? loanmath::rateCaptionsFraction()
                                                           : loanmath::rateCaptionsDecimal();
    // Only the captions change, and only as many as both the group and the caption list hold; the
    // item index, and with it the rate step, stays the same.
    for (int i = 0; i < rgInterest_->count() && i < static_cast<int>(captions.size()); ++i)
        rgInterest_->button(i)->setText(QString(captions[static_cast<std::size_t>(i)]));
}

void LoanCalculatorPage::setEstimateFields(bool use)
{
    {
        // Both buttons are blocked while they are set from code, so their toggled signals reach no
        // receiver.
        const QSignalBlocker a(rbUse_);
        const QSignalBlocker b(rbDontUse_);
        rbUse_->setChecked(use);
        rbDontUse_->setChecked(!use);
    }
    // A disabled field shows the button face (the field's disabled look).
    for (TEditField* f : {edtAnnualTaxes_, edtAnnualInsurance_})
        f->setEnabled(use);
    lblDisplaying_->setText(use ? QStringLiteral("Showing P, I, T & I") : QStringLiteral("Showing P & I Only"));
}

void LoanCalculatorPage::applyEstimatesChoice()
{
    // Shows the stored UseEstimates choice without recomputing anything.
    setEstimateFields(state().UseEstimates);
}

void LoanCalculatorPage::UseAnnuals()
{
    // A click on either button reads the Yes button's state. Estimates change the payment table,
    // so the grid is cleared and refilled.
    state().UseEstimates = rbUse_->isChecked();
    setEstimateFields(state().UseEstimates);
    CleanGrid();
    ChooseMarigridCalculator();
}

void LoanCalculatorPage::enterPage()
{
    // Refills the grid from the current fields, then focuses the payment field in loan-amount mode
    // (index 1) and the loan field in every other mode.
    shell().setPrevNextEnabled(true);
    CleanGrid();
    ChooseMarigridCalculator();
    (rgCalculate_->itemIndex() == 1 ? edtPayment_ : edtLoan_)->setFocus();
}

ValueSet LoanCalculatorPage::resetValues(ResetChoice choice) const
{
    ValueSet set;
    // Samples gives the four fields' sample values; a Zero reset uses the same names with 0.
    for (const SampleInput& sample : Samples)
        set.append({QString(sample.field), choice == ResetChoice::Samples ? sample.value : 0.0});
    // Both sets compute the payment.
    set.append({QStringLiteral("rgCalculate"), 0});
    return set;
}

void LoanCalculatorPage::recalculateAfterReset(ResetChoice choice)
{
    // Only a zero reset clears the grid before recomputing.
    if (choice == ResetChoice::Zero)
        CleanGrid();
    ChooseMarigridCalculator();
    // The focus moves only when this page is the one being shown.
    if (shell().activePageName() == pageName())
        edtLoan_->setFocus();
}

void LoanCalculatorPage::calculationFileApplied()
{
    // A loaded file recomputes only for the visible page; enterPage recomputes for any other page
    // when it is entered.
    if (shell().activePageName() == pageName())
        ChooseMarigridCalculator();
}

QStringList LoanCalculatorPage::tableControlNames()
{
    // Every name that the Modes, Recoveries and Samples tables refer to, in table order and with
    // repeats.
    QStringList names;
    for (const ModeLayout& m : Modes) {
        names << QString(m.resultField) << QString(m.leftGroup) << QString(m.rightGroup) << QString(m.hiddenGroup)
              << QString(m.focus);
        for (const auto& input : m.inputs)
            names << QString(input.field);
    }
    for (const Recovery& r : Recoveries) {
        names << QString(r.focus);
        // Only the first count entries of a Recovery are named, so the empty third entry of the
        // rate recovery is skipped.
        for (int i = 0; i < r.count; ++i)
            names << QString(r.values[i].field);
    }
    for (const SampleInput& sample : Samples)
        names << QString(sample.field);
    return names;
}

void LoanCalculatorPage::recoverFromArithmeticError()
{
    const int index = rgCalculate_->itemIndex();
    // Sample inputs are put back only for a known compute index; in that case the stored frequency
    // code is also set to monthly.
    if (index >= 0 && index < static_cast<int>(std::size(Recoveries))) {
        const Recovery& r = Recoveries[index];
        for (int i = 0; i < r.count; ++i)
            child<TEditField>(r.values[i].field)->setValue(r.values[i].value);
        state().FrequencyCode = Rw_money::MonthlyFrequencyCode;
        child<QWidget>(r.focus)->setFocus();
    }
    // The grid is cleared and refilled from the fields in every case.
    CleanGrid();
    ChooseMarigridCalculator();
}

// ------------------------------------------------------------ the table

void LoanCalculatorPage::CleanGrid()
{
    // Resets the grid to 16 rows, clears every cell's text and colour, centres the texts and then
    // marks the centre column and the centre row in yellow.
    grdMG_->setRowCount(16);
    grdMG_->cells().clearTexts();
    grdMG_->cells().clearCellColors();
    grdMG_->cells().setCellAlignment(Qt::AlignCenter);
    grdMG_->selectCell(loanmath::CentreColumn, loanmath::CentreRow);
    for (int r = 1; r <= loanmath::SpreadRows; ++r)
        grdMG_->cells().setCellColor(loanmath::CentreColumn, r, theme::yellow());
    for (int c = 1; c <= loanmath::SpreadColumns; ++c)
        grdMG_->cells().setCellColor(c, loanmath::CentreRow, theme::yellow());
    // Without a valid choice the grid stays blank. Otherwise the column widths go back to 77 and
    // the mode's placeholder headings are written.
    const auto choice = loanmath::computeChoiceFromIndex(state().ComputeChoice);
    if (!choice)
        return;
    for (int c = 0; c < 10; ++c)
        grdMG_->setColWidth(c, 77);
    writeTable(loanmath::placeholderTable(*choice));
}

void LoanCalculatorPage::ChooseMarigridCalculator()
{
    // With no sender, text in the frequency box that names no known frequency is left as it is.
    ChooseMarigridCalculator(nullptr);
}

void LoanCalculatorPage::ChooseMarigridCalculator(const QObject* sender)
{
    // Only a change coming from the box resets unknown text to "Monthly 12". The signals are
    // blocked so that this reset does not call the handler again.
    if (sender == cbFrequency_ && !loanmath::spreadFrequencyForText(cbFrequency_->currentText())) {
        const QSignalBlocker block(cbFrequency_);
        cbFrequency_->setCurrentIndex(cbFrequency_->findText(QStringLiteral("Monthly 12")));
        cbFrequency_->setEditText(QStringLiteral("Monthly 12"));
    }
    // If the frequency still does not resolve, the stored code and periods per year keep their
    // earlier values.
    if (const auto f = loanmath::spreadFrequencyForText(cbFrequency_->currentText())) {
        state().FrequencyCode = f->code;
        state().PeriodsPerYear = f->periodsPerYear;
    }
    // The term text comes from the term field and the stored periods per year, so a frequency
    // change updates it as well.
    lblTerm_->setText(loanmath::termYearsText(edtTerm_->value(), state().PeriodsPerYear));
    if (const auto choice = loanmath::computeChoiceFromIndex(state().ComputeChoice))
        fillSpread(*choice);
}

loanmath::LoanInputs LoanCalculatorPage::storeInputs()
{
    AppState& s = state();
    s.StoredLoan = edtLoan_->value();
    s.StoredInterest = edtInterest_->value();
    s.StoredTerm = edtTerm_->intValue();
    s.StoredPayment = edtPayment_->value();
    s.StoredAnnualTaxes = edtAnnualTaxes_->value();
    s.StoredAnnualInsurance = edtAnnualInsurance_->value();
    // Per payment, taxes and insurance are the annual sum divided by the periods per year: 1,200
    // in taxes and 600 in insurance at 12 a year give 150. Without estimates the value is 0.
    s.TaxesAndInsurancePerPayment = s.UseEstimates
        ? checkedDivide(s.StoredAnnualTaxes + s.StoredAnnualInsurance, s.PeriodsPerYear, "taxes and insurance")
        : 0.0;
    return {s.StoredLoan, s.StoredInterest, edtTerm_->intValue(), s.StoredPayment, s.FrequencyCode};
}

void LoanCalculatorPage::writeSingleResult(ComputeChoice choice, const loanmath::LoanInputs& in)
{
    // computeSingle gives the mode's result and both totals. The result replaces the contents of
    // the field that Modes names for the mode.
    const loanmath::SingleResult r = loanmath::computeSingle(choice, in);
    const ModeLayout& m = Modes[static_cast<int>(choice)];
    child<TEditField>(m.resultField)->setValue(r.value);
    edtTotalPaid_->setValue(r.totalPaid);
    edtInterestPaid_->setValue(r.interestPaid);
}

void LoanCalculatorPage::fillSpread(ComputeChoice choice)
{
    AppState& s = state();
    // AppState's compute index is refreshed from the group before anything reads it.
    s.ComputeChoice = rgCalculate_->itemIndex();
    const loanmath::LoanInputs in = storeInputs();
    writeSingleResult(choice, in);

    // The table reads its base values afresh: the single result may have
    // replaced the field the table does not read.
    loanmath::LoanInputs base = in;
    base.loan = edtLoan_->value();
    base.rate = edtInterest_->value();
    base.term = edtTerm_->intValue();
    base.payment = edtPayment_->value();
    // Each step is the item chosen in its increment group, looked up in the same table its
    // captions came from.
    const loanmath::SpreadSteps steps{loanmath::stepOf(loanmath::loanIncrements(), rgLoan_->itemIndex()),
                                      loanmath::stepOf(loanmath::rateIncrements(), rgInterest_->itemIndex()),
                                      loanmath::stepOf(loanmath::paymentIncrements(), rgPayments_->itemIndex())};
    // Which step texts are saved depends on the axes the table uses. Rows use the loan step except
    // when computing loan amounts, columns use the rate step when computing payments or loan
    // amounts, and the payment step is saved whenever either axis is not used. Computing rates,
    // for example, saves the loan and payment step texts.
    const bool loanRows = choice != ComputeChoice::LoanAmounts;
    const bool rateColumns = choice == ComputeChoice::Payments || choice == ComputeChoice::LoanAmounts;
    if (loanRows)
        s.SpreadLoanStepText = loanmath::stepTextOf(loanmath::loanIncrements(), rgLoan_->itemIndex());
    if (rateColumns)
        s.SpreadRateStepText = loanmath::stepTextOf(loanmath::rateIncrements(), rgInterest_->itemIndex());
    if (!loanRows || !rateColumns)
        s.SpreadPaymentStepText = loanmath::stepTextOf(loanmath::paymentIncrements(), rgPayments_->itemIndex());

    // Taxes and insurance are passed to computeSpread only when computing payments.
    const double ti = choice == ComputeChoice::Payments ? s.TaxesAndInsurancePerPayment : 0.0;
    writeTable(loanmath::computeSpread(choice, base, steps, ti));
    // The centre cell is selected again after the new table is written.
    grdMG_->selectCell(loanmath::CentreColumn, loanmath::CentreRow);
    shell().setPrintingEnabled(true);
}

void LoanCalculatorPage::writeTable(const loanmath::SpreadTable& table)
{
    StringGridModel& cells = grdMG_->cells();
    // The corner is written only when the table gives one. Only headingRowsWritten row headings
    // are written, so the rows after them keep their earlier text.
    if (table.corner)
        cells.setCell(0, 0, *table.corner);
    for (int r = 1; r <= table.headingRowsWritten; ++r)
        cells.setCell(0, r, table.rowHeadings[static_cast<std::size_t>(r - 1)]);
    for (int c = 1; c <= loanmath::SpreadColumns; ++c)
        cells.setCell(c, 0, table.columnHeadings[static_cast<std::size_t>(c - 1)]);
    // A table without a body leaves the cells as they were, such as the texts CleanGrid cleared.
    if (!table.hasBody)
        return;
    // table.cells is column-major: cells[c-1][r-1] is grid column c, row r. Column 0 and row 0
    // hold the headings.
    for (int c = 1; c <= loanmath::SpreadColumns; ++c)
        for (int r = 1; r <= loanmath::SpreadRows; ++r)
            cells.setCell(c, r, table.cells[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)]);
}

void LoanCalculatorPage::setSpreadColumnWidths()
{
    // Columns 0 to 8 get 76 pixels each; column 9 keeps its width.
    for (int c = 0; c <= 8; ++c)
        grdMG_->setColWidth(c, 76);
}

void LoanCalculatorPage::setSpreadFirstColumnWidth()
{
    grdMG_->setColWidth(0, 69);
}

void LoanCalculatorPage::grdMGMouseUp(int column, int row)
{
    // The double-click handler reads this stored cell rather than a cell from its own signal.
    state().ClickedColumn = column;
    state().ClickedRow = row;
}

void LoanCalculatorPage::grdMGDblClick()
{
    const int column = state().ClickedColumn;
    const int row = state().ClickedRow;
    const auto choice = loanmath::computeChoiceFromIndex(rgCalculate_->itemIndex());
    // A heading cell holds no scenario.
    if (column <= 0 || row <= 0 || !choice)
        return;
    const AppState& s = state();
    loanmath::CellRequest request;
    request.choice = *choice;
    // The request carries the row heading, the column heading and the cell's own text as they are
    // shown in the grid.
    request.cell = {grdMG_->cell(0, row), grdMG_->cell(column, 0), grdMG_->cell(column, row)};
    request.figures.term = edtTerm_->intValue();
    request.figures.rate = edtInterest_->value();
    request.figures.frequencyCode = s.FrequencyCode;
    request.figures.periodsPerYear = s.PeriodsPerYear;
    request.figures.frequencyText = cbFrequency_->currentText();
    request.figures.useEstimates = s.UseEstimates;
    // The annual taxes and insurance total is filled in only when estimates are used.
    if (s.UseEstimates)
        request.figures.annualTaxesAndInsurance = edtAnnualTaxes_->value() + edtAnnualInsurance_->value();
    Q_EMIT scheduleRequested(request);
}

void LoanCalculatorPage::grdMGMouseMove()
{
    // Each mouse move sets the mode's hint on the grid and clears its tool tip.
    if (const auto choice = loanmath::computeChoiceFromIndex(rgCalculate_->itemIndex())) {
        setHint(grdMG_, loanmath::spreadHint(*choice));
        grdMG_->setToolTip(QString()); // the table shows no tool tips
    }
}

} // namespace larkspan
