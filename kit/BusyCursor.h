#pragma once
// The hourglass while a long piece of work runs; the default cursor again
// afterwards, errors included.

#include <QApplication>

namespace larkspan {

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace larkspan
