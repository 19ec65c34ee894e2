#pragma once

#include "rights.h"

#include <QString>

// The logged-in user, read by every window (the program folder is
// Session::programFolder()). The login sets it; before
// the first login the user is "0" / "Administrator". After a logout the
// fields keep the last user's values until the next login.
struct ActiveUser {
    QString IDUserAktif = QStringLiteral("0");
    QString NamaUserAktif = QStringLiteral("Administrator");
    QString IDCabangAktif;
    QString KoreksiPenjualanAktif;
    QString LihatHargaAktif;
    // The rights of the logged-in user's position (none before a login):
    // windows check a right they depend on here ("Utility" for the
    // customer's branch, "Master" in the purchase and sales windows), since
    // they cannot see the main window.
    Rights rights;
};

ActiveUser &activeUser();
