#pragma once

#include <QString>
#include <QStringList>

// The registry ids the main window opens outside the menu tree of
// menutree.cpp: "Ganti Password" in the menu "Menu", and the backup it
// offers when it closes. Every other registered id is the id of a menu
// entry; the registry test holds the program to that.
inline const QStringList &nonMenuWindowIds()
{
    static const QStringList ids{QStringLiteral("GantiPassword"), QStringLiteral("Backup")};
    return ids;
}
