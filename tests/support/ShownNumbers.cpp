#include "support/ShownNumbers.h"

#include "kit/EditField.h"
#include "kit/StringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>

namespace larkspan::test {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A run of digits and separators whose digits are all zeros, written with a
// minus sign or in parentheses before it (a "$" or blank may stand between).
bool showsNegativeZero(const QString& text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (!isDigit(text.at(i))) {
            ++i;
            continue;
        }
        qsizetype end = i;
        bool allZero = true;
        while (end < n && (isDigit(text.at(end)) || text.at(end) == QLatin1Char('.') || text.at(end) == QLatin1Char(','))) {
            if (isDigit(text.at(end)) && text.at(end) != QLatin1Char('0'))
                allZero = false;
            ++end;
        }
        // A number that goes on as an exponent or more digits is no zero.
        const bool exponent = end < n && (text.at(end) == QLatin1Char('E') || text.at(end) == QLatin1Char('e'));
        qsizetype before = i - 1;
        while (before >= 0 && (text.at(before) == QLatin1Char('$') || text.at(before) == QLatin1Char(' ')))
            --before;
        const bool signedBefore = before >= 0
                                  && (text.at(before) == QLatin1Char('-') || text.at(before) == QChar(0x2212)
                                      || text.at(before) == QLatin1Char('('));
        // "1E-0" is an exponent's sign, not a number's.
        const bool exponentSign = before >= 1 && (text.at(before - 1) == QLatin1Char('E') || text.at(before - 1) == QLatin1Char('e'))
                                  && isDigit(before >= 2 ? text.at(before - 2) : QChar());
        if (allZero && !exponent && signedBefore && !exponentSign)
            return true;
        i = end;
    }
    return false;
}

} // namespace

QString badNumberIn(const QString& text)
{
    static const QRegularExpression notANumber(QStringLiteral("(?<![A-Za-z])(nan|inf|infinity)(?![A-Za-z])"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = notANumber.match(text); m.hasMatch())
        return m.captured(1);
    if (showsNegativeZero(text))
        return QStringLiteral("negative zero");
    return {};
}

QStringList badNumbersShown(const QWidget* root, bool withGrids, const QSet<QString>& namesTyped)
{
    QStringList found;
    const auto check = [&](const QObject* o, const QString& text) {
        if (const QString what = badNumberIn(text); !what.isEmpty())
            found << o->objectName() + QStringLiteral(": '") + text + QStringLiteral("' (") + what + QLatin1Char(')');
    };
    // A name field shows the user's own text, not a figure, and so does a
    // grid cell that repeats a name (a debt's creditor on the payoff plan),
    // one in a field now or one typed before.
    QSet<QString> names = namesTyped;
    for (const QLineEdit* e : root->findChildren<QLineEdit*>()) {
        if (const auto* field = qobject_cast<const TEditField*>(e); field && !field->isNumeric()) {
            names.insert(e->text().trimmed());
            continue;
        }
        check(e, e->text());
    }
    for (const QLabel* l : root->findChildren<QLabel*>())
        check(l, l->text());
    for (const QComboBox* b : root->findChildren<QComboBox*>())
        check(b, b->currentText());
    if (!withGrids)
        return found;
    for (const TStringGrid* g : root->findChildren<TStringGrid*>())
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->colCount(); ++c) {
                const QString cell = g->cell(c, r);
                if (names.contains(cell.trimmed()))
                    continue;
                if (const QString what = badNumberIn(cell); !what.isEmpty())
                    found << QStringLiteral("%1 (%2, %3): '%4' (%5)").arg(g->objectName()).arg(c).arg(r).arg(cell, what);
            }
    return found;
}

} // namespace larkspan::test
