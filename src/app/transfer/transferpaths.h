#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Where the transfer files and the stock page go, and what names them:
// the folders below the program folder, `settingawal.nama` and the
// server's current date.
namespace TransferPaths {

QString salesFolder(const QString &programFolder);    // exportpenjualan
QString purchaseFolder(const QString &programFolder); // exportpembelian
QString pageFolder(const QString &programFolder);     // export

struct Naming {
    QString nama;
    QDate today; // the server's date
};
// nullopt with the server's text in *error.
std::optional<Naming> naming(const QSqlDatabase &db, QString *error = nullptr);
std::optional<QDate> serverDate(const QSqlDatabase &db, QString *error = nullptr);

// The full path as a message shows it.
QString shown(const QString &path);

} // namespace TransferPaths

// What an export or import tells the user.
struct TransferOutcome {
    enum class Kind {
        Refused,   // nothing done; `message` says why (an error box)
        Cancelled, // the user kept the existing file: nothing to show
        Done,      // `message` is the success text
    };
    Kind kind = Kind::Refused;
    QString message;
    QString path; // the file written, when there is one

    static TransferOutcome refused(const QString &message) { return {Kind::Refused, message, {}}; }
    static TransferOutcome done(const QString &message, const QString &path = {}) { return {Kind::Done, message, path}; }
    bool ok() const { return kind == Kind::Done; }
};
