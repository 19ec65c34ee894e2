// The delivery window on a real server, driven as a user drives it: a note
// from the agent list to "Simpan Nota Print" with its printed note (preview
// text and PDF), F9, the checks before saving, the price proposal with the
// last price and the markups, the discount fields, an item without units,
// a repeated item and unit, "Set 1 Harga", a save the server refuses, the
// sales window's "-> Titipan", the agent-stock pick list and the line
// dialog.

#include "activeuser.h"
#include "consignmenthandover.h"
#include "consignmentlines.h"
#include "consignmentprint.h"
#include "formbrowsetitipan.h"
#include "formedititembarangtitipan.h"
#include "formpenjualan.h"
#include "formtitipan.h"
#include "linegrid.h"
#include "linetable.h"
#include "numbertext.h"
#include "pagetext.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Driver::enter;

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

QLineEdit *edit(QWidget *w, const char *name) { return Driver::find<QLineEdit>(w, QString::fromLatin1(name)); }
QString label(QWidget *w, const char *name) { return Driver::find<QLabel>(w, QString::fromLatin1(name))->text(); }

// A money field as the user reads it once left.
QString money(QWidget *w, const char *name)
{
    return NumberText::FormatUang(edit(w, name)->text());
}

QList<QStringList> rows(QWidget *w)
{
    return LineGridReader::rows(Driver::find<QTableView>(w, QStringLiteral("DBGrid1")),
                                {"Kode", "NamaBarang", "Satuan", "HargaSat", "Qty", "Subtotal"});
}

// Runs `steps` in the next modal dialog; one the steps leave open is
// cancelled so that the test goes on.
void whenShown(std::function<void(QDialog *)> steps)
{
    Driver::onNextModal([steps](QDialog *d) {
        steps(d);
        if (d->isVisible())
            d->reject();
    });
}

// A printed text's lines, empty ones left out.
QStringList textLines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// "5 Maret 2024", as the printed note dates itself.
QString longDate(const QDate &date)
{
    static const char *const months[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                         "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(months[date.month() - 1]))
        .arg(date.year());
}

} // namespace

class TestFormTitipan : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formtitipan")};
    TFormTitipan *m_window = nullptr;

    void open(const char *hargaaktif = "HargaSistem")
    {
        QVERIFY(execSql(Session::db(), QStringLiteral("UPDATE settingawal SET hargaaktif=:h"),
                        {{QStringLiteral("h"), QString::fromLatin1(hargaaktif)}}));
        Driver::open(m_window);
    }

    // Types the item's code, chooses the unit (the first one offered when
    // none is named), types price and quantity and adds the line as a user
    // does; an empty price keeps the one proposed.
    void typeLine(const char *code, const char *price, const char *qty, const char *unit = "")
    {
        auto *w = m_window;
        Driver::type(edit(w, "EditKode"), QString::fromLatin1(code));
        auto *units = Driver::find<QComboBox>(w, "EditSatuan");
        QCOMPARE(w->focusWidget(), units);
        if (*unit)
            units->setCurrentIndex(units->findText(QString::fromLatin1(unit)));
        QTest::keyClick(units, Qt::Key_Return);
        if (*price)
            Driver::type(edit(w, "EditHarga"), QString::fromLatin1(price));
        QTest::keyClick(edit(w, "EditHarga"), Qt::Key_Return);
        enter(w, "EditQty", QString::fromLatin1(qty));
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
            "  VALUES (7,1,'AQUA 600','AQ001'),(8,1,'TEH BOTOL','TB001'),(9,1,'KOPI BUBUK','KP001');"
            "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok, Harga, HargaGrosir) VALUES "
            "  (7,1,50,1500,1400),(7,2,0,36000,33000),(8,1,50,5000,4500);"
            "INSERT INTO MasterAgen (IDAgen, NamaLengkap, Alamat, Flag, TambahanPersen, TambahanRupiah) VALUES "
            "  ('A0001','AGEN SATU','Jl. Mawar 1','0',10,0),('A0002','AGEN DUA','Jl. Melati 2','0',0,500);"
            "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, Flag) VALUES ('00001','TOKO BERKAH','Jl. Pasar 3','0');"
            "INSERT INTO MasterUser (IDUser, NamaLengkap, NamaUser) VALUES (1,'Admin Toko','admin') "
            "  ON DUPLICATE KEY UPDATE NamaLengkap='Admin Toko';",
            &error), qPrintable(error));
        activeUser().IDUserAktif = QStringLiteral("1");
        activeUser().NamaUserAktif = QStringLiteral("admin");
        activeUser().LihatHargaAktif = QStringLiteral("Enable");
        m_window = &sharedWindow<TFormTitipan>();
    }
    void init()
    {
        QVERIFY(m_db.runSql("SET @TanpaGerakStok=1; DELETE FROM HTitipan; DELETE FROM KartuStok; DELETE FROM DSatuanAgen;"
                            "UPDATE DSatuan SET Stok=50 WHERE IDSatuan=1; UPDATE NomorDokumen SET Nomor=0 WHERE Jenis='Titipan'"));
    }
    void cleanup()
    {
        ScriptedMessages quiet;
        quiet.answers << true;
        m_window->askAndClear();
        m_window->hide();
    }

    // From the agent list to "Simpan Nota Print": the markup of the agent
    // chosen, a line's share set in the line dialog, the note discount as a
    // percent; the note stored with the time of day, its lines in item-name
    // order, Total and DiskonPersen 0; the printed note shown and saved as
    // PDF; the window cleared.
    void deliveryFromAgentListToPrint()
    {
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        QCOMPARE(w->windowTitle(), QStringLiteral("  Modul Titipan"));
        QCOMPARE(w->focusWidget(), Driver::find<QDateEdit>(w, "EditTanggal"));
        QCOMPARE(edit(w, "EditUserAktif")->text(), QStringLiteral("admin"));
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), edit(w, "EditNoBukti"));
        QTest::keyClicks(edit(w, "EditNoBukti"), "NB-7");

        edit(w, "EditKodeAgen")->setFocus();
        whenShown([](QDialog *d) {
            Driver::type(Driver::find<QLineEdit>(d, "EditKataKunci"), "SATU");
            QTest::keyClick(d, Qt::Key_Return);
        });
        QTest::keyClick(w, Qt::Key_F3);
        QApplication::setActiveWindow(w);
        QCOMPARE(edit(w, "EditKodeAgen")->text(), QStringLiteral("A0001"));
        QCOMPARE(edit(w, "EditNamaAgen")->text(), QStringLiteral("AGEN SATU"));
        QCOMPARE(edit(w, "EditAlamatAgen")->text(), QStringLiteral("Jl. Mawar 1"));
        QCOMPARE(w->focusWidget(), edit(w, "EditKode"));

        // 5.000 plus the agent's 10 %; the unit's wholesale price and stock.
        Driver::type(edit(w, "EditKode"), "TB001");
        QCOMPARE(money(w, "EditHarga"), QStringLiteral("5.500,00"));
        QCOMPARE(label(w, "EditHJG"), QStringLiteral("4.500,00"));
        QCOMPARE(label(w, "EditStok"), QStringLiteral("50"));
        typeLine("TB001", "11000", "4");
        QCOMPARE(rows(w), (QList<QStringList>{{"TB001", "TEH BOTOL", "PCS", "11.000,00", "4", "44.000,00"}}));
        QCOMPARE(w->focusWidget(), edit(w, "EditKode"));

        // Ctrl+Enter from the code: the dialog starts in the price; the share.
        QString focusAtStart;
        whenShown([&focusAtStart](QDialog *d) {
            focusAtStart = d->focusWidget()->objectName();
            QCOMPARE(d->windowTitle(), QStringLiteral(" Edit Item Barang"));
            enter(d, "EditPersenBagi", "5");
        });
        QTest::keyClick(edit(w, "EditKode"), Qt::Key_Return, Qt::ControlModifier);
        QApplication::setActiveWindow(w);
        QCOMPARE(focusAtStart, QStringLiteral("EditHarga"));
        QCOMPARE(w->lines()->line(0).persenBagi, QStringLiteral("5"));
        QCOMPARE(label(w, "LabelJumlahBagi"), QStringLiteral("2.200,00"));

        typeLine("AQ001", "", "2", "PCS");
        QCOMPARE(rows(w).at(1), (QStringList{"AQ001", "AQUA 600", "PCS", "1.650,00", "2", "3.300,00"}));
        QCOMPARE(label(w, "LabelJumlahQty"), QStringLiteral("6"));
        QCOMPARE(label(w, "LabelJumlahNilai"), QStringLiteral("47.300,00"));
        QCOMPARE(edit(w, "EditTotal")->text(), QStringLiteral("47.300,00"));
        Driver::type(edit(w, "EditDiskon"), "10");
        QCOMPARE(edit(w, "EditDiskonAkhirRp")->text(), QStringLiteral("4.730,00"));
        QCOMPARE(edit(w, "EditGrandTotal")->text(), QStringLiteral("42.570,00"));

        messages.clear();
        Driver::find<QPushButton>(w, "TombolSimpanPrint")->click();
        QCOMPARE(messages.texts("error"), QStringList{});
        QCOMPARE(messages.texts("information"), QStringList{"Data telah disimpan"});
        QCOMPARE(messages.texts("preview"), QStringList{"Nota Titipan"});
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDTitipan,IDUser,IDAgen,NoBuktiToko,NoBuktiAgen,Total,DiskonRp,DiskonPersen,"
                        "GrandTotal,DATE(Tanggal)=CURDATE(),ABS(TIMESTAMPDIFF(SECOND,Tanggal,NOW()))<120) FROM HTitipan"),
                 QStringLiteral("TP00000001|1|A0001|NB-7||0.00|4730.00|0.00|42570.00|1|1"));
        // Written in item-name order: AQUA before TEH.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS(':',IDTypeBarang,Jenis,Keluar,Keterangan) ORDER BY IDKartuStok) "
                        "FROM KartuStok"),
                 QStringLiteral("7:99:2.00:AGEN SATU,8:99:4.00:AGEN SATU"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS(':',IDTypeBarang,Stok,Harga,PersenBagi) ORDER BY IDTypeBarang) "
                        "FROM DSatuanAgen WHERE IDAgen='A0001'"),
                 QStringLiteral("7:2.00:1650.00:0.00,8:4.00:11000.00:5.00"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Subtotal,PersenBagi) FROM DTitipan WHERE IDTypeBarang=8"),
                 QStringLiteral("44000.00|5.00"));

        // The preview as the agent gets it.
        const QStringList golden{
            "NOTA TITIPAN\tTOKO DAGANG, " + longDate(QDate::currentDate()),
            "No. Nota :\tTP00000001\tKepada Yth :\tAGEN SATU",
            "No. Bukti :\tNB-7\tAlamat :\tJl. Mawar 1",
            "No.\tKategori\tArtikel\tQty\tHarga\tSubtotal",
            "1\tMINUMAN\tAQUA 600\t2\t1.650,00\t3.300",
            "2\tMINUMAN\tTEH BOTOL\t4\t11.000,00\t44.000",
            "TANDA TERIMA\tTotal Pcs :\t6\tTOTAL\t47.300",
            "Diskon\t4.730",
            "NETTO\t42.570"};
        QCOMPARE(textLines(messages.previews.value(0)), golden);

        // Cleared for the next note; the agent's markups stay.
        QVERIFY(rows(w).isEmpty());
        QVERIFY(edit(w, "EditKodeAgen")->text().isEmpty() && edit(w, "EditNamaAgen")->text().isEmpty());
        QCOMPARE(edit(w, "EditGrandTotal")->text(), QStringLiteral("0,00"));
        QCOMPARE(w->focusWidget(), Driver::find<QDateEdit>(w, "EditTanggal"));
        QCOMPARE(w->markupPercent(), Decimal(10));

        // The same note as a PDF through the report layer.
        const auto report = ConsignmentPrint::prepare(ConsignmentKind::delivery(), QStringLiteral("TP00000001"));
        QVERIFY2(report, qPrintable(report.error()));
        const auto rendered = report->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        const QPageLayout page = rendered->pageLayout();
        const QRectF paper = page.fullRect(QPageLayout::Millimeter);
        QVERIFY2(qAbs(paper.width() - 215) < 0.5 && qAbs(paper.height() - 140) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(paper.width()).arg(paper.height())));
        const QMarginsF margins = page.margins(QPageLayout::Millimeter);
        QVERIFY(qAbs(margins.left() - 6.35) < 0.01 && qAbs(margins.top() - 6.35) < 0.01
                && qAbs(margins.right() - 6.35) < 0.01 && qAbs(margins.bottom() - 6) < 0.01);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("titipan.pdf");
        QString error;
        QVERIFY2(rendered->savePdf(pdf, &error), qPrintable(error));
        const QString pdfText = pdfFileText(pdf, &error);
        QVERIFY2(!pdfText.isNull(), qPrintable(error));
        QCOMPARE(lineWith(pdfText, "NETTO"), QStringLiteral("NETTO 42.570"));
        QCOMPARE(lineWith(pdfText, "TEH BOTOL"), QStringLiteral("2 MINUMAN TEH BOTOL 4 11.000,00 44.000"));
        QCOMPARE(lineWith(pdfText, "Kepada Yth"), QStringLiteral("No. Nota : TP00000001 Kepada Yth : AGEN SATU"));
    }

    // A note longer than a page: the column headings on every page, the
    // rows numbered on, the footer once at the end.
    void longNoteRepeatsTheHeadings()
    {
        QString sql = QStringLiteral("SET @TanpaGerakStok=1; INSERT INTO HTitipan (IDTitipan, IDAgen, Tanggal, "
                                     "GrandTotal) VALUES ('TPL1','A0001','2024-03-05',820000); INSERT INTO DTitipan VALUES ");
        for (int i = 1; i <= 40; ++i)
            sql += QStringLiteral("%1('TPL1',1,%2,1000,%3,0,%4)").arg(i > 1 ? "," : "").arg(7 + i % 2).arg(i).arg(i * 1000);
        QVERIFY(m_db.runSql(sql));
        const auto report = ConsignmentPrint::prepare(ConsignmentKind::delivery(), QStringLiteral("TPL1"));
        QVERIFY2(report, qPrintable(report.error()));
        const auto rendered = report->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        QCOMPARE(rendered->pageCount(), 2);
        const QString heading = QStringLiteral("No.\tKategori\tArtikel\tQty\tHarga\tSubtotal");
        const QString footer = QStringLiteral("TANDA TERIMA\tTotal Pcs :\t820\tTOTAL\t820.000");
        const QStringList pages = rendered->text().split(QStringLiteral("\f\n"));
        QCOMPARE(pages.size(), 2);
        for (const QString &page : pages)
            QVERIFY2(textLines(page).contains(heading), qPrintable(page));
        QVERIFY(!pages.at(0).contains(footer) && pages.at(1).contains(footer));
        const QStringList last = textLines(pages.at(1));
        QVERIFY2(last.at(last.indexOf(footer) - 1).startsWith(QStringLiteral("40\tMINUMAN\tTEH BOTOL\t")),
                 qPrintable(pages.at(1)));
    }

    // Shift+Enter in Qty goes back to the price; F10 and "Tutup Form
    // [Esc]" ask first, Esc closes at once; the lines wait for the next
    // showing.
    void keysThatClearAndClose()
    {
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        Driver::type(edit(w, "EditKodeAgen"), "A0002");
        typeLine("TB001", "6000", "2");
        edit(w, "EditQty")->setFocus();
        QTest::keyClick(edit(w, "EditQty"), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(w->focusWidget(), edit(w, "EditHarga"));

        messages.answers << false << false;
        QTest::keyClick(w, Qt::Key_F10);
        Driver::find<QPushButton>(w, "TombolTutup")->click();
        QVERIFY(w->isVisible());
        QCOMPARE(rows(w).size(), 1);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(messages.texts("yesno"), (QStringList{"Apakah akan dibersihkan?", "Apakah yakin akan keluar?"}));

        Driver::open(w);
        QCOMPARE(rows(w).size(), 1);
        QCOMPARE(Driver::find<QDateEdit>(w, "EditTanggal")->date(), QDate::currentDate());
        messages.answers << true;
        QTest::keyClick(w, Qt::Key_F10);
        QVERIFY(rows(w).isEmpty());
        QVERIFY(edit(w, "EditKodeAgen")->text().isEmpty());
        QCOMPARE(label(w, "LabelJumlahNilai"), QStringLiteral("0,00"));
    }

    // F9 stores the date alone; the checks before saving come first.
    void f9AndTheChecksBeforeSaving()
    {
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(messages.texts(), QStringList{"Agen belum dimasukkan!!!"});
        QCOMPARE(w->focusWidget(), edit(w, "EditKodeAgen"));
        // An agent typed by code is taken whatever its Flag.
        QVERIFY(m_db.runSql("UPDATE MasterAgen SET Flag='1' WHERE IDAgen='A0002'"));
        Driver::type(edit(w, "EditKodeAgen"), "A0002");
        QCOMPARE(edit(w, "EditNamaAgen")->text(), QStringLiteral("AGEN DUA"));
        messages.clear();
        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(messages.texts(), QStringList{"Daftar barang belum diisi!!!"});
        QCOMPARE(w->focusWidget(), edit(w, "EditKode"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM HTitipan"), QStringLiteral("0"));

        typeLine("TB001", "6000", "3");
        messages.clear();
        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(messages.texts(), QStringList{"Data telah disimpan"});
        QCOMPARE(messages.texts("preview"), QStringList{});
        QVERIFY(m_db.runSql("UPDATE MasterAgen SET Flag='0' WHERE IDAgen='A0002'"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDAgen,Tanggal=CURDATE(),GrandTotal) FROM HTitipan"),
                 QStringLiteral("A0002|1|18000.00"));
    }

    // "HargaAkhir": the price last charged to the agent for the item in
    // that unit, with the markup of the agent last chosen from the list on
    // top, also after another agent's code is typed. A unit without stock
    // warns and is still offered.
    void lastPriceAndMarkups()
    {
        ScriptedMessages messages;
        QVERIFY(m_db.runSql("SET @TanpaGerakStok=1;"
                            "INSERT INTO HTitipan (IDTitipan, IDAgen, Tanggal) VALUES ('TPX1','A0001','2024-01-02'),"
                            "  ('TPX2','A0001','2024-01-01');"
                            "INSERT INTO DTitipan VALUES ('TPX1',1,8,11000,1,0,11000),('TPX2',1,8,9000,1,0,9000),"
                            "  ('TPX1',2,7,30000,1,0,30000);"));
        open("HargaAkhir");
        auto *w = m_window;
        edit(w, "EditKodeAgen")->setFocus();
        whenShown([](QDialog *d) {
            Driver::type(Driver::find<QLineEdit>(d, "EditKataKunci"), "SATU");
            QTest::keyClick(d, Qt::Key_Return);
        });
        QTest::keyClick(w, Qt::Key_F3);
        QApplication::setActiveWindow(w);
        Driver::type(edit(w, "EditKode"), "TB001");
        QCOMPARE(money(w, "EditHarga"), QStringLiteral("12.100,00"));
        // The list price has a labelled field; the entry box keeps its caption.
        QCOMPARE(label(w, "EditHJE"), QStringLiteral("5.000,00"));
        QCOMPARE(Driver::find<QGroupBox>(w, "GroupItem")->title(), QStringLiteral(" Item Barang "));

        // The DUS comes first: its own last price, and no stock warns; the
        // PCS was never delivered to the agent.
        messages.clear();
        Driver::type(edit(w, "EditKode"), "AQ001");
        auto *units = Driver::find<QComboBox>(w, "EditSatuan");
        QCOMPARE(units->currentText(), QStringLiteral("DUS"));
        QCOMPARE(money(w, "EditHarga"), QStringLiteral("33.000,00"));
        QCOMPARE(messages.texts(), QStringList{"Stok barang kurang dari 1"});
        units->setCurrentIndex(units->findText("PCS"));
        QCOMPARE(money(w, "EditHarga"), QStringLiteral("1.650,00"));

        // Another agent typed: its own last prices, the chosen agent's markup.
        Driver::type(edit(w, "EditKodeAgen"), "A0002");
        Driver::type(edit(w, "EditKode"), "TB001");
        QCOMPARE(money(w, "EditHarga"), QStringLiteral("5.500,00"));
    }

    // The low-stock warning looks at the stock rounded to a whole number,
    // a half to the even one; it only warns.
    void lowStockWarns_data()
    {
        QTest::addColumn<QString>("stok");
        QTest::addColumn<bool>("warns");
        QTest::newRow("none") << "0" << true;
        QTest::newRow("half") << "0.5" << true;
        QTest::newRow("just above half") << "0.51" << false;
        QTest::newRow("negative") << "-3" << true;
        QTest::newRow("one") << "1" << false;
    }
    void lowStockWarns()
    {
        QFETCH(QString, stok);
        QFETCH(bool, warns);
        QVERIFY(execSql(Session::db(), QStringLiteral("UPDATE DSatuan SET Stok=:s WHERE IDTypeBarang=8"),
                        {{QStringLiteral("s"), stok}}));
        ScriptedMessages messages;
        open();
        Driver::type(edit(m_window, "EditKode"), "TB001");
        QCOMPARE(messages.texts("information"),
                 warns ? QStringList{"Stok barang kurang dari 1"} : QStringList{});
        QCOMPARE(Driver::find<QComboBox>(m_window, "EditSatuan")->currentText(), QStringLiteral("PCS"));
    }

    // The discount fields: a percent gives the amount; an amount of 0
    // puts the percent to "0,00" and the grand total back to the total;
    // while the total is 0 an amount gives no percent.
    void discountFields()
    {
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        Driver::type(edit(w, "EditKodeAgen"), "A0002");
        typeLine("TB001", "11000", "4");
        Driver::type(edit(w, "EditDiskon"), "10");
        QCOMPARE(edit(w, "EditDiskonAkhirRp")->text(), QStringLiteral("4.400,00"));
        QCOMPARE(edit(w, "EditGrandTotal")->text(), QStringLiteral("39.600,00"));
        Driver::type(edit(w, "EditDiskonAkhirRp"), "1100");
        QCOMPARE(edit(w, "EditDiskon")->text(), QStringLiteral("2,50"));
        QCOMPARE(edit(w, "EditGrandTotal")->text(), QStringLiteral("42.900,00"));
        Driver::type(edit(w, "EditDiskonAkhirRp"), "0");
        QCOMPARE(edit(w, "EditDiskon")->text(), QStringLiteral("0,00"));
        QCOMPARE(edit(w, "EditGrandTotal")->text(), QStringLiteral("44.000,00"));

        m_window->lines()->clear();
        Driver::type(edit(w, "EditDiskonAkhirRp"), "500");
        QCOMPARE(NumberText::parseOrZero(edit(w, "EditDiskon")->text()), Decimal());
        QCOMPARE(messages.texts("error"), QStringList{});
    }

    // No line without a found item and unit; no item list without an agent.
    void entryRefusals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("item without units") << "KP001";
        QTest::newRow("unknown code") << "ZZ999";
        QTest::newRow("no code") << "";
    }
    void entryRefusals()
    {
        QFETCH(QString, code);
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        Driver::type(edit(w, "EditKode"), code);
        QCOMPARE(Driver::find<QComboBox>(w, "EditSatuan")->count(), 0);
        QCOMPARE(money(w, "EditHarga"), QStringLiteral("0,00"));
        enter(w, "EditQty", "3");
        QCOMPARE(messages.texts(), QStringList{"Kode barang tidak ditemukan"});
        QCOMPARE(w->focusWidget(), edit(w, "EditKode"));
        QVERIFY(rows(w).isEmpty());

        messages.clear();
        QTest::keyClick(w, Qt::Key_F3);
        QCOMPARE(messages.texts(), QStringList{"Agen belum dipilih"});
        QCOMPARE(w->focusWidget(), edit(w, "EditKodeAgen"));
    }

    // Leaving the unit list on an item and unit already listed opens that
    // line instead of adding a second one; another unit of the item is a
    // line of its own. Ctrl+Del asks first.
    void repeatedItemAndUnitOpensTheLine()
    {
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        Driver::type(edit(w, "EditKodeAgen"), "A0002");
        typeLine("TB001", "6000", "3");
        Driver::type(edit(w, "EditKode"), "TB001");
        QString focusAtStart;
        whenShown([&focusAtStart](QDialog *d) {
            focusAtStart = d->focusWidget()->objectName();
            QCOMPARE(Driver::find<QLineEdit>(d, "EditQty")->text(), QStringLiteral("3"));
            Driver::type(Driver::find<QLineEdit>(d, "EditQty"), "9");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        QTest::keyClick(Driver::find<QComboBox>(w, "EditSatuan"), Qt::Key_Return);
        QTest::qWait(50);
        QApplication::setActiveWindow(w);
        QCOMPARE(focusAtStart, QStringLiteral("EditHarga"));
        QCOMPARE(rows(w), (QList<QStringList>{{"TB001", "TEH BOTOL", "PCS", "6.000,00", "9", "54.000,00"}}));
        QVERIFY(edit(w, "EditKode")->text().isEmpty());
        QCOMPARE(w->focusWidget(), edit(w, "EditKode"));

        typeLine("AQ001", "", "1", "PCS");
        typeLine("AQ001", "", "1", "DUS");
        QTest::qWait(50);
        QCOMPARE(rows(w).size(), 3);

        messages.answers << false << true;
        edit(w, "EditKode")->setFocus();
        QTest::keyClick(edit(w, "EditKode"), Qt::Key_Up);
        QTest::keyClick(edit(w, "EditKode"), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(rows(w).size(), 3);
        QTest::keyClick(edit(w, "EditKode"), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(messages.texts("yesno"), (QStringList{"Apakah yakin akan dihapus?", "Apakah yakin akan dihapus?"}));
        QCOMPARE(rows(w).size(), 2);
        QCOMPARE(label(w, "LabelJumlahQty"), QStringLiteral("10"));
    }

    // "Set 1 Harga": a number sets every line's price; 0, a cancel or text
    // that is no number changes nothing.
    void setOnePrice()
    {
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        Driver::type(edit(w, "EditKodeAgen"), "A0002");
        typeLine("TB001", "6000", "2");
        typeLine("AQ001", "2000", "3", "PCS");
        messages.inputs << QString("abc") << QString("0") << std::nullopt << QString("7.500");
        auto *button = Driver::find<QPushButton>(w, "TombolSet1Harga");
        for (int i = 0; i < 3; ++i)
            button->click();
        QCOMPARE(rows(w).at(0).at(3), QStringLiteral("6.000,00"));
        QCOMPARE(rows(w).at(1).at(3), QStringLiteral("2.000,00"));
        button->click();
        QCOMPARE(rows(w).at(0).mid(3), (QStringList{"7.500,00", "2", "15.000,00"}));
        QCOMPARE(rows(w).at(1).mid(3), (QStringList{"7.500,00", "3", "22.500,00"}));
        QCOMPARE(edit(w, "EditTotal")->text(), QStringLiteral("37.500,00"));
    }

    // The server refuses the second line: nothing stored, the window's text
    // with the server's, every entry kept; the next try saves.
    void refusedSaveKeepsTheEntries()
    {
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        Driver::type(edit(w, "EditKodeAgen"), "A0002");
        typeLine("TB001", "6000", "2");
        w->lines()->append({8, "TB001", "TEH BOTOL", 2, "DUS", "1.000,00", "1", "0"});
        Driver::type(edit(w, "EditNoBukti"), "NB-9");
        messages.clear();
        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.last().startsWith("Terjadi kesalahan dengan kode:!!! ") && messages.last().contains("DUS"),
                 qPrintable(messages.last()));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',(SELECT COUNT(*) FROM HTitipan),(SELECT COUNT(*) FROM DTitipan),"
                        "(SELECT COUNT(*) FROM KartuStok),(SELECT COUNT(*) FROM DSatuanAgen))"),
                 QStringLiteral("0|0|0|0"));
        QCOMPARE(rows(w).size(), 2);
        QCOMPARE(edit(w, "EditKodeAgen")->text(), QStringLiteral("A0002"));
        QCOMPARE(edit(w, "EditNoBukti")->text(), QStringLiteral("NB-9"));

        w->lines()->removeLine(1);
        messages.clear();
        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(messages.texts(), QStringList{"Data telah disimpan"});
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDTitipan,NoBuktiToko,GrandTotal) FROM HTitipan"),
                 QStringLiteral("TP00000001|NB-9|12000.00"));
    }

    // "-> Titipan" from the sales window: the customer without an agent of
    // its name becomes one; the sold lines move to the delivery window,
    // shown modally; the sales window's lines are gone. A second hand-over
    // finds the same agent.
    void handOverFromSales()
    {
        ScriptedMessages messages;
        QVERIFY(m_db.runSql("UPDATE settingawal SET barcodemode='Input Langsung', hargaaktif='HargaSistem'"));
        ConsignmentHandOver::install();
        TFormPenjualan sales;
        Driver::open(&sales);
        auto *button = Driver::find<QPushButton>(&sales, "RzBitBtn8");
        QVERIFY(button->isEnabled());
        Driver::type(edit(&sales, "EditKodeCustomer"), "00001");
        enter(&sales, "EditKode", "TB001");
        enter(&sales, "EditKode", "TB001");
        enter(&sales, "EditKode", "AQ001");
        QCOMPARE(sales.lines()->count(), 2);

        QString agent;
        QString agentName;
        QList<QStringList> taken;
        whenShown([&](QDialog *d) {
            QCOMPARE(d, static_cast<QDialog *>(m_window));
            agent = edit(d, "EditKodeAgen")->text();
            agentName = edit(d, "EditNamaAgen")->text();
            taken = rows(d);
            QVERIFY(sales.lines()->isEmpty() && sales.returnedLines()->isEmpty());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        button->click();
        QCOMPARE(agentName, QStringLiteral("TOKO BERKAH"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDAgen,Alamat,Flag) FROM MasterAgen WHERE NamaLengkap='TOKO BERKAH'"),
                 agent + QStringLiteral("|Jl. Pasar 3|0"));
        QCOMPARE(agent.size(), 5);
        QCOMPARE(taken, (QList<QStringList>{{"TB001", "TEH BOTOL", "PCS", "5.000,00", "2", "10.000,00"},
                                            {"AQ001", "AQUA 600", "DUS", "36.000,00", "1", "36.000,00"}}));
        QCOMPARE(m_window->lines()->line(0).persenBagi, QStringLiteral("0"));
        QVERIFY(sales.lines()->isEmpty());

        enter(&sales, "EditKode", "TB001");
        whenShown([](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); });
        button->click();
        QCOMPARE(scalar("SELECT COUNT(*) FROM MasterAgen WHERE NamaLengkap='TOKO BERKAH'"), QStringLiteral("1"));
        sales.hide();
    }

    // The agent-stock pick list: the agent's holdings by name, filtered as
    // the keyword is typed; Enter takes a row only when there is one.
    void agentStockList()
    {
        QVERIFY(m_db.runSql("INSERT INTO DSatuanAgen VALUES ('A0001',8,1,4,11000,5),('A0001',7,1,2,1650,0),"
                            "('A0002',7,2,1,30000,0)"));
        TFormBrowseTitipan browse;
        QStringList listed;
        whenShown([&listed](QDialog *d) {
            auto *grid = Driver::find<QTableView>(d, "Daftar");
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                listed << grid->model()->index(r, 2).data().toString();
            Driver::type(Driver::find<QLineEdit>(d, "EditKataKunci"), "zzz");
            QTest::keyClick(d, Qt::Key_Return);
            QVERIFY(d->isVisible());
            Driver::type(Driver::find<QLineEdit>(d, "EditKataKunci"), "bot");
            QTest::keyClick(d, Qt::Key_Return);
        });
        const auto chosen = browse.choose("A0001");
        QCOMPARE(listed, (QStringList{"AQUA 600", "TEH BOTOL"}));
        QVERIFY(chosen.has_value());
        QCOMPARE(QStringList({QString::number(chosen->idTypeBarang), QString::number(chosen->idSatuan), chosen->kode,
                              chosen->satuan, chosen->stok.toDbText(), chosen->harga.toDbText(),
                              chosen->persenBagi.toDbText()}),
                 (QStringList{"8", "1", "TB001", "PCS", "4", "11000", "5"}));

        whenShown([](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); });
        QVERIFY(!browse.choose("A0002").has_value());
    }

    // The line dialog started in the quantity (the return notes); Shift+Enter
    // in "% Bagi" goes back to the quantity; Esc leaves the line.
    void lineDialogStartingInTheQuantity()
    {
        ConsignmentLines lines;
        lines.append({8, "TB001", "TEH BOTOL", 1, "PCS", "5.000,00", "3", "0"});
        QString focusAtStart;
        QString afterShiftEnter;
        whenShown([&](QDialog *d) {
            focusAtStart = d->focusWidget()->objectName();
            Driver::type(Driver::find<QLineEdit>(d, "EditPersenBagi"), "7");
            QTest::keyClick(d->focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
            afterShiftEnter = d->focusWidget()->objectName();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QVERIFY(!sharedWindow<TFormEditItemBarangTitipan>().editLine(&lines, 0,
                                                                      TFormEditItemBarangTitipan::FirstFocus::Qty));
        QCOMPARE(focusAtStart, QStringLiteral("EditQty"));
        QCOMPARE(afterShiftEnter, QStringLiteral("EditQty"));
        QCOMPARE(lines.line(0).persenBagi, QStringLiteral("0"));
    }
};

QTEST_MAIN(TestFormTitipan)
#include "test_formtitipan.moc"
