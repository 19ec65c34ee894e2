#pragma once

#include "rights.h"

#include <QString>

// The logged-in user and the program folder, read by every window. The main
// window sets the folder at its creation and the login sets the rest; before
// the first login the user is "0" / "Administrator". After a logout the
// fields keep the last user's values until the next login.
struct ActiveUser {
    QString IDUserAktif = QStringLiteral("0");
    QString NamaUserAktif = QStringLiteral("Administrator");
    QString IDCabangAktif;
    QString KoreksiPenjualanAktif;
    QString LihatHargaAktif;
    QString PathAplikasi;
    // The rights of the logged-in user's position (none before a login):
    // windows check a right they depend on here ("Utility" for the
    // customer's branch, "Master" in the purchase and sales windows), since
    // they cannot see the main window.
    Rights rights;
};

ActiveUser &activeUser();
