#pragma once
// The three pages of the notebook that hold no calculator: the main menu,
// the debt management solutions text, and the placeholder page. Their
// buttons ask the main window to navigate; they compute nothing.

#include "kit/CalculatorPage.h"

namespace larkspan {

class MenuPage : public CalculatorPage {
    Q_OBJECT
public:
    MenuPage(ShellServices& shell, QWidget* parent = nullptr);

Q_SIGNALS:
    // A main-menu button was clicked (the button is the sender of the
    // navigation).
    void navigationRequested(QObject* sender);
    // The logo was clicked: the main window shows the About window.
    void logoClicked();
};

class SolutionsPage : public CalculatorPage {
    Q_OBJECT
public:
    SolutionsPage(ShellServices& shell, QWidget* parent = nullptr);

    // The solutions report prints fixed texts only.
    std::optional<ReportDeclaration> reportDeclaration() const override;
};

class CustomCalcsPage : public CalculatorPage {
    Q_OBJECT
public:
    CustomCalcsPage(ShellServices& shell, QWidget* parent = nullptr);

Q_SIGNALS:
    void navigationRequested(QObject* sender);
};

} // namespace larkspan
