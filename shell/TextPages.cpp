/*
 * Builds the three notebook pages that compute nothing. The menu page adds a button for each
 * page-table entry that names one, placed at that entry's top offset and tab-ordered by its tab
 * index. Its buttons and the placeholder's return button emit navigationRequested with the clicked
 * button as sender. The solutions page shows fixed text whose link is opened through a
 * LinkControl.
 */
#include "shell/TextPages.h"

#include "info/ClickableLabel.h"
#include "info/LinkControl.h"
#include "info/OnlineLinks.h"
#include "kit/Application.h"
#include "kit/Hints.h"
#include "kit/Pages.h"
#include "kit/Placed.h"
#include "kit/Theme.h"
#include "resources/Artwork.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace larkspan {

namespace {
// A label showing markup written by the program itself (never user text).
QLabel* richLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& html)
{
    // The label has a fixed geometry, wraps words and is top-left aligned in the 10-point theme
    // font, with the markup rendered as rich text.
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label->setFont(theme::font(10));
    label->setTextFormat(Qt::RichText);
    label->setText(html);
    return label;
}
} // namespace

MenuPage::MenuPage(ShellServices& shell, QWidget* parent) : CalculatorPage(shell, pages::Menu, parent)
{
    auto* logo = new ClickableLabel(QStringLiteral("imgLogo"), this);
    logo->setGeometry(19, 21, 420, 100);
    // The geometry is set first, so the pixmap is drawn for 420 x 100 at the screen's pixel ratio,
    // in the variant matching the theme's dark or light ground.
    logo->setPixmap(artwork::logoPixmap(logo->size(), logo->devicePixelRatioF(),
                                        theme::isDark() ? artwork::LogoGround::Dark : artwork::LogoGround::Light));
    // Unlike the About window's pictures, this logo keeps the arrow pointer.
    logo->unsetCursor();
    connect(logo, &ClickableLabel::clicked, this, &MenuPage::logoClicked);

    richLabel(this, QStringLiteral("HTMLabel1"), {20, 141, 430, 227},
              QStringLiteral(
                  "<p>Larkspan&trade; is meant to help you understand and manage your personal debt: build a snapshot of your "
                  "current financial condition, list each of your debts, and weigh the ways out of debt that are open to you.</p>"
                  "<p>No software can tell you what to do with your money, but these tools may help you focus on options you "
                  "have not yet considered.</p>"
                  "<p>Always consult a qualified financial advisor before you act on any of the figures shown here.</p>"));

    auto* title = placeLabel(this, QStringLiteral("Debt Management Tools"), {487, 24, 0, 0}, Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("lblTitleCalculators"));
    title->setFont(theme::pixelFont(15, true, true));
    setTextColour(title, theme::navy());
    title->adjustSize();

    // Buttons are collected with their tab index, then sorted, because the page table's order need
    // not be the tab order.
    std::vector<std::pair<int, QPushButton*>> byTabOrder;
    for (const PageInfo& p : pageTable()) {
        if (p.button.isEmpty())
            continue;
        QPushButton* b = placeButton(this, p.buttonCaption, {487, p.buttonTop, 279, 42}, p.button);
        b->setFont(theme::pixelFont(17, true));
        setHint(b, p.buttonHint);
        // p.button names the button, and pageOfSender matches a sender's objectName against that
        // same field to find the page.
        connect(b, &QPushButton::clicked, this, handleErrors([this, b] { Q_EMIT navigationRequested(b); }));
        byTabOrder.emplace_back(p.buttonTabOrder, b);
    }
    // After sorting, consecutive pairs are chained: indexes 3, 1, 2 become 1, 2, 3, giving
    // setTabOrder(b1, b2) and then setTabOrder(b2, b3). With fewer than two buttons the loop does
    // nothing. std::sort is not stable, so equal indexes end in no fixed order.
    std::sort(byTabOrder.begin(), byTabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < byTabOrder.size(); ++i)
        QWidget::setTabOrder(byTabOrder[i - 1].second, byTabOrder[i].second);
}

SolutionsPage::SolutionsPage(ShellServices& shell, QWidget* parent) : CalculatorPage(shell, pages::Solutions, parent)
{
    auto* heading = placeLabel(this, QStringLiteral("3 Important Steps to Managing Your Debt"), {20, 26, 0, 0},
                               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Label106"));
    heading->setFont(theme::pixelFont(16, true));
    heading->adjustSize();
    QLabel* text = richLabel(
        this, QStringLiteral("HTMLabel2"), {54, 64, 675, 393},
        QStringLiteral(
            "<p>There are three ways to get out of debt: increase your income, decrease your expenses, or consolidate "
            "your debts into one loan with a lower payment and use the money it frees each month to pay your debt down "
            "faster. Most households do best with a mix of all three.</p>"
            "<p><b>Increase Income</b><br>A second job, overtime, selling what you no longer use or turning a hobby into "
            "paid work all add to what you can put against your debt. Every extra dollar goes furthest on the debt with "
            "the highest rate.</p>"
            "<p><b>Reduce Expenses</b><br>List what you spend each month with the budget calculator. Small, steady cuts "
            "to food, entertainment and subscriptions add up, and closing accounts you do not need keeps new debt from "
            "building up.</p>"
            "<p><b>Consolidate Debts</b><br>One loan at a lower rate can replace several card and loan payments. Use the "
            "Consider Consolidation calculator to see how much a consolidation loan would lower your monthly payment, and "
            "put the difference towards paying the loan off early.</p>"
            "<p><a href=\"%1\">Read more about managing debt</a></p>")
            .arg(links::managingDebtAddress().toString().toHtmlEscaped()));
    // The link holds its address and opens it itself (a beep when it cannot).
    auto* link = new LinkControl(QStringLiteral("urlManagingDebt"), text);
    link->setTarget(links::managingDebtAddress());
    // The lambda ignores the href the label reports and calls activate, which opens the address
    // set on the link.
    connect(text, &QLabel::linkActivated, link, handleErrors([link] { link->activate(); }));
}

std::optional<ReportDeclaration> SolutionsPage::reportDeclaration() const
{
    // The report is named by its template, frxSolutions.
    return ReportDeclaration{QStringLiteral("frxSolutions")};
}

CustomCalcsPage::CustomCalcsPage(ShellServices& shell, QWidget* parent) : CalculatorPage(shell, pages::CustomCalcs, parent)
{
    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("lblBlankOnPurpose"));
    text->setTextFormat(Qt::RichText);
    text->setText(QStringLiteral("<span style=\"font-size:11pt\">This Page Blank on Purpose</span>"));
    text->setGeometry(20, 20, 400, 30);
    // The return button's objectName, btnReturnToMainMenu, is one of the names
    // gotoChosenCalculator sends to the main menu.
    QPushButton* back = placeButton(this, QStringLiteral("Return to Main Menu"), {20, 60, 160, 28},
                                    QStringLiteral("btnReturnToMainMenu"));
    setHint(back, QStringLiteral("Return to Main Menu"));
    connect(back, &QPushButton::clicked, this, handleErrors([this, back] { Q_EMIT navigationRequested(back); }));
}

} // namespace larkspan
