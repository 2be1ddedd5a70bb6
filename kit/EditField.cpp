#include "kit/EditField.h"

#include "engine/Errors.h"
#include "kit/Application.h"
#include "kit/amounts/AmountText.h"
#include "kit/amounts/Regional.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QValidator>
#include <algorithm>
#include <QStyle>
#include <QStyleOptionFrame>

namespace larkspan {

namespace {

// What a numeric field may hold while the user edits it: digits, thousands
// separators and (for reals) one decimal separator with at most the kind's
// decimals. A leading "-" is part of the form only so that a negative value
// written by code stays editable; the keyboard never types a sign. Checked
// by hand rather than by a regular expression: every one of the program's
// few hundred fields checks its text as it is built and filled, and
// compiling an expression for each was a good part of the start-up time.
class TypedForm {
public:
    TypedForm(FieldKind kind, int decimals)
        : whole_(kind == FieldKind::Count), decimals_(decimals),
          decimalSeparator_(RegionalConventions::current().decimalSeparator),
          thousandsSeparator_(RegionalConventions::current().thousandsSeparator)
    {
    }

    bool matches(const QString& text) const
    {
        const qsizetype n = text.size();
        qsizetype i = 0;
        if (i < n && text.at(i) == QLatin1Char('-'))
            ++i;
        // Digits are those of any script, as a field reads them.
        const auto digitAt = [&](qsizetype at, qsizetype& width) {
            const QChar c = text.at(at);
            if (c.isHighSurrogate() && at + 1 < n && text.at(at + 1).isLowSurrogate()) {
                width = 2;
                return QChar::isDigit(QChar::surrogateToUcs4(c, text.at(at + 1)));
            }
            width = 1;
            return c.isDigit();
        };
        qsizetype width = 1;
        while (i < n && (digitAt(i, width) || (!whole_ && !thousandsSeparator_.isNull() && text.at(i) == thousandsSeparator_)))
            i += width;
        if (i == n)
            return true;
        if (whole_ || text.at(i) != decimalSeparator_)
            return false;
        ++i;
        int decimals = 0;
        while (i < n && digitAt(i, width)) {
            i += width;
            ++decimals;
        }
        return i == n && decimals <= decimals_;
    }

private:
    bool whole_;
    int decimals_;
    QChar decimalSeparator_;
    QChar thousandsSeparator_;
};

// The kind's form, and two rules for what the user changes (a text the
// program writes is checked against the form only): a sign may stay where
// the program wrote one but is never added, typed or pasted; and a count may
// not grow past its digits, while a longer value the program wrote shows
// whole and can still be shortened.
class TypedFormValidator final : public QValidator {
public:
    TypedFormValidator(const TypedForm& form, QLineEdit* field) : QValidator(field), form_(form), field_(field)
    {
        // The text before an edit: the last text the field showed.
        connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
    }

    void setMaxDigits(int digits) { maxDigits_ = digits; }

    State validate(QString& input, int&) const override
    {
        if (!form_.matches(input))
            return Invalid;
        // A text just written by the program (setText clears the modified
        // flag before it validates) is taken as it is.
        if (!field_->isModified())
            return Acceptable;
        if (input.startsWith(QLatin1Char('-')) && !shown_.startsWith(QLatin1Char('-')))
            return Invalid;
        if (maxDigits_ > 0) {
            const qsizetype digits = digitCount(input);
            if (digits > maxDigits_ && digits > digitCount(shown_))
                return Invalid;
        }
        return Acceptable;
    }

private:
    static qsizetype digitCount(const QString& text)
    {
        return std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    }

    TypedForm form_;
    const QLineEdit* field_;
    QString shown_;
    int maxDigits_ = 0;
};

bool isSignKey(const QKeyEvent* event)
{
    const QString text = event->text();
    return event->key() == Qt::Key_Minus || event->key() == Qt::Key_Plus
           || text == QLatin1String("-") || text == QLatin1String("+") || text == QString(QChar(0x2212));
}

} // namespace

TEditField::TEditField(FieldKind kind, const QString& objectName, QWidget* parent)
    : QLineEdit(parent), kind_(kind)
{
    setObjectName(objectName);
    switch (kind_) {
    case FieldKind::Money:
    case FieldKind::MoneyResult:
    case FieldKind::PlainMoney:
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case FieldKind::CentredMoney:
    case FieldKind::Rate:
    case FieldKind::Count:
        setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        break;
    case FieldKind::Name:
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case FieldKind::Label:
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    }
    if (isNumeric()) {
        validator_ = new TypedFormValidator(TypedForm(kind_, decimals()), this);
        setValidator(validator_);
        setValue(0);
        if (kind_ != FieldKind::Count && kind_ != FieldKind::MoneyResult)
            connect(this, &QLineEdit::textEdited, this, &TEditField::insertThousandsSeparators);
    }
    const int affix = fontMetrics().horizontalAdvance(prefix() + suffix());
    if (!prefix().isEmpty())
        setTextMargins(affix + 1, 0, 0, 0);
    else if (!suffix().isEmpty())
        setTextMargins(0, 0, affix + 1, 0);
    resultLook_ = kind_ == FieldKind::MoneyResult || kind_ == FieldKind::Label;
    applyLook();
}

bool TEditField::isNumeric() const
{
    return kind_ != FieldKind::Name && kind_ != FieldKind::Label;
}

QString TEditField::prefix() const
{
    switch (kind_) {
    case FieldKind::Money:
    case FieldKind::MoneyResult:
    case FieldKind::CentredMoney:
        return QStringLiteral("$");
    default:
        return {};
    }
}

QString TEditField::suffix() const
{
    return kind_ == FieldKind::Rate ? QStringLiteral("%") : QString();
}

int TEditField::decimals() const
{
    switch (kind_) {
    case FieldKind::Rate:
        return 4;
    case FieldKind::Count:
    case FieldKind::Name:
    case FieldKind::Label:
        return 0;
    default:
        return 2;
    }
}

double TEditField::value() const
{
    return isNumeric() ? amounts::readNumber(text()) : 0.0;
}

int TEditField::intValue() const
{
    return amounts::readCount(text());
}

void TEditField::setValue(double value)
{
    switch (kind_) {
    case FieldKind::Rate:
        setText(amounts::rateFieldText(value));
        break;
    case FieldKind::Count:
        // Written whole, however many digits may be typed.
        setText(amounts::countFieldText(truncToInt32(value, "count field")));
        break;
    case FieldKind::Name:
    case FieldKind::Label:
        setText(amounts::generalText(value));
        break;
    default:
        setText(amounts::moneyFieldText(value));
        break;
    }
}

void TEditField::setMaxDigits(int digits)
{
    if (validator_)
        static_cast<TypedFormValidator*>(validator_)->setMaxDigits(digits);
}

void TEditField::setZeroPlaceholder(bool on)
{
    zeroPlaceholder_ = on;
    showPlaceholder(!hasFocus());
}

void TEditField::showPlaceholder(bool shown)
{
    // Qt keeps a placeholder visible in a focused empty field; this one is
    // only drawn while the field does not have the focus.
    setPlaceholderText(zeroPlaceholder_ && shown ? QStringLiteral("0") : QString());
}

void TEditField::setResultLook(bool result)
{
    resultLook_ = result;
    applyLook();
}

void TEditField::setLabelEditable(bool editable)
{
    setResultLook(!editable);
}

void TEditField::setInk(theme::Ink ink)
{
    ink_ = ink;
    applyLook();
}

void TEditField::applyLook()
{
    // Each look starts from the application's palette, so that switching
    // looks leaves nothing of the other behind. The result look is the
    // caption colours; the input look the palette's field colours. A
    // disabled field of either look greys its text, and an input field
    // shows the button face through it.
    QPalette p = QApplication::palette(this);
    const QColor background = resultLook_ ? theme::activeCaption() : p.color(QPalette::Active, QPalette::Base);
    QColor text = resultLook_ ? theme::captionText() : p.color(QPalette::Active, QPalette::Text);
    if (ink_ != theme::Ink::Text)
        text = theme::ink(ink_, background);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, background);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::PlaceholderText, theme::placeholderText(background));
    }
    const QColor disabledBackground = resultLook_ ? background : theme::disabledFieldBackground();
    p.setColor(QPalette::Disabled, QPalette::Base, disabledBackground);
    p.setColor(QPalette::Disabled, QPalette::Text, theme::disabledText(disabledBackground));
    setPalette(p);
    setReadOnly(resultLook_);
    setFocusPolicy(resultLook_ ? Qt::ClickFocus : Qt::StrongFocus);
}

void TEditField::insertThousandsSeparators()
{
    const QChar thou = RegionalConventions::current().thousandsSeparator;
    const QChar dec = RegionalConventions::current().decimalSeparator;
    if (thou.isNull())
        return;
    const QString old = text();
    // Keep the cursor behind the same number of characters that are not
    // separators.
    int kept = 0;
    for (int i = 0; i < cursorPosition() && i < old.size(); ++i)
        if (old.at(i) != thou)
            ++kept;
    QString plain = old;
    plain.remove(thou);
    // A sign written by code stays in front of the grouped digits.
    const QString sign = plain.startsWith(QLatin1Char('-')) ? QStringLiteral("-") : QString();
    plain.remove(0, sign.size());
    const qsizetype dot = plain.indexOf(dec);
    const QString integerPart = dot < 0 ? plain : plain.left(dot);
    QString grouped = sign;
    for (qsizetype i = 0; i < integerPart.size(); ++i) {
        grouped += integerPart.at(i);
        const qsizetype left = integerPart.size() - 1 - i;
        if (left > 0 && left % 3 == 0)
            grouped += thou;
    }
    if (dot >= 0)
        grouped += plain.mid(dot);
    if (grouped == old)
        return;
    int cursor = 0;
    for (int seen = 0; cursor < grouped.size() && seen < kept; ++cursor)
        if (grouped.at(cursor) != thou)
            ++seen;
    setText(grouped);
    setCursorPosition(cursor);
}

void TEditField::keyPressEvent(QKeyEvent* event)
{
    if (isNumeric() && isSignKey(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEditField::focusInEvent(QFocusEvent* event)
{
    showPlaceholder(false);
    QLineEdit::focusInEvent(event);
}

void TEditField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    showPlaceholder(true);
    // The focus going to another window or to a pop-up menu is no leaving:
    // it comes back to this field, as when a message box closes.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // A typed figure takes the kind's written form (1234.5 becomes 1,234.50);
    // then the page computes, under the program's error handler.
    handleErrors([this] {
        if (isNumeric() && !isReadOnly() && !text().isEmpty())
            setValue(kind_ == FieldKind::Count ? intValue() : value());
        Q_EMIT exited();
    })();
}

void TEditField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    const QString affix = prefix().isEmpty() ? suffix() : prefix();
    if (affix.isEmpty())
        return;
    // Draw the prefix just before the text, the suffix just after it,
    // wherever the line edit puts the text.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // The line edit's own line: the contents less the text margins and a
    // margin of 2 pixels on each side.
    const QRect line = area.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
    const QFontMetricsF fm(font());
    const bool placeholder = text().isEmpty();
    // The affix stands beside the text, or beside the grey placeholder.
    const QString visible = placeholder ? placeholderText() : displayText();
    const qreal shown = visible.isEmpty() ? 0 : fm.horizontalAdvance(visible);
    qreal textLeft = line.left();
    if (placeholder) {
        // The placeholder is drawn aligned within the line.
        if (alignment() & Qt::AlignRight)
            textLeft = line.left() + line.width() - shown;
        else if (alignment() & Qt::AlignHCenter)
            textLeft = line.left() + (line.width() - shown) / 2;
    } else {
        // The text is placed by the width it uses: its advance rounded and
        // one pixel for the cursor.
        const int used = qRound(shown) + 1;
        if (alignment() & Qt::AlignRight)
            textLeft = line.left() - (used - line.width() + 1);
        else if (alignment() & Qt::AlignHCenter)
            textLeft = line.left() - (used - line.width()) / 2;
    }
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.setFont(font());
    const qreal width = fm.horizontalAdvance(affix);
    const qreal left = prefix().isEmpty() ? std::min(textLeft + shown, area.right() + 1 - width) : std::max<qreal>(area.left(), textLeft - width);
    painter.drawText(QRectF(left, area.top(), width + 1, area.height()), Qt::AlignVCenter | Qt::AlignLeft, affix);
}

} // namespace larkspan
