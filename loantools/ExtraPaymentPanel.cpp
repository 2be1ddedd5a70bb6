/*
 * Builds the prepayment panel's widgets at fixed positions and links them together. The three
 * radio buttons decide which payment-number fields apply, and the three buttons only emit signals
 * for the schedules page to act on. The page reads the fields through takePrepayment, which stores
 * them in kept_; outside range mode the To number in that choice keeps its earlier value.
 * clearFields sets the inputs back to zero.
 */
#include "loantools/ExtraPaymentPanel.h"

#include "kit/Application.h"
#include "kit/EditField.h"
#include "kit/Hints.h"
#include "kit/Placed.h"
#include "kit/Theme.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace larkspan {

ExtraPaymentPanel::ExtraPaymentPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlExtraPrincipal"));
    setFrameShape(QFrame::StyledPanel);
    placeLabel(this, QStringLiteral("Add To"), {8, 2, 120, 16})->setFont(theme::font(8, true));
    // The three choices share this panel as their parent, so as auto-exclusive radio buttons they
    // form one group in which only one can be checked.
    const auto radio = [this](const QString& name, const QString& caption, int y) {
        auto* r = new QRadioButton(caption, this);
        r->setObjectName(name);
        r->setGeometry(8, y, 140, 18);
        return r;
    };
    rbSinglePayment_ = radio(QStringLiteral("rbSinglePayment"), QStringLiteral("&Single Payment"), 19);
    rbPaymentRange_ = radio(QStringLiteral("rbPaymentRange"), QStringLiteral("&Range of Payments"), 38);
    rbAllPayments_ = radio(QStringLiteral("rbAllPayments"), QStringLiteral("&All Payments"), 57);
    // Range is the starting choice. This matches Prepayment's default mode and the captions set at
    // the end of the constructor.
    rbPaymentRange_->setChecked(true);

    lblFromPmt_ = placeLabel(this, QStringLiteral("From Payment #"), {156, 14, 96, 18}, Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("lblFromPmt"));
    edtFromPayment_ = new TEditField(FieldKind::Count, QStringLiteral("edtFromPayment"), this);
    edtFromPayment_->setMaxDigits(4);
    edtFromPayment_->setGeometry(156, 34, 80, 22);
    edtFromPayment_->setValue(0);
    lblToPmt_ = placeLabel(this, QStringLiteral("To Payment #"), {256, 14, 90, 18}, Qt::AlignLeft | Qt::AlignVCenter,
                           QStringLiteral("lblToPmt"));
    edtToPayment_ = new TEditField(FieldKind::Count, QStringLiteral("edtToPayment"), this);
    edtToPayment_->setMaxDigits(4);
    edtToPayment_->setGeometry(256, 34, 80, 22);
    edtToPayment_->setValue(0);
    placeLabel(this, QStringLiteral("Amount"), {356, 14, 90, 18});
    edtExtraAmount_ = new TEditField(FieldKind::PlainMoney, QStringLiteral("edtExtraAmount"), this);
    edtExtraAmount_->setGeometry(356, 34, 90, 22);
    setHint(edtExtraAmount_,
            QStringLiteral("Enter the additional amount you wish to apply as a prepayment towards the principal."));

    pnlExtraPrincipalButtons_ = new QFrame(this);
    pnlExtraPrincipalButtons_->setObjectName(QStringLiteral("pnlExtraPrincipalButtons"));
    pnlExtraPrincipalButtons_->setGeometry(456, 2, 114, 76);
    auto* apply = placeButton(pnlExtraPrincipalButtons_, QStringLiteral("Apply Extra"), {2, 2, 110, 23},
                              QStringLiteral("btnApplyExtra"));
    auto* remove = placeButton(pnlExtraPrincipalButtons_, QStringLiteral("Remove Extra"), {2, 27, 110, 23},
                               QStringLiteral("btnRemoveExtra"));
    auto* cancel = placeButton(pnlExtraPrincipalButtons_, QStringLiteral("Return"), {2, 52, 110, 23},
                               QStringLiteral("btnCancel"));

    // The captions follow clicked, not toggled, so only a click relabels the fields; a setChecked
    // from code changes the choice without updating them.
    connect(rbSinglePayment_, &QRadioButton::clicked, this, handleErrors([this] { SetExtraPaymentLabels(Mode::Single); }));
    connect(rbPaymentRange_, &QRadioButton::clicked, this, handleErrors([this] { SetExtraPaymentLabels(Mode::Range); }));
    connect(rbAllPayments_, &QRadioButton::clicked, this, handleErrors([this] { SetExtraPaymentLabels(Mode::All); }));
    // toggled fires for both the button that loses the check and the one that gains it, so the
    // focus policy follows every change, including changes made from code.
    for (QRadioButton* r : {rbSinglePayment_, rbPaymentRange_, rbAllPayments_})
        connect(r, &QRadioButton::toggled, this, &ExtraPaymentPanel::keepTabStopOnChoice);
    // Runs once now so that the initially checked Range button is the group's only Tab stop.
    keepTabStopOnChoice();
    // The schedules page acts on these under the program's error handler.
    connect(apply, &QPushButton::clicked, this, handleErrors([this] { Q_EMIT applyClicked(); }));
    connect(remove, &QPushButton::clicked, this, handleErrors([this] { Q_EMIT removeClicked(); }));
    connect(cancel, &QPushButton::clicked, this, handleErrors([this] { Q_EMIT returnClicked(); }));
    // Needed because the setChecked above emitted no clicked, which leaves the Range captions and
    // enabled states unset until now.
    SetExtraPaymentLabels(Mode::Range);
}

void ExtraPaymentPanel::SetExtraPaymentLabels(Mode mode)
{
    // In All mode the From caption keeps its last text, because the field is disabled anyway.
    if (mode == Mode::Single)
        lblFromPmt_->setText(QStringLiteral("Payment #"));
    else if (mode == Mode::Range)
        lblFromPmt_->setText(QStringLiteral("From Payment #"));
    // Single uses only the From field, Range uses both fields, and All uses neither.
    lblFromPmt_->setEnabled(mode != Mode::All);
    edtFromPayment_->setEnabled(mode != Mode::All);
    lblToPmt_->setEnabled(mode == Mode::Range);
    edtToPayment_->setEnabled(mode == Mode::Range);
}

void ExtraPaymentPanel::keepTabStopOnChoice()
{
    // The checked button takes focus by Tab or by click, the others by click only, so Tab passes
    // over the group at a single stop.
    for (QRadioButton* r : {rbSinglePayment_, rbPaymentRange_, rbAllPayments_})
        r->setFocusPolicy(r->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

ExtraPaymentPanel::Mode ExtraPaymentPanel::chosenMode() const
{
    if (rbSinglePayment_->isChecked())
        return Mode::Single;
    // When no button is checked, this reports All.
    return rbPaymentRange_->isChecked() ? Mode::Range : Mode::All;
}

ExtraPaymentPanel::Prepayment ExtraPaymentPanel::takePrepayment()
{
    kept_.mode = chosenMode();
    kept_.from = edtFromPayment_->intValue();
    // To is read only in Range mode. In the other modes kept_.to keeps the value of the last range
    // choice, or 0 if there was none.
    if (kept_.mode == Mode::Range)
        kept_.to = edtToPayment_->intValue();
    kept_.amount = edtExtraAmount_->value();
    return kept_;
}

void ExtraPaymentPanel::clearFields()
{
    // Only the fields change; kept_ and the chosen mode stay as they were.
    edtExtraAmount_->setValue(0);
    edtFromPayment_->setValue(0);
    edtToPayment_->setValue(0);
}

void ExtraPaymentPanel::repaintButtons()
{
    // A hidden panel skips the request; update schedules a repaint rather than painting at once.
    if (isVisible())
        pnlExtraPrincipalButtons_->update();
}

} // namespace larkspan
