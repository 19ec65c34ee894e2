// The settings row and the branch window.

#include "datagrid.h"
#include "formcabang.h"
#include "formsettingawal.h"
#include "reporttemplate.h"
#include "scriptedmessages.h"
#include "session.h"
#include "settingawal.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The slots work on the settingawal row and the mastercabang table prepared for this test
// database. The branch delete test expects the Timur row that branchIsFoundAndChangedByName added.
class TestSettings : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("settings")};

private Q_SLOTS:
    void initTestCase() { REQUIRE_DATABASE(m_db); }

    // The test starts from the seeded row (name TOKO DAGANG, HargaSistem), changes every chooser,
    // saves, then checks both the raw columns and what SettingAwal::read derives from them.
    void savesEverySwitch()
    {
        ScriptedMessages messages;
        TFormSettingAwal w;
        Driver::open(&w);
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditNama")->text(), QStringLiteral("TOKO DAGANG"));
        QCOMPARE(Driver::find<QComboBox>(&w, "ComboHargaAktif")->currentText(), QStringLiteral("HargaSistem"));
        Driver::type(Driver::find<QLineEdit>(&w, "EditNama"), "UD Maju Jaya");
        // Each index maps to the stored value checked below. For example, ComboUbahHargaJual 1
        // stores 1, ComboNotaJual 2 stores /Laporan/NotaJualKecilKontinue.frf and ComboBarangSama
        // 0 stores "Tidak Sama".
        Driver::find<QComboBox>(&w, "ComboUbahHargaJual")->setCurrentIndex(1);
        Driver::find<QComboBox>(&w, "ComboNotaJual")->setCurrentIndex(2);
        Driver::find<QComboBox>(&w, "ComboHargaAktif")->setCurrentIndex(1);
        Driver::find<QComboBox>(&w, "ComboBarangSama")->setCurrentIndex(0);
        Driver::find<QComboBox>(&w, "ComboLastClose")->setCurrentIndex(0);
        Driver::find<QComboBox>(&w, "ComboUrutan")->setCurrentIndex(1);
        Driver::find<QComboBox>(&w, "ComboInputPembelian")->setCurrentIndex(1);
        Driver::find<QComboBox>(&w, "ComboBarcodeMode")->setCurrentIndex(1);
        // A save with valid values shows no message and closes the window.
        Driver::find<QPushButton>(&w, "TombolSimpan")->click();
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(!w.isVisible());
        // concat_ws joins the nine columns with '|', so one comparison checks every stored switch
        // in column order.
        QCOMPARE(TestDatabase::scalar("select concat_ws('|', nama, ubahhargajual, notajualaktif, hargaaktif, barangsama, "
                                      "lastclose, pengurutannotajual, inputpembelian, barcodemode) from settingawal"),
                 QStringLiteral("UD Maju Jaya|1|/Laporan/NotaJualKecilKontinue.frf|HargaAkhir|Tidak Sama|Tampil|"
                                "Urut Kategori|Tanpa Set Harga|Point Harga"));

        // What the sales and purchase windows read back.
        const auto read = SettingAwal::read(Session::db());
        // The read must succeed before it is dereferenced by the checks that follow.
        QVERIFY(read);
        // ubahhargajual 1 is the value that locks the sale price; any other number, such as 2 in
        // the next test, leaves it editable.
        QVERIFY(!read->salesPriceEditable());
        // HargaAkhir is not HargaSistem, so the last sale price is used.
        QVERIFY(read->lastSalePrice());
        // The exact "Tidak Sama" gives unique lines. The lower-case spelling in the next test does
        // not, so the comparison is case-sensitive.
        QVERIFY(read->uniqueLines());
        QVERIFY(read->showFinishButton());
        QVERIFY(read->noteByCategory());
        // "Point Harga" is not "Input Langsung", so a barcode does not add the line at once.
        QVERIFY(!read->barcodeAddsAtOnce());
        // "Tanpa Set Harga" is the value that makes purchase prices read-only.
        QCOMPARE(read->purchasePrices(), SettingAwal::PurchasePrices::ReadOnly);
        // The stored path starts with a slash, and pathIn places it under the given folder:
        // "/opt/dagang" + "/Laporan/..." .
        QCOMPARE(ReportTemplate::pathIn("/opt/dagang", read->notajualaktif),
                 QStringLiteral("/opt/dagang/Laporan/NotaJualKecilKontinue.frf"));
    }

    // A reader tests one named value and takes anything else for the other
    // choice; the purchase input alone keeps the design for an unknown value.
    void readersOfTwoValuedSwitches()
    {
        // The object is built directly with no database, so only the reader methods are tested.
        SettingAwal s;
        s.barangsama = "tidak sama";
        // An empty value is not "Tampil", so the finish button is hidden.
        s.lastclose = "";
        s.inputpembelian = "Lain";
        s.hargaaktif = "Lain";
        s.barcodemode = "Lain";
        s.ubahhargajual = 2;
        s.pengurutannotajual = "Lain";
        QVERIFY(!s.uniqueLines());
        QVERIFY(!s.showFinishButton());
        // The sales switches name "HargaSistem", "Input Langsung" and 1.
        QVERIFY(s.lastSalePrice());
        QVERIFY(!s.barcodeAddsAtOnce());
        QVERIFY(s.salesPriceEditable());
        // An ordering that is not one of the known texts gives NoteOrder::None.
        QCOMPARE(s.noteOrder(), SettingAwal::NoteOrder::None);
        // Unlike the others, an unknown purchase input keeps AsDesigned. Only "Normal" gives
        // Editable, and "Tanpa Set Harga" gives ReadOnly as above.
        QCOMPARE(s.purchasePrices(), SettingAwal::PurchasePrices::AsDesigned);
        s.inputpembelian = "Normal";
        QCOMPARE(s.purchasePrices(), SettingAwal::PurchasePrices::Editable);
    }

    // A stored value that is none of the offered ones shows an empty
    // chooser, and the row is not saved until a listed value is chosen.
    void onlyListedValuesAreSaved()
    {
        // Writes values that no chooser offers straight into the row, bypassing the window's
        // checks.
        QVERIFY(m_db.runSql("UPDATE settingawal SET notajualaktif='/Laporan/Lain.frf', ubahhargajual=7"));
        ScriptedMessages messages;
        TFormSettingAwal w;
        Driver::open(&w);
        // Index -1 is an empty chooser: the stored path matched no item.
        QCOMPARE(Driver::find<QComboBox>(&w, "ComboNotaJual")->currentIndex(), -1);
        QCOMPARE(Driver::find<QComboBox>(&w, "ComboUbahHargaJual")->currentIndex(), -1);
        Driver::find<QPushButton>(&w, "TombolSimpan")->click();
        // Only the sale-price chooser's error is shown, although the note chooser is empty too.
        QCOMPARE(messages.texts("error"), QStringList{"Editing Harga Jual - Penjualan belum dipilih!!!"});
        QVERIFY(w.isVisible());
        // The refused save kept the unlisted note path.
        QCOMPARE(TestDatabase::scalar("select notajualaktif from settingawal"), QStringLiteral("/Laporan/Lain.frf"));
        Driver::find<QComboBox>(&w, "ComboUbahHargaJual")->setCurrentIndex(0);
        Driver::find<QComboBox>(&w, "ComboNotaJual")->setCurrentIndex(0);
        Driver::find<QPushButton>(&w, "TombolSimpan")->click();
        // Index 0 of each chooser stores /Laporan/NotaJual.frf and 0, and concat runs them
        // together with no separator.
        QCOMPARE(TestDatabase::scalar("select concat(notajualaktif,ubahhargajual) from settingawal"),
                 QStringLiteral("/Laporan/NotaJual.frf0"));
    }

    void branchIsFoundAndChangedByName()
    {
        ScriptedMessages messages;
        TFormCabang w;
        Driver::open(&w);
        auto *grid = Driver::find<DataGrid>(&w, "Daftar");
        // The single seeded branch, Pusat, is copied into the name edit when the window opens.
        QCOMPARE(grid->rowCountAll(), 1);
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditCabang")->text(), QStringLiteral("Pusat")); // copied from the row

        // A new name adds a branch.
        Driver::type(Driver::find<QLineEdit>(&w, "EditCabang"), "Timur");
        Driver::type(Driver::find<QLineEdit>(&w, "EditAlamat"), "Jl. Timur 1");
        Driver::type(Driver::find<QLineEdit>(&w, "EditLastClose"), "00007");
        // Return saves. A name not yet in mastercabang adds a row, and the last-close text keeps
        // its leading zeros ("00007").
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(TestDatabase::scalar("select concat(alamat,'/',lastclose) from mastercabang where namacabang='Timur'"),
                 QStringLiteral("Jl. Timur 1/00007"));

        // An existing name with a new address: Cancel changes nothing, OK updates.
        for (bool ok : {false, true}) {
            Driver::type(Driver::find<QLineEdit>(&w, "EditCabang"), "Timur");
            Driver::type(Driver::find<QLineEdit>(&w, "EditAlamat"), "Jl. Baru 2");
            messages.answers << ok;
            Driver::press(&w, Qt::Key_Return);
            QCOMPARE(TestDatabase::scalar("select alamat from mastercabang where namacabang='Timur'"),
                     ok ? QStringLiteral("Jl. Baru 2") : QStringLiteral("Jl. Timur 1"));
        }
        // Both passes asked the same question, naming the branch from the name field.
        QCOMPARE(messages.texts("okcancel"), (QStringList{"Menyimpan perubahan pada Cabang Timur ?",
                                                          "Menyimpan perubahan pada Cabang Timur ?"}));
        // Updating by name never adds a row: Pusat and Timur only.
        QCOMPARE(TestDatabase::scalar("select count(*) from mastercabang"), QStringLiteral("2"));

        // The keyword filters the list.
        Driver::type(Driver::find<QLineEdit>(&w, "EditKataKunci"), "tim");
        // One of the two branches remains listed after typing the keyword, with no key press.
        QCOMPARE(grid->rowCountAll(), 1);
    }

    // The delete question names the row that is deleted, whatever the
    // name field holds.
    void branchDeleteNamesTheRowDeleted()
    {
        ScriptedMessages messages;
        TFormCabang w;
        Driver::open(&w);
        auto *grid = Driver::find<DataGrid>(&w, "Daftar");
        // Timur is made current in the grid while the name edit says Pusat, so the question and
        // the delete must follow the grid row.
        grid->setCurrentRow(grid->findRow("namacabang", "Timur"));
        Driver::find<QLineEdit>(&w, "EditCabang")->setText("Pusat");
        messages.answers << true;
        // The Delete key is sent to the grid, which therefore needs focus.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(messages.texts("okcancel"), QStringList{"Menghapus data cabang dengan nama Timur ?"});
        // Only Pusat remains: the row named in the question is the one removed.
        QCOMPARE(TestDatabase::scalar("select group_concat(namacabang) from mastercabang"), QStringLiteral("Pusat"));
    }
};

// Same entry point and moc include as the other test files.
QTEST_MAIN(TestSettings)
#include "test_settings.moc"
