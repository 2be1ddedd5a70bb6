#pragma once
// The objects under a window by objectName, through a table built with one
// walk of the window, instead of a walk of the whole window for every
// lookup: start-up alone looks up some five hundred names among the main
// window's thousands of objects. The table is built at the first lookup and
// again when a name is missing, gone or renamed (an object made later); a
// name that several objects carry is always looked up the slow way, so the
// answer is the one findChild gives.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

namespace larkspan {

class ControlRegistry {
public:
    explicit ControlRegistry(const QObject& root) : root_(root) {}

    // The object of that name and type under the root, or nullptr.
    template <class T>
    T* find(const QString& name)
    {
        if (ambiguous_.contains(name))
            return root_.findChild<T*>(name);
        QObject* o = lookUp(name);
        T* typed = qobject_cast<T*>(o);
        // Of another type: whatever findChild makes of it.
        return typed || !o ? typed : root_.findChild<T*>(name);
    }

private:
    QObject* lookUp(const QString& name);
    QObject* cached(const QString& name) const;
    void build();

    const QObject& root_;
    QHash<QString, QPointer<QObject>> byName_;
    QSet<QString> ambiguous_;
};

} // namespace larkspan
