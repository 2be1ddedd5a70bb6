#pragma once
// A label that acts on a click of the left mouse button, with the hand
// pointer over it: the pictures and link labels of the About window.

#include <QLabel>

namespace larkspan {

class ClickableLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& objectName, QWidget* parent);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace larkspan
