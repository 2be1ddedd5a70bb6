/*
 * Answers name lookups from a hash filled by one walk of the root. A stale entry makes the hash be
 * built again, and a name that several objects carry falls back to findChild.
 */
#include "kit/ControlRegistry.h"

#include <QObject>

namespace larkspan {

QObject* ControlRegistry::cached(const QString& name) const
{
    const auto it = byName_.constFind(name);
    if (it == byName_.cend())
        return nullptr;
    QObject* o = it->data();
    // The QPointer is null once its object is destroyed, and a renamed object no longer answers to
    // its old name; both count as missing.
    return o && o->objectName() == name ? o : nullptr;
}

QObject* ControlRegistry::lookUp(const QString& name)
{
    if (QObject* o = cached(name))
        return o;
    // Missing, gone or renamed: the window has changed since the table was
    // built (or it was never built).
    build();
    if (ambiguous_.contains(name))
        return root_.findChild<QObject*>(name);
    return cached(name);
}

void ControlRegistry::build()
{
    byName_.clear();
    ambiguous_.clear();
    const QList<QObject*> all = root_.findChildren<QObject*>();
    byName_.reserve(all.size());
    for (QObject* o : all) {
        const QString name = o->objectName();
        if (name.isEmpty())
            continue;
        if (byName_.contains(name))
            ambiguous_.insert(name);
        else
            byName_.insert(name, o);
    }
    // Dropped so that a duplicate name is never answered by whichever object the walk happened to
    // meet first.
    for (const QString& name : std::as_const(ambiguous_))
        byName_.remove(name);
}

} // namespace larkspan
