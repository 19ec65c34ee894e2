// The province, city and expedition windows on a real server: add with
// their checks, edit (a name changed only in letter case included), delete
// by Ctrl+Del, the key word search, and the pop-up entries that open the
// city and route windows on the current record.

#include "datagrid.h"
#include "formexpedisi.h"
#include "formkota.h"
#include "formprovinsi.h"
#include "formrute.h"
#include "routefields.h"
#include "scriptedmessages.h"
#include "sharedwindow.h"
#include "testdatabase.h"
#include "textinput.h"
#include "windowdriver.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// Sorts and joins the column named n with commas, and gives an empty string when there are no
// rows. For example, "select provinsi n from MasterProvinsi" on the fixture gives "Bali,Jawa
// Tengah,Jawa Timur".
QString names(const QString &sql)
{
    return scalar("select ifnull(group_concat(n order by n separator ','),'') from (" + sql + ") x");
}

QString current(MasterListWindow &w, const char *field)
{
    return w.list()->currentValue(QLatin1String(field)).toString();
}

// QVERIFY2 returns only from this helper: the failure is recorded, but the caller keeps running
// with the old current row.
void select(MasterListWindow &w, const char *field, const QString &value)
{
    const int row = w.list()->findRow(QLatin1String(field), value);
    QVERIFY2(row >= 0, qPrintable(value));
    w.list()->setCurrentRow(row);
}

// Ctrl+Del on the list (in a text field the keys edit the text).
void ctrlDel(MasterListWindow &w)
{
    // Focus moves to the list first, so the key press reaches the list rather than a text field.
    w.list()->setFocus();
    QTest::keyClick(w.list(), Qt::Key_Delete, Qt::ControlModifier);
}

// A double click on the current row of the list.
void doubleClick(MasterListWindow &w)
{
    // The signal is emitted directly with the current index, so no mouse position or row geometry
    // is involved.
    Q_EMIT w.list()->doubleClicked(w.list()->currentIndex());
}

// Saves the open edit dialog with `name`, and reports whether it stayed open.
bool saveWith(QDialog *d, const char *edit, const QString &name)
{
    // The text is set directly, not typed, so it replaces whatever the dialog showed.
    Driver::find<QLineEdit>(d, QLatin1String(edit))->setText(name);
    Driver::find<QPushButton>(d, "TombolSimpan")->click();
    return d->isVisible();
}

} // namespace

class TestRegions : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("regions")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
    }

    void init()
    {
        QString error;
        // The fixture gives Jawa Timur two cities, Jawa Tengah one and Bali none, plus two
        // expeditions. Customers other than '00000' and routes are deleted before the rows they
        // refer to.
        QVERIFY2(m_db.runSql("delete from MasterCustomer where IDCustomer<>'00000'; delete from RutePengiriman;"
                             "delete from MasterExpedisi; delete from MasterKota; delete from MasterProvinsi;"
                             "insert into MasterProvinsi values (1,'Jawa Timur'),(2,'Jawa Tengah'),(3,'Bali');"
                             "insert into MasterKota values (1,'Surabaya',1),(2,'Malang',1),(3,'Semarang',2);"
                             "insert into MasterExpedisi values (1,'Cepat Kilat','Setiap hari'),(2,'Lambat','')",
                             &error),
                 qPrintable(error));
    }

    void provinceAddRefusesAnExistingName()
    {
        ScriptedMessages messages;
        TFormProvinsi w;
        Driver::open(&w);
        QCOMPARE(w.list()->rowCountAll(), 3);
        select(w, "provinsi", "Jawa Timur");
        // JKOTA holds the city count: Jawa Timur has Surabaya and Malang.
        QCOMPARE(w.list()->currentValue("JKOTA").toString(), QStringLiteral("2"));
        auto *name = Driver::find<QLineEdit>(&w, "EditProvinsi");
        QVERIFY(name->hasFocus());
        // The spaces around the name are dropped on saving, the new row becomes current and the
        // field is emptied.
        Driver::type(name, "  Sumatera Utara ");
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(current(w, "provinsi"), QStringLiteral("Sumatera Utara"));
        QVERIFY(name->text().isEmpty());

        // A different letter case and a leading space still match the stored name, so it is
        // refused.
        Driver::type(name, " sumatera utara");
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"Nama Provinsi sudah ada!!!"});
        // A blank name is refused with no message: the count stays at one.
        Driver::type(name, "  ");
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(messages.texts().size(), 1);
        QCOMPARE(names("select provinsi n from MasterProvinsi"),
                 QStringLiteral("Bali,Jawa Tengah,Jawa Timur,Sumatera Utara"));
    }

    // A province keeps its own name (in any letter case) but never takes
    // another province's name; an empty name is refused without a word.
    void provinceEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::addColumn<QString>("stored");
        QTest::newRow("own name") << "Bali" << "" << "Bali";
        QTest::newRow("own name, other case") << "BALI" << "" << "BALI";
        QTest::newRow("a new name") << " Pulau Bali " << "" << "Pulau Bali";
        // This message is worded differently from the add window's.
        QTest::newRow("another province's name") << "jawa timur" << "Provinsi sudah ada !!!" << "Bali";
        QTest::newRow("empty") << "   " << "" << "Bali";
    }
    void provinceEdit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        ScriptedMessages messages;
        TFormProvinsi w;
        Driver::open(&w);
        // Bali is idprovinsi 3 in the fixture, which the check below reads.
        select(w, "provinsi", "Bali");
        const int row = w.list()->currentRow();
        bool stayed = false;
        // The callback runs when the edit dialog opens modally; trigger returns only after the
        // dialog has closed.
        Driver::onNextModal([&](QDialog *d) {
            QCOMPARE(Driver::find<QLineEdit>(d, "EditProvinsi")->text(), QStringLiteral("Bali"));
            stayed = saveWith(d, "EditProvinsi", typed);
            // A refused save leaves the dialog open, so it has to be closed here.
            if (stayed)
                Driver::find<QPushButton>(d, "TombolTutup")->click();
        });
        Driver::action(&w, "MenuEditData")->trigger();
        // The dialog stays open only when the save is refused. For "jawa timur" and "   " the
        // stored value is "Bali" and the typed text differs, so the dialog stays open. Typing
        // "Bali" itself saves and closes it.
        QCOMPARE(stayed, stored == "Bali" && typed != "Bali");
        QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(scalar("select provinsi from MasterProvinsi where idprovinsi=3"), stored);
        // After the edit the list is reloaded but keeps the same row current.
        QCOMPARE(w.list()->currentRow(), row); // refreshed in place
    }

    void provinceDeleteByCtrlDelIsRefusedWhileItHasCities()
    {
        ScriptedMessages messages;
        TFormProvinsi w;
        Driver::open(&w);
        select(w, "provinsi", "Jawa Tengah");
        // The answers go, in order, to three yes/no questions: Yes for Jawa Tengah, which then
        // fails, No for Bali, then Yes for Bali.
        messages.answers << true << false << true;
        ctrlDel(w);
        // Jawa Tengah still has Semarang.
        QCOMPARE(messages.texts("error"), QStringList{"Provinsi masih mempunyai kota, tidak dapat dihapus!!!"});
        select(w, "provinsi", "Bali");
        ctrlDel(w); // answered No
        QCOMPARE(w.list()->rowCountAll(), 3);
        ctrlDel(w);
        QCOMPARE(messages.texts("yesno").size(), 3);
        QCOMPARE(names("select provinsi n from MasterProvinsi"), QStringLiteral("Jawa Tengah,Jawa Timur"));
        QCOMPARE(w.list()->rowCountAll(), 2);
        QVERIFY(messages.unexpected.isEmpty());
    }

    // The city window opens on the province, adds there, and the province
    // list shows the new count; the preset serves that one showing only.
    void tambahKotaLangsungOpensTheCitiesOfTheProvince()
    {
        ScriptedMessages messages;
        TFormProvinsi w;
        Driver::open(&w);
        // Jawa Tengah is idprovinsi 2, with Semarang as its only city.
        select(w, "provinsi", "Jawa Tengah");
        QString keyword, chosen;
        int listed = -1;
        // The city window opens with the province name as the key word and as the chosen province,
        // so only Semarang is listed. The city added there goes into that province.
        Driver::onNextModal([&](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TFormKota"));
            keyword = Driver::find<QLineEdit>(d, "EditKataKunci")->text();
            chosen = Driver::find<QComboBox>(d, "ComboProvinsi")->currentText();
            listed = Driver::find<DataGrid>(d, "Daftar")->rowCountAll();
            Driver::type(Driver::find<QLineEdit>(d, "EditKota"), "Solo");
            Driver::press(d, Qt::Key_Return);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        Driver::action(&w, "MenuTambahKotaLangsung")->trigger();
        QCOMPARE(keyword, QStringLiteral("Jawa Tengah"));
        QCOMPARE(chosen, QStringLiteral("Jawa Tengah"));
        QCOMPARE(listed, 1);
        // Solo was added under idprovinsi 2, the preset province.
        QCOMPARE(scalar("select idprovinsi from MasterKota where kota='Solo'"), QStringLiteral("2"));
        QCOMPARE(current(w, "provinsi"), QStringLiteral("Jawa Tengah"));
        // The province list now counts Solo, so Jawa Tengah shows 2 cities.
        QCOMPARE(w.list()->currentValue("JKOTA").toString(), QStringLiteral("2"));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));

        // Opened again from the menu: the key word is cleared, no province chosen.
        auto &kota = sharedWindow<TFormKota>();
        Driver::open(&kota);
        QVERIFY(kota.keyword(0)->text().isEmpty());
        QCOMPARE(Driver::find<QComboBox>(&kota, "ComboProvinsi")->currentIndex(), -1);
        // Four rows: the three fixture cities and Solo, since no key word filters them.
        QCOMPARE(kota.list()->rowCountAll(), 4);
        // The shared instance is hidden here, so it isn't left showing.
        kota.hide();
    }

    void cityAdd_data()
    {
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        const QString before = "Malang,Semarang,Surabaya";
        // findText("") returns -1, so no province is chosen.
        QTest::newRow("no province") << "" << "Kediri" << "Provinsi Kosong" << before;
        QTest::newRow("no city") << "Jawa Timur" << "  " << "Kota Kosong" << before;
        QTest::newRow("a new city") << "Jawa Timur" << " Kediri " << "" << "Kediri,Malang,Semarang,Surabaya";
        // A name already held in another province is added again, so the names list shows Malang
        // twice.
        QTest::newRow("a name held already") << "Bali" << "Malang " << "" << "Malang,Malang,Semarang,Surabaya";
    }
    void cityAdd()
    {
        QFETCH(QString, province);
        QFETCH(QString, city);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        ScriptedMessages messages;
        TFormKota w;
        Driver::open(&w);
        auto *chooser = Driver::find<QComboBox>(&w, "ComboProvinsi");
        QCOMPARE(chooser->count(), 3);
        // An index of -1 clears the chooser for the "no province" row.
        chooser->setCurrentIndex(chooser->findText(province));
        Driver::type(Driver::find<QLineEdit>(&w, "EditKota"), city);
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(names("select kota n from MasterKota"), stored);
        if (message.isEmpty()) {
            QCOMPARE(current(w, "kota"), city.trimmed());
            // The city with the highest key is the one just added; its province must be the one
            // chosen.
            QCOMPARE(scalar("select p.provinsi from MasterKota k join MasterProvinsi p on p.idprovinsi=k.idprovinsi "
                            "order by k.idkota desc limit 1"),
                     province);
            QVERIFY(Driver::find<QLineEdit>(&w, "EditKota")->text().isEmpty());
        }
    }

    // The key word is data: it filters city or province, quotes and
    // backslashes are plain characters.
    void cityKeyword_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("rows");
        // "ura" matches only Surabaya; "jawa timur" matches by province, giving Surabaya and
        // Malang. The quote and the backslash must yield no rows and no error message.
        QTest::newRow("empty: all") << "" << 3;
        QTest::newRow("part of a city") << "ura" << 1;
        QTest::newRow("a province") << "jawa timur" << 2;
        QTest::newRow("a quote") << "d'" << 0;
        QTest::newRow("a backslash") << "\\" << 0;
    }
    void cityKeyword()
    {
        QFETCH(QString, keyword);
        QFETCH(int, rows);
        ScriptedMessages messages;
        TFormKota w;
        Driver::open(&w);
        Driver::type(w.keyword(0), keyword);
        // The count is read right after typing, with no Return pressed.
        QCOMPARE(w.list()->rowCountAll(), rows);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }

    void cityEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        // Malang is idkota 2 in Jawa Timur (1). The rows show that a name held by one other city
        // is accepted, while "Kembar", held by two cities, is refused.
        QTest::newRow("other case, other province") << "MALANG" << "Bali" << "" << "MALANG/3";
        QTest::newRow("a name one other city holds") << "Surabaya" << "Jawa Timur" << "" << "Surabaya/1";
        QTest::newRow("a name two cities hold") << "Kembar" << "Jawa Timur" << "Kota sudah ada !!!" << "Malang/1";
        QTest::newRow("empty") << " " << "Jawa Timur" << "" << "Malang/1";
    }
    void cityEdit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, province);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        // The two Kembar rows are inserted for each data row; init deletes them again before the
        // next row.
        QVERIFY(m_db.runSql("insert into MasterKota (kota, idprovinsi) values ('Kembar',1),('Kembar',2)"));
        ScriptedMessages messages;
        TFormKota w;
        Driver::open(&w);
        select(w, "kota", "Malang");
        Driver::onNextModal([&](QDialog *d) {
            auto *chooser = Driver::find<QComboBox>(d, "ComboProvinsi");
            // The edit dialog opens with Malang's own province chosen.
            QCOMPARE(chooser->currentText(), QStringLiteral("Jawa Timur"));
            chooser->setCurrentIndex(chooser->findText(province));
            // When the save is refused the dialog stays open, and Escape closes it.
            if (saveWith(d, "EditKota", typed))
                QTest::keyClick(d, Qt::Key_Escape);
        });
        doubleClick(w);
        QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(scalar("select concat(kota,'/',idprovinsi) from MasterKota where idkota=2"), stored);
    }

    void cityDeleteIsRefusedWhileARouteUsesIt()
    {
        // This route runs from Surabaya (1) to Semarang (3) for expedition 1.
        QVERIFY(m_db.runSql("insert into RutePengiriman (idexpedisi, idkotaasal, idkotatujuan) values (1,1,3)"));
        ScriptedMessages messages;
        TFormKota w;
        Driver::open(&w);
        // Two yes answers, one for each delete confirmation below.
        messages.answers << true << true;
        select(w, "kota", "Semarang");
        // The menu entry and Ctrl+Del both delete the current city.
        Driver::action(&w, "MenuHapusData")->trigger();
        QCOMPARE(messages.texts("error"), QStringList{"Kota masih dipakai pada rute pengiriman, tidak dapat dihapus!!!"});
        select(w, "kota", "Malang");
        ctrlDel(w);
        // Malang is not on any route, so it is deleted.
        QCOMPARE(names("select kota n from MasterKota"), QStringLiteral("Semarang,Surabaya"));
        QVERIFY(messages.unexpected.isEmpty());
    }

    void expeditionAddEditAndSearch()
    {
        ScriptedMessages messages;
        TFormExpedisi w;
        Driver::open(&w);
        auto *name = Driver::find<QLineEdit>(&w, "EditExpedisi");
        auto *notes = Driver::find<QPlainTextEdit>(&w, "EditKeterangan");
        // A blank expedition name is refused with a message, unlike a blank province name.
        Driver::type(name, "  ");
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"Expedisi Kosong"});

        // Added with several lines of notes; a name held already is accepted.
        messages.clear();
        // "lambat" differs from the fixture's "Lambat" only in letter case, yet it is added.
        for (const char *added : {"Kargo Nusantara", "lambat"}) {
            Driver::type(name, QString::fromLatin1(added));
            notes->setPlainText("Senin\nKamis");
            Driver::find<QPushButton>(&w, "TombolTambah")->click();
            QCOMPARE(current(w, "expedisi").toLower(), QString::fromLatin1(added).toLower());
            QVERIFY(name->text().isEmpty() && notes->toPlainText().isEmpty());
        }
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(scalar("select keterangan from MasterExpedisi where expedisi='Kargo Nusantara'"),
                 QStringLiteral("Senin\nKamis"));

        // The notes stop at 512 characters when typed.
        notes->setFocus();
        // Twenty more characters than the limit are typed; only 512 remain.
        QTest::keyClicks(notes, QString(520, QLatin1Char('x')));
        QCOMPARE(notes->toPlainText().size(), 512);
        notes->clear();

        Driver::type(w.keyword(0), "kargo");
        QCOMPARE(w.list()->rowCountAll(), 1);
        Driver::type(w.keyword(0), "");
        // Four rows: the two fixture expeditions and the two just added.
        QCOMPARE(w.list()->rowCountAll(), 4);

        // Edit: a case change passes; a name two expeditions hold is refused.
        select(w, "expedisi", "Kargo Nusantara");
        Driver::onNextModal([&](QDialog *d) {
            QCOMPARE(Driver::find<QPlainTextEdit>(d, "EditKeterangan")->toPlainText(), QStringLiteral("Senin\nKamis"));
            // "Lambat" is now held by two expeditions, so the save is refused and the dialog stays
            // open. The case change below is then saved, together with the new notes, and the
            // dialog closes.
            QVERIFY(saveWith(d, "EditExpedisi", "Lambat"));
            Driver::find<QPlainTextEdit>(d, "EditKeterangan")->setPlainText("Tiap hari");
            QVERIFY(!saveWith(d, "EditExpedisi", "KARGO NUSANTARA"));
        });
        doubleClick(w);
        // Only the refused "Lambat" save showed a message.
        QCOMPARE(messages.texts(), QStringList{"Expedisi sudah ada !!!"});
        QCOMPARE(scalar("select concat(expedisi,'/',keterangan) from MasterExpedisi where expedisi like 'kargo%'"),
                 QStringLiteral("KARGO NUSANTARA/Tiap hari"));
        QCOMPARE(current(w, "expedisi"), QStringLiteral("KARGO NUSANTARA"));
    }

    void expeditionDeleteIsRefusedWhileARouteUsesIt()
    {
        // Cepat Kilat is expedition 1, which this route uses.
        QVERIFY(m_db.runSql("insert into RutePengiriman (idexpedisi, idkotaasal, idkotatujuan) values (1,1,3)"));
        ScriptedMessages messages;
        TFormExpedisi w;
        Driver::open(&w);
        // Yes to both confirmations; the first delete is still refused by the route.
        messages.answers << true << true;
        select(w, "expedisi", "Cepat Kilat");
        ctrlDel(w);
        QCOMPARE(messages.texts("error"),
                 QStringList{"Expedisi masih dipakai pada rute pengiriman, tidak dapat dihapus!!!"});
        select(w, "expedisi", "Lambat");
        ctrlDel(w);
        QCOMPARE(names("select expedisi n from MasterExpedisi"), QStringLiteral("Cepat Kilat"));
    }

    // "Tambah Rute" opens the route window on the expedition; the preset is
    // used for that showing only.
    void tambahRuteOpensTheRoutesOfTheExpedition()
    {
        // Each expedition has one route, so the preset for Lambat lists exactly one.
        QVERIFY(m_db.runSql("insert into RutePengiriman (idexpedisi, idkotaasal, idkotatujuan) values (1,1,3),(2,1,2)"));
        ScriptedMessages messages;
        TFormExpedisi w;
        Driver::open(&w);
        select(w, "expedisi", "Lambat");
        QString keyword, chosen;
        int listed = -1;
        Driver::onNextModal([&](QDialog *d) {
            // The modal dialog opened here is the route window itself.
            auto &rute = static_cast<TFormRute &>(*d);
            keyword = rute.keyword(0)->text();
            chosen = rute.fields()->expedition()->currentText();
            listed = rute.list()->rowCountAll();
            // The key word is changed before closing; the reopened window below shows that this
            // text stays.
            rute.keyword(0)->setText("Cepat");
            QTest::keyClick(d, Qt::Key_Escape);
        });
        Driver::action(&w, "MenuTambahRute")->trigger();
        QCOMPARE(keyword, QStringLiteral("Lambat"));
        QCOMPARE(chosen, QStringLiteral("Lambat"));
        QCOMPARE(listed, 1);

        auto &rute = sharedWindow<TFormRute>();
        Driver::open(&rute);
        // The expedition preset is gone, but the key word typed in the callback remains on the
        // shared instance.
        QCOMPARE(rute.keyword(0)->text(), QStringLiteral("Cepat"));
        rute.hide();
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }
};

QTEST_MAIN(TestRegions)
#include "test_regions.moc"
