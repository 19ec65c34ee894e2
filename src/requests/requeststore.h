#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

class SqlStatement;

// Customer requests (table Antrian): the list both list windows show and
// the writes of their windows. Every write is one statement or one
// transaction; the queue number comes from BuatNomorAntrian() inside it.
namespace RequestStore {

// The statuses the filter offers; "Semua" lists every status.
QStringList statuses(); // "Check", "Dibalas", "Selesai", "Semua"

struct Filter {
    QString kataKunci;  // in the name or the request
    QString status = QStringLiteral("Check");
    QDate tanggal1;
    QDate tanggal2;
};
// The list statement of both list windows and the filter bound into it.
QString listSql();
void bindFilter(SqlStatement &st, const Filter &filter);

// "Nama Kosong" / "Ketereangan Kosong" for an empty (trimmed) name or
// request; empty when both are given.
QString entryProblem(const QString &nama, const QString &request);

// Saves a new request with status "Check" and the server's time; the
// queue number, or nullopt with the server's text in *error.
std::optional<QString> add(const QSqlDatabase &db, const QString &nama, const QString &idCustomer,
                           const QString &request, QString *error);
bool update(const QSqlDatabase &db, const QString &id, const QString &nama, const QString &request,
            const QString &idCustomer, QString *error);
bool remove(const QSqlDatabase &db, const QString &id, QString *error);
// Status "Dibalas", the answerer, the answer and the server's time; an
// answered request is answered anew.
bool answer(const QSqlDatabase &db, const QString &id, const QString &pemberi, const QString &keterangan,
            QString *error);

} // namespace RequestStore
