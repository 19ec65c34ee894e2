/*
 * Lists, checks and writes customer requests in the Antrian table. listSql and bindFilter go
 * together: the statement filters by a keyword, a status that can be switched off, and a half-open
 * date range. add takes a number from BuatNomorAntrian() and inserts the row inside one
 * transaction. It also passes a second lambda that, given what was written, looks the row up by
 * number and name. update and answer are single UPDATEs run through execEditedUpdate with a "not
 * found (already deleted)" message, and remove is a plain DELETE.
 */
#include "requeststore.h"

#include "sqlstatement.h"

namespace RequestStore {

QStringList statuses()
{
    return {QStringLiteral("Check"), QStringLiteral("Dibalas"), QStringLiteral("Selesai"), QStringLiteral("Semua")};
}

QString listSql()
{
    // The same :KATAKUNCI pattern is tested against both NAMA and REQUEST. "1 = :SATU" switches
    // off the status test when SATU is 1. The upper date bound is exclusive, so SETELAHTANGGAL2
    // must be the start of the day after the last date.
    return QStringLiteral(
        "SELECT IDANTRIAN, NAMA, IDCUSTOMER, REQUEST, TANGGALWAKTU, TANGGALWAKTUB, STATUS, KETERANGANBALASAN, "
        "PEMBERIBALASAN FROM Antrian WHERE (NAMA LIKE :KATAKUNCI OR REQUEST LIKE :KATAKUNCI) "
        "AND (STATUS = :STATUS OR 1 = :SATU) "
        "AND TANGGALWAKTU >= :TANGGAL1 AND TANGGALWAKTU < :SETELAHTANGGAL2 ORDER BY IDANTRIAN");
}

void bindFilter(SqlStatement &st, const Filter &filter)
{
    // "Semua" is not stored as a status. It only sets SATU to 1, so STATUS is still bound but
    // ignored. Example: tanggal1 = tanggal2 = day D binds D 00:00 and D+1 00:00, which covers the
    // whole of D.
    const bool all = filter.status == QLatin1String("Semua");
    st.bind({{QStringLiteral("KATAKUNCI"), likeContaining(filter.kataKunci)},
             {QStringLiteral("STATUS"), filter.status},
             {QStringLiteral("SATU"), all ? 1 : 0},
             {QStringLiteral("TANGGAL1"), filter.tanggal1.startOfDay()},
             {QStringLiteral("SETELAHTANGGAL2"), filter.tanggal2.addDays(1).startOfDay()}});
}

QString entryProblem(const QString &nama, const QString &request)
{
    // Whitespace-only text counts as empty. The name is checked first, so with both empty only
    // "Nama Kosong" comes back.
    if (nama.trimmed().isEmpty())
        return QStringLiteral("Nama Kosong");
    if (request.trimmed().isEmpty())
        return QStringLiteral("Ketereangan Kosong");
    return {};
}

std::optional<QString> add(const QSqlDatabase &db, const QString &nama, const QString &idCustomer,
                           const QString &request, QString *error)
{
    // Carries the result out of the transaction body. ok is set only after both the number query
    // and the insert succeeded.
    struct Added {
        bool ok = false;
        QString id;
        QString error;
    };
    const Added added = inOneTransaction<Added>(db, [&] {
        Added r;
        // The number is drawn inside the same transaction as the insert that uses it.
        SqlStatement number(db, QStringLiteral("SELECT BuatNomorAntrian()"));
        if (!number.execFirst()) {
            r.error = number.errorText();
            return r;
        }
        // The first column of the first row is the new queue number, used as IDANTRIAN and
        // returned to the caller.
        const QString id = number.query().value(0).toString();
        // TANGGALWAKTU is the server's now(), and STATUS starts as 'Check', the filter's default
        // status.
        if (!execSql(db, QStringLiteral("INSERT INTO Antrian (IDANTRIAN, NAMA, IDCUSTOMER, REQUEST, TANGGALWAKTU, STATUS) "
                                        "VALUES (:idantrian, :nama, :idcustomer, :request, now(), 'Check')"),
                     {{QStringLiteral("idantrian"), id},
                      {QStringLiteral("nama"), nama},
                      {QStringLiteral("idcustomer"), idCustomer},
                      {QStringLiteral("request"), request}},
                     &r.error))
            return r;
        r.ok = true;
        r.id = id;
        return r;
    }, [&](const Added &written) {
        // After a commit cut off: the request is there under its number.
        return rowStored(db, QStringLiteral("SELECT 1 FROM Antrian WHERE IDANTRIAN = :id AND NAMA = :nama"),
                         {{QStringLiteral("id"), written.id}, {QStringLiteral("nama"), nama}});
    });
    // The failing step's text is copied into *error, so error must not be null.
    if (!added.ok) {
        *error = added.error;
        return std::nullopt;
    }
    return added.id;
}

namespace {

// An edit or answer of a request deleted on another workstation.
QString gone(const QString &id)
{
    return QStringLiteral("Request nomor %1 tidak ditemukan (sudah dihapus)").arg(id);
}

} // namespace

bool update(const QSqlDatabase &db, const QString &id, const QString &nama, const QString &request,
            const QString &idCustomer, QString *error)
{
    // Only name, request and customer change; status, answer and times stay as they are.
    SqlStatement st(db, QStringLiteral("UPDATE Antrian SET NAMA = :nama, REQUEST = :request, IDCUSTOMER = :idcustomer "
                                       "WHERE IDANTRIAN = :id"));
    st.bind({{QStringLiteral("nama"), nama},
             {QStringLiteral("request"), request},
             {QStringLiteral("idcustomer"), idCustomer},
             {QStringLiteral("id"), id}});
    // gone(id) is handed over as the message for a request that no longer exists.
    return execEditedUpdate(st, gone(id), error);
}

bool remove(const QSqlDatabase &db, const QString &id, QString *error)
{
    // Unlike update and answer, no not-found message is passed; the DELETE goes straight through
    // execSql.
    return execSql(db, QStringLiteral("DELETE FROM Antrian WHERE IDANTRIAN = :id"), {{QStringLiteral("id"), id}}, error);
}

bool answer(const QSqlDatabase &db, const QString &id, const QString &pemberi, const QString &keterangan,
            QString *error)
{
    // :nama and :request carry the answerer and the answer text here. Every call sets 'Dibalas'
    // and a fresh TANGGALWAKTUB, so answering again overwrites the earlier answerer, text and
    // time.
    SqlStatement st(db, QStringLiteral("UPDATE Antrian SET PEMBERIBALASAN = :nama, KETERANGANBALASAN = :request, "
                                       "STATUS = 'Dibalas', TANGGALWAKTUB = now() WHERE IDANTRIAN = :id"));
    st.bind({{QStringLiteral("nama"), pemberi}, {QStringLiteral("request"), keterangan}, {QStringLiteral("id"), id}});
    return execEditedUpdate(st, gone(id), error);
}

} // namespace RequestStore
