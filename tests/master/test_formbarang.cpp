// The item window and its edit dialog on a real server, driven as a user
// drives them: adding with the unit list, the duplicate checks and the
// question, the brand code, the hand-back to the purchase window, pictures,
// the unit changes of an edit, the search dialog's edit and the delete.

#include "datagrid.h"
#include "formbarang.h"
#include "itemeditors.h"
#include "itemwindow.h"
#include "picturepanel.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the single value a query returns, as text; every database check below goes through it or
// through units().
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// Lists each unit row of the named item as unit:note:weight:stock:price, sorted by unit name and
// joined by spaces. The result is an empty string when the item has no units. For example,
// "PCS::0.000:0.00:0.00" is PCS with an empty note and zero weight, stock and price.
QString units(const QString &item)
{
    return scalar("SELECT IFNULL(GROUP_CONCAT(CONCAT_WS(':', s.Satuan, d.Ket, d.Berat, d.Stok, d.Harga) ORDER BY s.Satuan "
                  "SEPARATOR ' '), '') FROM DSatuan d JOIN MasterSatuan s ON s.IDSatuan=d.IDSatuan "
                  "JOIN MasterTypeBarang b ON b.IDTypeBarang=d.IDTypeBarang WHERE b.TypeBarang='" + item + "'");
}

// Fills the add form as a user would: it chooses the category by its text, then types the brand,
// code, supplier code and name. The empty defaults type empty text, which clears a field left from
// an earlier entry.
void typeItem(QWidget *w, const QString &name, const QString &brand = QString(), const QString &code = QString(),
              const QString &category = "Minuman", const QString &supplier = QString())
{
    auto *chooser = Driver::find<QComboBox>(w, "ComboKategori");
    chooser->setCurrentIndex(chooser->findText(category));
    Driver::type(Driver::find<QLineEdit>(w, "EditMerk"), brand);
    Driver::type(Driver::find<QLineEdit>(w, "EditKodeBarang"), code);
    Driver::type(Driver::find<QLineEdit>(w, "EditKodeSupplier"), supplier);
    Driver::type(Driver::find<QLineEdit>(w, "EditNamaBarang"), name);
}

// Chooses `unit` in the unit-choice dialog with its note and weight and saves.
void saveUnitChoice(QDialog *d, const QString &unit, const QString &note, const QString &weight)
{
    // Checks that the modal that came up is the unit-choice dialog, so the wrong dialog fails the
    // test instead of being driven.
    QCOMPARE(d->objectName(), QStringLiteral("TFormTambahSatuan"));
    auto *grid = Driver::find<DataGrid>(d, "Daftar");
    // Selects the grid row whose Satuan column holds the wanted unit name.
    grid->setCurrentRow(grid->findRow("Satuan", unit));
    Driver::find<QLineEdit>(d, "EditKeterangan")->setText(note);
    Driver::find<QLineEdit>(d, "EditBerat")->setText(weight);
    Driver::find<QPushButton>(d, "TombolSimpan")->click();
    // If a refused choice leaves the dialog open after Save, Escape closes it so the caller's
    // modal call returns.
    if (d->isVisible())
        QTest::keyClick(d, Qt::Key_Escape);
}

// The unit list has the same object name in the item window and in the edit dialog, so every
// helper here works on either root.
QTableWidget *unitTable(QWidget *root) { return Driver::find<QTableWidget>(root, "DaftarSatuan"); }

void addUnit(QWidget *root, const QString &unit, const QString &note = QString(), const QString &weight = "0")
{
    // The handler must be registered before Insert is pressed, because that key press opens the
    // modal unit-choice dialog.
    Driver::onNextModal([=](QDialog *d) { saveUnitChoice(d, unit, note, weight); });
    auto *table = unitTable(root);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Insert);
}

// Linear search of column 0 for the unit name; returns -1 when it is absent. Callers pass the
// result straight to item() or setCurrentCell, so the unit must already be listed.
int unitRow(QWidget *root, const QString &unit)
{
    auto *table = unitTable(root);
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == unit)
            return row;
    return -1;
}

void changeUnit(QWidget *root, const QString &from, const QString &to, const QString &note = QString())
{
    // The weight is always "1,5", written with a decimal comma; the stored checks read it back as
    // 1.500.
    Driver::onNextModal([=](QDialog *d) { saveUnitChoice(d, to, note, "1,5"); });
    auto *table = unitTable(root);
    const QRect cell = table->visualItemRect(table->item(unitRow(root, from), 0));
    // The single click makes the row current before the double-click opens the unit-choice dialog
    // for it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

void removeUnit(QWidget *root, const QString &unit, ScriptedMessages &messages)
{
    auto *table = unitTable(root);
    table->setCurrentCell(unitRow(root, unit), 0);
    table->setFocus();
    // The yes answer is queued before Delete because the removal's confirmation is asked during
    // the key press.
    messages.answers << true;
    QTest::keyClick(table, Qt::Key_Delete);
}

// Writes a 120x90 image of one colour as a JPEG and returns its path, so the result can be queued
// at once as a chosen file.
QString makeJpeg(const QString &path, Qt::GlobalColor color)
{
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(color);
    image.save(path, "JPG");
    return path;
}

// Returns the file's bytes, or an empty array when the file cannot be opened. Two files that are
// both missing therefore compare equal.
QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Drives the item window against a real database named "formbarang". Slots run in declaration
// order and later ones rely on earlier results. For example, item 1 is renamed in
// editKeepsTheStoredUnitRows, and editRefuses and deleteTakesTheUnitsAlong then look it up by that
// new name.
class TestFormBarang : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formbarang")};
    // A temporary program folder; pictures written under its photo/ subfolder go away with it.
    QTemporaryDir m_program;

    // Path of a picture in the program folder's photo/ subfolder, where saved item pictures are
    // checked.
    QString photo(const QString &name) const { return m_program.filePath("photo/" + name); }

private Q_SLOTS:
    void initTestCase()
    {
        // REQUIRE_DATABASE is checked first, so none of the setup below runs without a database.
        REQUIRE_DATABASE(m_db);
        registerItemEditors();
        QVERIFY(QDir(m_program.path()).mkpath("photo"));
        // The placeholder picture clear.jpg is put in place; the picture panel is expected to show
        // it for items without a picture of their own.
        QVERIFY(QFile::copy(QDir(TestDatabase::programDir()).filePath("photo/clear.jpg"), photo("clear.jpg")));
        // The program folder is set before any window opens, so every picture path below resolves
        // inside the temporary folder.
        Session::setProgramFolder(m_program.path());
        QString error;
        // Seeds units PCS, DUS and LUSIN with keys 1 to 3, two categories and supplier 00001. It
        // also adds two items in category 2 with codes AB007 and AB012. Item 1 gets PCS (stock 7,
        // price 100) and DUS (note "isi 40", stock 2, price 900); item 2 gets no units. The AB
        // codes set the next brand code in brandCode.
        QVERIFY2(m_db.runSql("INSERT INTO MasterSatuan VALUES (1,'PCS'),(2,'DUS'),(3,'LUSIN');"
                             "INSERT INTO MasterKategori VALUES (1,'Minuman',0,0),(2,'Sabun',0,0);"
                             "INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, Alamat) VALUES ('00001','PT Sumber','Jl. Raya 1');"
                             "INSERT INTO MasterTypeBarang VALUES (1,2,'Lifebuoy','AB007','1','Unilever',''),"
                             "  (2,2,'Lux','AB012','1','Unilever','');"
                             "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Ket, Stok, Harga) VALUES (1,1,'',7,100),(1,2,'isi 40',2,900)",
                             &error),
                 qPrintable(error));
    }

    // A new item starts with one unit, the one with the lowest key; it is
    // stored with zero figures and the list moves to it.
    void addWithTheDefaultUnit()
    {
        // Answers queued in this object are given to questions in the order they are asked, and
        // texts() returns what was shown.
        ScriptedMessages messages;
        TFormBarang w;
        Driver::open(&w);
        // A fresh window presets exactly one unit, PCS, which has the lowest key (1).
        QCOMPARE(unitTable(&w)->rowCount(), 1);
        QCOMPARE(unitTable(&w)->item(0, 0)->text(), QStringLiteral("PCS"));
        // The name and brand are typed with surrounding spaces; the expected stored row below
        // holds them trimmed.
        typeItem(&w, "  Aqua 600 ", " Aqua", "A001", "Minuman", "00001");
        // Typing the supplier code fills in that supplier's name and address.
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditNamaSupplier")->text(), QStringLiteral("PT Sumber"));
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditAlamatSupplier")->text(), QStringLiteral("Jl. Raya 1"));
        // The single queued false answers the brand question, so the typed code A001 is kept.
        messages.answers << false; // the brand step: keep the code
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(messages.texts(), QStringList{"Terdapat Merek, apakah kode barang diganti dengan merek?"});
        // Category Minuman is stored as key 1 and KenaPajak as 1 for a new item.
        QCOMPARE(scalar("SELECT CONCAT_WS('|', IDKategori, TypeBarang, KodeBarang, KenaPajak, Merk, KodeSupplier) "
                        "FROM MasterTypeBarang WHERE TypeBarang='Aqua 600'"),
                 QStringLiteral("1|Aqua 600|A001|1|Aqua|00001"));
        // CONCAT_WS skips NULLs but keeps empty strings. The leading "|" therefore shows that the
        // note is stored as an empty string and not as NULL, and every other figure is stored as
        // zero.
        QCOMPARE(scalar("SELECT CONCAT_WS('|', Ket, Berat, Stok, HargaBeli, Harga, Diskon, HargaGrosir, Gantung, Harga3, "
                        "stokminimal) FROM DSatuan d JOIN MasterTypeBarang b USING (IDTypeBarang) WHERE b.TypeBarang='Aqua 600'"),
                 QStringLiteral("|0.000|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0"));
        QCOMPARE(w.list()->currentValue("TypeBarang").toString(), QStringLiteral("Aqua 600"));
        // The TypeBaranga column joins category, brand and name as "[category] [brand] name".
        QCOMPARE(w.list()->currentValue("TypeBaranga").toString(), QStringLiteral("[Minuman] [Aqua] Aqua 600"));
        QCOMPARE(w.KodeBarangBaru, QStringLiteral("A001"));
        // After a save the entry fields are emptied and the unit list goes back to the single
        // preset row.
        QVERIFY(Driver::find<QLineEdit>(&w, "EditNamaBarang")->text().isEmpty());
        QVERIFY(Driver::find<QLineEdit>(&w, "EditMerk")->text().isEmpty());
        QCOMPARE(unitTable(&w)->rowCount(), 1);
    }

    // The preset unit of the next item is clear: the note and weight given
    // to the last item's unit do not come back after its save.
    void theNextItemStartsWithAClearUnit()
    {
        ScriptedMessages messages;
        TFormBarang w;
        Driver::open(&w);
        // Changing PCS to PCS only sets the note "isi 12 pcs" and the weight 1,5 on the preset
        // row.
        changeUnit(&w, "PCS", "PCS", "isi 12 pcs");
        // The item window is made active again after the modal dialog closes, so the later key
        // presses and focus changes act in it.
        QApplication::setActiveWindow(&w);
        auto *table = unitTable(&w);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("isi 12 pcs"));
        typeItem(&w, "Sprite 1L");
        Driver::press(&w, Qt::Key_F9);
        // No message of any kind may appear; on failure the last message shown is printed.
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        // The weight typed as "1,5" is stored as 1.500, and stock and price start at zero.
        QCOMPARE(units("Sprite 1L"), QStringLiteral("PCS:isi 12 pcs:1.500:0.00:0.00"));

        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("PCS"));
        // The preset row is reset after the save: its note is empty and its weight shows "0".
        QCOMPARE(table->item(0, 1)->text(), QString());
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0"));
        typeItem(&w, "Fanta 1L");
        Driver::press(&w, Qt::Key_F9);
        // The second item gets an empty note and zero weight, not the values given to the first
        // item's unit.
        QCOMPARE(units("Fanta 1L"), QStringLiteral("PCS::0.000:0.00:0.00"));
        QCOMPARE(messages.texts("error"), QStringList{});
    }

    // Each row names one refusal and its exact error text; texts are compared whole, including the
    // trailing space of the supplier message. "ZZZZZ" matches no supplier, and " T " trims to a
    // single character. "lifebuoy " differs from item 1 only in case and a trailing space, in the
    // same category and brand. The no-unit row removes the only preset unit.
    void addRefuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<bool>("withoutUnits");
        QTest::addColumn<QString>("message");
        QTest::newRow("supplier that names none") << "Teh Botol" << "Minuman" << "" << "ZZZZZ" << false << "Supplier tidak valid ";
        QTest::newRow("name too short") << " T " << "Minuman" << "" << "" << false << "Nama barang minimal 2 karakter!!!";
        QTest::newRow("same name, category and brand") << "lifebuoy " << "Sabun" << "Unilever" << "" << false
                                                       << "Nama Barang sudah ada !!!";
        QTest::newRow("no unit") << "Teh Botol" << "Minuman" << "" << "" << true << "Satuan belum diisi!!!";
    }
    void addRefuses()
    {
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(QString, brand);
        QFETCH(QString, supplier);
        QFETCH(bool, withoutUnits);
        QFETCH(QString, message);
        ScriptedMessages messages;
        TFormBarang w;
        Driver::open(&w);
        // Item and unit-row counts are taken together as "items/units", so the later check proves
        // nothing was inserted into either table.
        const QString before = scalar("SELECT CONCAT(COUNT(*), '/', (SELECT COUNT(*) FROM DSatuan)) FROM MasterTypeBarang");
        if (withoutUnits)
            removeUnit(&w, "PCS", messages);
        typeItem(&w, name, brand, QString(), category, supplier);
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(messages.texts("error"), QStringList{message});
        QCOMPARE(scalar("SELECT CONCAT(COUNT(*), '/', (SELECT COUNT(*) FROM DSatuan)) FROM MasterTypeBarang"), before);
        // For the duplicate row, the list is also expected to stand on the existing item, key 1.
        if (name == "lifebuoy ")
            QCOMPARE(w.list()->currentValue("IDTypeBarang").toInt(), 1);
    }

    // The same name in another category (or with another brand) is asked
    // about: Cancel refuses, OK adds.
    void aNameUsedElsewhereIsAsked()
    {
        ScriptedMessages messages;
        TFormBarang w;
        Driver::open(&w);
        // The name of item 1, but in category Minuman with no brand, which triggers the question
        // instead of a refusal.
        typeItem(&w, "Lifebuoy", "", "", "Minuman");
        // Cancel on the question leads to the duplicate error, and no second row is stored.
        messages.answers << false;
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(messages.texts("okcancel"), QStringList{"Nama barang ada yang sama(Kategori&Merek Berbeda) apakah akan diteruskan?"});
        QCOMPARE(messages.texts("error"), QStringList{"Nama Barang sudah ada !!!"});
        QCOMPARE(scalar("SELECT COUNT(*) FROM MasterTypeBarang WHERE TypeBarang='Lifebuoy'"), QStringLiteral("1"));
        messages.clear();
        // With the question answered OK, the same press adds the item and the name now exists
        // twice.
        messages.answers << true;
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(messages.texts("error"), QStringList{});
        QCOMPARE(scalar("SELECT COUNT(*) FROM MasterTypeBarang WHERE TypeBarang='Lifebuoy'"), QStringLiteral("2"));
        // The added copy is removed by its category, so later tests again find that name once.
        QVERIFY(execSql(Session::db(), "DELETE FROM MasterTypeBarang WHERE TypeBarang='Lifebuoy' AND IDKategori=1"));
    }

    // Codes follow from the brand when the question is answered yes. "Abadi" takes one more than
    // the largest stored AB code: AB012 gives AB013. "xylo" has no stored XY code, so it starts at
    // XY001. A declined question or a two-character brand keeps the typed code K-1, and the
    // two-character brand is never asked about.
    void brandCode_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("code");
        QTest::newRow("after the largest AB code") << "Abadi" << true << true << "AB013";
        QTest::newRow("first of its brand") << "xylo" << true << true << "XY001";
        QTest::newRow("declined") << "Abadi" << false << true << "K-1";
        QTest::newRow("two characters are no brand") << "AB" << true << false << "K-1";
    }
    void brandCode()
    {
        QFETCH(QString, brand);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(QString, code);
        ScriptedMessages messages;
        TFormBarang w;
        Driver::open(&w);
        // The data tag makes each row's item name unique, so rows do not collide with the
        // duplicate-name checks.
        const QString name = "Barang " + QString(QTest::currentDataTag());
        typeItem(&w, name, brand, "K-1");
        messages.answers << answer;
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(messages.texts("okcancel").size(), asked ? 1 : 0);
        QCOMPARE(scalar("SELECT KodeBarang FROM MasterTypeBarang WHERE TypeBarang='" + name + "'"), code);
        // The code that was saved is also held in KodeBarangBaru and shown on the row the list
        // moved to.
        QCOMPARE(w.KodeBarangBaru, code);
        QCOMPARE(w.list()->currentValue("TypeBarang").toString(), name);
        QCOMPARE(w.list()->currentValue("KodeBarang").toString(), code);
        // The row's item is deleted, so AB012 is again the largest AB code when the first row runs
        // another time.
        QVERIFY(execSql(Session::db(), "DELETE FROM MasterTypeBarang WHERE TypeBarang='" + name + "'"));
    }

    // Opened by the purchase window the item window closes after the add
    // and hands back the new item's own final code, wherever the list
    // stands; closed without an add it hands back nothing.
    void handsTheNewCodeBackToThePurchase_data()
    {
        // The automatic list-position menu is switched on or off; the code handed back must not
        // depend on where the list stands.
        QTest::addColumn<bool>("autoPosition");
        QTest::addColumn<QString>("brand");
        QTest::newRow("list positioned") << true << "";
        QTest::newRow("list not positioned, brand code") << false << "Zeta";
    }
    void handsTheNewCodeBackToThePurchase()
    {
        QFETCH(bool, autoPosition);
        QFETCH(QString, brand);
        ScriptedMessages messages;
        // The shared window instance is used because its caller and new-code fields are checked
        // after the hand-back.
        auto &window = sharedWindow<TFormBarang>();
        Driver::action(&window, "MenuPosisiOtomatis")->setChecked(autoPosition);
        // A yes answer is queued only when a brand is given; brand "Zeta" then turns the typed
        // code KK1 into ZE001.
        if (!brand.isEmpty())
            messages.answers << true;
        // The item window comes up as a modal dialog here. The handler makes it active, adds the
        // item, and closes it with Escape if the add left it open.
        Driver::onNextModal([&](QDialog *d) {
            QApplication::setActiveWindow(d);
            typeItem(d, "Kopi Kapal", brand, "KK1");
            Driver::press(d, Qt::Key_F9);
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Escape);
        });
        // The optional holds the handed-back code only when an item was added.
        const std::optional<QString> code = ItemWindow::addForPurchase();
        QVERIFY2(code, qPrintable(messages.last()));
        QCOMPARE(*code, scalar("SELECT KodeBarang FROM MasterTypeBarang WHERE TypeBarang='Kopi Kapal'"));
        QCOMPARE(*code, brand.isEmpty() ? QStringLiteral("KK1") : QStringLiteral("ZE001"));
        // Both the caller field and the new-code field are empty again after the hand-back.
        QVERIFY(window.Pemanggil.isEmpty());
        QVERIFY(window.KodeBarangBaru.isEmpty());
        QVERIFY(execSql(Session::db(), "DELETE FROM MasterTypeBarang WHERE TypeBarang='Kopi Kapal'"));

        // Closing the window at once with Escape adds nothing, so no code comes back.
        Driver::onNextModal([](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); });
        QVERIFY(!ItemWindow::addForPurchase());
        // The menu is set back to checked for any later user of the shared window.
        Driver::action(&window, "MenuPosisiOtomatis")->setChecked(true);
    }

    // A save the server refuses after the item was inserted leaves neither
    // the item, nor its key, nor its picture.
    void aFailedAddLeavesNothing()
    {
        ScriptedMessages messages;
        // The trigger refuses every DSatuan insert with the message "satuan ditolak", so the save
        // fails at the unit rows.
        QVERIFY(m_db.runSql("CREATE TRIGGER Uji_Gagal BEFORE INSERT ON DSatuan FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'satuan ditolak'"));
        // The item key counter is read before the try, to show that the failure gives the key
        // back.
        const QString counter = scalar("SELECT Nomor FROM NomorTypeBarang");
        TFormBarang w;
        Driver::open(&w);
        typeItem(&w, "Gagal Simpan");
        // A valid JPEG is queued as the chosen file, with a false answer to the preview question.
        messages.files << makeJpeg(m_program.filePath("gagal.jpg"), Qt::blue);
        messages.answers << false;
        Driver::find<QPushButton>(&w, "TombolOpen")->click();
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").at(0).startsWith("Gagal disimpan, terdapat kesalahan!!! kode: "), qPrintable(messages.last()));
        QVERIFY(messages.texts("error").at(0).contains("satuan ditolak"));
        // The trigger is dropped before the checks, so a failing check cannot leave it in place
        // for later tests.
        QVERIFY(m_db.runSql("DROP TRIGGER Uji_Gagal"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM MasterTypeBarang WHERE TypeBarang='Gagal Simpan'"), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT Nomor FROM NomorTypeBarang"), counter);
        // The key the failed item would have taken is counter + 1; with a counter of 5 that is
        // photo/6.jpg, which must not exist.
        QVERIFY(!QFile::exists(photo(QString::number(counter.toInt() + 1) + ".jpg")));
        // The entries stay for another try.
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditNamaBarang")->text(), QStringLiteral("Gagal Simpan"));
    }

    // A picture is a readable JPEG chosen for the item, copied once the item
    // is saved; choosing the item's own picture again keeps it.
    void picturesOfAnItem()
    {
        ScriptedMessages messages;
        TFormBarang w;
        Driver::open(&w);
        auto *path = Driver::find<QLineEdit>(&w, "EditPathGambar");
        // The path shown before the choice, which a refused picture must leave unchanged.
        const QString shownBefore = path->text();
        // A text file with a .jpg name shows that the extension alone is not accepted.
        QFile text(m_program.filePath("bukan.jpg"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("bukan gambar");
        text.close();
        messages.files << text.fileName();
        Driver::find<QPushButton>(&w, "TombolOpen")->click();
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY(messages.texts("error").at(0).startsWith("Gambar tidak dapat dibaca sebagai JPEG: "));
        QCOMPARE(path->text(), shownBefore);

        messages.clear();
        const QString chosen = makeJpeg(m_program.filePath("merah.jpg"), Qt::red);
        messages.files << chosen;
        // The preview question is answered yes this time.
        messages.answers << true;
        Driver::find<QPushButton>(&w, "TombolOpen")->click();
        QCOMPARE(messages.texts("yesno"), QStringList{" Do You Want To Preview The Image? "});
        QCOMPARE(path->text(), chosen);
        QCOMPARE(w.picture()->shownFile(), chosen);
        typeItem(&w, "Sirup Merah");
        Driver::press(&w, Qt::Key_F9);
        const QString key = scalar("SELECT IDTypeBarang FROM MasterTypeBarang WHERE TypeBarang='Sirup Merah'");
        // The picture is copied as photo/<key>.jpg, with the same bytes as the chosen file.
        QCOMPARE(bytes(photo(key + ".jpg")), bytes(chosen));
        // The entries are cleared for the next item (the placeholder shown);
        // the new item on the list shows its picture.
        QCOMPARE(w.picture()->shownFile(), photo("clear.jpg"));
        QCOMPARE(w.list()->currentValue("IDTypeBarang").toString(), key);
        // Moving the list away to item 2 and back to the new item reloads the picture from the
        // list position.
        w.list()->setCurrentRow(w.list()->findRow("TypeBarang", "Lux"));
        w.list()->setCurrentRow(w.list()->findRow("IDTypeBarang", key));
        QCOMPARE(w.picture()->shownFile(), photo(key + ".jpg"));
        // A screenshot is saved in the working directory for a person to look at; nothing checks
        // it.
        w.grab().save(QDir::current().absoluteFilePath("TFormBarang.png")); // to look at

        // Its own picture chosen again in the edit dialog is left whole.
        messages.clear();
        // In the edit dialog, the item's own stored picture is chosen again, the preview is
        // declined, and the item is saved. The unchanged bytes show that copying a file onto
        // itself leaves it whole.
        Driver::onNextModal([&](QDialog *d) {
            messages.files << photo(key + ".jpg");
            messages.answers << false;
            Driver::find<QPushButton>(d, "TombolOpen")->click();
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w.editCurrent();
        QVERIFY2(messages.texts("error").isEmpty(), qPrintable(messages.last()));
        QCOMPARE(bytes(photo(key + ".jpg")), bytes(chosen));

        // Moving the list to an item without a picture shows the placeholder.
        w.list()->setCurrentRow(w.list()->findRow("TypeBarang", "Lux"));
        QCOMPARE(w.picture()->shownFile(), photo("clear.jpg"));
        // The path field shows photo/2.jpg for item 2 even though that file does not exist, while
        // the panel shows the placeholder.
        QCOMPARE(path->text(), photo("2.jpg"));
    }

    // The unit changes of an edit keep the stored rows: a stored unit
    // removed and added again keeps stock and prices, a changed unit keeps
    // its stock under the new unit, a new unit starts at zero.
    void editKeepsTheStoredUnitRows()
    {
        ScriptedMessages messages;
        TFormBarang w;
        Driver::open(&w);
        // Item 1 still has its seeded PCS and DUS rows here.
        w.list()->setCurrentRow(w.list()->findRow("TypeBarang", "Lifebuoy"));
        Driver::onNextModal([&](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TFormEditMasterBarang"));
            QCOMPARE(Driver::find<QComboBox>(d, "ComboKategori")->currentText(), QStringLiteral("Sabun"));
            QCOMPARE(Driver::find<QLineEdit>(d, "EditMerk")->text(), QStringLiteral("Unilever"));
            QCOMPARE(unitTable(d)->rowCount(), 2);
            // PCS is removed and added again with the note "diketik". DUS is changed to LUSIN with
            // the note "isi 12" and the weight 1,5. The expected string shows PCS keeping its
            // stored empty note, stock 7 and price 100. LUSIN keeps DUS's stock 2 and price 900
            // but takes the new note and the weight 1.500.
            removeUnit(d, "PCS", messages);
            addUnit(d, "PCS", "diketik");
            changeUnit(d, "DUS", "LUSIN", "isi 12");
            // The padded name is stored trimmed, under the same key.
            Driver::find<QLineEdit>(d, "EditNamaBarang")->setText(" Lifebuoy Merah ");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w.editCurrent();
        QVERIFY2(messages.texts("error").isEmpty(), qPrintable(messages.last()));
        QCOMPARE(units("Lifebuoy Merah"), QStringLiteral("LUSIN:isi 12:1.500:2.00:900.00 PCS::0.000:7.00:100.00"));
        QCOMPARE(w.list()->currentValue("IDTypeBarang").toInt(), 1);

        // Changing the stored unit A to B and adding A again.
        messages.clear();
        Driver::onNextModal([&](QDialog *d) {
            // PCS is changed to DUS, which no longer exists after the last edit, and PCS is added
            // again. DUS inherits PCS's stock 7 and price 100 with weight 1.500 and an empty note.
            // The new PCS starts at zero with the note "baru".
            changeUnit(d, "PCS", "DUS");
            addUnit(d, "PCS", "baru");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w.editCurrent();
        QVERIFY2(messages.texts("error").isEmpty(), qPrintable(messages.last()));
        QCOMPARE(units("Lifebuoy Merah"),
                 QStringLiteral("DUS::1.500:7.00:100.00 LUSIN:isi 12:1.500:2.00:900.00 PCS:baru:0.000:0.00:0.00"));
    }

    // The edit dialog's texts differ from the add form's, for example in spacing and in "disisi",
    // and are compared exactly. "LUX" is item 2's name in upper case, so the name check ignores
    // case.
    void editRefuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removeAll");
        QTest::addColumn<QString>("message");
        QTest::newRow("name too short") << "L" << false << "Nama Barang minimal 2 karakter !!!";
        QTest::newRow("another item's name") << "LUX" << false << "Nama Barang sudah ada !!!";
        QTest::newRow("no unit left") << "Lux Baru" << true << "Satuan belum disisi !!!";
    }
    void editRefuses()
    {
        QFETCH(QString, name);
        QFETCH(bool, removeAll);
        QFETCH(QString, message);
        ScriptedMessages messages;
        TFormBarang w;
        Driver::open(&w);
        // This relies on the rename done in editKeepsTheStoredUnitRows.
        w.list()->setCurrentRow(w.list()->findRow("TypeBarang", "Lifebuoy Merah"));
        const QString before = units("Lifebuoy Merah");
        bool stayedOpen = false;
        Driver::onNextModal([&](QDialog *d) {
            // The first row is removed until none is left; each removal queues its own yes answer.
            while (removeAll && unitTable(d)->rowCount() > 0)
                removeUnit(d, unitTable(d)->item(0, 0)->text(), messages);
            Driver::find<QLineEdit>(d, "EditNamaBarang")->setText(name);
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
            // Visibility is recorded right after Save, because a refused edit keeps the dialog
            // open; Escape then closes it.
            stayedOpen = d->isVisible();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        w.editCurrent();
        QVERIFY(stayedOpen);
        QCOMPARE(messages.texts("error"), QStringList{message});
        // The stored units of the item are unchanged by the refused edit.
        QCOMPARE(units("Lifebuoy Merah"), before);
    }

    // An edit the server refuses part-way leaves nothing of it and says why.
    void aFailedEditLeavesTheItemAsItWas()
    {
        ScriptedMessages messages;
        // The same refusing trigger is used. The edit renames item 2 and adds DUS, and the rename
        // must be undone along with the unit.
        QVERIFY(m_db.runSql("CREATE TRIGGER Uji_Gagal BEFORE INSERT ON DSatuan FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'satuan ditolak'"));
        TFormBarang w;
        Driver::open(&w);
        w.list()->setCurrentRow(w.list()->findRow("TypeBarang", "Lux"));
        Driver::onNextModal([&](QDialog *d) {
            Driver::find<QLineEdit>(d, "EditNamaBarang")->setText("Lux Baru");
            addUnit(d, "DUS");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w.editCurrent();
        // The trigger is dropped before the checks, for the same reason as in the failed add.
        QVERIFY(m_db.runSql("DROP TRIGGER Uji_Gagal"));
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").at(0).startsWith("Gagal disimpan, terdapat kesalahan!!! "), qPrintable(messages.last()));
        QCOMPARE(scalar("SELECT TypeBarang FROM MasterTypeBarang WHERE IDTypeBarang=2"), QStringLiteral("Lux"));
        // Item 2 is left without units, so units() returns the empty string.
        QCOMPARE(units("Lux"), QString());
    }

    // Found with F4 and edited in the search dialog: the item and its unit
    // changes are written as the item window writes them.
    void searchEditsTheItemAndItsUnits()
    {
        ScriptedMessages messages;
        TFormBarang w;
        Driver::open(&w);
        // F4 opens the search dialog; the handler for the edit dialog is registered inside it
        // before TombolDetail is clicked.
        Driver::onNextModal([&](QDialog *search) {
            QCOMPARE(search->objectName(), QStringLiteral("TFormPencarian"));
            Driver::type(Driver::find<QLineEdit>(search, "EditKataKunci"), "lux");
            QTest::keyClick(search, Qt::Key_Return);
            // The key word filters the search down to one row, item 2.
            QCOMPARE(Driver::find<DataGrid>(search, "Daftar")->rowCountAll(), 1);
            Driver::onNextModal([&](QDialog *edit) {
                QCOMPARE(edit->objectName(), QStringLiteral("TFormEditMasterBarang"));
                QCOMPARE(Driver::find<QLineEdit>(edit, "EditKodeBarang")->text(), QStringLiteral("AB012"));
                // Tax choice index 1 is stored as KenaPajak 0, as the check below expects.
                Driver::find<QComboBox>(edit, "ComboPajak")->setCurrentIndex(1);
                // The weight "2" is stored as 2.000, and stock and price start at zero.
                addUnit(edit, "LUSIN", "isi 12", "2");
                Driver::find<QPushButton>(edit, "TombolSimpan")->click();
            });
            Driver::find<QPushButton>(search, "TombolDetail")->click();
            // Escape closes the search dialog once the nested edit has returned.
            QTest::keyClick(search, Qt::Key_Escape);
        });
        QTest::keyClick(&w, Qt::Key_F4);
        QVERIFY2(messages.texts("error").isEmpty(), qPrintable(messages.last()));
        QCOMPARE(scalar("SELECT CONCAT_WS('|', TypeBarang, KenaPajak, Merk) FROM MasterTypeBarang WHERE IDTypeBarang=2"),
                 QStringLiteral("Lux|0|Unilever"));
        QCOMPARE(units("Lux"), QStringLiteral("LUSIN:isi 12:2.000:0.00:0.00"));
    }

    // The unit-choice dialog refuses a unit the list has and a weight that
    // is not a number; an emptied weight comes back as "0".
    void theUnitChoiceRefuses()
    {
        ScriptedMessages messages;
        TFormBarang w;
        Driver::open(&w);
        QString weightAfterLeaving;
        Driver::onNextModal([&](QDialog *d) {
            auto *grid = Driver::find<DataGrid>(d, "Daftar");
            // PCS is already in the window's unit list, so Save is refused with the first expected
            // error and the dialog stays open.
            grid->setCurrentRow(grid->findRow("Satuan", "PCS"));
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
            grid->setCurrentRow(grid->findRow("Satuan", "DUS"));
            auto *weight = Driver::find<QLineEdit>(d, "EditBerat");
            // "abc" as the weight gives the second error, which quotes the text.
            weight->setText("abc");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
            // Leaving the field needs the dialog active, or no focus moves.
            QApplication::setActiveWindow(d);
            weight->setFocus();
            // The weight is emptied while it has focus; moving focus to the note field then puts
            // "0" back.
            Driver::type(weight, "");
            Driver::find<QLineEdit>(d, "EditKeterangan")->setFocus();
            // Pending events are handled, so the focus change takes effect before the text is
            // read.
            QCoreApplication::processEvents();
            weightAfterLeaving = weight->text();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        // The add-unit button opens the same unit-choice dialog as Insert on the table.
        Driver::find<QPushButton>(&w, "TombolTambahSatuan")->click();
        QCOMPARE(messages.texts("error"), (QStringList{"Nama satuan sudah ada!!!", "'abc' bukan angka yang sah"}));
        QCOMPARE(weightAfterLeaving, QStringLiteral("0"));
        // After both refusals and Escape, the list still has only its preset unit.
        QCOMPARE(unitTable(&w)->rowCount(), 1);
    }

    // A sold item: its delete and the removal of its sold unit are refused
    // with the server's reason, and the item keeps its units.
    void aTradedItemIsKept()
    {
        // Item 9 is seeded with PCS (stock 5) and DUS (stock 1), and with a sale row on DUS. The
        // session variable @TanpaGerakStok is set to 1 around the sale insert and set back to NULL
        // afterwards.
        QVERIFY(m_db.runSql("INSERT INTO MasterTypeBarang VALUES (9,1,'Teh Botol','TB001','1','','');"
                            "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok) VALUES (9,1,5),(9,2,1);"
                            "SET @TanpaGerakStok = 1;"
                            "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty) VALUES ('PJ00000009',9,2,1);"
                            "SET @TanpaGerakStok = NULL"));
        ScriptedMessages messages;
        TFormBarang w;
        Driver::open(&w);
        w.list()->setCurrentRow(w.list()->findRow("TypeBarang", "Teh Botol"));
        w.list()->setFocus();
        messages.answers << true;
        // The delete is confirmed with yes; the refusal must quote the sale number, and the list
        // stays on the item.
        QTest::keyClick(w.list(), Qt::Key_Delete);
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").at(0).contains("Barang tidak dapat dihapus, masih dipakai di nota penjualan PJ00000009"),
                 qPrintable(messages.last()));
        QCOMPARE(w.list()->currentValue("TypeBarang").toString(), QStringLiteral("Teh Botol"));

        messages.clear();
        Driver::onNextModal([&](QDialog *d) {
            // Removing the sold unit DUS and saving is refused with the server's reason, inside
            // the save error.
            removeUnit(d, "DUS", messages);
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w.editCurrent();
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").at(0).startsWith("Gagal disimpan, terdapat kesalahan!!! ")
                     && messages.texts("error").at(0).contains("Satuan DUS tidak dapat dihapus, masih dipakai di nota penjualan PJ00000009"),
                 qPrintable(messages.last()));
        // Both unit rows keep their stock after the refused edit.
        QCOMPARE(units("Teh Botol"), QStringLiteral("DUS::0.000:1.00:0.00 PCS::0.000:5.00:0.00"));

        // The sale row is deleted with the same session variable set, and then the item is
        // removed.
        QVERIFY(m_db.runSql("SET @TanpaGerakStok = 1; DELETE FROM DPenjualan; SET @TanpaGerakStok = NULL;"
                            "DELETE FROM MasterTypeBarang WHERE IDTypeBarang=9"));
    }

    // Item 1 carries three unit rows from the earlier edits. After the confirmed delete, neither
    // the item nor any of its unit rows is left.
    void deleteTakesTheUnitsAlong()
    {
        ScriptedMessages messages;
        TFormBarang w;
        Driver::open(&w);
        w.list()->setCurrentRow(w.list()->findRow("TypeBarang", "Lifebuoy Merah"));
        w.list()->setFocus();
        messages.answers << true;
        QTest::keyClick(w.list(), Qt::Key_Delete);
        QCOMPARE(messages.texts("yesno"), QStringList{"Apakah yakin akan dihapus?"});
        QCOMPARE(scalar("SELECT COUNT(*) FROM MasterTypeBarang WHERE IDTypeBarang=1"), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM DSatuan WHERE IDTypeBarang=1"), QStringLiteral("0"));
    }

    // The category filter and the key word (name, code or brand) narrow
    // the list as they change.
    void filtersNarrowTheList()
    {
        // Item 1 is gone by now, so category Sabun holds only item 2.
        ScriptedMessages messages;
        TFormBarang w;
        Driver::open(&w);
        const int all = w.list()->rowCountAll();
        auto *filter = Driver::find<QComboBox>(&w, "ComboFilterKategori");
        // Index 0 is the all-categories entry, whose text starts with a space.
        QCOMPARE(filter->currentText(), QStringLiteral(" Semua kategori"));
        filter->setCurrentIndex(filter->findText("Sabun"));
        QCOMPARE(w.list()->rowCountAll(), 1);
        filter->setCurrentIndex(0);
        QCOMPARE(w.list()->rowCountAll(), all);
        // "ab01" matches code AB012 regardless of case; AB007 went with item 1.
        Driver::type(Driver::find<QLineEdit>(&w, "EditFilterNama"), "ab01");
        QCOMPARE(w.list()->rowCountAll(), 1);
        QCOMPARE(w.list()->currentValue("TypeBarang").toString(), QStringLiteral("Lux"));
        // Part of item 2's brand also matches exactly one row.
        Driver::type(Driver::find<QLineEdit>(&w, "EditFilterNama"), "unilev");
        QCOMPARE(w.list()->rowCountAll(), 1);
    }
};

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(TestFormBarang)
#include "test_formbarang.moc"
