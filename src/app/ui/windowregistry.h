#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// How the main window reaches the module windows: each subsystem registers
// an opener under the entry's id ("TransaksiPenjualan", "MasterBarang") at
// start-up, in one place of its own. An entry whose id has no opener is
// disabled, never a silent no-op.
namespace WindowRegistry {

using Opener = std::function<void()>;

// Registers `opener` under `id`. An id registered twice is a programming
// error (two subsystems claiming one entry): the second opener is refused,
// the first stays in force, a qCritical names the id and the result is
// false. The registry test runs the program's registration and fails on
// any such message.
bool add(const QString &id, Opener opener);
bool has(const QString &id);
// Runs the opener; false when none is registered.
bool open(const QString &id);
// Every registered id, sorted.
QStringList ids();
// Forgets every opener (tests).
void clear();

} // namespace WindowRegistry
