// Transfer files whose text values hold awkward text, imported through the
// main window's entries as a user does: each value is stored as the file
// holds it (read in the files' code page), or the file is refused with a
// message; none reaches the server as SQL and none is cut without a word.
// A value the code page cannot hold (an emoji) comes as another program
// would write it, in UTF-8 bytes, and is read as the file's bytes stand.

#include "badinput.h"
#include "purchasefile.h"
#include "salesfile.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "transferfile.h"
#include "transferwindows.h"
#include "windowregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

namespace {

bool run(const QString &sql)
{
    QString error;
    const bool ok = execSql(Session::db(), sql, {}, &error);
    if (!ok)
        qWarning("%s: %s", qPrintable(sql), qPrintable(error));
    return ok;
}

std::optional<QString> readBack(const QString &sql, const QString &seeded)
{
    SqlStatement st(Session::db(), sql);
    if (!st.execFirst())
        return std::nullopt;
    const QString value = st.query().value(0).toString();
    if (!seeded.isNull() && value == seeded)
        return std::nullopt;
    return value;
}

Decimal d(const char *text) { return *Decimal::fromDbText(QString::fromLatin1(text)); }

// One sales note of one line of item A01, unit 1.
SalesFileNote salesNote()
{
    SalesFileNote n;
    n.idPenjualan = QStringLiteral("PX00000001");
    n.idUser = QStringLiteral("7");
    n.idCustomer = QStringLiteral("C0001");
    n.tanggal = QDate(2024, 3, 1);
    n.noBuktiToko = QStringLiteral("N1");
    n.grandTotal = d("10000");
    SalesFileLine l;
    l.idSatuan = 1;
    l.kodeBarang = QStringLiteral("A01");
    l.hargaSat = d("10000");
    l.qty = d("1");
    l.hargaStlhDiskon = d("10000");
    l.subtotal = d("10000");
    l.subTotalSblmPajak = d("10000");
    n.lines << l;
    return n;
}

// One purchase note of one line of item A01, unit 1.
PurchaseFile purchaseNote()
{
    PurchaseFile f;
    f.tanggal = QDate(2024, 3, 1);
    f.noBuktiToko = QStringLiteral("SPB1");
    f.noBuktiSupplier = QStringLiteral("SUP1");
    f.idSupplier = QStringLiteral("00001");
    f.grandTotal = d("16000");
    PurchaseFileLine l;
    l.idTypeBarang = 99;
    l.kodeBarang = QStringLiteral("A01");
    l.namaBarang = QStringLiteral("Sabun");
    l.idSatuan = 1;
    l.satuan = QStringLiteral("PCS");
    l.hargaSat = d("8000");
    l.qty = d("2");
    l.hargaStlhDiskon = d("8000");
    l.subtotal = d("16000");
    l.idKategori = 3;
    l.harga = d("12000");
    f.lines << l;
    return f;
}

// A text value of a file and where the import stores it.
struct Field
{
    const char *entry; // "ImportPenjualan" or "ImportPembelian"
    const char *name;
    std::function<QStringList(const QString &)> lines; // the file's lines with the value
    const char *readBack;
    const char *seeded = nullptr; // the stored value before the import
};

const QList<Field> &fields()
{
    static const QList<Field> list = {
        {"ImportPenjualan", "IDPenjualan",
         [](const QString &t) { SalesFileNote n = salesNote(); n.idPenjualan = t; return SalesFile::lines({n}); },
         "SELECT Asal1 FROM NotaImport WHERE Jenis='etj'"},
        {"ImportPenjualan", "IDUser",
         [](const QString &t) { SalesFileNote n = salesNote(); n.idUser = t; return SalesFile::lines({n}); },
         "SELECT IDUser FROM HPenjualan"},
        {"ImportPenjualan", "NoBuktiToko",
         [](const QString &t) { SalesFileNote n = salesNote(); n.noBuktiToko = t; return SalesFile::lines({n}); },
         "SELECT NoBuktiToko FROM HPenjualan"},
        {"ImportPenjualan", "BayarKredit",
         [](const QString &t) { SalesFileNote n = salesNote(); n.bayarKredit = t; return SalesFile::lines({n}); },
         "SELECT BayarKredit FROM HPenjualan"},
        {"ImportPenjualan", "flag",
         [](const QString &t) { SalesFileNote n = salesNote(); n.flag = t; return SalesFile::lines({n}); },
         "SELECT flag FROM HPenjualan"},
        {"ImportPenjualan", "FlagBonus",
         [](const QString &t) { SalesFileNote n = salesNote(); n.lines[0].flagBonus = t; return SalesFile::lines({n}); },
         "SELECT FlagBonus FROM DPenjualan"},
        {"ImportPembelian", "NoBuktiToko",
         [](const QString &t) { PurchaseFile f = purchaseNote(); f.noBuktiToko = t; return f.fileLines(); },
         "SELECT NoBuktiToko FROM HPembelian"},
        {"ImportPembelian", "NoBuktiSupplier",
         [](const QString &t) { PurchaseFile f = purchaseNote(); f.noBuktiSupplier = t; return f.fileLines(); },
         "SELECT NoBuktiSupplier FROM HPembelian"},
        {"ImportPembelian", "IDSupplier",
         [](const QString &t) { PurchaseFile f = purchaseNote(); f.idSupplier = t; return f.fileLines(); },
         "SELECT IDSupplier FROM HPembelian"},
        {"ImportPembelian", "KodeBarang",
         [](const QString &t) { PurchaseFile f = purchaseNote(); f.lines[0].kodeBarang = t; return f.fileLines(); },
         "SELECT KodeBarang FROM MasterTypeBarang WHERE IDTypeBarang<>10"},
        {"ImportPembelian", "NamaBarang",
         [](const QString &t) { PurchaseFile f = purchaseNote(); f.lines[0].namaBarang = t; return f.fileLines(); },
         "SELECT TypeBarang FROM MasterTypeBarang WHERE IDTypeBarang=10", "Sabun"},
    };
    return list;
}

// A line in the files' code page, or in UTF-8 when the code page cannot
// hold it (as a foreign program would have written it).
QByteArray lineBytes(const QString &line)
{
    QString refused;
    const QByteArray bytes = TransferFile::encode(line, &refused);
    return refused.isEmpty() ? bytes : line.toUtf8();
}

} // namespace

class TestBadInputTransfer : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("badinputtransfer")};
    QTemporaryDir m_folder;

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        registerTransferWindows();
        Session::setProgramFolder(m_folder.path());
        QVERIFY(run("INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1, 'PCS')"));
        QVERIFY(run("INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (3, 'SABUN')"));
        QVERIFY(run("INSERT INTO MasterCustomer (IDCustomer, NamaLengkap) VALUES ('C0001', 'Budi')"));
        QVERIFY(run("INSERT INTO MasterSupplier (IDSupplier, NamaLengkap) VALUES ('00001', 'PT Sumber')"));
    }

    void init()
    {
        for (const char *table : {"DPenjualan", "HPenjualan", "DPembelian", "HPembelian", "NotaImport", "KartuStok",
                                  "DSatuan", "MasterTypeBarang"})
            QVERIFY(run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
        QVERIFY(run("INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
                    "VALUES (10, 3, 'Sabun', 'A01')"));
        QVERIFY(run("INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok, Harga, HargaBeli) VALUES (10, 1, 50, 10000, 8000)"));
    }

    void storedAsInFileOrRefused_data()
    {
        QStringList names;
        for (const Field &f : fields())
            names << QLatin1String(f.entry) + '/' + QLatin1String(f.name);
        BadInput::addRows(names);
    }
    void storedAsInFileOrRefused()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        const Field &f = fields().at(field);
        const QStringList lines = f.lines(text);
        const int at = int(lines.indexOf(text));
        QVERIFY(at >= 0);
        QByteArray content;
        for (const QString &line : lines)
            content += lineBytes(line) + "\r\n";
        const QString path = QDir(m_folder.path()).filePath(QStringLiteral("uji.") +
                                                            (QLatin1String(f.entry) == QLatin1String("ImportPenjualan")
                                                                 ? QStringLiteral("etj")
                                                                 : QStringLiteral("etb")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        // What the file holds, as the program reads it.
        const QString held = TransferFile::decode(lineBytes(lines.at(at)));

        ScriptedMessages messages;
        messages.files << path;
        QVERIFY(WindowRegistry::open(QString::fromLatin1(f.entry)));
        const std::optional<QString> stored =
            readBack(QString::fromLatin1(f.readBack), f.seeded ? QString::fromUtf8(f.seeded) : QString());
        QStringList shown = messages.texts("information") + messages.texts("warning") + messages.texts("error");
        shown.removeAll(QStringLiteral("TErimport")); // the success message: a value must then be stored
        const QString verdict = BadInput::verdict(held, stored, shown);
        QVERIFY2(verdict.isEmpty(), qPrintable(verdict + QStringLiteral(" | shown: ") + shown.join(" / ")));
        // A refused file leaves nothing of its note behind.
        if (!stored)
            QCOMPARE(TestDatabase::scalar("SELECT CONCAT_WS('|', (SELECT COUNT(*) FROM HPenjualan), "
                                          "(SELECT COUNT(*) FROM HPembelian), (SELECT COUNT(*) FROM NotaImport), "
                                          "(SELECT COUNT(*) FROM MasterTypeBarang))"),
                     QStringLiteral("0|0|0|1"));
        QCOMPARE(TestDatabase::scalar("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=DATABASE() "
                                      "AND table_name IN ('MasterTypeBarang','HPenjualan','HPembelian','NotaImport')"),
                 QStringLiteral("4"));
    }
};

QTEST_MAIN(TestBadInputTransfer)
#include "test_badinput_transfer.moc"
