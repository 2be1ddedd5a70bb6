// The edit field driven by typed keys: what the keyboard may enter, how a
// figure looks while and after it is typed, and when the page recomputes.
#include "kit/EditField.h"

#include <QClipboard>
#include "kit/Theme.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QVBoxLayout>

using namespace larkspan;

// Each slot gets a fresh window from init, and cleanup destroys it, so fields made by one test
// never reach the next. Tests make their fields after other_, and Qt's default tab order follows
// creation order.
class TestEditField : public QObject {
    Q_OBJECT
private slots:
    // The window gets a vertical layout and one Name field, other_. That field gives every test a
    // second widget to click or tab into, so the field under test can lose focus.
    void init();
    void cleanup();
    void typing_data();
    void typing();
    void leavingRecomputesTypingDoesNot();
    void focusToAnotherWindowIsNoLeaving();
    void emptyReadsZeroWithPlaceholderOnlyWhenUnfocused();
    void codeWritesNegativeValuesThatStayEditable();
    void noSignFromTypingOrPasting_data();
    void noSignFromTypingOrPasting();
    void countsWrittenByCodeShowWhole();
    void resultLookIsReadOnlyAndSkippedByTab();
    void affixIsDrawnBesideTheText();

private:
    // The window is the field's parent and owns it, so the field is freed together with the window
    // in cleanup. No test deletes a field itself.
    TEditField* make(FieldKind kind, const QString& name);
    // Types into a field from empty, without leaving it.
    void typeInto(TEditField* field, const QString& keys);

    // Owns every field a test makes, through Qt parenting.
    std::unique_ptr<QWidget> window_;
    // Does not own the field it points to. It dangles between cleanup and the next init, which
    // sets it again.
    TEditField* other_ = nullptr;
};

TEditField* TestEditField::make(FieldKind kind, const QString& name)
{
    auto* f = new TEditField(kind, name, window_.get());
    window_->layout()->addWidget(f);
    return f;
}

void TestEditField::init()
{
    window_ = std::make_unique<QWidget>();
    new QVBoxLayout(window_.get());
    other_ = make(FieldKind::Name, QStringLiteral("edtOther"));
}

void TestEditField::cleanup()
{
    // Deleting the window deletes all its fields, other_ included.
    window_.reset();
}

// The window must be shown and active before setFocus so that the key clicks reach a focused
// field. Clearing after focusing means the typing starts from an empty text, even if code wrote a
// value earlier. A failed QVERIFY here returns only from this helper, and the calling test carries
// on with its own checks.
void TestEditField::typeInto(TEditField* field, const QString& keys)
{
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, keys);
}

// FieldKind is stored as int, and typing casts it back. A maxDigits of 0 means no limit is set.
// whileTyping is the text before leaving, afterLeaving is the text after Tab, and value is what
// value() reads then.
void TestEditField::typing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("maxDigits");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("whileTyping");
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<double>("value");
    const int money = int(FieldKind::Money), rate = int(FieldKind::Rate), count = int(FieldKind::Count);
    // Grouping appears as the keys go in, and decimals are padded only on leaving. For example,
    // "1234567" shows "1,234,567" while typing and "1,234,567.00" after Tab.
    QTest::newRow("money groups thousands") << money << 0 << "1234567" << "1,234,567" << "1,234,567.00" << 1234567.0;
    QTest::newRow("money with decimals") << money << 0 << "1234.5" << "1,234.5" << "1,234.50" << 1234.5;
    // Only the refused key is dropped, not the entry: "-12" leaves "12", which reads 12.
    QTest::newRow("money refuses a minus") << money << 0 << "-12" << "12" << "12.00" << 12.0;
    QTest::newRow("money refuses a plus") << money << 0 << "+7" << "7" << "7.00" << 7.0;
    QTest::newRow("money refuses letters") << money << 0 << "1a2" << "12" << "12.00" << 12.0;
    // Keys past the second decimal are refused, so "3.14159" stops at "3.14". Nothing needs
    // padding on leaving.
    QTest::newRow("money stops at two decimals") << money << 0 << "3.14159" << "3.14" << "3.14" << 3.14;
    QTest::newRow("centred money") << int(FieldKind::CentredMoney) << 0 << "25000" << "25,000" << "25,000.00" << 25000.0;
    QTest::newRow("plain money") << int(FieldKind::PlainMoney) << 0 << "1500" << "1,500" << "1,500.00" << 1500.0;
    // A rate keeps four decimals: "8.123456" stops at "8.1234". Leaving pads "8.75" to "8.7500".
    QTest::newRow("rate four decimals") << rate << 0 << "8.123456" << "8.1234" << "8.1234" << 8.1234;
    QTest::newRow("rate refuses a minus") << rate << 0 << "-8.75" << "8.75" << "8.7500" << 8.75;
    // With three digits allowed, the dot is refused so "1.5" becomes "15", and "12345" stops at
    // "123". A count gets no decimals on leaving.
    QTest::newRow("count digits only") << count << 3 << "1.5" << "15" << "15" << 15.0;
    QTest::newRow("count at most its digits") << count << 3 << "12345" << "123" << "123" << 123.0;
    QTest::newRow("count refuses a minus") << count << 4 << "-60" << "60" << "60" << 60.0;
}

void TestEditField::typing()
{
    QFETCH(int, kind);
    QFETCH(int, maxDigits);
    QFETCH(QString, keys);
    QFETCH(QString, whileTyping);
    QFETCH(QString, afterLeaving);
    QFETCH(double, value);
    TEditField* field = make(FieldKind(kind), QStringLiteral("edtUnderTest"));
    // Only rows with a positive maxDigits set a limit. Zero leaves the field's default.
    if (maxDigits > 0)
        field->setMaxDigits(maxDigits);
    typeInto(field, keys);
    QCOMPARE(field->text(), whileTyping);
    // Tab is the leaving under test. The hasFocus check makes sure the key moved focus away rather
    // than being taken as input.
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(!field->hasFocus());
    QCOMPARE(field->text(), afterLeaving);
    QCOMPARE(field->value(), value);
}

// exited fires only on leaving. Here the keys and Backspace fire nothing, Tab fires once, and a
// click on other_ fires again. "250" with one Backspace is "25", so the value is 25.
void TestEditField::leavingRecomputesTypingDoesNot()
{
    TEditField* field = make(FieldKind::Money, QStringLiteral("edtAmount"));
    QSignalSpy exits(field, &TEditField::exited);
    typeInto(field, QStringLiteral("250"));
    QCOMPARE(exits.count(), 0);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(exits.count(), 0);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(exits.count(), 1);
    QCOMPARE(field->value(), 25.0);
    // A mouse click into another field leaves just as well.
    field->setFocus();
    QTest::mouseClick(other_, Qt::LeftButton);
    QCOMPARE(exits.count(), 2);
}

// Losing focus because another window became active, or because a popup opened, is not leaving.
// exited is not emitted, and the text keeps its typing form "99" instead of the "99.00" a real
// leaving would give.
void TestEditField::focusToAnotherWindowIsNoLeaving()
{
    TEditField* field = make(FieldKind::Money, QStringLiteral("edtAmount"));
    QSignalSpy exits(field, &TEditField::exited);
    typeInto(field, QStringLiteral("99"));
    // The events are sent straight to the field, so only the reason decides the outcome and no
    // real second window is needed.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(field, &away);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(field, &popup);
    QCOMPARE(exits.count(), 0);
    QCOMPARE(field->text(), QStringLiteral("99"));
}

// An empty field reads 0 and stays empty after leaving. The "0" placeholder appears only on a
// field with setZeroPlaceholder, and only while it is unfocused. The plain field never gets one.
void TestEditField::emptyReadsZeroWithPlaceholderOnlyWhenUnfocused()
{
    TEditField* field = make(FieldKind::Money, QStringLiteral("edtLiability1"));
    field->setZeroPlaceholder(true);
    TEditField* plain = make(FieldKind::Money, QStringLiteral("edtAsset1"));
    // Typing nothing just focuses and clears, so the placeholder is checked while the field has
    // focus.
    typeInto(field, QString());
    QCOMPARE(field->placeholderText(), QString());
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(field->text(), QString()); // an empty field stays empty
    QCOMPARE(field->value(), 0.0);
    QCOMPARE(field->placeholderText(), QStringLiteral("0"));
    QCOMPARE(plain->placeholderText(), QString());
    plain->clear();
    QCOMPARE(plain->value(), 0.0);
}

// setValue bypasses the keyboard rules, so a negative amount can be written and then edited. The
// typed 0 goes into the whole part and the grouping is redone: "-1,234.50" becomes "-12,340.50".
// The "$" prefix and "%" suffix are kept apart from text().
void TestEditField::codeWritesNegativeValuesThatStayEditable()
{
    TEditField* field = make(FieldKind::Money, QStringLiteral("edtDifference1"));
    field->setValue(-1234.5);
    QCOMPARE(field->text(), QStringLiteral("-1,234.50"));
    QCOMPARE(field->value(), -1234.5);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    field->setFocus();
    // The dot is at index 6 of "-1,234.50", so the cursor sits after the last whole digit.
    field->setCursorPosition(int(field->text().indexOf(QLatin1Char('.'))));
    QTest::keyClick(field, Qt::Key_0);
    QCOMPARE(field->text(), QStringLiteral("-12,340.50"));
    TEditField* rate = make(FieldKind::Rate, QStringLiteral("edtInterest"));
    rate->setValue(8.75);
    QCOMPARE(rate->text(), QStringLiteral("8.7500"));
    QCOMPARE(rate->suffix(), QStringLiteral("%"));
    QCOMPARE(field->prefix(), QStringLiteral("$"));
}

// A sign never comes from the keyboard, pasting included.
void TestEditField::noSignFromTypingOrPasting_data()
{
    QTest::addColumn<int>("kind");
    // One row per kind, named by its enum value.
    for (const FieldKind kind : {FieldKind::Money, FieldKind::Rate, FieldKind::Count, FieldKind::PlainMoney})
        QTest::addRow("kind %d", int(kind)) << int(kind);
}

// "-75" is pasted over the selected "12". The checks do not fix what text remains, only that no
// minus got in and the value is not negative.
void TestEditField::noSignFromTypingOrPasting()
{
    QFETCH(int, kind);
    TEditField* field = make(FieldKind(kind), QStringLiteral("edtUnderTest"));
    typeInto(field, QStringLiteral("12"));
    // This overwrites the system clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("-75"));
    field->selectAll();
    field->paste();
    QVERIFY2(!field->text().startsWith(QLatin1Char('-')), qPrintable(field->text()));
    QVERIFY(field->value() >= 0);
}

// The digit limit of a count field is for typing: a value the program writes
// shows whole, and the user can still shorten it.
void TestEditField::countsWrittenByCodeShowWhole()
{
    // The limit of 4 does not cut the 50000 written by code. At the end of the text, a typed 5 is
    // refused because the text is already past the limit. Backspace still works, giving "5000",
    // and a typed 7 is refused again because four digits is the limit.
    TEditField* field = make(FieldKind::Count, QStringLiteral("edtTerm"));
    field->setMaxDigits(4);
    field->setValue(50000);
    QCOMPARE(field->text(), QStringLiteral("50000"));
    QCOMPARE(field->intValue(), 50000);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    field->setFocus();
    // end(false) moves the cursor past the last digit without selecting, so the keys act at the
    // end of the text.
    field->end(false);
    QTest::keyClick(field, Qt::Key_5);
    QCOMPARE(field->text(), QStringLiteral("50000"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QStringLiteral("5000"));
    QTest::keyClick(field, Qt::Key_7);
    QCOMPARE(field->text(), QStringLiteral("5000"));
}

// A MoneyResult field is read-only and drawn in the theme's caption colours. Tab from input lands
// on after, skipping result, which was made between them. Nothing here connects the fields, so
// result still shows its zero form "0.00".
void TestEditField::resultLookIsReadOnlyAndSkippedByTab()
{
    TEditField* input = make(FieldKind::Money, QStringLiteral("edtLoan"));
    TEditField* result = make(FieldKind::MoneyResult, QStringLiteral("edtPayment"));
    TEditField* after = make(FieldKind::Money, QStringLiteral("edtAnnualTaxes"));
    QVERIFY(result->isReadOnly());
    QCOMPARE(result->palette().color(QPalette::Base), theme::activeCaption());
    QCOMPARE(result->palette().color(QPalette::Text), theme::captionText());
    typeInto(input, QStringLiteral("1"));
    QTest::keyClick(input, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    QCOMPARE(result->text(), QStringLiteral("0.00"));

    // A label field locks and unlocks.
    TEditField* label = make(FieldKind::Label, QStringLiteral("edtBudgetItem1"));
    // A Label field starts read-only. setLabelEditable(true) makes it writable, with a white base
    // and reachable by Tab.
    QVERIFY(label->isReadOnly());
    label->setLabelEditable(true);
    QVERIFY(!label->isReadOnly());
    QCOMPARE(label->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(label->focusPolicy() & Qt::TabFocus);
}

void TestEditField::affixIsDrawnBesideTheText()
{
    // The prefix is drawn, not part of the text: a field showing "$" paints
    // more than the same text in a field of a kind without prefix.
    TEditField* money = make(FieldKind::Money, QStringLiteral("edtA"));
    TEditField* plain = make(FieldKind::PlainMoney, QStringLiteral("edtB"));
    for (TEditField* f : {money, plain}) {
        // Both fields have the same size and value, so their text is equal and any difference in
        // dark pixels comes from the drawn prefix.
        f->setFixedSize(121, 23);
        f->setValue(5);
    }
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Counts pixels darker than mid-grey. A 3-pixel margin is skipped to leave the frame out of
    // the count.
    auto darkPixels = [](TEditField* f) {
        const QImage image = f->grab().toImage();
        int dark = 0;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    QCOMPARE(money->text(), plain->text());
    QVERIFY(darkPixels(money) > darkPixels(plain));
}

LARKSPAN_TEST_MAIN(TestEditField)
#include "tst_editfield.moc"
