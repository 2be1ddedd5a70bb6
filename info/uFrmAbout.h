#pragma once
// The About window: logo, name, version and build date, links to the
// product's site and to its online version, and the maker's notices.

#include <QDialog>

class QLabel;

namespace larkspan {

class LinkControl;

class TfrmAbout final : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 456;
    static constexpr int ClientHeight = 233;

    // Built over `mainWindow` and centred on it (may be nullptr).
    explicit TfrmAbout(QWidget* mainWindow);

    // Opens the product's web site through urlAboutOnline (the logo, the
    // icon and urlHome).
    void GoOnlineAbout();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void FormShow();

    QLabel* lblVersion_ = nullptr;
    QLabel* lblCompileDate_ = nullptr;
    QLabel* lblCopyright_ = nullptr;
    QLabel* lblTrademark_ = nullptr;
    LinkControl* urlAboutOnline_ = nullptr;
};

// MnuHelpAboutClick: shows the About window modally over `mainWindow`
// (through the dialogs interface), placed by the dialogs' rule, and frees
// it when it closes.
void showAboutWindow(QWidget* mainWindow);

} // namespace larkspan
