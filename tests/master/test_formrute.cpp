// The route window on a real server: cities by typing (any letter case)
// and by the pick list, the add checks and the numbers read exactly, the
// entry kept for the next route from the same city, a retyped city never
// saved under the old key, the edit dialog with keys of its own, the two
// key words, the pop-up delete, and a look at the window.

#include "cityfield.h"
#include "datagrid.h"
#include "formbrowse.h"
#include "formeditrute.h"
#include "formrute.h"
#include "routefields.h"
#include "scriptedmessages.h"
#include "sharedwindow.h"
#include "testdatabase.h"
#include "textinput.h"
#include "windowdriver.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// Every route as "expedition:origin>destination perKilo/special days1-days2 notes".
QString routes()
{
    return scalar("select ifnull(group_concat(concat(ifnull(e.expedisi,'?'),':',ifnull(a.kota,'?'),'>',ifnull(t.kota,'?'),"
                  "' ',r.hargaperkilo,'/',r.hargakhusus,' ',r.lamapengiriman1,'-',r.lamapengiriman2,' ',r.keterangan) "
                  "order by r.idrutepengiriman separator ' | '),'') from RutePengiriman r "
                  "left join MasterExpedisi e on e.idexpedisi=r.idexpedisi "
                  "left join MasterKota a on a.idkota=r.idkotaasal left join MasterKota t on t.idkota=r.idkotatujuan");
}

// Types a city and confirms it with Enter.
void typeCity(CityField *field, const QString &name)
{
    Driver::type(field->edit(), name);
    QTest::keyClick(field->edit(), Qt::Key_Return);
}

void fillNumbers(RouteFields *f, const QString &perKilo, const QString &special, const QString &days1,
                 const QString &days2)
{
    Driver::type(Driver::find<QLineEdit>(f, "EditHargaPerKilo"), perKilo);
    Driver::type(Driver::find<QLineEdit>(f, "EditHargaKhusus"), special);
    Driver::type(Driver::find<QLineEdit>(f, "EditLamaPengiriman1"), days1);
    Driver::type(Driver::find<QLineEdit>(f, "EditLamaPengiriman2"), days2);
}

void chooseExpedition(RouteFields *f, const QString &name)
{
    f->expedition()->setCurrentIndex(f->expedition()->findText(name));
}

QStringList columnTexts(DataGrid *grid, int row)
{
    QStringList texts;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        texts << grid->model()->index(row, c).data().toString();
    return texts;
}

} // namespace

class TestFormRute : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formrute")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
    }

    void init()
    {
        QString error;
        QVERIFY2(m_db.runSql("delete from MasterCustomer where IDCustomer<>'00000'; delete from RutePengiriman;"
                             "delete from MasterExpedisi; delete from MasterKota; delete from MasterProvinsi;"
                             "insert into MasterProvinsi values (1,'Jawa Timur'),(2,'DKI Jakarta');"
                             "insert into MasterKota values (1,'Surabaya',1),(2,'Malang',1),(3,'Jakarta Pusat',2),"
                             "(4,'Kediri',1);"
                             "insert into MasterExpedisi values (1,'Cepat Kilat',''),(2,'Lambat','')",
                             &error),
                 qPrintable(error));
    }

    // A route from a typed city to a picked one; afterwards the expedition
    // and the origin stay for the next route, the rest starts again.
    void addsARouteAndKeepsTheOrigin()
    {
        ScriptedMessages messages;
        TFormRute w;
        Driver::open(&w);
        RouteFields *f = w.fields();
        QCOMPARE(f->expedition()->count(), 2);
        chooseExpedition(f, "Cepat Kilat");

        Driver::type(f->origin()->edit(), "surabaya");
        QCOMPARE(f->origin()->edit()->text(), QStringLiteral("SURABAYA")); // typed in upper case
        QTest::keyClick(f->origin()->edit(), Qt::Key_Return);              // confirms, adds nothing
        QCOMPARE(f->origin()->key(), 1);
        QCOMPARE(scalar("select count(*) from RutePengiriman"), QStringLiteral("0"));

        // The pick list with its province column, for this call only.
        QStringList captions;
        Driver::onNextModal([&](QDialog *d) {
            auto *grid = Driver::find<DataGrid>(d, "Daftar");
            for (int c = 1; c < 3; ++c)
                captions << (grid->isColumnHidden(c) ? QString() : grid->model()->headerData(c, Qt::Horizontal).toString());
            Driver::type(Driver::find<QLineEdit>(d, "EditKataKunci"), "dki");
            QCOMPARE(grid->rowCountAll(), 1);
            QTest::keyClick(d, Qt::Key_Return);
        });
        Driver::find<QToolButton>(&w, "TombolKotaTujuan")->click();
        QCOMPARE(captions, (QStringList{"Kota", "Provinsi"}));
        QVERIFY(Driver::find<DataGrid>(&sharedWindow<TFormBrowse>(), "Daftar")->isColumnHidden(2));
        QCOMPARE(f->destination()->edit()->text(), QStringLiteral("JAKARTA PUSAT"));
        QCOMPARE(f->destination()->key(), 3);

        fillNumbers(f, "12500", "1000000,5", "2", "3");
        Driver::find<QPlainTextEdit>(f, "EditKeterangan")->setPlainText("Via tol");
        Driver::press(&w, Qt::Key_Return); // the default button: "Tambah Expedisi [Enter]"
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(routes(), QStringLiteral("Cepat Kilat:Surabaya>Jakarta Pusat 12500.00/1000000.50 2-3 Via tol"));
        QCOMPARE(columnTexts(w.list(), 0),
                 (QStringList{"Cepat Kilat", "Surabaya", "Jakarta Pusat", "12.500", "2,00-3,00"}));

        QCOMPARE(f->expedition()->currentText(), QStringLiteral("Cepat Kilat"));
        QCOMPARE(f->origin()->edit()->text(), QStringLiteral("SURABAYA"));
        QCOMPARE(f->origin()->key(), 1);
        QVERIFY(f->destination()->edit()->text().isEmpty());
        QCOMPARE(f->destination()->key(), 0);
        // The window's own focus (the pick list left the window inactive offscreen).
        QCOMPARE(w.focusWidget(), f->destination()->edit());
        for (const char *number : {"EditHargaPerKilo", "EditHargaKhusus", "EditLamaPengiriman1", "EditLamaPengiriman2"})
            QCOMPARE(Driver::find<QLineEdit>(f, QLatin1String(number))->text(), QStringLiteral("0"));
        QVERIFY(Driver::find<QPlainTextEdit>(f, "EditKeterangan")->toPlainText().isEmpty());

        // The next route from the same city needs only its destination.
        typeCity(f->destination(), "MALANG");
        Driver::find<QPushButton>(&w, "TombolTambah")->click();
        QCOMPARE(scalar("select count(*) from RutePengiriman where idkotaasal=1 and idkotatujuan=2"), QStringLiteral("1"));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }

    // Each check shows its text and writes nothing.
    void addChecks_data()
    {
        QTest::addColumn<QString>("expedition");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("perKilo");
        QTest::addColumn<QString>("days1");
        QTest::addColumn<QString>("message");
        QTest::newRow("no expedition") << "" << "Surabaya" << "Malang" << "1" << "1" << "Expedisi Kosong";
        QTest::newRow("no origin") << "Lambat" << "" << "Malang" << "1" << "1" << "Kota Asal Kosong";
        QTest::newRow("unknown origin") << "Lambat" << "Atlantis" << "Malang" << "1" << "1" << "Kota Asal Kosong";
        QTest::newRow("no destination") << "Lambat" << "Surabaya" << "" << "1" << "1" << "Kota Tujuan Kosong";
        QTest::newRow("empty price") << "Lambat" << "Surabaya" << "Malang" << "" << "1" << "'' bukan angka yang sah";
        QTest::newRow("days with a fraction") << "Lambat" << "Surabaya" << "Malang" << "1" << "1,5"
                                              << "'1,5' bukan bilangan bulat yang sah";
        QTest::newRow("days as words") << "Lambat" << "Surabaya" << "Malang" << "1" << "dua"
                                       << "'dua' bukan bilangan bulat yang sah";
        QTest::newRow("days beyond an integer") << "Lambat" << "Surabaya" << "Malang" << "1" << "999999999999"
                                                << "'999999999999' bukan bilangan bulat yang sah";
    }
    void addChecks()
    {
        QFETCH(QString, expedition);
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        QFETCH(QString, perKilo);
        QFETCH(QString, days1);
        QFETCH(QString, message);
        ScriptedMessages messages;
        TFormRute w;
        Driver::open(&w);
        RouteFields *f = w.fields();
        chooseExpedition(f, expedition);
        typeCity(f->origin(), origin);
        typeCity(f->destination(), destination);
        fillNumbers(f, "0", "0", days1, "2");
        // Typed last, so that it is still as typed when the button is pressed.
        Driver::type(Driver::find<QLineEdit>(f, "EditHargaPerKilo"), perKilo);
        Driver::find<QPushButton>(&w, "TombolTambah")->click();
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(routes(), QString());
    }

    // A typed price is read whole, grouping dots and all, never cut to the
    // entry's 12 characters; the server keeps amounts to the cent.
    void pricesAreReadWhole()
    {
        ScriptedMessages messages;
        TFormRute w;
        Driver::open(&w);
        RouteFields *f = w.fields();
        chooseExpedition(f, "Lambat");
        typeCity(f->origin(), "kediri");
        typeCity(f->destination(), "Surabaya");
        fillNumbers(f, "999999999999", "12,345", "1", "1");
        QCOMPARE(Driver::find<QLineEdit>(f, "EditHargaPerKilo")->text(), QStringLiteral("999.999.999.999"));
        Driver::find<QPushButton>(&w, "TombolTambah")->click();
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(scalar("select concat(hargaperkilo,'/',hargakhusus) from RutePengiriman"),
                 QStringLiteral("999999999999.00/12.35"));
    }

    // A city retyped without Enter has no key: the route is refused, never
    // saved with the city confirmed before.
    void aRetypedCityIsNotSavedUnderTheOldKey()
    {
        ScriptedMessages messages;
        TFormRute w;
        Driver::open(&w);
        RouteFields *f = w.fields();
        chooseExpedition(f, "Lambat");
        typeCity(f->origin(), "Surabaya");
        typeCity(f->destination(), "Malang");
        Driver::type(f->origin()->edit(), "Kediri");
        Driver::find<QPushButton>(&w, "TombolTambah")->click();
        QCOMPARE(messages.texts(), QStringList{"Kota Asal Kosong"});
        QCOMPARE(routes(), QString());
        QTest::keyClick(f->origin()->edit(), Qt::Key_Return);
        Driver::find<QPushButton>(&w, "TombolTambah")->click();
        QCOMPARE(routes(), QStringLiteral("Lambat:Kediri>Malang 0.00/0.00 0-0 "));
    }

    // The dialog shows the route and changes it with keys of its own: the
    // window's next add still saves the cities the window shows.
    void editKeepsTheWindowsCities()
    {
        QVERIFY(m_db.runSql("insert into RutePengiriman values (5,2,2,3,7500,7000.5,1,2,'Lama')"));
        ScriptedMessages messages;
        TFormRute w;
        Driver::open(&w);
        RouteFields *f = w.fields();
        chooseExpedition(f, "Cepat Kilat");
        typeCity(f->origin(), "Surabaya");
        typeCity(f->destination(), "Kediri");

        QStringList shown;
        Driver::onNextModal([&](QDialog *d) {
            auto *fields = static_cast<TFormEditRute *>(d)->fields();
            shown << fields->expedition()->currentText() << fields->origin()->edit()->text()
                  << fields->destination()->edit()->text()
                  << Driver::find<QLineEdit>(fields, "EditHargaPerKilo")->text()
                  << Driver::find<QLineEdit>(fields, "EditHargaKhusus")->text()
                  << Driver::find<QLineEdit>(fields, "EditLamaPengiriman2")->text()
                  << Driver::find<QPlainTextEdit>(fields, "EditKeterangan")->toPlainText();
            // A retyped city without Enter is refused here too.
            Driver::type(fields->destination()->edit(), "surabaya");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
            QVERIFY(d->isVisible());
            QTest::keyClick(fields->destination()->edit(), Qt::Key_Return);
            Driver::type(Driver::find<QLineEdit>(fields, "EditLamaPengiriman2"), "4");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        Driver::action(&w, "MenuEditData")->trigger();
        QCOMPARE(shown, (QStringList{"Lambat", "MALANG", "JAKARTA PUSAT", "7.500,00", "7.000,50", "2", "Lama"}));
        QCOMPARE(messages.texts(), QStringList{"Kota Tujuan Kosong"});
        QCOMPARE(routes(), QStringLiteral("Lambat:Malang>Surabaya 7500.00/7000.50 1-4 Lama"));

        messages.clear();
        Driver::find<QPushButton>(&w, "TombolTambah")->click();
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(scalar("select concat(idexpedisi,':',idkotaasal,'>',idkotatujuan) from RutePengiriman "
                        "where idrutepengiriman<>5"),
                 QStringLiteral("1:1>4"));
    }

    void keywordsFilterByExpeditionAndCity_data()
    {
        QTest::addColumn<QString>("expedition");
        QTest::addColumn<QString>("city");
        QTest::addColumn<int>("rows");
        QTest::newRow("all, the route whose rows are gone first") << "" << "" << 4;
        QTest::newRow("one expedition") << "lambat" << "" << 1;
        QTest::newRow("origin or destination") << "" << "malang" << 2;
        QTest::newRow("both") << "cepat" << "jakarta" << 1;
        QTest::newRow("nothing") << "x'" << "" << 0;
    }
    void keywordsFilterByExpeditionAndCity()
    {
        QFETCH(QString, expedition);
        QFETCH(QString, city);
        QFETCH(int, rows);
        // The last route comes from a database whose expedition and cities
        // were deleted before the server refused such deletes.
        QVERIFY(m_db.runSql("insert into RutePengiriman (idexpedisi,idkotaasal,idkotatujuan) values "
                            "(1,1,2),(1,1,3),(2,2,3),(9,98,99)"));
        ScriptedMessages messages;
        TFormRute w;
        Driver::open(&w);
        Driver::type(w.keyword(0), expedition);
        Driver::type(w.keyword(1), city);
        QCOMPARE(w.list()->rowCountAll(), rows);
        if (rows == 4)
            QCOMPARE(columnTexts(w.list(), 0).mid(0, 3), (QStringList{"", "", ""}));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }

    // Deleting goes through the pop-up menu; Ctrl+Del and the arrows from
    // an entry do nothing in this window.
    void deleteThroughThePopupOnly()
    {
        QVERIFY(m_db.runSql("insert into RutePengiriman (idrutepengiriman,idexpedisi,idkotaasal,idkotatujuan) values "
                            "(1,1,1,2),(2,1,1,3);"
                            "insert into MasterCustomer (IDCustomer, NamaLengkap, idrutepengiriman) values ('', 'Toko', 2)"));
        ScriptedMessages messages;
        TFormRute w;
        Driver::open(&w);
        w.list()->setFocus();
        QTest::keyClick(w.list(), Qt::Key_Delete, Qt::ControlModifier);
        w.keyword(0)->setFocus();
        Driver::press(&w, Qt::Key_Down);
        QCOMPARE(w.list()->currentRow(), 0);
        QVERIFY(messages.shown.isEmpty());

        messages.answers << true << true;
        w.list()->setCurrentRow(w.list()->findRow("idrutepengiriman", 2));
        Driver::action(&w, "MenuHapusData")->trigger();
        QCOMPARE(messages.texts("error"), QStringList{"Rute masih dipakai pelanggan, tidak dapat dihapus!!!"});
        w.list()->setCurrentRow(w.list()->findRow("idrutepengiriman", 1));
        Driver::action(&w, "MenuHapusData")->trigger();
        QCOMPARE(messages.texts("yesno"), (QStringList{"Apakah yakin akan dihapus?", "Apakah yakin akan dihapus?"}));
        QCOMPARE(scalar("select group_concat(idrutepengiriman) from RutePengiriman"), QStringLiteral("2"));
        QCOMPARE(w.list()->rowCountAll(), 1);
    }

    // A look at the window: the picture is saved for the developer to see.
    void windowPicture()
    {
        QVERIFY(m_db.runSql("insert into RutePengiriman (idexpedisi,idkotaasal,idkotatujuan,hargaperkilo,"
                            "lamapengiriman1,lamapengiriman2) values (1,1,2,12500,1,2),(1,1,3,15000,2,3),(2,2,3,9000,3,5)"));
        ScriptedMessages messages;
        TFormRute w;
        Driver::open(&w);
        chooseExpedition(w.fields(), "Cepat Kilat");
        typeCity(w.fields()->origin(), "Surabaya");
        const QString path = QDir::current().absoluteFilePath("TFormRute.png");
        QVERIFY(w.grab().save(path));
        qInfo("window picture: %s", qPrintable(path));
        const QSize size = w.size();
        QVERIFY(size.width() >= 600 && size.height() >= 500);
    }
};

QTEST_MAIN(TestFormRute)
#include "test_formrute.moc"
