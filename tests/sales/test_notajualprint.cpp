// The printed sales note on a real server: the rows of DbDsLapNotaJual for
// a note saved through the sales store (lines taken back, the walk-in
// customer, the conversion of a unit that is the larger one of two
// relations, the rounded discount), the note as NotaJual.frf prints it,
// the delivery letter without prices for a user who may not see prices,
// the line order of the settings row, every shipped template, a missing
// template, the window's own preview area, and the PDF.

#include "activeuser.h"
#include "formpreviewnotajual.h"
#include "notajualdataset.h"
#include "numbertext.h"
#include "pagetext.h"
#include "salesfixture.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "testvalues.h"
#include "windowdriver.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using SalesFixture::line;
using SalesFixture::saved;

// Two categories, three units; DUS is the larger unit of two relations
// (24 PCS first, then 2 LUSIN). Items entered on the note in an order that
// is neither by category nor by name.
const char *kFixture = R"SQL(
INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN'),(2,'SABUN');
INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS'),(3,'LUSIN');
INSERT INTO RelasiSatuan (IDRelasiSatuan, IDSatuanBesar, IDSatuanKecil, Konversi) VALUES (0,2,1,24),(0,2,3,2);
INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang)
  VALUES (7,1,'AQUA 600','A001'),(8,2,'LIFEBUOY','S001'),(9,1,'TEH BOTOL','T001');
INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Ket, Berat, Stok, HargaBeli, Harga) VALUES
  (7,1,'',0.6,100,2500,3000),(7,2,'isi 24',15,10,1000,1234.5),(8,1,'',0.1,100,4000,5000),(9,1,'',0.5,100,3000,4000);
INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, Bank, Telp, BatasPelunasan, Flag)
  VALUES ('00001','TOKO MAJU','Jl. Merdeka 10','BCA','0812345',30,'0'),
  ('00002','CV SUMBER REJEKI MAKMUR SENTOSA ABADI JAYA PERKASA MANDIRI SEJAHTERA UTAMA NUSANTARA INDONESIA',
   'Jl. Jend. Sudirman No. 123 Blok C\nRT 004 RW 011 Kel. Sukamaju\nKec. Cibeunying Kidul, Bandung 40121','',
   '022-2501234 / 0812-2233-4455 (Bapak Hendra, bagian gudang)',30,'0');
)SQL";

// A credit note with a note discount and shipping: three lines sold, one
// taken back.
SalesNote creditNote()
{
    SalesNote n = SalesFixture::note(QDateTime(QDate(2026, 1, 15), QTime(10, 30, 0)), "PJB0007/01/26",
                                     {line(8, 1, "5000", "3", "10"), line(9, 1, "4000", "2"),
                                      line(7, 2, "1234,5", "1", "1", "500")},
                                     {line(7, 1, "3000", "2")});
    n.kredit = true;
    n.uangMuka = num("5000");
    n.batasTanggal = QDate(2026, 2, 14);
    n.keterangan = QStringLiteral("TEMPO 30 HARI");
    n.diskonPersen = num("10");
    n.diskonRp = num("1622,22");
    n.kaliExpedisi = num("3");
    n.hargaExpedisiPer = num("2500");
    n.keteranganExpedisi = QStringLiteral("JNE JAKARTA");
    n.recompute();
    return n;
}

SalesNote walkInNote()
{
    return SalesFixture::note(QDateTime(QDate(2026, 1, 16), QTime(9, 0, 0)), "PJB0008/01/26", {line(9, 1, "4000", "1")},
                              {}, "00000");
}

QStringList textLines(const QString &text)
{
    QStringList out;
    for (const QString &l : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out << l;
    return out;
}

} // namespace

class TestNotaJualPrint : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("notajualprint")};
    TFormPreviewNotaJual *m_window = nullptr;
    QString m_credit;
    QString m_walkIn;
    QString m_longCustomer;

    void setSettings(const QString &notajualaktif, const QString &order)
    {
        SqlStatement st(Session::db(), QStringLiteral("UPDATE settingawal SET notajualaktif=:t, pengurutannotajual=:o"));
        st.bind({{QStringLiteral("t"), notajualaktif}, {QStringLiteral("o"), order}});
        QVERIFY2(st.exec(), qPrintable(st.errorText()));
    }

    // Shows the window for a note, as showFor() does without the modal
    // loop, and waits for its first report.
    void openFor(const QString &id, ScriptedMessages &messages)
    {
        m_window->setIdPenjualan(id);
        Driver::open(m_window);
        QTRY_VERIFY(!messages.shown.isEmpty());
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(QString::fromLatin1(kFixture), &error), qPrintable(error));
        Session::setProgramFolder(TestDatabase::programDir());
        m_credit = saved(creditNote());
        m_walkIn = saved(walkInNote());
        SalesNote longCustomer = creditNote();
        longCustomer.idCustomer = QStringLiteral("00002");
        longCustomer.keteranganExpedisi = QStringLiteral("EKSPEDISI LINTAS JAWA BARAT SEJAHTERA VIA TOL CIPULARANG GUDANG 3");
        m_longCustomer = saved(longCustomer);
        QVERIFY(!m_credit.isEmpty() && !m_walkIn.isEmpty() && !m_longCustomer.isEmpty());
        m_window = new TFormPreviewNotaJual;
    }
    void init()
    {
        setSettings(QStringLiteral("/Laporan/NotaJual.frf"), QStringLiteral("Urut Pemasukan"));
        activeUser().LihatHargaAktif = QStringLiteral("Enable");
    }
    void cleanup()
    {
        ScriptedMessages quiet;
        Driver::find<QPushButton>(m_window, "TombolTutup")->click();
        QVERIFY(!m_window->isVisible());
        if (m_window->previewsInside())
            m_window->previewSeparate();
    }
    void cleanupTestCase() { delete m_window; }

    // One row per line with the note's header beside it: the line taken
    // back marked and negated, the conversion of DUS from the first of its
    // two relations, the discount per unit rounded from an exact half.
    void datasetRows()
    {
        const auto rows = readReportRows(NotaJualDataset::query(m_credit, NotaJualDataset::LineOrder::ByEntry));
        QVERIFY2(rows, qPrintable(rows.error()));
        for (const char *column :
             {"IDPenjualan", "NoBuktiToko", "Tanggal", "NamaUser", "NamaLengkap", "namasaya", "Alamat", "KodeBarang",
              "TypeBarang", "realqty", "Satuan", "HargaSat", "Qty", "konv", "berat", "tkonv", "DiskonItemPersen",
              "hargastlhdiskon", "DiskonRp", "subtotal", "SubtotalSblmPajak", "Total", "DiskonPersen", "diskonrpheader",
              "TotalPajak", "GrandTotal", "keterangan", "kategori", "TOTALEXPEDISI", "kaliexpedisi",
              "keteranganexpedisi", "hargaexpedisiper", "telp", "bank"})
            QVERIFY2(rows->hasColumn(QString::fromLatin1(column)), column);

        QStringList lines;
        for (int r = 0; r < rows->rowCount(); ++r) {
            QStringList cells;
            for (const char *text : {"KodeBarang", "TypeBarang", "Satuan", "konv", "kategori", "SubtotalSblmPajak"})
                cells << rows->value(r, QString::fromLatin1(text)).toString();
            for (const char *number : {"realqty", "Qty", "berat", "tkonv", "DiskonRp", "hargastlhdiskon"})
                cells << NumberText::plainFromDb(rows->value(r, QString::fromLatin1(number)));
            lines << cells.join(QLatin1Char('|'));
        }
        QCOMPARE(lines, (QStringList{"S001|LIFEBUOY|PCS||SABUN|13.500,00|3|3|0,1|1|500|4500",
                                     "T001|TEH BOTOL|PCS||MINUMAN|8.000,00|2|2|0,5|1|0|4000",
                                     "A001|AQUA 600|DUS|isi 24|MINUMAN|722,16|1|1|15|24|512,35|722,16",
                                     "A001|**AQUA 600|PCS||MINUMAN|(6.000,00)|-2|2|0,6|1|0|3000"}));

        QCOMPARE(rows->value(0, "NamaLengkap").toString(), QStringLiteral("TOKO MAJU"));
        QCOMPARE(rows->value(0, "namasaya").toString(), QStringLiteral("TOKO MAJU"));
        QCOMPARE(rows->value(0, "NamaUser").toString(), QStringLiteral("Administrator"));
        QCOMPARE(rows->value(0, "bank").toString(), QStringLiteral("BCA"));
        QCOMPARE(NumberText::plainFromDb(rows->value(3, "GrandTotal")), QStringLiteral("22099,94"));
        QCOMPARE(NumberText::plainFromDb(rows->value(3, "TOTALEXPEDISI")), QStringLiteral("7500"));

        const auto walkIn = readReportRows(NotaJualDataset::query(m_walkIn, NotaJualDataset::LineOrder::ByEntry));
        QVERIFY2(walkIn, qPrintable(walkIn.error()));
        QCOMPARE(walkIn->rowCount(), 1);
        QCOMPARE(walkIn->value(0, "NamaLengkap").toString(), QStringLiteral("Cash"));
        QCOMPARE(walkIn->value(0, "namasaya").toString(), QStringLiteral("Cash"));
    }

    // A customer or item row missing after the sale does not take the
    // note's lines with it: the printed lines still add up to its total.
    // (The server refuses to delete a sold item; its row is moved out of
    // the note's reach instead, its unit rows stay.)
    void linesOutliveRemovedMasterRows()
    {
        SqlTransaction transaction(Session::db());
        QVERIFY(transaction.started());
        for (const char *sql : {"DELETE FROM MasterCustomer WHERE IDCustomer='00001'",
                                "UPDATE MasterTypeBarang SET IDTypeBarang=-8 WHERE IDTypeBarang=8"}) {
            SqlStatement st(Session::db(), QString::fromLatin1(sql));
            QVERIFY2(st.exec(), qPrintable(st.errorText()));
        }
        const auto rows = readReportRows(NotaJualDataset::query(m_credit, NotaJualDataset::LineOrder::ByEntry));
        QVERIFY2(rows, qPrintable(rows.error()));
        QCOMPARE(rows->rowCount(), 4);
        QCOMPARE(rows->value(0, "TypeBarang").toString(), QString());
        QCOMPARE(rows->value(0, "SubtotalSblmPajak").toString(), QStringLiteral("13.500,00"));
        QCOMPARE(NumberText::plainFromDb(rows->value(0, "berat")), QStringLiteral("0,1"));
        QCOMPARE(NumberText::plainFromDb(rows->value(0, "tkonv")), QStringLiteral("1"));
        QCOMPARE(rows->value(0, "NamaLengkap").toString(), QString());
        // rolled back when the transaction goes
    }

    // The order of the settings row, as the window prints it: the lines
    // taken back always last.
    void lineOrder_data()
    {
        QTest::addColumn<QString>("pengurutan");
        QTest::addColumn<QStringList>("names");
        const QStringList entered{"LIFEBUOY", "TEH BOTOL", "AQUA 600", "**AQUA 600"};
        QTest::newRow("by category, then name") << "Urut Kategori"
                                                << QStringList{"AQUA 600", "TEH BOTOL", "LIFEBUOY", "**AQUA 600"};
        QTest::newRow("as entered") << "Urut Pemasukan" << entered;
        QTest::newRow("any other value: as stored") << "Tanpa Urutan" << entered;
    }
    void lineOrder()
    {
        QFETCH(QString, pengurutan);
        QFETCH(QStringList, names);
        setSettings(QStringLiteral("/Laporan/NotaJual.frf"), pengurutan);
        ScriptedMessages messages;
        openFor(m_credit, messages);
        QCOMPARE(messages.previews.size(), 1);
        QStringList printed;
        for (const QString &l : textLines(messages.previews.at(0))) {
            const QStringList cells = l.split(QLatin1Char('\t'));
            if (cells.size() == 9 && cells.at(0).toInt() > 0)
                printed << cells.at(2);
        }
        QCOMPARE(printed, names);
    }

    // NotaJual.frf as the customer gets it; Enter and F9 send it to the
    // print dialog, the PDF holds the same text.
    void noteAsPrinted()
    {
        ScriptedMessages messages;
        openFor(m_credit, messages);
        QCOMPARE(messages.texts(), QStringList{"Nota Penjualan"});
        QCOMPARE(m_window->windowTitle(), QStringLiteral("  Preview Nota Jual"));
        const QStringList golden{
            "TOKO DAGANG\tNOTA PENJUALAN",
            "No. Nota\t: PJB0007/01/26\tTanggal: 15/01/2026",
            "Kepada\t: TOKO MAJU\tNo. Sistem: " + m_credit,
            "Hal 1/1",
            "Jl. Merdeka 10  Telp. 0812345",
            "No\tKode\tNama Barang\tQty\tSatuan\tHarga\tDisc%\tDisc Rp\tSubtotal",
            "1\tS001\tLIFEBUOY\t3\tPCS\t5.000,00\t10\t500,00\t13.500,00",
            "2\tT001\tTEH BOTOL\t2\tPCS\t4.000,00\t0\t0,00\t8.000,00",
            "3\tA001\tAQUA 600\t1\tDUS\t1.234,50\t1\t512,35\t722,16",
            "4\tA001\t**AQUA 600\t-2\tPCS\t3.000,00\t0\t0,00\t(6.000,00)",
            "Terbilang: dua puluh dua ribu seratus rupiah\tTotal\t16.222,16",
            "Diskon 10%\t1.622,22",
            "Kirim: JNE JAKARTA (3 x 2.500,00)\tOngkos Kirim\t7.500,00",
            "Grand Total\t22.099,94",
            "Pembayaran Kredit\tJatuh Tempo: 14/02/2026\tUang Muka\t5.000,00",
            "Keterangan: TEMPO 30 HARI\tSisa\t17.099,94",
            "Penerima,\tKasir: Administrator\tHormat kami,",
            "(....................)\t(....................)"};
        QCOMPARE(textLines(messages.previews.at(0)), golden);

        auto *cetak = Driver::find<QPushButton>(m_window, "TombolCetakNota");
        QVERIFY(cetak->isVisible());
        QCOMPARE(cetak->text(), QStringLiteral("Cetak Nota [Enter/F9]"));
        // Enter and F9 go to the print dialog, not to a second preview.
        Driver::press(m_window, Qt::Key_F9);
        Driver::press(m_window, Qt::Key_Return);
        QCOMPARE(messages.previews.size(), 1);
        QCOMPARE(messages.printed, (QStringList{messages.previews.at(0), messages.previews.at(0)}));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("nota.pdf");
        QString error;
        QVERIFY(m_window->shownReport());
        QVERIFY2(m_window->shownReport()->savePdf(pdf, &error), qPrintable(error));
        const QString pdfText = pdfFileText(pdf, &error);
        QVERIFY2(!pdfText.isNull(), qPrintable(error));
        for (const char *expected : {"NOTA PENJUALAN", "PJB0007/01/26", "**AQUA 600", "(6.000,00)", "512,35", "22.099,94",
                                     "17.099,94"})
            QVERIFY2(pdfText.contains(QString::fromLatin1(expected)), qPrintable(pdfText));
    }

    // A user who may not see prices gets the delivery letter alone: no
    // price in it, no "Cetak Nota", and neither Enter nor F9 prints a note.
    void deliveryLetterWithoutPrices_data()
    {
        QTest::addColumn<QString>("lihatHarga");
        QTest::newRow("Disable") << "Disable";
        QTest::newRow("not set") << "";
    }
    void deliveryLetterWithoutPrices()
    {
        QFETCH(QString, lihatHarga);
        activeUser().LihatHargaAktif = lihatHarga;
        ScriptedMessages messages;
        openFor(m_credit, messages);
        QCOMPARE(messages.texts(), QStringList{"Surat Jalan"});
        const QString letter = messages.previews.at(0);
        for (const char *expected : {"SURAT JALAN", "PJB0007/01/26", "TOKO MAJU", "Via: JNE JAKARTA", "LIFEBUOY",
                                     "**AQUA 600\t-2\tPCS", "isi 24"})
            QVERIFY2(letter.contains(QString::fromLatin1(expected)), qPrintable(letter));
        for (const char *price : {"5.000", "4.000", "1.234", "13.500", "6.000", "16.222", "22.099", "7.500", "Harga",
                                  "Total", "Sisa"})
            QVERIFY2(!letter.contains(QString::fromLatin1(price)), qPrintable(letter));
        QCOMPARE(textLines(letter).filter("Berat barang dikirim"), QStringList{"Berat barang dikirim\t16,3"});

        QVERIFY(!Driver::find<QPushButton>(m_window, "TombolCetakNota")->isVisible());
        Driver::press(m_window, Qt::Key_F9);
        Driver::press(m_window, Qt::Key_Return);
        QCOMPARE(messages.previews.size(), 1);
        QVERIFY(messages.printed.isEmpty());
        Driver::find<QPushButton>(m_window, "TombolCetakSuratJalan")->click();
        QCOMPARE(messages.texts(), (QStringList{"Surat Jalan", "Surat Jalan"}));
        QCOMPARE(messages.previews.at(1), letter);
    }

    // Every shipped note layout prints what the customer expects, for a
    // credit note with everything on it and for a walk-in cash note.
    void everyShippedNoteTemplate_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"NotaJual.frf", "NotaJualKecil.frf", "NotaJualKecilKontinue.frf",
                                 "NotaJualMiniPrint.frf", "NotaJualSatuanAll.frf"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyShippedNoteTemplate()
    {
        QFETCH(QString, name);
        setSettings("/Laporan/" + name, QStringLiteral("Urut Pemasukan"));
        ScriptedMessages messages;
        openFor(m_credit, messages);
        QCOMPARE(messages.texts(), QStringList{"Nota Penjualan"});
        const QString credit = messages.previews.at(0);
        for (const char *expected : {"TOKO DAGANG", "PJB0007/01/26", "15/01/", "TOKO MAJU", "LIFEBUOY", "AQUA 600",
                                     "**AQUA 600", "(6.000,00)", "13.500,00", "16.222,16", "1.622,22", "7.500,00",
                                     "22.099,94", "5.000,00", "17.099,94", "14/02/"})
            QVERIFY2(credit.contains(QString::fromLatin1(expected)), qPrintable(expected + ("\n" + credit)));

        m_window->hide();
        messages.clear();
        openFor(m_walkIn, messages);
        const QString cash = messages.previews.at(0);
        for (const char *expected : {"PJB0008/01/26", "Cash", "TEH BOTOL", "4.000,00"})
            QVERIFY2(cash.contains(QString::fromLatin1(expected)), qPrintable(expected + ("\n" + cash)));
        for (const char *absent : {"Kredit", "Sisa", "**", "Kirim:"})
            QVERIFY2(!cash.contains(QString::fromLatin1(absent)), qPrintable(absent + ("\n" + cash)));
    }

    // A customer with a long name, an address of three lines, a long phone
    // and a long expedition text: no text of a printed note stands over
    // another, and all of it is printed.
    void longCustomerOverlapsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("address");
        QTest::newRow("NotaJual") << "NotaJual.frf" << true;
        QTest::newRow("NotaJualKecil") << "NotaJualKecil.frf" << true;
        QTest::newRow("NotaJualSatuanAll") << "NotaJualSatuanAll.frf" << true;
        QTest::newRow("SuratJalan") << "SuratJalan.frf" << true;
        QTest::newRow("NotaJualKecilKontinue") << "NotaJualKecilKontinue.frf" << false;
        QTest::newRow("NotaJualMiniPrint") << "NotaJualMiniPrint.frf" << false;
    }
    void longCustomerOverlapsNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, address);
        if (name == TFormPreviewNotaJual::kSuratJalan)
            activeUser().LihatHargaAktif = QStringLiteral("Disable");
        else
            setSettings("/Laporan/" + name, QStringLiteral("Urut Pemasukan"));
        ScriptedMessages messages;
        openFor(m_longCustomer, messages);
        const RenderedReport *report = m_window->shownReport();
        QVERIFY(report);
        for (const RenderedPage &page : report->pages()) {
            std::vector<const TextRun *> runs;
            for (const TextRun &run : page.texts) {
                if (!run.text.trimmed().isEmpty())
                    runs.push_back(&run);
            }
            for (size_t i = 0; i < runs.size(); ++i) {
                for (size_t j = i + 1; j < runs.size(); ++j) {
                    const QRectF both = runs[i]->rectMm.intersected(runs[j]->rectMm);
                    QVERIFY2(both.width() < 0.05 || both.height() < 0.05,
                             qPrintable(QStringLiteral("\"%1\" over \"%2\"").arg(runs[i]->text, runs[j]->text)));
                }
            }
        }
        const QString text = report->text().simplified();
        for (const QString &word : QStringLiteral("SUMBER REJEKI MAKMUR SENTOSA ABADI JAYA PERKASA MANDIRI SEJAHTERA "
                                                  "UTAMA NUSANTARA INDONESIA").split(QLatin1Char(' ')))
            QVERIFY2(text.contains(word), qPrintable(word + "\n" + text));
        if (address) {
            for (const char *line : {"Jl. Jend. Sudirman No. 123 Blok C", "RT 004 RW 011 Kel. Sukamaju",
                                     "Kec. Cibeunying Kidul, Bandung 40121", "Telp. 022-2501234 / 0812-2233-4455"})
                QVERIFY2(text.contains(QString::fromLatin1(line)), qPrintable(text));
        }
    }

    // A missing template is named and nothing is previewed; the note
    // shown before does not stay on the screen.
    void missingTemplateIsNamed()
    {
        ScriptedMessages messages;
        openFor(m_credit, messages);
        QCOMPARE(messages.previews.size(), 1);
        m_window->hide();

        setSettings(QStringLiteral("/Laporan/NotaHilang.frf"), QStringLiteral("Urut Pemasukan"));
        messages.clear();
        openFor(m_credit, messages);
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.last().contains("Laporan/NotaHilang.frf"), qPrintable(messages.last()));
        QVERIFY(messages.previews.isEmpty());
        QVERIFY(!m_window->shownReport());
        Driver::press(m_window, Qt::Key_F9);
        QCOMPARE(messages.texts("error").size(), 2);
        QVERIFY(messages.previews.isEmpty());

        QTemporaryDir elsewhere;
        Session::setProgramFolder(elsewhere.path());
        Driver::find<QPushButton>(m_window, "TombolCetakSuratJalan")->click();
        Session::setProgramFolder(TestDatabase::programDir());
        QCOMPARE(messages.texts("error").size(), 3);
        QVERIFY2(messages.last().contains("Laporan/SuratJalan.frf"), qPrintable(messages.last()));
        QVERIFY(messages.previews.isEmpty());
    }

    // A note that is not there (deleted by a correction meanwhile) is
    // named, not printed empty.
    void unknownNoteIsNamed()
    {
        ScriptedMessages messages;
        openFor(QStringLiteral("PJ99999999"), messages);
        QCOMPARE(messages.texts(), QStringList{"Nota PJ99999999 tidak ditemukan!!!"});
        QVERIFY(messages.previews.isEmpty());
    }

    // "Pre" shows the report, and the later ones, in the window; "Un"
    // goes back to the separate preview and shows the report there again.
    void previewInsideAndBack()
    {
        ScriptedMessages messages;
        openFor(m_credit, messages);
        QCOMPARE(messages.previews.size(), 1);
        QVERIFY(!m_window->areaReport());

        Driver::find<QPushButton>(m_window, "TombolPre")->click();
        QVERIFY(m_window->previewsInside());
        QCOMPARE(m_window->areaReport(), m_window->shownReport());
        QCOMPARE(m_window->areaReport()->title(), QStringLiteral("Nota Penjualan"));
        Driver::find<QPushButton>(m_window, "TombolCetakSuratJalan")->click();
        QCOMPARE(messages.previews.size(), 1);
        QCOMPARE(m_window->areaReport()->title(), QStringLiteral("Surat Jalan"));
        QVERIFY(!m_window->grab().isNull()); // the area paints its pages
        // F9 prints (the print dialog).
        Driver::press(m_window, Qt::Key_F9);
        QCOMPARE(messages.texts(), (QStringList{"Nota Penjualan", "Nota Penjualan"}));
        QCOMPARE(messages.printed.size(), 1);

        Driver::find<QPushButton>(m_window, "TombolUn")->click();
        QVERIFY(!m_window->previewsInside());
        QVERIFY(!m_window->areaReport());
        QCOMPARE(messages.texts(), (QStringList{"Nota Penjualan", "Nota Penjualan", "Surat Jalan"}));
    }

    // The sales window's way in: modal, the note previewed once it stands,
    // Esc closes it.
    void showForIsModalAndEscCloses()
    {
        ScriptedMessages messages;
        QWidget *shown = nullptr;
        Driver::onNextModal([&](QDialog *dialog) {
            shown = dialog;
            QTRY_COMPARE(messages.previews.size(), 1);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        TFormPreviewNotaJual::showFor(m_credit);
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), QStringLiteral("TFormPreviewNotaJual"));
        QVERIFY(!shown->isVisible());
        QCOMPARE(messages.texts(), QStringList{"Nota Penjualan"});
        QVERIFY(messages.previews.at(0).contains(m_credit));
    }
};

QTEST_MAIN(TestNotaJualPrint)
#include "test_notajualprint.moc"
