#pragma once
// The Disclaimer window: a short warranty disclaimer and an OK button.

#include <QDialog>

namespace larkspan {

class TfrmDisclaim final : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 363;
    static constexpr int ClientHeight = 128;

    // Built over `mainWindow` and centred on it (may be nullptr). The
    // window frees itself when closed.
    explicit TfrmDisclaim(QWidget* mainWindow);

    // The Disclaimer window that is open, or nullptr.
    static TfrmDisclaim* openWindow();
};

// MnuHelpDisclaimerClick: shows the Disclaimer window modally over
// `mainWindow` (through the dialogs interface), placed by the dialogs' rule.
void showDisclaimerWindow(QWidget* mainWindow);

} // namespace larkspan
