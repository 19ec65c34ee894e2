/*
 * Keeps id-to-opener pairs in a function-local static hash created on first use, so registration
 * from any start-up code finds it ready; add refuses duplicates and open runs the stored function.
 */
#include "windowregistry.h"

#include <QHash>

namespace {

QHash<QString, WindowRegistry::Opener> &openers()
{
    static QHash<QString, WindowRegistry::Opener> table;
    return table;
}

} // namespace

namespace WindowRegistry {

bool add(const QString &id, Opener opener)
{
    if (openers().contains(id)) {
        qCritical("WindowRegistry: id \"%s\" is already registered; the second opener is ignored", qUtf8Printable(id));
        return false;
    }
    openers().insert(id, std::move(opener));
    return true;
}

bool has(const QString &id)
{
    return openers().contains(id);
}

bool open(const QString &id)
{
    const auto it = openers().constFind(id);
    if (it == openers().constEnd())
        return false;
    (*it)();
    return true;
}

QStringList ids()
{
    QStringList all = openers().keys();
    // keys() has no fixed order, so the list is sorted to keep it stable.
    all.sort();
    return all;
}

void clear()
{
    openers().clear();
}

} // namespace WindowRegistry
