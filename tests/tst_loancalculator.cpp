// The four-way loan calculator through the real window: each mode's single
// result with its totals, the mode set-up, the term in years, the frequency
// check, and the recovery from an arithmetic error.

#include "support/Fixtures.h"
#include "support/TestMain.h"

#include "loantools/LoanCalculator.h"
#include "kit/EditField.h"
#include "kit/Hints.h"
#include "shell/Main.h"
#include "kit/RadioGroup.h"
#include "kit/StringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using namespace larkspan;

namespace {

using Inputs = QList<QPair<QString, QString>>;

// The current data row's value of a column.
template <class T>
T fetched(const char* column)
{
    // Reads a column of the current data row by name and type id, for columns not taken with
    // QFETCH. T must be the column's declared type, since the pointer is cast without a check.
    return *static_cast<T*>(QTest::qData(column, qMetaTypeId<T>()));
}

// Opens the comparison page, chooses the mode and types the inputs (field
// name, text), leaving each one.
void setUpCalculator(test::MainWindowFixture& fx, int mode, const Inputs& inputs)
{
    // The comparison page has to be opened before its radio group and fields are found.
    fx.click(QStringLiteral("btnCompareConsolidationLoans"));
    // The mode is chosen before any typing, because it decides which field is the result.
    fx.field<TRadioGroup>(QStringLiteral("rgCalculate"))->setItemIndex(mode);
    for (const auto& [name, text] : inputs)
        fx.typeAndLeave(name, text);
}

} // namespace

class TestLoanCalculator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Clears the recorded messages before each test so each one checks only its own.
    void init() { test::dialogs().clear(); }

    void singleResult_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QString>("resultField");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("interest");
        // Packs three (field, text) pairs in the order they are typed.
        const auto in = [](QString a, QString b, QString c, QString d, QString e, QString f) {
            return Inputs{{a, b}, {c, d}, {e, f}};
        };
        // Total = 60 payments of the unrounded payment, so 61,911.70 rather than 60 × 1,031.86 =
        // 61,911.60; interest = 61,911.70 − 50,000 = 11,911.70.
        QTest::newRow("payment") << 0 << in("edtLoan", "50000", "edtInterest", "8.75", "edtTerm", "60")
                                 << "edtPayment" << "1,031.86" << "61,911.70" << "11,911.70";
        // Total = 60 × 1,031.86 = 61,911.60; interest = 61,911.60 − 49,999.92 = 11,911.68.
        QTest::newRow("loan amount") << 1 << in("edtPayment", "1031.86", "edtInterest", "8.75", "edtTerm", "60")
                                     << "edtLoan" << "49,999.92" << "61,911.60" << "11,911.68";
        // The rate comes out at four decimals, 8.7542. Interest = 61,911.60 − 50,000 = 11,911.60.
        QTest::newRow("rate stops short of 8.75")
            << 2 << in("edtLoan", "50000", "edtPayment", "1031.86", "edtTerm", "60") << "edtInterest" << "8.7542"
            << "61,911.60" << "11,911.60";
        // The term shows as 60 while the totals, 61,911.72 and 11,911.72, differ from the payment
        // row's.
        QTest::newRow("term from 60.0001") << 3 << in("edtLoan", "50000", "edtPayment", "1031.86", "edtInterest", "8.75")
                                           << "edtTerm" << "60" << "61,911.72" << "11,911.72";
        // At rate 0 the payment and both totals are zero, so interest = 0 − 50,000 = −50,000.00.
        QTest::newRow("rate 0 pays nothing") << 0 << in("edtLoan", "50000", "edtInterest", "0", "edtTerm", "60")
                                             << "edtPayment" << "0.00" << "0.00" << "-50,000.00";
        // The monthly interest is 50,000 × 8.75% / 12 ≈ 364.58, more than the 300 payment, so no
        // term exists and the term shows 0.
        QTest::newRow("payment below interest")
            << 3 << in("edtLoan", "50000", "edtPayment", "300", "edtInterest", "8.75") << "edtTerm" << "0" << "0.00"
            << "-50,000.00";
        // A term the program writes shows whole, past the digits one may type.
        QTest::newRow("term of 50000 payments") << 3 << in("edtLoan", "50000", "edtPayment", "1", "edtInterest", "0")
                                                << "edtTerm" << "50000" << "50,000.00" << "0.00";
        // At rate 0, 50,000 / 4 = 12,500 payments, and the total is 12,500 × 4 = 50,000.00.
        QTest::newRow("term of 12500 payments") << 3 << in("edtLoan", "50000", "edtPayment", "4", "edtInterest", "0")
                                                << "edtTerm" << "12500" << "50,000.00" << "0.00";
    }
    // Besides the three values, only the result field may carry the result look; every typed input
    // must keep the normal look.
    void singleResult()
    {
        QFETCH(int, mode);
        QFETCH(Inputs, inputs);
        QFETCH(QString, resultField);
        test::MainWindowFixture fx;
        setUpCalculator(fx, mode, inputs);
        QCOMPARE(fx.field<TEditField>(resultField)->text(), fetched<QString>("result"));
        QCOMPARE(fx.field<TEditField>(QStringLiteral("edtTotalPaid"))->text(), fetched<QString>("total"));
        QCOMPARE(fx.field<TEditField>(QStringLiteral("edtInterestPaid"))->text(), fetched<QString>("interest"));
        QVERIFY(fx.field<TEditField>(resultField)->hasResultLook());
        for (const auto& [name, text] : inputs)
            QVERIFY2(!fx.field<TEditField>(name)->hasResultLook(), qPrintable(name));
    }

    void modeSetUpPlacesGroupsHintsAndFocus_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QString>("resultField");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("focus");
        // left and right are the groups expected at the two fixed positions, hidden is the group
        // the mode removes, and focus is the field that receives the cursor.
        QTest::newRow("payments") << 0 << "rgLoan" << "rgInterest" << "rgPayments" << "edtPayment" << "Calculated Monthly Payment" << "edtLoan";
        QTest::newRow("loan amounts") << 1 << "rgPayments" << "rgInterest" << "rgLoan" << "edtLoan" << "Calculated Loan Amount" << "edtInterest";
        QTest::newRow("rates") << 2 << "rgLoan" << "rgPayments" << "rgInterest" << "edtInterest" << "Calculated Interest Rate" << "edtLoan";
        QTest::newRow("term") << 3 << "rgLoan" << "rgPayments" << "rgInterest" << "edtTerm" << "Calculated Term in Months" << "edtLoan";
    }
    void modeSetUpPlacesGroupsHintsAndFocus()
    {
        QFETCH(int, mode);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, hidden);
        QFETCH(QString, resultField);
        test::MainWindowFixture fx;
        fx.click(QStringLiteral("btnCompareConsolidationLoans"));
        // Switching to a different mode first makes the next setItemIndex a change of mode, not a
        // repeat of the current one.
        fx.field<TRadioGroup>(QStringLiteral("rgCalculate"))->setItemIndex(mode == 0 ? 1 : 0);
        fx.field<TRadioGroup>(QStringLiteral("rgCalculate"))->setItemIndex(mode);
        // The chosen index is stored as the window state's ComputeChoice.
        QCOMPARE(fx.window().state().ComputeChoice, mode);
        // Whatever the mode, the two visible groups sit at (294, 9) and (460, 9).
        QCOMPARE(fx.field<TRadioGroup>(left)->pos(), QPoint(294, 9));
        QCOMPARE(fx.field<TRadioGroup>(right)->pos(), QPoint(460, 9));
        QVERIFY(fx.field<TRadioGroup>(left)->isVisible());
        QVERIFY(!fx.field<TRadioGroup>(hidden)->isVisible());
        QVERIFY(fx.field<TEditField>(resultField)->hasResultLook());
        QCOMPARE(hintOf(fx.field<TEditField>(resultField)), fetched<QString>("hint"));
        QCOMPARE(QApplication::focusWidget()->objectName(), fetched<QString>("focus"));
    }

    // Until a mode is chosen the fields carry their own hints; the payment
    // none.
    void initialHints()
    {
        // Settings are removed first, so the fields start from their defaults with no mode set up
        // yet.
        test::removeSettings();
        test::MainWindowFixture fx;
        QCOMPARE(hintOf(fx.field<TEditField>(QStringLiteral("edtLoan"))), QStringLiteral("Enter the loan amount."));
        QCOMPARE(hintOf(fx.field<QComboBox>(QStringLiteral("cbFrequency"))), QStringLiteral("Choose the payment frequency"));
        QCOMPARE(hintOf(fx.field<TEditField>(QStringLiteral("edtInterest"))), QStringLiteral("Enter the interest rate."));
        QCOMPARE(hintOf(fx.field<TEditField>(QStringLiteral("edtTerm"))), QStringLiteral("Enter the term of the loan in months."));
        QCOMPARE(hintOf(fx.field<TEditField>(QStringLiteral("edtPayment"))), QString());
    }

    // The two totals stand right of their captions; "Loan Term is" and the
    // term in years stand beside edtTerm.
    void captionsBesideTheirFields()
    {
        test::MainWindowFixture fx;
        fx.click(QStringLiteral("btnCompareConsolidationLoans"));
        // Returns the first label whose text matches exactly, including the trailing space, or
        // null if none does.
        const auto captionOf = [&](const QString& text) {
            for (QLabel* l : fx.window().findChildren<QLabel*>())
                if (l->text() == text)
                    return l;
            return static_cast<QLabel*>(nullptr);
        };
        // Each caption must end left of its field and overlap it vertically.
        for (const auto& [caption, field] : {std::pair{"Total Amount Paid ", "edtTotalPaid"}, std::pair{"Interest Paid ", "edtInterestPaid"}}) {
            QLabel* label = captionOf(QLatin1String(caption));
            QVERIFY2(label, caption);
            const QRect f = fx.field<QWidget>(QLatin1String(field))->geometry();
            QVERIFY(label->geometry().right() < f.left());
            QVERIFY(label->geometry().top() < f.bottom() && f.top() < label->geometry().bottom());
        }
        const QRect term = fx.field<QWidget>(QStringLiteral("edtTerm"))->geometry();
        // Both the caption and lblTerm must start right of edtTerm and overlap it vertically.
        for (QWidget* beside : {static_cast<QWidget*>(captionOf(QStringLiteral("Loan Term is"))), fx.field<QWidget>(QStringLiteral("lblTerm"))}) {
            QVERIFY(beside);
            QVERIFY(beside->geometry().left() > term.right());
            QVERIFY(beside->geometry().top() < term.bottom() && term.top() < beside->geometry().bottom());
        }
    }

    void enteringThePageFocusesByMode()
    {
        test::MainWindowFixture fx;
        // Mode 1 is set with no inputs; leaving the page and coming back must then focus
        // edtPayment.
        setUpCalculator(fx, 1, {});
        fx.click(QStringLiteral("btnReturnToMainMenu"));
        fx.click(QStringLiteral("btnCompareConsolidationLoans"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("edtPayment"));
    }

    void termInYears_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("expected");
        // The label shows term ÷ payments per year with two decimals: 12 / 12 gives the singular
        // "year", 60 / 12 = 5.00, and 6 biannual payments / 2 = 3.00.
        QTest::newRow("one year") << "Monthly 12" << "12" << "1.00 year.";
        QTest::newRow("five years") << "Monthly 12" << "60" << "5.00 years.";
        QTest::newRow("biannual") << "Biannually 2" << "6" << "3.00 years.";
    }
    void termInYears()
    {
        QFETCH(QString, frequency);
        test::MainWindowFixture fx;
        // The frequency is chosen before the term is typed, so leaving edtTerm updates the label
        // with the right divisor.
        setUpCalculator(fx, 0, {{"edtLoan", "50000"}, {"edtInterest", "8.75"}});
        fx.field<QComboBox>(QStringLiteral("cbFrequency"))->setCurrentText(frequency);
        fx.typeAndLeave(QStringLiteral("edtTerm"), fetched<QString>("term"));
        QCOMPARE(fx.field<QLabel>(QStringLiteral("lblTerm"))->text(), fetched<QString>("expected"));
    }

    void termLabelUsesTheTermBeforeModeThreeReplacesIt()
    {
        test::MainWindowFixture fx;
        // In mode 3 these inputs give a computed term of 60.
        setUpCalculator(fx, 3, {{"edtLoan", "50000"}, {"edtInterest", "8.75"}, {"edtPayment", "1031.86"}});
        // Setting the value directly does not leave the field, so the label does not change yet.
        fx.field<TEditField>(QStringLiteral("edtTerm"))->setValue(12);
        fx.typeAndLeave(QStringLiteral("edtLoan"), QStringLiteral("50000"));
        // Leaving edtLoan recomputes: the label shows 12 / 12 = 1.00 year from the term as it
        // stood, while edtTerm is then replaced by 60.
        QCOMPARE(fx.field<QLabel>(QStringLiteral("lblTerm"))->text(), QStringLiteral("1.00 year."));
        QCOMPARE(fx.field<TEditField>(QStringLiteral("edtTerm"))->text(), QStringLiteral("60"));
    }

    void leavingThePaymentInModeOneComputesNothing()
    {
        test::MainWindowFixture fx;
        setUpCalculator(fx, 1, {{"edtPayment", "1031.86"}, {"edtInterest", "8.75"}, {"edtTerm", "60"}});
        // In mode 1, leaving edtPayment with 2000 does not recompute, so the loan stays at
        // 49,999.92.
        fx.typeAndLeave(QStringLiteral("edtPayment"), QStringLiteral("2000"));
        QCOMPARE(fx.field<TEditField>(QStringLiteral("edtLoan"))->text(), QStringLiteral("49,999.92"));
        fx.typeAndLeave(QStringLiteral("edtInterest"), QStringLiteral("8.75"));
        // Leaving another input does recompute, and the new payment changes the loan.
        QVERIFY(fx.field<TEditField>(QStringLiteral("edtLoan"))->text() != QStringLiteral("49,999.92"));
    }

    void frequencyCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("perYear");
        // Partial text completes to "Monthly 12", with code 6 and 12 periods per year. "Constant"
        // keeps its text, with code 0 and 24 periods; "Weekly 52" gives code 3 and 52 periods.
        QTest::newRow("partial text") << "Mon" << "Monthly 12" << 6 << 12.0;
        QTest::newRow("constant pasted whole") << "Constant" << "Constant" << 0 << 24.0;
        QTest::newRow("weekly") << "Weekly 52" << "Weekly 52" << 3 << 52.0;
    }
    void frequencyCheck()
    {
        test::MainWindowFixture fx;
        setUpCalculator(fx, 0, {{"edtLoan", "50000"}, {"edtInterest", "8.75"}, {"edtTerm", "60"}});
        auto* box = fx.field<QComboBox>(QStringLiteral("cbFrequency"));
        // setEditText types into the editable combo box, which runs the frequency check on the
        // typed text.
        box->setEditText(fetched<QString>("typed"));
        QCOMPARE(box->currentText(), fetched<QString>("shown"));
        QCOMPARE(fx.window().state().FrequencyCode, fetched<int>("code"));
        QCOMPARE(fx.window().state().PeriodsPerYear, fetched<double>("perYear"));
    }

    void fractionFormatRelabelsOnly()
    {
        test::MainWindowFixture fx;
        setUpCalculator(fx, 0, {});
        auto* rates = fx.field<TRadioGroup>(QStringLiteral("rgInterest"));
        // The selection, index 2, must survive the change of format.
        rates->setItemIndex(2);
        // The fraction format only relabels the rate choices, from decimals to eighths.
        fx.field<TRadioGroup>(QStringLiteral("rgChooseFormat"))->setItemIndex(1);
        QCOMPARE(rates->itemIndex(), 2);
        QCOMPARE(rates->items(), QStringList({"1/8's", "1/4's", "3/8's", "1/2's", "5/8's", "3/4's", "7/8's", "1"}));
        fx.field<TRadioGroup>(QStringLiteral("rgChooseFormat"))->setItemIndex(0);
        // Going back to format 0 restores the decimal labels, starting with ".125".
        QCOMPARE(rates->items().first(), QStringLiteral(".125"));
    }

    void estimatesStayOffUnlessSwitched()
    {
        test::MainWindowFixture fx;
        setUpCalculator(fx, 0, {{"edtLoan", "50000"}, {"edtInterest", "8.75"}, {"edtTerm", "60"}});
        // Without switching estimates on, the group stays hidden, no taxes or insurance are added,
        // and the caption reports principal and interest only.
        QVERIFY(!fx.field<QWidget>(QStringLiteral("gbEstimated"))->isVisible());
        QVERIFY(!fx.window().state().UseEstimates);
        QCOMPARE(fx.window().state().TaxesAndInsurancePerPayment, 0.0);
        QCOMPARE(fx.field<QLabel>(QStringLiteral("lblDisplaying"))->text(), QStringLiteral("Showing P & I Only"));
    }

    // A rate table whose rows reach negative amounts makes the rate
    // iteration take the logarithm of a negative number.
    void arithmeticErrorRestoresSamplesByMode()
    {
        test::MainWindowFixture fx;
        // Mode 2 computes the rate, and the error comes from the loan typed next.
        setUpCalculator(fx, 2, {{"edtPayment", "1031.86"}, {"edtTerm", "60"}});
        // Cleared after set-up, so the only message recorded is the one from the typed loan.
        test::dialogs().clear();
        fx.typeAndLeave(QStringLiteral("edtLoan"), QStringLiteral("5000"));
        QCOMPARE(test::dialogs().messages, QStringList{TfrmMain::arithmeticErrorMessage()});
        // After the error all four fields go back to the sample values. The rate, 8.7542, matches
        // the "rate stops short of 8.75" row.
        QCOMPARE(fx.field<TEditField>(QStringLiteral("edtLoan"))->text(), QStringLiteral("50,000.00"));
        QCOMPARE(fx.field<TEditField>(QStringLiteral("edtTerm"))->text(), QStringLiteral("60"));
        QCOMPARE(fx.field<TEditField>(QStringLiteral("edtPayment"))->text(), QStringLiteral("1,031.86"));
        QCOMPARE(fx.field<TEditField>(QStringLiteral("edtInterest"))->text(), QStringLiteral("8.7542"));
        // Cell (5, 8) of the grid shows the restored rate with three decimals.
        QCOMPARE(fx.field<TStringGrid>(QStringLiteral("grdMG"))->cell(5, 8), QStringLiteral(" 8.754%"));
        // Focus returns to edtLoan, the field whose input caused the error.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("edtLoan"));
    }
};

// Uses the project's own test main instead of QTEST_MAIN.
LARKSPAN_TEST_MAIN(TestLoanCalculator)
#include "tst_loancalculator.moc"
