/*
 * Lays out a tally's captions, then its rows of edit fields, each row ending in a Consolidate
 * check box. It hands the widgets back grouped by row for the page to connect. Field and box names
 * carry the row number, counting from 1.
 */
#include "calculators/DebtRows.h"

#include "kit/Hints.h"
#include "kit/Placed.h"
#include "kit/Theme.h"

#include <QCheckBox>
#include <QLabel>

namespace larkspan::debtui {

namespace {
constexpr int CaptionHeight = 34;
constexpr int BoxSize = 14;
} // namespace

TallyRows buildTallyRows(QWidget* page, std::span<const RowColumn> columns, int rows, const RowLayout& layout)
{
    // After this pass, x is the Consolidate column's left edge. On the card page that is 60 +
    // (249+4) + (110+4) + (88+4) + (121+4) = 644.
    int x = layout.left;
    for (const RowColumn& c : columns) {
        caption(page, QLatin1String(c.caption), {x, layout.captionTop, c.width, CaptionHeight});
        x += c.width + layout.gap;
    }
    const int boxColumn = x;
    caption(page, QStringLiteral("Consolidate"), {boxColumn, layout.captionTop, layout.boxColumnWidth, CaptionHeight});

    TallyRows out;
    QWidget* previous = nullptr;
    for (int k = 1; k <= rows; ++k) {
        // For example, row 3 on the card page sits at 64 + 2 * 24 = 112.
        const int top = layout.firstRowTop + (k - 1) * layout.rowStep;
        std::vector<TEditField*>& fields = out.fields.emplace_back();
        x = layout.left;
        for (const RowColumn& c : columns) {
            auto* f = new TEditField(c.kind, QLatin1String(c.prefix) + QString::number(k), page);
            f->setGeometry(x, top, c.width, layout.fieldHeight);
            f->setZeroPlaceholder(c.zeroPlaceholder);
            if (c.maxDigits > 0)
                f->setMaxDigits(c.maxDigits);
            if (*c.hint)
                setHint(f, QLatin1String(c.hint));
            // previous is not reset between rows, so the last field of one row tabs to the first
            // field of the next.
            if (previous)
                QWidget::setTabOrder(previous, f);
            previous = f;
            fields.push_back(f);
            x += c.width + layout.gap;
        }
        auto* box = new QCheckBox(page);
        box->setObjectName(QLatin1String(layout.boxPrefix) + QString::number(k));
        // Click focus keeps the boxes out of the Tab chain.
        box->setFocusPolicy(Qt::ClickFocus);
        // Centres the box in its column: 644 + (80 - 14) / 2 = 677 on the card page.
        box->setGeometry(boxColumn + (layout.boxColumnWidth - BoxSize) / 2, top, 20, 21);
        out.boxes.push_back(box);
    }
    return out;
}

QLabel* caption(QWidget* parent, const QString& text, const QRect& geometry)
{
    QLabel* l = placeLabel(parent, text, geometry, Qt::AlignHCenter | Qt::AlignBottom);
    l->setWordWrap(true);
    makeBold(l);
    return l;
}

QLabel* redResult(QWidget* parent, const QString& name, const QString& designText, const QRect& geometry)
{
    QLabel* l = placeLabel(parent, designText, geometry, Qt::AlignLeft | Qt::AlignVCenter, name);
    makeBold(l);
    setTextColour(l, theme::red());
    return l;
}

} // namespace larkspan::debtui
