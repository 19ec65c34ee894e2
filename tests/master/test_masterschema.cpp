// The master tables and their server code on a real server: column orders
// that positional inserts rely on, the seed rows and a second run of
// init.sql, the partner keys (their sequence, "00000" never issued, the end
// of the range, two workstations at once, the counters after a restore),
// the deletes the server refuses, and the unit-relation rules.

#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

// Forwards to TestDatabase::scalar so that each check can compare one query's result as text.
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// A second workstation: its own connection, in a thread of its own, so that
// it can wait on a lock the test's connection holds. Each statement gives
// the first column of its first row, or "error: " and the server's text.
class OtherWorkstation
{
public:
    // The settings are kept by value because the thread reads them after run returns.
    explicit OtherWorkstation(ConnectionSettings settings) : m_settings(std::move(settings)) {}
    // Joins a thread that wait() did not collect, because destroying a joinable std::thread calls
    // std::terminate.
    ~OtherWorkstation()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    // Starts one thread per call. In this file each object is given exactly one run, and the
    // object must outlive the thread it starts.
    void run(const QStringList &statements)
    {
        // Qt connection names are process-wide, and several workstations run at once. The shared
        // counter gives each one a distinct name.
        static std::atomic<int> serial{0};
        const QString name = QStringLiteral("other%1").arg(++serial);
        // The statements and the name are copied into the thread. Only this object, through this,
        // is shared with the caller.
        m_thread = std::thread([this, statements, name] {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
                db.setHostName(m_settings.host);
                db.setPort(m_settings.port);
                db.setDatabaseName(m_settings.database);
                db.setUserName(m_settings.user);
                db.setPassword(m_settings.password);
                // If the connection cannot open, the single result is the error, and no statement
                // runs.
                if (!db.open()) {
                    m_results << QStringLiteral("error: ") + db.lastError().text();
                } else {
                    // Each statement runs even if an earlier one failed, and adds exactly one
                    // entry to the results.
                    for (const QString &sql : statements) {
                        QSqlQuery q(db);
                        if (!q.exec(sql))
                            m_results << QStringLiteral("error: ") + q.lastError().databaseText();
                        else
                            m_results << (q.isSelect() && q.first() ? q.value(0).toString() : QString());
                    }
                }
                // The inner block lets the handle go before removeDatabase, as in a
                // single-connection helper.
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
            // Set last and read atomically by done(), so the test thread can poll without joining.
            m_done = true;
        });
    }
    bool done() const { return m_done; }
    QStringList wait()
    {
        // m_results is read only after the join, so no lock is needed. After this the destructor
        // finds the thread not joinable.
        m_thread.join();
        return m_results;
    }

private:
    ConnectionSettings m_settings;
    std::thread m_thread;
    std::atomic<bool> m_done{false};
    QStringList m_results;
};

// The columns a positional insert and SELECT * see, in their order.
QString columnsOf(const QString &table)
{
    // Excludes invisible columns because positional inserts and SELECT * skip them. QString::arg
    // replaces only %1, so the literal '%INVISIBLE%' pattern is left as it is.
    return scalar(QStringLiteral("select group_concat(COLUMN_NAME order by ORDINAL_POSITION) from "
                                 "information_schema.COLUMNS where TABLE_SCHEMA=database() and TABLE_NAME=lower('%1') "
                                 "and EXTRA not like '%INVISIBLE%'")
                      .arg(table));
}

} // namespace

class TestMasterSchema : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("masterschema")};

    bool run(const QString &sql, QString *error = nullptr) { return m_db.runSql(sql, error); }

private Q_SLOTS:
    void initTestCase()
    {
        // Checks that the test database is available before any case runs.
        REQUIRE_DATABASE(m_db);
    }

    // Every case starts from the tables as a new database has them.
    void init()
    {
        QString error;
        // Keeps the "00000" partner rows and sets every counter back to 0. Children are deleted
        // before the rows they point at (routes before cities and expeditions, cities before
        // provinces, relations before units), because the server refuses the deletes otherwise.
        QVERIFY2(run("delete from MasterCustomer where IDCustomer<>'00000'; delete from MasterSupplier where IDSupplier<>'00000';"
                     "delete from MasterAgen where IDAgen<>'00000'; update NomorMitra set Nomor=0;"
                     "delete from RutePengiriman; delete from MasterExpedisi; delete from MasterKota;"
                     "delete from MasterProvinsi; delete from RelasiSatuan; delete from MasterSatuan;"
                     "update MasterTax set TaxGlobal=11",
                     &error),
                 qPrintable(error));
    }

    void columnOrders_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");
        // The comparison is exact text, so the letter case of each name matters, for example the
        // lower-case idrutepengiriman.
        QTest::newRow("MasterSatuan") << "MasterSatuan" << "IDSatuan,Satuan";
        QTest::newRow("RelasiSatuan") << "RelasiSatuan" << "IDRelasiSatuan,IDSatuanBesar,IDSatuanKecil,Konversi";
        QTest::newRow("MasterCustomer")
            << "MasterCustomer"
            << "IDCustomer,NamaLengkap,Alamat,Bank,Telp,NPWP,NamaKasir,KenaPajak,Pembeli,BatasPelunasan,Flag,"
               "TambahanRupiah,TambahanPersen,idrutepengiriman,lastclose,nomorrekening,idcabang";
        QTest::newRow("MasterSupplier")
            << "MasterSupplier" << "IDSupplier,NamaLengkap,Alamat,Bank,Telp,NPWP,NamaKasir,BatasPelunasan,Flag,email,kodepos";
        QTest::newRow("MasterAgen") << "MasterAgen"
                                    << "IDAgen,NamaLengkap,Alamat,Bank,Telp,NPWP,NamaKasir,BatasPelunasan,Flag,"
                                       "TambahanRupiah,TambahanPersen";
        QTest::newRow("MasterProvinsi") << "MasterProvinsi" << "idprovinsi,provinsi";
        QTest::newRow("MasterKota") << "MasterKota" << "idkota,kota,idprovinsi";
        QTest::newRow("MasterExpedisi") << "MasterExpedisi" << "idexpedisi,expedisi,keterangan";
        QTest::newRow("RutePengiriman") << "RutePengiriman"
                                        << "idrutepengiriman,idexpedisi,idkotaasal,idkotatujuan,hargaperkilo,"
                                           "hargakhusus,lamapengiriman1,lamapengiriman2,keterangan";
        QTest::newRow("MasterTax") << "MasterTax" << "TaxGlobal";
    }
    void columnOrders()
    {
        QFETCH(QString, table);
        QFETCH(QString, columns);
        QCOMPARE(columnsOf(table), columns);
    }

    // The statements the partner windows write, by position, with exact
    // amounts and the key left to the server.
    void positionalPartnerInsertsStoreExactAmounts()
    {
        // Every column is given by position. The empty first value leaves the key to the server,
        // and '0' is the Flag.
        SqlStatement supplier(Session::db(), "Insert Into MasterSupplier Values('',:NamaLengkap,:Alamat,:Bank,:Telp,:NPWP,"
                                             ":NamaKasir,:BatasPelunasan,'0',:email,:kodepos)");
        // A multi-line address is bound as an ordinary parameter.
        supplier.bind({{"NamaLengkap", "PT Sumber"}, {"Alamat", "Jl. Raya 1\nSurabaya"}, {"Bank", "BCA"},
                       {"Telp", "031-555"}, {"NPWP", "01.234"}, {"NamaKasir", "Sumber Makmur"},
                       {"BatasPelunasan", 30}, {"email", "a@b.id"}, {"kodepos", "60111"}});
        QVERIFY2(supplier.exec(), qPrintable(supplier.errorText()));
        SqlStatement agent(Session::db(), "Insert Into MasterAgen Values('',:NamaLengkap,:Alamat,:Bank,:Telp,:NPWP,"
                                          ":NamaKasir,:BatasPelunasan,'0',:TR,:TP)");
        agent.bind({{"NamaLengkap", "Agen Satu"}, {"Alamat", ""}, {"Bank", ""}, {"Telp", ""}, {"NPWP", ""},
                    {"NamaKasir", ""}, {"BatasPelunasan", 7}, {"TR", "1234567890123.45"}, {"TP", "2.75"}});
        QVERIFY2(agent.exec(), qPrintable(agent.errorText()));
        // Both keys are 00001, because init reset each table's counter to 0.
        QCOMPARE(scalar("select concat(IDSupplier,'|',email,'|',kodepos,'|',Flag) from MasterSupplier "
                        "where NamaLengkap='PT Sumber'"),
                 QStringLiteral("00001|a@b.id|60111|0"));
        // The amounts read back as the same text that was bound, with no rounding of the 13-digit
        // value or of the percentage.
        QCOMPARE(scalar("select concat(IDAgen,'|',TambahanRupiah,'|',TambahanPersen) from MasterAgen "
                        "where NamaLengkap='Agen Satu'"),
                 QStringLiteral("00001|1234567890123.45|2.75"));
    }

    // The partners without name and the tax row exist once, and a second run
    // of init.sql (before every backup load) adds nothing and changes nothing.
    void seedRowsOnceAndInitRunsAgain()
    {
        // Each seed row concatenates key, Flag and name. "00000", Flag '1' and an empty name give
        // "000001".
        const QString seeds = "select concat((select concat(IDCustomer,Flag,NamaLengkap) from MasterCustomer),'|',"
                              "(select concat(IDSupplier,Flag,NamaLengkap) from MasterSupplier),'|',"
                              "(select concat(IDAgen,Flag,NamaLengkap) from MasterAgen),'|',"
                              "(select count(*) from MasterTax),'|',(select count(*) from NomorMitra))";
        QCOMPARE(scalar(seeds), QStringLiteral("000001|000001|000001|1|3"));
        // Changes a value in each place init.sql could reset, plus one unit row. The second run
        // must leave all of them alone.
        QVERIFY(run("update MasterTax set TaxGlobal=12.5; update NomorMitra set Nomor=7 where Tabel='MasterAgen';"
                    "insert into MasterSatuan values (0,'PCS')"));
        QString error;
        QVERIFY2(m_db.runScript(TestDatabase::programDir() + "/init.sql", &error), qPrintable(error));
        QCOMPARE(scalar(seeds), QStringLiteral("000001|000001|000001|1|3"));
        // The tax reads back at the column's scale, so 12.5 shows as 12.5000000. The agent counter
        // stays at 7 and the single unit remains.
        QCOMPARE(scalar("select concat(TaxGlobal,'|',(select Nomor from NomorMitra where Tabel='MasterAgen'),'|',"
                        "(select count(*) from MasterSatuan)) from MasterTax"),
                 QStringLiteral("12.5000000|7|1"));
    }

    void partnerKeysFollowTheirOwnCounter_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::newRow("customers") << "MasterCustomer" << "IDCustomer";
        QTest::newRow("suppliers") << "MasterSupplier" << "IDSupplier";
        QTest::newRow("agents") << "MasterAgen" << "IDAgen";
    }
    void partnerKeysFollowTheirOwnCounter()
    {
        QFETCH(QString, table);
        QFETCH(QString, key);
        const QString insert = QStringLiteral("insert into %1 (%2, NamaLengkap) values ('%3', '%4');");
        // Without the "00000" row the counter still never issues it.
        QString error;
        // Trace: Satu and Dua get 00001 and 00002. 00004 is written explicitly. Tiga gets 00003
        // from the counter, not from the largest key. Lima then skips the taken 00004 and gets
        // 00005.
        QVERIFY2(run(QStringLiteral("delete from %1 where %2='00000';").arg(table, key)
                         + insert.arg(table, key, "", "Satu") + insert.arg(table, key, "", "Dua")
                         + insert.arg(table, key, "00004", "Empat, tertulis langsung")
                         + insert.arg(table, key, "", "Tiga") + insert.arg(table, key, "", "Lima"),
                     &error),
                 qPrintable(error));
        // Sorted by key, so the explicit row appears in its numeric place.
        QCOMPARE(scalar(QStringLiteral("select group_concat(concat(%2,'=',NamaLengkap) order by %2) from %1")
                            .arg(table, key)),
                 QStringLiteral("00001=Satu,00002=Dua,00003=Tiga,00004=Empat, tertulis langsung,00005=Lima"));
        // The other tables' counters did not move.
        QCOMPARE(scalar("select sum(Nomor) from NomorMitra"), QStringLiteral("5"));

        // At the end of the range the insert is refused, not cut or repeated.
        QVERIFY(run(QStringLiteral("update NomorMitra set Nomor=99999 where Tabel='%1'").arg(table)));
        // With the counter at 99999, the next key would exceed five digits.
        QVERIFY(!run(insert.arg(table, key, "", "Terlalu"), &error));
        QVERIFY2(error.contains("Kode mitra sudah habis"), qPrintable(error));
        // The table still has 5 rows and the counter has not moved, so the refused insert left
        // nothing behind.
        QCOMPARE(scalar(QStringLiteral("select concat(count(*),'|',(select Nomor from NomorMitra where Tabel='%1')) from %1")
                            .arg(table)),
                 QStringLiteral("5|99999"));
        // Puts back the "00000" row with Flag '1', which init keeps and the seed check expects.
        QVERIFY(run(QStringLiteral("insert into %1 (%2, Flag) values ('00000','1')").arg(table, key)));
    }

    // The first workstation's insert holds the counter until it commits; the
    // second waits, then gets the next key.
    void twoWorkstationsAddingAtOnceGetDifferentKeys()
    {
        {
            // The transaction keeps the counter row locked after the first insert until the commit
            // below.
            SqlTransaction first(Session::db());
            QVERIFY(first.started());
            // This insert takes 00001 and holds the counter.
            QVERIFY(execSql(Session::db(), "insert into MasterCustomer (IDCustomer, NamaLengkap) values ('', 'Toko A')"));
            // Declared inside the block, so its destructor joins the thread even if a check
            // returns early.
            OtherWorkstation other(m_db.settings());
            other.run({"insert into MasterCustomer (IDCustomer, NamaLengkap) values ('', 'Toko B')",
                       "select IDCustomer from MasterCustomer where NamaLengkap='Toko B'"});
            // Gives the other connection 700 ms to reach the locked counter before the test checks
            // that it is still waiting.
            QTest::qWait(700);
            QVERIFY2(!other.done(), "the second insert must wait for the first workstation's counter");
            QVERIFY(first.commit());
            // The insert gives an empty entry and the select gives the key the insert received.
            QCOMPARE(other.wait(), (QStringList{QString(), "00002"}));
        }
        QCOMPARE(scalar("select IDCustomer from MasterCustomer where NamaLengkap='Toko A'"), QStringLiteral("00001"));

        // A rolled-back insert gives its number back.
        {
            // Ends without a commit, so Batal's key 00003 is handed back and Toko C gets it.
            SqlTransaction cancelled(Session::db());
            QVERIFY(execSql(Session::db(), "insert into MasterCustomer (IDCustomer, NamaLengkap) values ('', 'Batal')"));
        }
        QVERIFY(execSql(Session::db(), "insert into MasterCustomer (IDCustomer, NamaLengkap) values ('', 'Toko C')"));
        QCOMPARE(scalar("select IDCustomer from MasterCustomer where NamaLengkap='Toko C'"), QStringLiteral("00003"));

        // Four workstations adding 25 agents each, all at once.
        QList<std::shared_ptr<OtherWorkstation>> others;
        // Each workstation is held through a shared_ptr, because its std::thread and atomic member
        // prevent copying or moving it into the list.
        for (int w = 0; w < 4; ++w) {
            QStringList inserts;
            for (int i = 0; i < 25; ++i)
                inserts << QStringLiteral("insert into MasterAgen (IDAgen, NamaLengkap) values ('', 'Agen %1-%2')").arg(w).arg(i);
            others << std::make_shared<OtherWorkstation>(m_db.settings());
            others.last()->run(inserts);
        }
        for (const auto &other : others)
            QVERIFY(!other->wait().join("").contains("error"));
        // 100 rows with 100 distinct keys from 00001 to 00100 means no key was repeated or
        // skipped.
        QCOMPARE(scalar("select concat(count(*),'|',count(distinct IDAgen),'|',min(IDAgen),'|',max(IDAgen)) "
                        "from MasterAgen where IDAgen<>'00000'"),
                 QStringLiteral("100|100|00001|00100"));
    }

    // function.sql, which every restore loads after the data, raises each
    // counter beyond the restored keys.
    void restoredKeysRaiseTheCounters()
    {
        // 00040 is above the counter value 3, and ABCDE is not a number. Only the numeric key may
        // raise the counter.
        QVERIFY(run("insert into MasterSupplier (IDSupplier, NamaLengkap) values ('00040','Lama'),('ABCDE','Kode lain');"
                    "update NomorMitra set Nomor=3 where Tabel='MasterSupplier'"));
        QString error;
        QVERIFY2(m_db.runScript(TestDatabase::programDir() + "/function.sql", &error), qPrintable(error));
        QVERIFY(execSql(Session::db(), "insert into MasterSupplier (IDSupplier, NamaLengkap) values ('', 'Baru')"));
        // The counter was raised past 00040, and ABCDE did not block the raise or cause an error,
        // so the next key is 00041.
        QCOMPARE(scalar("select IDSupplier from MasterSupplier where NamaLengkap='Baru'"), QStringLiteral("00041"));
    }

    void deletesOfRowsStillInUseAreRefused_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("deletion");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("freeing");
        // City 3 is named by no route. The route goes from city 1 to city 2 using expedition 1.
        const QString regions = "insert into MasterProvinsi values (1,'Jawa Timur');"
                                "insert into MasterKota values (1,'Surabaya',1),(2,'Malang',1),(3,'Kediri',1);"
                                "insert into MasterExpedisi values (1,'Cepat','');"
                                "insert into RutePengiriman (idrutepengiriman,idexpedisi,idkotaasal,idkotatujuan) "
                                "values (1,1,1,2);";
        // Each row gives a setup, a delete the server must refuse, the message it must give, and a
        // statement that frees the row so that the same delete then succeeds.
        QTest::newRow("unit of a relation")
            << "insert into MasterSatuan values (1,'PCS'),(2,'DUS'); insert into RelasiSatuan values (0,2,1,24);"
            << "delete from MasterSatuan where IDSatuan=1"
            << "Satuan masih dipakai pada relasi satuan, tidak dapat dihapus!!!" << "delete from RelasiSatuan";
        QTest::newRow("province with cities") << regions << "delete from MasterProvinsi where idprovinsi=1"
                                              << "Provinsi masih mempunyai kota, tidak dapat dihapus!!!"
                                              << "delete from RutePengiriman; delete from MasterKota";
        QTest::newRow("origin of a route") << regions << "delete from MasterKota where idkota=1"
                                           << "Kota masih dipakai pada rute pengiriman, tidak dapat dihapus!!!"
                                           << "delete from RutePengiriman";
        QTest::newRow("destination of a route") << regions << "delete from MasterKota where idkota=2"
                                                << "Kota masih dipakai pada rute pengiriman, tidak dapat dihapus!!!"
                                                << "delete from RutePengiriman";
        QTest::newRow("expedition of a route") << regions << "delete from MasterExpedisi where idexpedisi=1"
                                               << "Expedisi masih dipakai pada rute pengiriman, tidak dapat dihapus!!!"
                                               << "delete from RutePengiriman";
        QTest::newRow("route of a customer")
            << regions + "insert into MasterCustomer (IDCustomer, NamaLengkap, idrutepengiriman) values ('', 'Toko', 1);"
            << "delete from RutePengiriman where idrutepengiriman=1"
            << "Rute masih dipakai pelanggan, tidak dapat dihapus!!!" << "update MasterCustomer set idrutepengiriman=0";
    }
    void deletesOfRowsStillInUseAreRefused()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, deletion);
        QFETCH(QString, message);
        QFETCH(QString, freeing);
        QString error;
        QVERIFY2(run(fixture, &error), qPrintable(error));
        QString refused;
        // The failure text goes to its own variable so it cannot be confused with errors from the
        // setup.
        QVERIFY(!execSql(Session::db(), deletion, {}, &refused));
        QVERIFY2(refused.contains(message), qPrintable(refused));
        // Once nothing points at the row any more, it goes.
        QVERIFY(run(freeing));
        QVERIFY2(execSql(Session::db(), deletion, {}, &error), qPrintable(error));
    }

    void relationRulesHoldOnTheServer_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("message");
        // Every row runs against units 1 to 3 and the relations 2>1=24 and 3>1=240 set up in the
        // body.
        QTest::newRow("a unit to itself") << "insert into RelasiSatuan values (0,1,1,5)"
                                          << "Tidak boleh berrelasi pada satuan yang sama !!!";
        QTest::newRow("conversion 0") << "insert into RelasiSatuan values (0,3,1,0)"
                                      << "Isi Satuan Besar tidak boleh nol !!!";
        QTest::newRow("unknown unit") << "insert into RelasiSatuan values (0,3,99,2)" << "Satuan relasi tidak terdaftar!!!";
        QTest::newRow("the same pair") << "insert into RelasiSatuan values (0,2,1,12)" << "Relasi Satuan sudah ada!!!";
        QTest::newRow("the pair reversed") << "insert into RelasiSatuan values (0,1,2,12)" << "Relasi Satuan sudah ada!!!";
        // Changing the big unit from 2 to 3 would turn 2>1 into 3>1, which already exists.
        QTest::newRow("edited onto another pair") << "update RelasiSatuan set IDSatuanBesar=3 where IDSatuanBesar=2"
                                                   << "Relasi Satuan sudah ada!!!";
        QTest::newRow("edited to itself") << "update RelasiSatuan set IDSatuanKecil=2 where IDSatuanBesar=2"
                                          << "Tidak boleh berrelasi pada satuan yang sama !!!";
        // Has no WHERE clause, so it tries to set both relations to 0.
        QTest::newRow("edited to 0") << "update RelasiSatuan set Konversi=0" << "Isi Satuan Besar tidak boleh nol !!!";
    }
    void relationRulesHoldOnTheServer()
    {
        QFETCH(QString, statement);
        QFETCH(QString, message);
        // Relation keys 1 and 2 are given explicitly so that the last step can edit relation 1 by
        // key.
        QVERIFY(run("insert into MasterSatuan values (1,'PCS'),(2,'DUS'),(3,'KARTON');"
                    "insert into RelasiSatuan values (1,2,1,24),(2,3,1,240)"));
        QString error;
        QVERIFY(!execSql(Session::db(), statement, {}, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        // Every refused statement, the updates included, leaves both relations exactly as they
        // were.
        QCOMPARE(scalar("select group_concat(concat(IDSatuanBesar,'>',IDSatuanKecil,'=',round(Konversi)) order by 1) "
                        "from RelasiSatuan"),
                 QStringLiteral("2>1=24,3>1=240"));
        // Turning one's own relation round is not a second relation.
        QVERIFY(execSql(Session::db(), "update RelasiSatuan set IDSatuanBesar=1, IDSatuanKecil=2 where IDRelasiSatuan=1"));
    }

    // A to B on one workstation, B to A on another at the same moment: the
    // second waits for the first and is refused.
    void relatingOnePairTwiceAtOnceIsRefused()
    {
        QVERIFY(run("insert into MasterSatuan values (1,'PCS'),(2,'DUS')"));
        // The uncommitted 2>1 insert holds the pair until the commit below.
        SqlTransaction first(Session::db());
        QVERIFY(execSql(Session::db(), "insert into RelasiSatuan values (0,2,1,24)"));
        OtherWorkstation other(m_db.settings());
        other.run({"insert into RelasiSatuan values (0,1,2,12)"});
        QTest::qWait(700);
        // After 700 ms the reversed insert on the other connection must still be waiting.
        QVERIFY(!other.done());
        QVERIFY(first.commit());
        const QStringList results = other.wait();
        QCOMPARE(results.size(), 1);
        // After the commit, the reversed pair is refused rather than stored as a second relation.
        QVERIFY2(results.at(0).contains("Relasi Satuan sudah ada!!!"), qPrintable(results.at(0)));
        QCOMPARE(scalar("select count(*) from RelasiSatuan"), QStringLiteral("1"));
    }
};

// Builds main() with a non-GUI application object to run all the slots.
QTEST_GUILESS_MAIN(TestMasterSchema)
#include "test_masterschema.moc"
