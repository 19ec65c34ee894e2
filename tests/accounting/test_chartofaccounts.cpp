// The chart of accounts on a real server: the group keys the server issues
// (one after the other, at once from two workstations, after a restore),
// the account window's checks and writes, the group window's rename rule,
// and every entry field held to its column's width.

#include "accountchart.h"
#include "accountfields.h"
#include "accountingwindows.h"
#include "datagrid.h"
#include "formeditmasterindukneraca.h"
#include "formeditperkiraanakuntansi.h"
#include "formindukneraca.h"
#include "formperkiraanakuntansi.h"
#include "scriptedmessages.h"
#include "secondconnection.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

bool run(const QString &sql, QString *error = nullptr)
{
    return execSql(Session::db(), sql, {}, error);
}

const char *kAccountRow = "select concat_ws('|', IdIndukNeraca, NomorPerkiraan, NamaPerkiraan, TampilBukuBesar, "
                          "Pilihan, TampilNeraca, TermasukBiaya, Keterangan) from MasterPerkiraan ";

} // namespace

class TestChartOfAccounts : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("chartofaccounts")};

    void resetAccounts()
    {
        QVERIFY(run("DELETE FROM MasterPerkiraan"));
        QVERIFY(run("INSERT INTO MasterPerkiraan VALUES "
                    "(1,'00000','101','Kas',1,'0','1','0','kas kecil'),"
                    "(2,'00000','201','Hutang Dagang',1,'2','3','0',''),"
                    "(3,'00000','501','Biaya Listrik',0,'0','0','1','')"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        registerAccountingWindows();
    }

    void init()
    {
        QVERIFY(run("DELETE FROM IndukNeraca WHERE IDIndukNeraca<>'00000'"));
        QVERIFY(run("UPDATE NomorDokumen SET Nomor=0 WHERE Jenis='IndukNeraca'"));
        resetAccounts();
    }

    // The seeded group of the accounts without one: hidden from the group
    // window, first in the account window's chooser; groups added in the
    // window get the next keys, never "00000", and a name any group holds
    // (the hidden one too) is refused.
    void groupsGetTheNextKeys()
    {
        QCOMPARE(scalar("select concat_ws('|', IndukNeraca, Flag) from IndukNeraca where IDIndukNeraca='00000'"),
                 QStringLiteral("- Tanpa Induk Neraca -|1"));
        ScriptedMessages messages;
        TFormIndukNeraca w;
        Driver::open(&w);
        QCOMPARE(w.list()->rowCountAll(), 0);
        for (const char *name : {" Aktiva Tetap ", "Aktiva Lancar", "aktiva tetap", "- tanpa induk neraca -", "  "}) {
            Driver::type(Driver::find<QLineEdit>(&w, "EditIndukNeraca"), name);
            Driver::press(&w, Qt::Key_Return);
        }
        QCOMPARE(messages.texts(), (QStringList{"Nama Induk Neraca sudah ada!!!", "Nama Induk Neraca sudah ada!!!"}));
        QCOMPARE(scalar("select group_concat(concat(IDIndukNeraca, '=', IndukNeraca, '/', Flag) order by IDIndukNeraca) "
                        "from IndukNeraca"),
                 QStringLiteral("00000=- Tanpa Induk Neraca -/1,00001=Aktiva Tetap/0,00002=Aktiva Lancar/0"));
        QCOMPARE(w.list()->rowCountAll(), 2);

        TFormPerkiraanAkuntansi accounts;
        Driver::open(&accounts);
        auto *groups = Driver::find<QComboBox>(&accounts, "ComboIndukNeraca");
        QCOMPARE(groups->count(), 3);
        QCOMPARE(groups->itemText(0), QStringLiteral("- Tanpa Induk Neraca -"));
        QCOMPARE(groups->currentData().toString(), QStringLiteral("00000"));
    }

    // Two workstations adding a group at once: the second waits for the
    // first's counter lock and gets the next key.
    void overlappingInsertsGetDistinctKeys()
    {
        SecondConnection a(m_db.settings(), QStringLiteral("a"));
        QVERIFY2(a.isOpen(), qPrintable(a.error()));
        QVERIFY(a.db().transaction());
        QVERIFY(execSql(a.db(), "INSERT INTO IndukNeraca VALUES (0, 'Grup A', '0')"));
        QString errorB;
        bool doneB = false;
        QThread *other = QThread::create([&] {
            SecondConnection b(m_db.settings(), QStringLiteral("b"));
            execSql(b.db(), "INSERT INTO IndukNeraca VALUES (0, 'Grup B', '0')", {}, &errorB);
            doneB = true;
        });
        other->start();
        QTest::qWait(300); // b waits for a's counter lock
        QVERIFY(!doneB);
        QVERIFY(a.db().commit());
        QVERIFY(other->wait(20000));
        delete other;
        QVERIFY2(errorB.isEmpty(), qPrintable(errorB));
        QCOMPARE(scalar("select group_concat(concat(IDIndukNeraca, '=', IndukNeraca) order by IDIndukNeraca) "
                        "from IndukNeraca where Flag='0'"),
                 QStringLiteral("00001=Grup A,00002=Grup B"));
    }

    // Keys written explicitly are stepped over; after a restore (the server
    // code loaded again, here over a counter table from before the chart of
    // accounts) the counter starts past the largest stored number, a key of
    // other characters ignored.
    void counterStaysAheadOfStoredKeys()
    {
        QVERIFY(run("INSERT INTO IndukNeraca VALUES ('00001', 'Lama Satu', '0'), ('00040', 'Lama Empat Puluh', '0'), "
                    "('LAMA1', 'Lama Huruf', '0')"));
        QVERIFY(run("INSERT INTO IndukNeraca VALUES (0, 'Baru', '0')"));
        QCOMPARE(scalar("select IDIndukNeraca from IndukNeraca where IndukNeraca='Baru'"), QStringLiteral("00002"));
        QVERIFY(run("DELETE FROM NomorDokumen WHERE Jenis='IndukNeraca'"));
        QString error;
        QVERIFY2(m_db.runScript(TestDatabase::programDir() + QStringLiteral("/function.sql"), &error), qPrintable(error));
        QVERIFY(run("INSERT INTO IndukNeraca VALUES (0, 'Sesudah Restore', '0')"));
        QCOMPARE(scalar("select IDIndukNeraca from IndukNeraca where IndukNeraca='Sesudah Restore'"), QStringLiteral("00041"));
    }

    // A new account takes every field as stored; the list goes to it; the
    // texts are cleared and the choices kept for the next.
    void addStoresTheAccount()
    {
        QVERIFY(run("INSERT INTO IndukNeraca VALUES (0, 'Aktiva Lancar', '0')"));
        ScriptedMessages messages;
        TFormPerkiraanAkuntansi w;
        Driver::open(&w);
        auto *group = Driver::find<QComboBox>(&w, "ComboIndukNeraca");
        group->setCurrentIndex(group->findText("Aktiva Lancar"));
        Driver::find<QComboBox>(&w, "ComboTampilBukuBesar")->setCurrentIndex(1);
        Driver::find<QComboBox>(&w, "ComboPilihan")->setCurrentIndex(1);
        Driver::find<QComboBox>(&w, "ComboTampilNeraca")->setCurrentIndex(2);
        Driver::find<QComboBox>(&w, "ComboTermasukBiaya")->setCurrentIndex(0);
        Driver::type(Driver::find<QLineEdit>(&w, "EditNomorPerkiraan"), " 110 ");
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaPerkiraan"), " Piutang Dagang ");
        Driver::type(Driver::find<QLineEdit>(&w, "EditKeterangan"), " per pelanggan ");
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(scalar(QString::fromLatin1(kAccountRow) + "where NomorPerkiraan='110'"),
                 QStringLiteral("00001|110|Piutang Dagang|0|1|2|1|per pelanggan"));
        QCOMPARE(w.list()->currentValue("NomorPerkiraan").toString(), QStringLiteral("110"));
        for (const char *f : {"EditNomorPerkiraan", "EditNamaPerkiraan", "EditKeterangan"})
            QVERIFY(Driver::find<QLineEdit>(&w, f)->text().isEmpty());
        QCOMPARE(group->currentText(), QStringLiteral("Aktiva Lancar"));
        QCOMPARE(Driver::find<QComboBox>(&w, "ComboPilihan")->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), Driver::find<QLineEdit>(&w, "EditNomorPerkiraan"));
    }

    // A number or a name that an account holds refuses the add; the list
    // goes to that account with "Posisi Otomatis" on, stays on its first
    // row with it off.
    void addRefuses_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("autoPosition");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("current");
        const QString taken = "Nomor / nama perkiraan akuntansi sudah ada!!!";
        const QString empty = "Nomor & nama perkiraan tidak boleh kosong!!!";
        QTest::newRow("existing number, new name") << "501" << "Biaya Air" << true << taken << "501";
        QTest::newRow("new number, existing name in another case") << "502" << "biaya listrik" << true << taken << "501";
        QTest::newRow("taken, Posisi Otomatis off") << "501" << "Biaya Air" << false << taken << "101";
        QTest::newRow("empty number") << "  " << "Biaya Air" << true << empty << "";
        QTest::newRow("empty name") << "502" << "  " << true << empty << "";
    }
    void addRefuses()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(bool, autoPosition);
        QFETCH(QString, message);
        QFETCH(QString, current);
        ScriptedMessages messages;
        TFormPerkiraanAkuntansi w;
        Driver::open(&w);
        Driver::action(&w, "MenuPosisiOtomatis")->setChecked(autoPosition);
        w.list()->setCurrentRow(1);
        Driver::type(Driver::find<QLineEdit>(&w, "EditNomorPerkiraan"), number);
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaPerkiraan"), name);
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(scalar("select count(*) from MasterPerkiraan"), QStringLiteral("3"));
        if (!current.isEmpty())
            QCOMPARE(w.list()->currentValue("NomorPerkiraan").toString(), current);
        QCOMPARE(QApplication::focusWidget(), Driver::find<QLineEdit>(&w, "EditNomorPerkiraan"));
    }

    // The edit dialog: another account's number or name, then an empty
    // field, keep it open with their messages; the account's own number and
    // name (in another letter case) pass, and every column is written.
    void editChecksAndWrites()
    {
        QVERIFY(run("INSERT INTO IndukNeraca VALUES (0, 'Passiva', '0')"));
        ScriptedMessages messages;
        TFormPerkiraanAkuntansi w;
        Driver::open(&w);
        w.list()->setCurrentRow(w.list()->findRow("NomorPerkiraan", "201"));
        QStringList stayed;
        Driver::onNextModal([&](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TFormEditPerkiraanAkuntansi"));
            auto *number = Driver::find<QLineEdit>(d, "EditNomorPerkiraan");
            auto *name = Driver::find<QLineEdit>(d, "EditNamaPerkiraan");
            QCOMPARE(number->text(), QStringLiteral("201"));
            QCOMPARE(name->text(), QStringLiteral("Hutang Dagang"));
            QCOMPARE(Driver::find<QComboBox>(d, "ComboPilihan")->currentIndex(), 2);
            QCOMPARE(Driver::find<QComboBox>(d, "ComboTampilNeraca")->currentIndex(), 3);
            QCOMPARE(Driver::find<QComboBox>(d, "ComboIndukNeraca")->currentData().toString(), QStringLiteral("00000"));
            const QList<std::pair<QString, QString>> tries = {
                {"101", "Hutang Dagang"}, {"201", "Kas"}, {" ", "Hutang Dagang"}, {"201", ""}};
            for (const auto &[n, m] : tries) {
                number->setText(n);
                name->setText(m);
                Driver::find<QPushButton>(d, "TombolSimpan")->click();
                if (d->isVisible())
                    stayed << n + "/" + m;
            }
            number->setText(" 201 ");
            name->setText("HUTANG DAGANG");
            auto *group = Driver::find<QComboBox>(d, "ComboIndukNeraca");
            group->setCurrentIndex(group->findText("Passiva"));
            Driver::find<QComboBox>(d, "ComboTermasukBiaya")->setCurrentIndex(0);
            Driver::find<QLineEdit>(d, "EditKeterangan")->setText("ke supplier");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Escape);
        });
        w.editCurrent();
        QCOMPARE(stayed.size(), 4);
        QCOMPARE(messages.texts(), (QStringList{"Nomor / nama Perkiraan akuntansi sudah ada !!!",
                                                "Nomor / nama Perkiraan akuntansi sudah ada !!!",
                                                "Nomor / Nama Perkiraan tidak boleh kosong !!!",
                                                "Nomor / Nama Perkiraan tidak boleh kosong !!!"}));
        QCOMPARE(scalar(QString::fromLatin1(kAccountRow) + "where IDPerkiraan=2"),
                 QStringLiteral("00001|201|HUTANG DAGANG|1|2|3|1|ke supplier"));
        QCOMPARE(w.list()->currentValue("IDPerkiraan").toInt(), 2);
    }

    // A rename to the group's own name in another letter case is taken at
    // once (the server would find the group itself); another group's name
    // is refused; an empty name keeps the dialog open without a word.
    void groupRename()
    {
        QVERIFY(run("INSERT INTO IndukNeraca VALUES (0, 'Aktiva', '0'), (0, 'Passiva', '0')"));
        ScriptedMessages messages;
        TFormIndukNeraca w;
        Driver::open(&w);
        w.list()->setCurrentRow(w.list()->findRow("IndukNeraca", "Aktiva"));
        QStringList stayed;
        Driver::onNextModal([&](QDialog *d) {
            auto *name = Driver::find<QLineEdit>(d, "EditIndukNeraca");
            QCOMPARE(name->text(), QStringLiteral("Aktiva"));
            for (const char *typed : {"passiva", "   ", " AKTIVA "}) {
                name->setText(typed);
                Driver::find<QPushButton>(d, "TombolSimpan")->click();
                if (d->isVisible())
                    stayed << typed;
            }
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Escape);
        });
        w.editCurrent();
        QCOMPARE(stayed, (QStringList{"passiva", "   "}));
        QCOMPARE(messages.texts(), QStringList{"Nama Induk Neraca sudah ada !!!"});
        QCOMPARE(scalar("select IndukNeraca from IndukNeraca where IDIndukNeraca='00001'"), QStringLiteral("AKTIVA"));
        QCOMPARE(w.list()->currentValue("IDIndukNeraca").toString(), QStringLiteral("00001"));
    }

    // The button beside "Induk Neraca" opens the group window; a group added
    // there is offered at once by the window and its edit dialog.
    void groupButtonRefillsBothChoosers()
    {
        ScriptedMessages messages;
        TFormPerkiraanAkuntansi w;
        Driver::open(&w);
        Driver::onNextModal([&](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TFormIndukNeraca"));
            Driver::type(Driver::find<QLineEdit>(d, "EditIndukNeraca"), "Modal");
            Driver::press(d, Qt::Key_Return);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        Driver::find<QPushButton>(&w, "TombolIndukNeraca")->click();
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        for (QComboBox *chooser : {w.fields()->groupChooser(), w.editDialog()->fields()->groupChooser()})
            QVERIFY(chooser->findText("Modal") >= 0);
    }

    // F3 lists accounts by name; "Detail..." edits the found account
    // through the account's own dialog, its group chooser filled first.
    void searchEditsThroughTheAccountDialog()
    {
        ScriptedMessages messages;
        TFormPerkiraanAkuntansi w;
        Driver::open(&w);
        QString group;
        Driver::onNextModal([&](QDialog *search) {
            QCOMPARE(search->objectName(), QStringLiteral("TFormPencarian"));
            Driver::type(Driver::find<QLineEdit>(search, "EditKataKunci"), "listrik");
            QTest::keyClick(search, Qt::Key_Return);
            QCOMPARE(Driver::find<DataGrid>(search, "Daftar")->rowCountAll(), 1);
            Driver::onNextModal([&](QDialog *edit) {
                QCOMPARE(edit->objectName(), QStringLiteral("TFormEditPerkiraanAkuntansi"));
                group = Driver::find<QComboBox>(edit, "ComboIndukNeraca")->currentText();
                Driver::find<QLineEdit>(edit, "EditNamaPerkiraan")->setText(" Biaya Listrik PLN ");
                Driver::find<QPushButton>(edit, "TombolSimpan")->click();
                if (edit->isVisible())
                    QTest::keyClick(edit, Qt::Key_Escape);
            });
            Driver::find<QPushButton>(search, "TombolDetail")->click();
            QTest::keyClick(search, Qt::Key_Escape);
        });
        QTest::keyClick(&w, Qt::Key_F3);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(group, QStringLiteral("- Tanpa Induk Neraca -"));
        QCOMPARE(scalar(QString::fromLatin1(kAccountRow) + "where IDPerkiraan=3"),
                 QStringLiteral("00000|501|Biaya Listrik PLN|0|0|0|1|"));
    }

    // The cash book's lookup: exactly one account by its trimmed number.
    void accountByNumber()
    {
        const AccountChart::AccountByNumber kas = AccountChart::findByNumber(Session::db(), " 101 ");
        QVERIFY(kas.found);
        QCOMPARE(kas.id, 1);
        QCOMPARE(kas.name, QStringLiteral("Kas"));
        const AccountChart::AccountByNumber none = AccountChart::findByNumber(Session::db(), "999");
        QVERIFY(!none.found);
        QVERIFY(!none.failed);
    }

    // Typing stops at the column's width (read from the server), in the
    // windows and their dialogs.
    void typingStopsAtTheColumnWidth_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("column");
        for (const char *w : {"TFormPerkiraanAkuntansi", "TFormEditPerkiraanAkuntansi"}) {
            QTest::addRow("%s number", w) << w << "EditNomorPerkiraan" << "NomorPerkiraan";
            QTest::addRow("%s name", w) << w << "EditNamaPerkiraan" << "NamaPerkiraan";
            QTest::addRow("%s remark", w) << w << "EditKeterangan" << "Keterangan";
        }
        for (const char *w : {"TFormIndukNeraca", "TFormEditMasterIndukNeraca"})
            QTest::addRow("%s", w) << w << "EditIndukNeraca" << "IndukNeraca";
    }
    void typingStopsAtTheColumnWidth()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, column);
        std::unique_ptr<QWidget> w;
        if (window == "TFormPerkiraanAkuntansi")
            w.reset(new TFormPerkiraanAkuntansi);
        else if (window == "TFormEditPerkiraanAkuntansi")
            w.reset(new TFormEditPerkiraanAkuntansi);
        else if (window == "TFormIndukNeraca")
            w.reset(new TFormIndukNeraca);
        else
            w.reset(new TFormEditMasterIndukNeraca);
        const QString table = window.contains("Induk") ? "indukneraca" : "masterperkiraan";
        const int width = scalar("select CHARACTER_MAXIMUM_LENGTH from information_schema.COLUMNS where "
                                 "TABLE_SCHEMA=DATABASE() and TABLE_NAME='" + table + "' and COLUMN_NAME='" + column + "'")
                              .toInt();
        QVERIFY(width > 0);
        ScriptedMessages messages;
        Driver::open(w.get());
        auto *edit = Driver::find<QLineEdit>(w.get(), field);
        edit->setFocus();
        QTest::keyClicks(edit, QString(width + 5, QLatin1Char('x')));
        QCOMPARE(edit->text().size(), width);
    }
};

QTEST_MAIN(TestChartOfAccounts)
#include "test_chartofaccounts.moc"
