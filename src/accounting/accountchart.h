#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The chart of accounts as the accounting windows and books read it (no
// widgets): the texts of its stored choices, the group of the accounts
// without one, and the account lookup by number.
namespace AccountChart {

// IndukNeraca.IDIndukNeraca of the accounts that stand alone on the balance
// sheet (seeded, Flag '1', hidden from the group window).
inline QString noGroupKey() { return QStringLiteral("00000"); }

// The entries of "Pilihan": MasterPerkiraan.Pilihan stores the position
// ("0" the account as a whole, "1" per customer, "2" per supplier).
QStringList choiceTexts();
// The entries of "Tampil Neraca": TampilNeraca stores the position ("0" not
// shown, "1" current asset, "2" non-current asset, "3" liability).
QStringList balancePlaceTexts();

// An account found by its number (trimmed). Exactly one account must hold
// it; `failed` tells a server error (with `error`) from a number not found.
struct AccountByNumber {
    bool found = false;
    bool failed = false;
    int id = 0;
    QString name;
    QString error;
};
AccountByNumber findByNumber(const QSqlDatabase &db, const QString &number);

} // namespace AccountChart
