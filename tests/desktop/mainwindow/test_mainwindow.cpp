// The main window: rights, entries reached through the registry, the
// function keys, logout with its backup question, the data reset, the clock.

#include "datareset.h"
#include "formutama.h"
#include "menutree.h"
#include "nonmenuwindows.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

namespace {

// Builds the login row every test logs in with. Only the rights string changes; the id and the
// name are fixed.
LoginRow userWith(const QString &wewenang)
{
    LoginRow row;
    row.wewenang = wewenang;
    row.idUser = QStringLiteral("1");
    row.namaUser = QStringLiteral("admin");
    return row;
}

// The ten rights-gated top menus in the order of the wewenang digits: digit 1 is Master, digit 7
// Laporan and digit 10 Special. The menu bar puts Akuntansi before Laporan, so this order differs
// from the bar's.
const QStringList kTopMenus = {"Master", "Barang", "Pembelian", "Penjualan", "Hutang", "Piutang",
                               "Laporan", "Akuntansi", "Utility", "Special"};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("mainwindow")};
    // Filled by the openers that registerAll installs, so a test can see which windows a click or
    // key reached. init empties it before each test.
    QStringList m_opened;

    // Every entry gets an opener that records its id.
    void registerAll()
    {
        // The registry refuses a second opener for an id, so it is emptied first. Otherwise
        // openers from an earlier test, such as the two that entriesWithoutAWindowAreDisabled
        // adds, would stay and block these.
        WindowRegistry::clear();
        QStringList ids = nonMenuWindowIds();
        for (const MenuEntry &e : menuEntries())
            ids << e.id;
        ids.removeDuplicates(); // "Backup" and "Restore" stand in two menus
        // Each opener captures its own id by value, so triggering it appends exactly that id to
        // m_opened.
        for (const QString &id : ids)
            WindowRegistry::add(id, [this, id] { m_opened << id; });
    }

    // Returns the titles of the enabled top menus in menu bar order.
    QStringList enabledTopMenus(TFormUtama &w)
    {
        QStringList out;
        // Indices 0 to 10 cover eleven menus: "Menu" at 0, which is never locked, then the ten
        // gated ones.
        for (int g = 0; g <= 10; ++g)
            if (w.topMenu(g)->isEnabled())
                out << w.topMenu(g)->title();
        return out;
    }

private Q_SLOTS:
    void initTestCase() { REQUIRE_DATABASE(m_db); }
    void init()
    {
        // Runs before every test function, so each test starts with every entry openable and
        // nothing recorded.
        registerAll();
        m_opened.clear();
    }

    // Each row pairs a rights string with the top menus it should enable. "0001" shows that a
    // short string counts its missing digits as off: only digit 4, Penjualan, is enabled.
    void rightsEnableTheirTopMenus_data()
    {
        QTest::addColumn<QString>("wewenang");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("all zero") << "0000000000" << QStringList{"Menu"};
        QTest::newRow("1 and 10") << "1000000001" << QStringList{"Menu", "Master", "Special"};
        QTest::newRow("short string") << "0001" << QStringList{"Menu", "Penjualan"};
        QTest::newRow("all") << "1111111111" << (QStringList{"Menu"} + kTopMenus);
    }
    void rightsEnableTheirTopMenus()
    {
        QFETCH(QString, wewenang);
        QFETCH(QStringList, enabled);
        TFormUtama w;
        QCOMPARE(enabledTopMenus(w), QStringList{"Menu"}); // locked at creation
        // The same call that aNewLoginStartsFromNothing shows re-enabling MenuLogin and disabling
        // MenuLogout. Running it first checks that a later login still enables the right menus.
        w.RzGroup1Items1Click();
        w.openForUser(userWith(wewenang));
        QStringList got = enabledTopMenus(w);
        // Both lists are sorted because enabledTopMenus follows bar order, where Akuntansi
        // precedes Laporan, while kTopMenus follows digit order; the "all" row would otherwise
        // fail on order alone.
        std::sort(got.begin(), got.end());
        std::sort(enabled.begin(), enabled.end());
        QCOMPARE(got, enabled);
        // After a login only logout and password change are offered; logging in again is not.
        QVERIFY(!Driver::action(&w, "MenuLogin")->isEnabled());
        QVERIFY(Driver::action(&w, "MenuLogout")->isEnabled());
        QVERIFY(Driver::action(&w, "MenuGantiPassword")->isEnabled());
    }

    // Rights from an earlier login must not carry over. After full rights and the logout-like
    // call, a login with only digit 7 enables just Menu and Laporan.
    void aNewLoginStartsFromNothing()
    {
        TFormUtama w;
        w.openForUser(userWith("1111111111"));
        w.RzGroup1Items1Click();
        QVERIFY(Driver::action(&w, "MenuLogin")->isEnabled());
        QVERIFY(!Driver::action(&w, "MenuLogout")->isEnabled());
        w.openForUser(userWith("0000001000"));
        QCOMPARE(enabledTopMenus(w), (QStringList{"Menu", "Laporan"}));
    }

    void entriesWithoutAWindowAreDisabled()
    {
        // Only two ids get openers here, so every other entry lacks a window.
        WindowRegistry::clear();
        WindowRegistry::add("TransaksiPenjualan", [this] { m_opened << "TransaksiPenjualan"; });
        WindowRegistry::add("TransaksiPenjualanPajak", [this] { m_opened << "pajak"; });
        TFormUtama w;
        w.openForUser(userWith("1111111111"));
        QVERIFY(w.entry("TransaksiPenjualan")->isEnabled());
        // KoreksiPenjualan has full rights but no registered opener, which alone keeps it
        // disabled.
        QVERIFY(!w.entry("KoreksiPenjualan")->isEnabled());
        QVERIFY(!w.entry("TransaksiPenjualanPajak")->isEnabled()); // disabled whatever is registered
        // These two entries are hidden rather than merely disabled, even with full rights.
        QVERIFY(!w.entry("RequestPelanggan")->isVisible());
        QVERIFY(!w.entry("ViewRequestPelanggan")->isVisible());
        // Triggering an enabled entry runs its registered opener once and nothing else.
        w.entry("TransaksiPenjualan")->trigger();
        QCOMPARE(m_opened, QStringList{"TransaksiPenjualan"});
    }

    void menuCaptionsStandAsGiven()
    {
        TFormUtama w;
        // Captions are compared character for character. "&&" is how a literal ampersand is
        // written in an action's text, and the trailing space belongs to the caption.
        QCOMPARE(w.entry("HargaPenyesuaianStok")->text(), QStringLiteral("Harga && Penyesuaian Stok Barang..."));
        QCOMPARE(w.entry("ExportStokBarang")->text(), QStringLiteral("Export Stok Barang "));
        // The two Backup entries differ: the one found with 10 has no dots, the default one does.
        QCOMPARE(w.entry("Backup", 10)->text(), QStringLiteral("Backup"));
        QCOMPARE(w.entry("Backup")->text(), QStringLiteral("Backup..."));
        QStringList tops;
        for (const MenuGroup &g : menuGroups())
            tops << g.caption;
        // The bar order from menuGroups, with Akuntansi before Laporan, unlike the digit order of
        // kTopMenus.
        QCOMPARE(tops, (QStringList{"Menu", "Master", "Barang", "Pembelian", "Penjualan", "Hutang", "Piutang",
                                    "Akuntansi", "Laporan", "Utility", "Special"}));
    }

    // A key works only when its entry and every menu above it are enabled,
    // so no key reaches a window the user's rights keep closed.
    void functionKeys_data()
    {
        QTest::addColumn<QString>("wewenang");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens"); // empty: nothing
        // A null string, so the test side's isEmpty check means "expect nothing opened".
        const QString none;
        const QString zero = "0000000000";
        // With no rights every listed key opens nothing. The row name turns the key code back into
        // its number, e.g. Key_F11 gives "F11". F10 is left out because it logs out.
        for (int k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7,
                      Qt::Key_F8, Qt::Key_F9, Qt::Key_F11})
            QTest::addRow("no rights F%d", k - Qt::Key_F1 + 1) << zero << k << none;
        QTest::newRow("F1 purchases") << "0010000000" << int(Qt::Key_F1) << "TransaksiPembelian";
        QTest::newRow("F2 sales") << "0001000000" << int(Qt::Key_F2) << "TransaksiPenjualan";
        QTest::newRow("F3 stock") << "0100000000" << int(Qt::Key_F3) << "HargaPenyesuaianStok";
        QTest::newRow("F4 consignment") << "0001000000" << int(Qt::Key_F4) << "Titipan";
        QTest::newRow("F5 consignment sold") << "0001000000" << int(Qt::Key_F5) << "TitipanTerjual";
        QTest::newRow("F6 consignment back") << "0001000000" << int(Qt::Key_F6) << "ReturTitipan";
        QTest::newRow("F7 sales report") << "0000001000" << int(Qt::Key_F7) << "RekapPenjualan";
        QTest::newRow("F8 purchase report") << "0000001000" << int(Qt::Key_F8) << "RekapPembelian";
        QTest::newRow("F9 consignment report") << "0000001000" << int(Qt::Key_F9) << "NotaTitipan";
        QTest::newRow("F11 sales correction") << "0001000000" << int(Qt::Key_F11) << "KoreksiPenjualan";
        // Every digit except 4 (Penjualan) is set, so F11's sales correction stays closed although
        // all other menus are open.
        QTest::newRow("F11 without sales right") << "1110111111" << int(Qt::Key_F11) << none;
        // The reports right opens F7 to F9 but not F2's sales entry.
        QTest::newRow("F2 with only reports") << "0000001000" << int(Qt::Key_F2) << none;
    }
    void functionKeys()
    {
        QFETCH(QString, wewenang);
        QFETCH(int, key);
        QFETCH(QString, opens);
        // Records every message the window would show. The empty check below means a key that
        // opens nothing does so silently, with no refusal message.
        ScriptedMessages messages;
        TFormUtama w;
        w.openForUser(userWith(wewenang));
        Driver::open(&w);
        QTest::keyClick(&w, Qt::Key(key));
        // A null opens expects an empty record; otherwise exactly that one window.
        QCOMPARE(m_opened, opens.isEmpty() ? QStringList{} : QStringList{opens});
        QVERIFY(messages.shown.isEmpty());
        w.hide();
    }

    void entryNotBuiltYetIsNotReachedByItsKey()
    {
        // With no openers registered, F2's entry stays disabled even with full rights, so its key
        // does nothing.
        WindowRegistry::clear();
        TFormUtama w;
        w.openForUser(userWith("1111111111"));
        Driver::open(&w);
        QTest::keyClick(&w, Qt::Key_F2);
        QVERIFY(m_opened.isEmpty());
        w.hide();
    }

    void logoutAsksTheBackupQuestion_data()
    {
        QTest::addColumn<int>("how"); // 0 menu, 1 F10, 2 closing the window
        QTest::addColumn<bool>("backup");
        QTest::newRow("menu, no backup") << 0 << false;
        QTest::newRow("F10, backup") << 1 << true;
        QTest::newRow("closing, backup") << 2 << true;
    }
    void logoutAsksTheBackupQuestion()
    {
        QFETCH(int, how);
        QFETCH(bool, backup);
        ScriptedMessages messages;
        // The single yes/no answer decides whether the Backup window is opened before the window
        // hides.
        messages.answers << backup;
        TFormUtama w;
        // No rights at all, so logout and its question do not depend on any rights digit.
        w.openForUser(userWith("0000000000"));
        Driver::open(&w);
        if (how == 0)
            Driver::action(&w, "MenuLogout")->trigger();
        else if (how == 1)
            QTest::keyClick(&w, Qt::Key_F10);
        else
            w.close();
        // The same backup question is asked whichever of the three routes logs out.
        QCOMPARE(messages.texts("yesno"), QStringList{"Sebelum program ditutup, apakah data mau di-backup???"});
        // A "yes" opens Backup through its registered opener; a "no" opens nothing.
        QCOMPARE(m_opened, backup ? QStringList{"Backup"} : QStringList{});
        QVERIFY(!w.isVisible());
        // Esc alone does not log out.
        Driver::open(&w);
        // Esc on the visible window must leave it open; only the three routes above log out.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        w.hide();
    }

    // A menu opened and closed with Esc leaves the keys as they were: F10
    // still logs out and F1 still opens the purchase entry (each key has
    // one owner, the window).
    void keysWorkAfterAMenuWasClosedWithEsc()
    {
        ScriptedMessages messages;
        // Declines the backup question so F10 adds nothing to m_opened after the purchase entry.
        messages.answers << false;
        TFormUtama w;
        // Only digit 3 (Pembelian), so F1's purchase entry is reachable.
        w.openForUser(userWith("0010000000"));
        Driver::open(&w);
        auto *bar = Driver::find<QMenuBar>(&w, "MainMenu");
        // Menu 0 is "Menu" and bar index 3 is Pembelian. Clicking the centre of each title on the
        // bar opens it; QTRY waits because the popup appears asynchronously.
        for (QMenu *menu : {w.topMenu(0), w.topMenu(3)}) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
            QTRY_VERIFY(menu->isVisible());
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
        }
        Driver::press(&w, Qt::Key_F1);
        QCOMPARE(m_opened, QStringList{"TransaksiPembelian"});
        Driver::press(&w, Qt::Key_F10);
        QCOMPARE(messages.texts("yesno"), QStringList{"Sebelum program ditutup, apakah data mau di-backup???"});
        QVERIFY(!w.isVisible());
    }

    void dataResetRunsTheConfirmedDeletionsTogether()
    {
        // Two sales notes without lines, and a purchase whose line names a
        // unit the item has no row for (written without stock movement), so
        // deleting it cannot reverse its stock and the purchase step fails.
        QVERIFY(m_db.runSql("INSERT INTO HPenjualan (IDPenjualan, Tanggal) VALUES ('PJ00000001', NOW()),"
                            "  ('PJ00000002', NOW());"
                            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang) VALUES (1, 1, 'AQUA');"
                            "INSERT INTO DSatuan (idtypebarang, idsatuan, ket, berat, stok, hargabeli, harga, diskon, "
                            "hargagrosir, gantung, harga3, stokminimal) VALUES (1, 1, '', 0, 5, 0, 0, 0, 0, 0, 0, 0);"
                            "SET @TanpaGerakStok = 1;"
                            "INSERT INTO HPembelian (IDPembelian, Tanggal) VALUES ('PB00000001', CURDATE());"
                            "INSERT INTO DPembelian VALUES ('PB00000001', 2, 1, 1000, 3, 0, 0, 1000, 3000, '0')"));
        ScriptedMessages messages;
        TFormUtama w;
        // Only digit 9 (Utility), the one right the reset needs (see
        // dataResetIsOnlyForTheUtilityRight).
        w.openForUser(userWith("0000000010"));
        Driver::open(&w);

        // A confirmed step fails (the purchase's stock): nothing is removed,
        // not even what the steps before it deleted.
        messages.answers << true << true << true << true;
        // Ctrl+Alt+E starts the reset. The four answers go, in order, to sales, purchases, zero
        // stock and item types.
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(messages.texts("yesno"), (QStringList{"hapus semua transaksi jual?", "hapus semua transaksi beli?",
                                                       "nol kan semua stok?", "Hapus semua tipe barang?"}));
        // All four questions are asked, then one error is shown for the whole run.
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY(messages.texts("error").at(0).startsWith("Data tidak dihapus, terdapat kesalahan!!! "));
        // Every count and the stock of 5.00 are unchanged: the sales notes deleted before the
        // failing purchase step are restored too.
        QCOMPARE(TestDatabase::scalar("select count(*) from hpenjualan"), QStringLiteral("2"));
        QCOMPARE(TestDatabase::scalar("select stok from dsatuan"), QStringLiteral("5.00"));
        QCOMPARE(TestDatabase::scalar("select count(*) from hpembelian"), QStringLiteral("1"));
        QCOMPARE(TestDatabase::scalar("select count(*) from mastertypebarang"), QStringLiteral("1"));

        // Gives the purchase line's unit 2 a row with stock 3. Deleting the purchase can now take
        // its quantity back out, so this unit ends at 3 - 3 = 0.00 while unit 1 keeps 5.00.
        QVERIFY(m_db.runSql("INSERT INTO DSatuan (idtypebarang, idsatuan, ket, berat, stok, hargabeli, harga, diskon, "
                            "hargagrosir, gantung, harga3, stokminimal) VALUES (1, 2, '', 0, 3, 0, 0, 0, 0, 0, 0, 0)"));
        messages.clear();
        // Only sales and purchases are confirmed. The information message names just the confirmed
        // steps, joined by ", ".
        messages.answers << true << true << false << false;
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(messages.texts("information"),
                 QStringList{"Data telah dihapus: semua transaksi jual, semua transaksi beli."});
        QCOMPARE(TestDatabase::scalar("select count(*) from hpenjualan"), QStringLiteral("0"));
        QCOMPARE(TestDatabase::scalar("select count(*) from hpembelian"), QStringLiteral("0"));
        QCOMPARE(TestDatabase::scalar("select count(*) from dpembelian"), QStringLiteral("0"));
        // The purchase's quantity went out again with its note.
        QCOMPARE(TestDatabase::scalar("select group_concat(stok order by idsatuan) from dsatuan"), QStringLiteral("5.00,0.00"));

        // The items go with their unit rows.
        messages.clear();
        // Only stock and item types are confirmed. Removing the items also empties DSatuan.
        messages.answers << false << false << true << true;
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(messages.texts("information"), QStringList{"Data telah dihapus: semua stok, semua tipe barang."});
        QCOMPARE(TestDatabase::scalar("select count(*) from mastertypebarang"), QStringLiteral("0"));
        QCOMPARE(TestDatabase::scalar("select count(*) from dsatuan"), QStringLiteral("0"));
        w.hide();
    }

    // "nol kan semua stok?" moves every stock that is not 0 to 0 by one
    // kind-11 card row, so each card still ends at its stock; removing the
    // items takes their card rows along.
    void dataResetZeroesStockThroughTheCard()
    {
        // The expected card rows imply unit 1 stood at 5 and unit 3 at -2.5 after the two calls,
        // while unit 2 stayed at 0.
        QVERIFY(m_db.runSql("DELETE FROM KartuStok; DELETE FROM MasterTypeBarang; DELETE FROM DSatuan;"
                            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang) VALUES (1, 1, 'AQUA');"
                            "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok) VALUES (1, 1, 0), (1, 2, 0), (1, 3, 0);"
                            "CALL CatatGerakStok(1, 1, NULL, 1, '', '', 5, 0);"
                            "CALL CatatGerakStok(1, 3, NULL, 2, '', '', 0, 2.5)"));
        ScriptedMessages messages;
        // Only the third question, zeroing stock, is answered yes.
        messages.answers << false << false << true << false;
        // Runs the reset without any window and reports failure through the result's error text.
        const DataResetResult zeroed = runDataReset(Session::db(), messages);
        QVERIFY2(zeroed.error.isEmpty(), qPrintable(zeroed.error));
        QCOMPARE(TestDatabase::scalar("SELECT GROUP_CONCAT(Stok ORDER BY IDSatuan) FROM DSatuan"),
                 QStringLiteral("0.00,0.00,0.00"));
        // Unit 1 gets 5 out and unit 3 gets 2.5 in, each ending at SisaStok 0. Unit 2 gets no row
        // because its stock was already 0.
        QCOMPARE(TestDatabase::scalar("SELECT GROUP_CONCAT(CONCAT_WS(':', IDSatuan, Masuk, Keluar, SisaStok) "
                                      "ORDER BY IDSatuan) FROM KartuStok WHERE Jenis = 11"),
                 QStringLiteral("1:0.00:5.00:0.00,3:2.50:0.00:0.00"));

        // Four fresh answers are queued again; this time only item removal is confirmed.
        messages.answers << false << false << false << true;
        const DataResetResult removed = runDataReset(Session::db(), messages);
        QVERIFY2(removed.error.isEmpty(), qPrintable(removed.error));
        // The card is empty, including the kind-11 rows just written, so card rows go with their
        // items.
        QCOMPARE(TestDatabase::scalar("SELECT COUNT(*) FROM KartuStok"), QStringLiteral("0"));
    }

    void dataResetIsOnlyForTheUtilityRight()
    {
        ScriptedMessages messages;
        TFormUtama w;
        // Every digit except 9 (Utility). The shortcut then shows no question at all.
        w.openForUser(userWith("1111111101"));
        Driver::open(&w);
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(messages.shown.isEmpty());
        w.hide();
    }

    void clockIsIndonesian()
    {
        TFormUtama w;
        // Indonesian day and month names, a two-digit day, a four-digit year, two spaces on each
        // side of the dash, then hh:mm:ss.
        static const QRegularExpression form(
            "^(Senin|Selasa|Rabu|Kamis|Jumat|Sabtu|Minggu), \\d\\d (Januari|Februari|Maret|April|Mei|Juni|Juli|Agustus|"
            "September|Oktober|November|Desember) \\d{4}  -  \\d\\d:\\d\\d:\\d\\d$");
        QVERIFY2(form.match(w.clockText()).hasMatch(), qPrintable(w.clockText()));
    }

    void legendShowsAtLogin()
    {
        TFormUtama w;
        Driver::open(&w);
        // The function key legend stays hidden until a user logs in.
        QVERIFY(!Driver::find<QWidget>(&w, "PanelFungsi")->isVisible());
        // A one-digit rights string is enough to show it.
        w.openForUser(userWith("1"));
        QVERIFY(Driver::find<QWidget>(&w, "PanelFungsi")->isVisible());
        QCOMPARE(Driver::find<QLabel>(&w, "LegendaF10")->text(), QStringLiteral("Logout (F10)"));
        w.hide();
    }
};

// Creates the application and runs each private slot in turn, calling init before every test
// function.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
