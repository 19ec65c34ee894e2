// Payments of both sides on a real server, through the one store the
// windows use: the tables in their positional order, Sisa moved by the
// server (a line lowers it, a deleted line or payment raises it, a
// correction nets out), lines the server refuses (above the open amount,
// zero, no such note) leaving nothing written, quick settlement, the latest
// payment date, two workstations paying one note at once, and the server
// code loaded again as a restore does. Each case runs for receivables and
// payables.

#include "payables.h"
#include "paymentqueries.h"
#include "paymentstore.h"
#include "receivables.h"
#include "secondconnection.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QThread>
#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

const PaymentSide &sideNamed(const QString &name)
{
    return name == QLatin1String("piutang") ? receivablesSide() : payablesSide();
}

// Fills in the side's names: %H header, %L lines, %K payment key, %N note
// table, %I note key.
QString sql(const PaymentSide &s, QString text)
{
    return text.replace("%H", s.headerTable).replace("%L", s.lineTable).replace("%K", s.paymentKey)
        .replace("%N", s.noteTable).replace("%I", s.noteKey);
}

QString sisa(const PaymentSide &s, const QString &note)
{
    return scalar(sql(s, "SELECT Sisa FROM %N WHERE %I='") + note + "'");
}

Payment payment(const QList<PaymentLine> &lines, const QString &partner = "00001")
{
    Payment p;
    p.idPartner = partner;
    p.idUser = "7";
    p.tanggal = QDate(2026, 3, 4);
    p.keterangan = "transfer BCA";
    p.lines = lines;
    return p;
}

PaymentLine line(const char *note, int amount) { return {QString::fromLatin1(note), Decimal(amount)}; }

void addSides()
{
    QTest::addColumn<QString>("side");
    QTest::newRow("piutang") << "piutang";
    QTest::newRow("hutang") << "hutang";
}

} // namespace

class TestPaymentStore : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("paymentstore")};

    // Two open notes of partner 00001: N1 100.000 and N2 50.000.
    void reset(const PaymentSide &s)
    {
        QString error;
        QVERIFY2(m_db.runSql(sql(s, "DELETE FROM %H; DELETE FROM %N;"
                                    "INSERT INTO %N (%I, ") + s.partnerKey +
                                 sql(s, ", Tanggal, NoBuktiToko, BayarKredit, GrandTotal, Sisa) VALUES "
                                        "('N1','00001','2026-01-10','A-1','1',100000,100000),"
                                        "('N2','00001','2026-01-11','A-2','1',50000,50000)"),
                             &error),
                 qPrintable(error));
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QVERIFY(m_db.runSql("INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Flag) VALUES ('00001','TOKO MAJU','0');"
                            "INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, Flag) VALUES ('00001','PT SUMBER','0')"));
    }

    // Both tables are written by position: their columns stay in the order
    // each side's statements rely on.
    void columnOrder_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");
        QTest::newRow("HBayarPiutang") << "HBayarPiutang" << "IDBayarPiutang,IDCustomer,IDUser,Tanggal,Keterangan";
        QTest::newRow("DBayarPiutang") << "DBayarPiutang" << "IDPenjualan,IDBayarPiutang,Uang,Keterangan";
        QTest::newRow("HBayarHutang") << "HBayarHutang" << "IDBayarHutang,IDSupplier,IDUser,Tanggal,Keterangan";
        QTest::newRow("DBayarHutang") << "DBayarHutang" << "IDBayarHutang,IDPembelian,Uang,Keterangan";
    }
    void columnOrder()
    {
        QFETCH(QString, table);
        QFETCH(QString, columns);
        QCOMPARE(scalar("SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY ORDINAL_POSITION) FROM information_schema.COLUMNS "
                        "WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME='" + table + "'"),
                 columns);
    }

    // Save, correct, delete: Sisa follows the lines on the server; the
    // latest payment date comes back as text, "-" without payments.
    void sisaFollowsThePayments_data() { addSides(); }
    void sisaFollowsThePayments()
    {
        QFETCH(QString, side);
        const PaymentSide &s = sideNamed(side);
        reset(s);
        QCOMPARE(scalar(sql(s, "SELECT ") + s.lastPaymentFunction + "('N1')"), QStringLiteral("-"));

        const auto saved = PaymentStore::save(Session::db(), s, payment({line("N1", 30000), line("N2", 50000)}));
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(saved.id, (side == "piutang" ? QStringLiteral("BP") : QStringLiteral("BH")) + "00000001");
        QCOMPARE(scalar(sql(s, "SELECT CONCAT_WS('|', ") + s.partnerKey + sql(s, ", IDUser, Tanggal, Keterangan) FROM %H")),
                 QStringLiteral("00001|7|2026-03-04 00:00:00|transfer BCA"));
        QCOMPARE(sisa(s, "N1"), QStringLiteral("70000.00"));
        QCOMPARE(sisa(s, "N2"), QStringLiteral("0.00"));
        QCOMPARE(scalar(sql(s, "SELECT ") + s.lastPaymentFunction + "('N1')"), QStringLiteral("04-03-26"));

        // A correction deletes the lines and writes them again: the notes
        // get the old amounts back and lose the new ones, exactly.
        Payment corrected = payment({line("N1", 100000)});
        corrected.id = saved.id;
        corrected.tanggal = QDate(2026, 3, 5);
        const auto c = PaymentStore::correct(Session::db(), s, corrected);
        QVERIFY2(c.ok, qPrintable(c.error));
        QCOMPARE(sisa(s, "N1"), QStringLiteral("0.00"));
        QCOMPARE(sisa(s, "N2"), QStringLiteral("50000.00"));
        QCOMPARE(scalar(sql(s, "SELECT CONCAT(COUNT(*), '|', SUM(Uang)) FROM %L")), QStringLiteral("1|100000.00"));
        QCOMPARE(scalar(sql(s, "SELECT DATE(Tanggal) FROM %H")), QStringLiteral("2026-03-05"));

        // Deleting the header deletes its lines first and restores Sisa.
        const auto r = PaymentStore::remove(Session::db(), s, saved.id);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(sisa(s, "N1"), QStringLiteral("100000.00"));
        QCOMPARE(scalar(sql(s, "SELECT COUNT(*) FROM %L")), QStringLiteral("0"));
        QCOMPARE(scalar(sql(s, "SELECT ") + s.lastPaymentFunction + "('N1')"), QStringLiteral("-"));
    }

    // The list's latest payment date is the server function's text.
    void listShowsTheLastPaymentDate_data() { addSides(); }
    void listShowsTheLastPaymentDate()
    {
        QFETCH(QString, side);
        const PaymentSide &s = sideNamed(side);
        reset(s);
        Payment later = payment({line("N1", 1000)});
        later.tanggal = QDate(2026, 3, 9);
        QVERIFY(PaymentStore::save(Session::db(), s, later).ok);
        QVERIFY(PaymentStore::save(Session::db(), s, payment({line("N1", 1000)})).ok);
        PaymentListFilter all;
        all.allMonths = true;
        const PaymentQuery q = PaymentQueries::list(s, all);
        SqlStatement st(Session::db(), q.sql);
        q.bindTo(st);
        QVERIFY2(st.exec(), qPrintable(st.errorText()));
        QStringList shown;
        while (st.query().next()) {
            const QString note = st.value(s.noteKey).toString();
            const QString date = st.value("TanggalPembayaran").toString();
            QCOMPARE(date, scalar("SELECT " + s.lastPaymentFunction + "('" + note + "')"));
            shown << note + ":" + date;
        }
        QCOMPARE(shown, (QStringList{"N1:09-03-26", "N2:-"}));
    }

    // A line the server refuses rolls the whole payment back: no header,
    // no other line, Sisa unchanged, the number given back.
    void refusedLineWritesNothing_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("error");
        for (const char *side : {"piutang", "hutang"}) {
            const QString open = side == QByteArray("piutang") ? "sisa piutang" : "sisa hutang";
            QTest::addRow("%s: above the open amount", side) << side << "N2" << 50001 << "melebihi " + open + " nota N2";
            QTest::addRow("%s: zero", side) << side << "N2" << 0 << "harus lebih dari 0";
            QTest::addRow("%s: no such note", side) << side << "N9" << 10 << "N9 tidak ditemukan";
        }
    }
    void refusedLineWritesNothing()
    {
        QFETCH(QString, side);
        QFETCH(QString, note);
        QFETCH(int, amount);
        QFETCH(QString, error);
        const PaymentSide &s = sideNamed(side);
        reset(s);
        const auto r = PaymentStore::save(Session::db(), s, payment({line("N1", 1000), {note, Decimal(amount)}}));
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(error), qPrintable(r.error));
        QCOMPARE(scalar(sql(s, "SELECT COUNT(*) FROM %H")), QStringLiteral("0"));
        QCOMPARE(scalar(sql(s, "SELECT COUNT(*) FROM %L")), QStringLiteral("0"));
        QCOMPARE(sisa(s, "N1"), QStringLiteral("100000.00"));
        QCOMPARE(sisa(s, "N2"), QStringLiteral("50000.00"));
    }

    // Quick settlement after two partial payments: one more payment, dated
    // now, with one line for what was still open; the earlier lines stay.
    // A settled note settled again writes nothing.
    void quickSettlement_data() { addSides(); }
    void quickSettlement()
    {
        QFETCH(QString, side);
        const PaymentSide &s = sideNamed(side);
        reset(s);
        QVERIFY(PaymentStore::save(Session::db(), s, payment({line("N1", 20000)})).ok);
        QVERIFY(PaymentStore::save(Session::db(), s, payment({line("N1", 30000)})).ok);
        const auto r = PaymentStore::settle(Session::db(), s, "N1", "9");
        QVERIFY2(r.ok && !r.id.isEmpty(), qPrintable(r.error));
        QCOMPARE(sisa(s, "N1"), QStringLiteral("0.00"));
        QCOMPARE(scalar(sql(s, "SELECT GROUP_CONCAT(Uang ORDER BY %K) FROM %L WHERE %I='N1'")),
                 QStringLiteral("20000.00,30000.00,50000.00"));
        QCOMPARE(scalar(sql(s, "SELECT CONCAT_WS('|', ") + s.partnerKey +
                     sql(s, ", IDUser, Keterangan, TIMESTAMPDIFF(SECOND, Tanggal, NOW()) < 60) FROM %H WHERE %K='") + r.id + "'"),
                 QStringLiteral("00001|9||1"));

        const auto again = PaymentStore::settle(Session::db(), s, "N1", "9");
        QVERIFY(again.ok);
        QVERIFY(again.id.isEmpty());
        QCOMPARE(scalar(sql(s, "SELECT COUNT(*) FROM %H")), QStringLiteral("3"));
    }

    // Two workstations pay the same note at once. The first holds its
    // payment uncommitted; the second's line waits for the note and then
    // sees what the first left: refused when both together pay more than
    // was open, so Sisa never goes below 0.
    void twoWorkstationsPayOneNote_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("secondSaved");
        QTest::addColumn<QString>("sisaAfter");
        for (const char *side : {"piutang", "hutang"}) {
            QTest::addRow("%s: together more than open", side) << side << 30000 << 30000 << false << "20000.00";
            QTest::addRow("%s: together all that was open", side) << side << 30000 << 20000 << true << "0.00";
        }
    }
    void twoWorkstationsPayOneNote()
    {
        QFETCH(QString, side);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, secondSaved);
        QFETCH(QString, sisaAfter);
        const PaymentSide &s = sideNamed(side);
        reset(s);

        SecondConnection a(m_db.settings(), QStringLiteral("a"));
        QVERIFY2(a.isOpen(), qPrintable(a.error()));
        QVERIFY(a.db().transaction());
        QVERIFY(execSql(a.db(), sql(s, "INSERT INTO %H VALUES ('XA00000001', '00001', '7', NOW(), '')")));
        QVERIFY(execSql(a.db(),
                        sql(s, s.lineNoteFirst ? "INSERT INTO %L VALUES ('N2', 'XA00000001', :u, '')"
                                               : "INSERT INTO %L VALUES ('XA00000001', 'N2', :u, '')"),
                        {{"u", first}}));

        PaymentStore::Result paidSecond;
        QThread *other = QThread::create([&] {
            SecondConnection b(m_db.settings(), QStringLiteral("b"));
            paidSecond = PaymentStore::save(b.db(), s, payment({line("N2", second)}));
        });
        other->start();
        QTest::qWait(300); // b waits for the note that a holds
        QVERIFY(!other->isFinished());
        QVERIFY(a.db().commit());
        QVERIFY(other->wait(20000));
        delete other;
        QCOMPARE(paidSecond.ok, secondSaved);
        if (!secondSaved)
            QVERIFY2(paidSecond.error.contains("melebihi"), qPrintable(paidSecond.error));
        QCOMPARE(sisa(s, "N2"), sisaAfter);
        QCOMPARE(scalar(sql(s, "SELECT SUM(Uang) FROM %L WHERE %I='N2'")),
                 QString::number(secondSaved ? first + second : first) + ".00");
    }

    // A payment deleted on another workstation while its correction was
    // open: the correction writes nothing and says why, and the server
    // itself refuses a line whose payment is not there.
    void correctionOfADeletedPaymentWritesNothing_data() { addSides(); }
    void correctionOfADeletedPaymentWritesNothing()
    {
        QFETCH(QString, side);
        const PaymentSide &s = sideNamed(side);
        reset(s);
        const auto saved = PaymentStore::save(Session::db(), s, payment({line("N1", 30000)}));
        QVERIFY2(saved.ok, qPrintable(saved.error));
        {
            SecondConnection other(m_db.settings(), QStringLiteral("lain"));
            QVERIFY2(other.isOpen(), qPrintable(other.error()));
            const auto removed = PaymentStore::remove(other.db(), s, saved.id);
            QVERIFY2(removed.ok, qPrintable(removed.error));
        }
        Payment corrected = payment({line("N1", 40000), line("N2", 10000)});
        corrected.id = saved.id;
        const auto c = PaymentStore::correct(Session::db(), s, corrected);
        QVERIFY(!c.ok);
        QVERIFY2(c.error.contains(saved.id + " tidak ditemukan"), qPrintable(c.error));
        QCOMPARE(scalar(sql(s, "SELECT COUNT(*) FROM %L")), QStringLiteral("0"));
        QCOMPARE(sisa(s, "N1"), QStringLiteral("100000.00"));
        QCOMPARE(sisa(s, "N2"), QStringLiteral("50000.00"));

        QString error;
        QVERIFY(!execSql(Session::db(),
                         sql(s, s.lineNoteFirst ? "INSERT INTO %L VALUES ('N1', 'XX00000009', 1000, '')"
                                                : "INSERT INTO %L VALUES ('XX00000009', 'N1', 1000, '')"),
                         {}, &error));
        QVERIFY2(error.contains("XX00000009 tidak ditemukan"), qPrintable(error));
        QCOMPARE(sisa(s, "N1"), QStringLiteral("100000.00"));
    }

    // A cash note owes nothing: a payment line of a note made cash before
    // this rule (its payments kept) gives nothing back when it is deleted,
    // so the note never shows among the open notes.
    void deletedPaymentNeverOpensACashNote_data() { addSides(); }
    void deletedPaymentNeverOpensACashNote()
    {
        QFETCH(QString, side);
        const PaymentSide &s = sideNamed(side);
        reset(s);
        const auto saved = PaymentStore::save(Session::db(), s, payment({line("N1", 30000), line("N2", 20000)}));
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QVERIFY(execSql(Session::db(), sql(s, "UPDATE %N SET BayarKredit='0', Sisa=0 WHERE %I='N1'")));
        const auto removed = PaymentStore::remove(Session::db(), s, saved.id);
        QVERIFY2(removed.ok, qPrintable(removed.error));
        QCOMPARE(sisa(s, "N1"), QStringLiteral("0.00"));
        QCOMPARE(sisa(s, "N2"), QStringLiteral("50000.00"));
    }

    // Every restore loads the server code again over the live tables.
    void serverCodeLoadsAgain()
    {
        QString error;
        for (int i = 0; i < 2; ++i)
            QVERIFY2(m_db.runScript(TestDatabase::programDir() + QStringLiteral("/function.sql"), &error), qPrintable(error));
        const PaymentSide &s = receivablesSide();
        reset(s);
        QVERIFY(PaymentStore::save(Session::db(), s, payment({line("N1", 1000)})).ok);
        QCOMPARE(sisa(s, "N1"), QStringLiteral("99000.00"));
    }
};

QTEST_GUILESS_MAIN(TestPaymentStore)
#include "test_paymentstore.moc"
