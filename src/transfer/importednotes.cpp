#include "importednotes.h"

#include "purchasetables.h"
#include "salestables.h"
#include "sqlstatement.h"

#include <optional>

namespace ImportedNotes {

namespace {

QString kindText(Kind kind)
{
    return kind == Kind::Sales ? QStringLiteral("etj") : QStringLiteral("etb");
}

// The identity condition without the sender, the columns qualified by
// `alias` (with its dot).
QString identityCondition(const QString &alias = QString())
{
    return QStringLiteral("%1Jenis = :Jenis AND %1Asal1 = :Asal1 AND %1Asal2 = :Asal2 AND %1Asal3 = :Asal3 "
                          "AND %1Asal4 = :Asal4").arg(alias);
}

// The whole key.
QString keyCondition()
{
    return identityCondition() + QStringLiteral(" AND Pengirim = :Pengirim");
}

// The width of the identity columns and NoBuktiToko in NotaImport. The
// claim's INSERT IGNORE would cut a longer value to fit without a word, so
// two notes alike in their first 50 characters would count as one and the
// second be skipped as imported before: a longer value refuses the file.
constexpr int kStoredWidth = 50;

// The first value longer than the columns hold, if any.
std::optional<QString> tooLong(const QStringList &values)
{
    for (const QString &value : values)
        if (value.toUcs4().size() > kStoredWidth)
            return value;
    return std::nullopt;
}

void bindKey(SqlStatement &st, Kind kind, const QString &sender, const QStringList &identity)
{
    st.bind(QStringLiteral("Jenis"), kindText(kind));
    st.bind(QStringLiteral("Pengirim"), sender);
    for (int i = 0; i < 4; ++i)
        st.bind(QStringLiteral("Asal%1").arg(i + 1), identity.value(i));
}

} // namespace

Claim claim(const QSqlDatabase &db, Kind kind, const QString &sender, const QStringList &identity,
            const QString &noBuktiToko, QString *error)
{
    if (const std::optional<QString> value = tooLong(identity + QStringList{noBuktiToko, sender})) {
        *error = QStringLiteral("File tidak dapat diimport: isian nota \"%1...\" lebih dari %2 huruf.")
                     .arg(value->left(30))
                     .arg(kStoredWidth);
        return Claim::Failed;
    }
    SqlStatement insert(db, QStringLiteral(
        "INSERT IGNORE INTO NotaImport (Jenis, Pengirim, Asal1, Asal2, Asal3, Asal4, NoBuktiToko, IDNota, "
        "TanggalImport) VALUES (:Jenis, :Pengirim, :Asal1, :Asal2, :Asal3, :Asal4, :NoBuktiToko, '', now())"));
    bindKey(insert, kind, sender, identity);
    insert.bind(QStringLiteral("NoBuktiToko"), noBuktiToko);
    if (!insert.exec()) {
        *error = insert.errorText();
        return Claim::Failed;
    }

    // Known: is its note still here, under this sender's key or one without
    // a sender (any sender's, when this file's is not known)? The table
    // names come from the side's description.
    const TradeTables &notes = kind == Kind::Sales ? salesTables() : purchaseTables();
    const QString header = QStringLiteral("%1 h ON h.%2").arg(notes.header.name, notes.key);
    SqlStatement known(db, QStringLiteral("SELECT COUNT(h.IDUser) FROM NotaImport n LEFT JOIN %1 = n.IDNota "
                                          "WHERE %2 AND (:Pengirim = '' OR n.Pengirim IN (:Pengirim, '')) FOR UPDATE")
                               .arg(header, identityCondition(QStringLiteral("n."))));
    bindKey(known, kind, sender, identity);
    if (!known.execFirst()) {
        *error = known.errorText();
        return Claim::Failed;
    }
    return known.query().value(0).toInt() > 0 ? Claim::Known : Claim::New;
}

bool record(const QSqlDatabase &db, Kind kind, const QString &sender, const QStringList &identity,
            const QString &idNota, QString *error)
{
    SqlStatement update(db, QStringLiteral("UPDATE NotaImport SET IDNota = :IDNota, TanggalImport = now() WHERE ") + keyCondition());
    bindKey(update, kind, sender, identity);
    update.bind(QStringLiteral("IDNota"), idNota);
    if (!update.exec()) {
        *error = update.errorText();
        return false;
    }
    return true;
}

QString doneMessage(const QStringList &skipped)
{
    QString message = QStringLiteral("TErimport");
    if (!skipped.isEmpty())
        message += QStringLiteral("\r\nSudah pernah diimport, dilewati: ") + skipped.join(QStringLiteral(", "));
    return message;
}

TransferOutcome importAll(const QSqlDatabase &db, Kind kind, const QString &sender, const QVector<Incoming> &notes,
                          const std::function<bool(QString *error)> &prepare,
                          const std::function<std::optional<QString>(qsizetype index, QString *error)> &write)
{
    // One try: what it skipped starts afresh each time.
    struct Imported {
        bool ok = false;
        QString error;
        QStringList skipped;
    };
    const Imported imported = inOneTransaction<Imported>(db, [&] {
        Imported r;
        if (prepare && !prepare(&r.error))
            return r;
        for (qsizetype i = 0; i < notes.size(); ++i) {
            const Incoming &n = notes.at(i);
            const Claim claimed = claim(db, kind, sender, n.identity, n.noBuktiToko, &r.error);
            if (claimed == Claim::Failed)
                return r;
            if (claimed == Claim::Known) {
                r.skipped << n.noBuktiToko;
                continue;
            }
            const std::optional<QString> idNota = write(i, &r.error);
            if (!idNota || !record(db, kind, sender, n.identity, *idNota, &r.error))
                return r; // the transaction rolls back
        }
        r.ok = true;
        return r;
    });
    return imported.ok ? TransferOutcome::done(doneMessage(imported.skipped)) : TransferOutcome::refused(imported.error);
}

} // namespace ImportedNotes
