#pragma once
// A link control: holds a web or mail address and, when activated, asks
// the system to open it with the user's default handler (through the
// program's dialogs interface). When nothing can open it, the system beeps
// and nothing else happens.

#include <QObject>
#include <QUrl>

namespace larkspan {

class LinkControl final : public QObject {
    Q_OBJECT
public:
    explicit LinkControl(const QString& objectName, QObject* parent = nullptr);

    // The last address set; kept after activation.
    QUrl target() const { return target_; }
    void setTarget(const QUrl& target) { target_ = target; }
    // Opens the target; false (after the beep) when it could not be opened.
    bool activate() const;

    // The sound made when a link cannot be opened (the system beep unless a
    // test installed another); returns the one it replaces.
    using Beep = void (*)();
    static Beep setBeep(Beep beep);

private:
    QUrl target_;
};

} // namespace larkspan
