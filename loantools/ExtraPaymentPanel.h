#pragma once
// The panel of the payoff schedules page that adds prepayments: to a single
// payment, to a range of payments or to all of them, with the amount. It
// keeps the last choice while it is closed; the page applies it to the
// schedule.

#include <QFrame>

class QLabel;
class QRadioButton;

namespace larkspan {

class TEditField;

class ExtraPaymentPanel : public QFrame {
    Q_OBJECT
public:
    enum class Mode { Single = 0, Range = 1, All = 2 };

    // A prepayment as the panel's fields give it.
    struct Prepayment {
        Mode mode = Mode::Range;
        int from = 0;
        int to = 0;
        double amount = 0;
    };

    explicit ExtraPaymentPanel(QWidget* parent);

    // Captions and enabled fields for the chosen mode.
    void SetExtraPaymentLabels(Mode mode);
    // Reads the fields into the kept choice ("To" only in range mode) and
    // returns it.
    Prepayment takePrepayment();
    // Puts 0 into the three fields.
    void clearFields();
    // Repaints the button strip (the schedule asks for it after prepayments).
    void repaintButtons();

Q_SIGNALS:
    void applyClicked();
    void removeClicked();
    void returnClicked();

private:
    Mode chosenMode() const;
    // The three choices are one stop of the Tab key, on the chosen one.
    void keepTabStopOnChoice();

    QRadioButton* rbSinglePayment_ = nullptr;
    QRadioButton* rbPaymentRange_ = nullptr;
    QRadioButton* rbAllPayments_ = nullptr;
    QLabel* lblFromPmt_ = nullptr;
    QLabel* lblToPmt_ = nullptr;
    TEditField* edtFromPayment_ = nullptr;
    TEditField* edtToPayment_ = nullptr;
    TEditField* edtExtraAmount_ = nullptr;
    QFrame* pnlExtraPrincipalButtons_ = nullptr;
    Prepayment kept_;
};

} // namespace larkspan
