// The notes as text on a real server: every shipped text template over
// saved notes of 1, 30 and 300 lines (widths, form lengths, forms, headings,
// "bersambung", totals once, every line in order), the ESC/P bytes of a
// small note of each kind against golden dumps, a name outside the code
// page, the values of a row as text, and the failures a window shows.

#include "bytedump.h"
#include "consignmentkind.h"
#include "consignmentprint.h"
#include "consignmentstore.h"
#include "escp.h"
#include "formpreviewfakturpajak.h"
#include "notabelidataset.h"
#include "notajualdataset.h"
#include "purchasefixture.h"
#include "salesfixture.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "testvalues.h"
#include "textnote.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 300 items in two categories, one unit each with stock for every note;
// a customer and a supplier with an address of two lines, an agent.
const char *kFixture = R"SQL(
UPDATE settingawal SET nama = 'TOKO SENTOSA';
INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');
INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN'),(2,'SABUN');
INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang)
  SELECT seq, 1 + seq % 2, CONCAT('BARANG UJI ', seq), CONCAT('B', LPAD(seq, 4, '0')) FROM seq_1_to_300;
INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Ket, Stok, HargaBeli, Harga)
  SELECT seq, 1, 'isi 1', 5000, 2500, 3000 FROM seq_1_to_300;
INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) VALUES
  (401, 1, 'KOPI ☕ SUSU – ÄÖ', 'K401'),
  (402, 1, 'MINYAK GORENG KEMASAN POUCH 2 LITER ISI 12 KARTON BESAR', 'M402'),
  (403, 1, 'MINYAK GORENG KEMASAN POUCH 2 LITER ISI 12 KARTON BESAR UNTUK GROSIR DAN AGEN WILAYAH JAWA TIMUR BALI NUSA TENGGARA BARU', 'M403');
INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Ket, Stok, HargaBeli, Harga) VALUES
  (401, 1, '', 100, 2500, 3000), (402, 1, '', 100, 2500, 3000), (403, 1, '', 100, 2500, 3000);
INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, Telp, BatasPelunasan, Flag, NPWP)
  VALUES ('00001', 'TOKO MAJU', 'Jl. Merdeka 10\r\nBandung', '0812345', 30, '0', '01.234.567.8-901.000'),
  ('00002', 'UD SUMBER REJEKI', 'Jl. Raya Pelabuhan Tanjung Perak Barat No. 123\r\nKel. Perak Utara, Kec. Pabean Cantikan\r\nSurabaya 60165',
   '031-777', 30, '0', '');
INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, Alamat, Telp, Flag)
  VALUES ('00001', 'PT SUMBER AIR', 'Jl. Industri 5\nBekasi', '021-555', '0');
INSERT INTO MasterAgen (IDAgen, NamaLengkap, Alamat, Flag) VALUES ('A0001', 'AGEN SATU', 'Jl. Pasar 3', '0');
)SQL";

using SalesFixture::line;

// Items 1..n: n-1 sold and, for more than one line, one taken back.
SalesNote salesNote(int n)
{
    QVector<SalesLine> sold;
    for (int i = 1; i <= (n > 1 ? n - 1 : n); ++i)
        sold.append(line(i, 1, "3000", i % 3 == 0 ? "2" : "1", i % 4 == 0 ? "10" : "0"));
    QVector<SalesLine> back;
    if (n > 1)
        back.append(line(n, 1, "3000", "1"));
    SalesNote note = SalesFixture::note(QDateTime(QDate(2026, 1, 15), QTime(10, 30, 0)),
                                        QStringLiteral("PJ%1").arg(n), sold, back);
    note.kredit = true;
    note.uangMuka = num("1000");
    note.batasTanggal = QDate(2026, 2, 14);
    note.keterangan = QStringLiteral("TEMPO 30 HARI");
    note.hargaExpedisiPer = num("2500");
    note.keteranganExpedisi = QStringLiteral("JNE");
    note.recompute();
    return note;
}

QString savedTaxNote(int n)
{
    QVector<SalesLine> sold;
    for (int i = 1; i <= n; ++i)
        sold.append(line(i, 1, "3000", "2", i % 5 == 0 ? "10" : "0"));
    SalesNote note = SalesFixture::note(QDateTime(QDate(2026, 1, 20), QTime(0, 0)), QStringLiteral("FP%1").arg(n), sold,
                                        {line(1, 1, "0", "1")}); // free goods: not invoiced
    note.taxNote = true;
    note.pajakPersen = num("11");
    note.diskonRp = num("500");
    note.recompute();
    return SalesFixture::saved(note, SalesStore::Invoice{QDate(2026, 1, 21), QStringLiteral("010.000-26.%1").arg(n, 8, 10, QLatin1Char('0')),
                                                        QStringLiteral("02.345.678.9-012.000"), QStringLiteral("1")});
}

QString savedPurchaseNote(int n)
{
    QVector<PurchaseLine> bought;
    for (int i = 1; i <= (n > 1 ? n - 1 : n); ++i)
        bought.append(PurchaseFixture::line(i, 1, "2500", "10", i % 4 == 0 ? "5" : "0"));
    QVector<PurchaseLine> back;
    if (n > 1)
        back.append(PurchaseFixture::line(n, 1, "2500", "1"));
    PurchaseNote note = PurchaseFixture::note(QDate(2026, 1, 10), QStringLiteral("SPB%1").arg(n), bought, back);
    note.noBuktiSupplier = QStringLiteral("INV-%1").arg(n);
    note.kredit = true;
    note.batasTanggal = QDate(2026, 2, 10);
    note.pajakPersen = num("11");
    note.recompute();
    return PurchaseFixture::saved(note);
}

QString savedConsignment(const ConsignmentKind &kind, int n, const char *qty)
{
    ConsignmentNote note;
    note.idUser = QStringLiteral("1");
    note.idAgen = QStringLiteral("A0001");
    note.tanggal = QDateTime(QDate(2026, 1, 12), QTime(8, 15, 0));
    note.noBuktiToko = QStringLiteral("TT%1").arg(n);
    if (kind.discountColumns)
        note.diskonRp = num("100");
    for (int i = 1; i <= n; ++i) {
        ConsignmentLine l;
        l.idTypeBarang = i;
        l.idSatuan = 1;
        l.hargaSat = num("3000");
        l.qty = num(qty);
        note.lines.append(l);
    }
    const ConsignmentStore::Result r = ConsignmentStore::save(Session::db(), kind, note);
    if (!r.ok)
        qWarning("%s", qPrintable(r.error));
    return r.ok ? r.id : QString();
}

ReportQuery consignmentQuery(const ConsignmentKind &kind, const QString &id)
{
    return {QStringLiteral("Data"), ConsignmentPrint::dataSql(kind), {{QStringLiteral("id"), id}}};
}

QString plain(const TextLine &line)
{
    QString s;
    for (const TextFormRun &r : line)
        s += r.text;
    return s;
}

ReportResult<TextForms> prepared(const QString &name, const ReportQuery &query, int formLength = 0)
{
    return prepareTextNote(name, {.query = query, .emptyMessage = QStringLiteral("Nota tidak ditemukan"),
                                  .formLength = formLength});
}

} // namespace

class TestTextNote : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("textnote")};
    // The saved notes by kind and number of lines.
    QHash<QString, QString> m_ids;

    QString id(const QString &kind, int lines) const { return m_ids.value(kind + QString::number(lines)); }

    ReportQuery queryOf(const QString &kind, int lines) const
    {
        const QString note = id(kind, lines);
        if (kind == QLatin1String("jual"))
            return NotaJualDataset::query(note, NotaJualDataset::LineOrder::ByEntry);
        if (kind == QLatin1String("pajak"))
            return FakturPajakDataset::query(note);
        if (kind == QLatin1String("beli"))
            return NotaBeliDataset::query(note);
        if (kind == QLatin1String("titip"))
            return consignmentQuery(ConsignmentKind::delivery(), note);
        if (kind == QLatin1String("laku"))
            return consignmentQuery(ConsignmentKind::sold(), note);
        return consignmentQuery(ConsignmentKind::returned(), note);
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(QString::fromUtf8(kFixture), &error), qPrintable(error));
        Session::setProgramFolder(TestDatabase::programDir());
        // Small notes for the golden files, then 1, 30 and 300 lines.
        for (int n : {3, 1, 30, 300}) {
            m_ids.insert(QStringLiteral("jual%1").arg(n), SalesFixture::saved(salesNote(n)));
            m_ids.insert(QStringLiteral("pajak%1").arg(n), savedTaxNote(n));
            m_ids.insert(QStringLiteral("beli%1").arg(n), savedPurchaseNote(n));
        }
        // Delivered first, so the agent holds what is sold and returned.
        for (int n : {300, 3, 1, 30}) {
            m_ids.insert(QStringLiteral("titip%1").arg(n), savedConsignment(ConsignmentKind::delivery(), n, "10"));
            m_ids.insert(QStringLiteral("laku%1").arg(n), savedConsignment(ConsignmentKind::sold(), n, "1"));
            m_ids.insert(QStringLiteral("retur%1").arg(n), savedConsignment(ConsignmentKind::returned(), n, "1"));
        }
        for (auto it = m_ids.cbegin(); it != m_ids.cend(); ++it)
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
    }

    // Every line within the width, every form but the last filled to the
    // form's length with "bersambung" at its foot, headings on each form,
    // the totals once on the last, and the note's lines 1..n in order.
    void shippedTemplates_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("forms");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("totals");
        QTest::addColumn<QString>("numbered"); // a note line: its number captured
        const struct {
            const char *file;
            const char *kind;
            const char *heading;
            const char *totals;
            const char *numbered;
            int forms30, forms300;
        } templates[] = {
            // The notes: 5 + 3 lines on every form, 24 note lines on a form
            // that continues, 16 to 19 beside totals and signatures on the
            // last. The consignment notes: 4 + 3 lines, 25 and 19 or 21; the
            // 300th line goes to a form of its own beside the totals. The
            // customer's and supplier's addresses take two lines, so the
            // sales and purchase notes and the delivery letter keep one
            // note line less on each form: 14 forms of 300 lines.
            {"NotaJual.txt", "jual", "Nama Barang", "GRAND TOTAL", R"(^ *(\d+)\. B\d{4} )", 2, 14},
            {"SuratJalan.txt", "jual", "Nama Barang", "Barang telah diterima", R"(^ *(\d+)\. B\d{4} )", 2, 14},
            {"FakturPajak.txt", "pajak", "Nama Barang", "Grand Total", R"(^ *(\d+) BARANG UJI )", 2, 13},
            {"NotaBeli.txt", "beli", "Nama Barang", "GRAND TOTAL", R"(^ *(\d+)\. B\d{4} )", 2, 14},
            {"NotaTitipan.txt", "titip", "Artikel", "Total Pcs", R"(^ *(\d+) (MINUMAN|SABUN) )", 2, 13},
            {"NotaTitipanLaku.txt", "laku", "Artikel", "Total Pcs", R"(^ *(\d+) (MINUMAN|SABUN) )", 2, 13},
            {"NotaTitipanRetur.txt", "retur", "Artikel", "Total Pcs", R"(^ *(\d+) (MINUMAN|SABUN) )", 2, 13},
        };
        for (const auto &t : templates)
            for (int n : {1, 30, 300})
                QTest::addRow("%s %d", t.file, n) << t.file << t.kind << n
                                                  << (n == 1 ? 1 : n == 30 ? t.forms30 : t.forms300) << t.heading
                                                  << t.totals << t.numbered;
    }
    void shippedTemplates()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, kind);
        QFETCH(int, lines);
        QFETCH(int, forms);
        QFETCH(QString, heading);
        QFETCH(QString, totals);
        QFETCH(QString, numbered);
        const ReportResult<TextForms> out = prepared(templateName, queryOf(kind, lines));
        QVERIFY2(out, qPrintable(out.error()));
        QCOMPARE(out->formLength(), TextForms::HalfLetterLines);
        const QList<QList<TextLine>> &all = out->forms();
        QCOMPARE(all.size(), forms);

        const QRegularExpression lineNumber(numbered);
        int expected = 1;
        int totalsSeen = 0;
        for (qsizetype f = 0; f < all.size(); ++f) {
            const QList<TextLine> &form = all.at(f);
            const bool last = f == all.size() - 1;
            QVERIFY(form.size() <= out->formLength());
            if (!last) {
                QCOMPARE(form.size(), out->formLength());
                QCOMPARE(plain(form.last()).trimmed(), QStringLiteral("bersambung ke form %1 ...").arg(f + 2));
            }
            int headings = 0;
            for (const TextLine &l : form) {
                const QString text = plain(l);
                QVERIFY2(TextForms::columns(l) <= out->width(), qPrintable(text));
                headings += text.contains(heading) ? 1 : 0;
                if (text.contains(totals)) {
                    QVERIFY2(last, qPrintable(text));
                    ++totalsSeen;
                }
                const QRegularExpressionMatch m = lineNumber.match(text);
                if (m.hasMatch())
                    QCOMPARE(m.captured(1).toInt(), expected++);
            }
            QCOMPARE(headings, 1);
        }
        QCOMPARE(totalsSeen, 1);
        QCOMPARE(expected - 1, lines);
    }

    // The bytes the printer gets for a small note of each kind (PC850).
    // After a deliberate change to a template, DAGANG_WRITE_GOLDEN=1 writes
    // them again; read the diff before committing.
    void golden_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("golden");
        QTest::newRow("sales note") << "NotaJual.txt" << "jual" << "textnote_notajual";
        QTest::newRow("delivery letter") << "SuratJalan.txt" << "jual" << "textnote_suratjalan";
        QTest::newRow("tax note") << "FakturPajak.txt" << "pajak" << "textnote_fakturpajak";
        QTest::newRow("purchase note") << "NotaBeli.txt" << "beli" << "textnote_notabeli";
        QTest::newRow("consignment note") << "NotaTitipan.txt" << "titip" << "textnote_notatitipan";
    }
    void golden()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, kind);
        QFETCH(QString, golden);
        const ReportResult<TextForms> out = prepared(templateName, queryOf(kind, 3));
        QVERIFY2(out, qPrintable(out.error()));
        const EscpOutput bytes = encodeEscp(*out, EscpCodePage::PC850);
        QVERIFY2(bytes.ok(), qPrintable(bytes.error));
        QCOMPARE(bytes.replaced, 0);
        const QString path = QStringLiteral(DAGANG_GOLDEN_DIR "/%1.hex").arg(golden);
        if (qEnvironmentVariableIsSet("DAGANG_WRITE_GOLDEN")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(hexDump(bytes.bytes));
        }
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        QCOMPARE(hexDump(bytes.bytes), f.readAll());
    }

    // What the small notes print besides the lines: the two lines of an
    // address as two, the amount in words, the lines taken back as the
    // graphic note marks them, the credit terms, a consignment note's pieces.
    void smallNotes()
    {
        auto text = [](const ReportResult<TextForms> &out) {
            QStringList lines;
            for (const QList<TextLine> &form : out->forms())
                for (const TextLine &l : form)
                    lines << plain(l);
            return lines;
        };
        const ReportResult<TextForms> sales = prepared("NotaJual.txt", queryOf("jual", 3));
        QVERIFY2(sales, qPrintable(sales.error()));
        const QStringList s = text(sales);
        const qsizetype address = s.indexOf("Alamat   : Jl. Merdeka 10");
        QVERIFY2(address > 0 && s.at(address + 1) == QString(11, ' ') + "Bandung", qPrintable(s.join('\n')));
        QVERIFY2(s.at(0).startsWith("TOKO SENTOSA"), qPrintable(s.at(0)));
        // 3000 + 1 x 3000 less 3000 taken back, shipping 2500 x 1.
        QVERIFY2(s.contains("Terbilang lima ribu lima ratus"), qPrintable(s.join('\n')));
        const QStringList back = s.filter("**BARANG UJI 3");
        QCOMPARE(back.size(), 1);
        QVERIFY2(back.first().contains(QRegularExpression(R"(\s-1 PCS .*\(3\.000,00\)$)")), qPrintable(back.first()));
        QVERIFY2(s.filter(QRegularExpression(R"(Uang muka :\s+1\.000,00  Sisa :\s+4\.500,00  Jatuh tempo : 14-02-2026)")).size() == 1,
                 qPrintable(s.join('\n')));

        const ReportResult<TextForms> bought = prepared("NotaBeli.txt", queryOf("beli", 3));
        QVERIFY2(bought, qPrintable(bought.error()));
        const QStringList b = text(bought);
        QVERIFY2(b.filter(QRegularExpression(R"(^Bayar    : KREDIT  Jatuh tempo : 10-02-2026)")).size() == 1, qPrintable(b.join('\n')));
        QVERIFY2(b.filter(QRegularExpression(R"(\*\*BARANG UJI 3 .*\s-1 PCS .*\(2\.500,00\)$)")).size() == 1, qPrintable(b.join('\n')));
        QVERIFY2(b.filter(QRegularExpression(R"(^Uang muka :\s+0,00  Sisa :\s+)")).size() == 1, qPrintable(b.join('\n')));

        // A cash note has no credit terms, and their line takes no room.
        const QString cash = PurchaseFixture::saved(
            PurchaseFixture::note(QDate(2026, 1, 11), QStringLiteral("SPBTUNAI"), {PurchaseFixture::line(1, 1, "2500", "1")}));
        QVERIFY(!cash.isEmpty());
        const ReportResult<TextForms> cashBought = prepared("NotaBeli.txt", NotaBeliDataset::query(cash));
        QVERIFY2(cashBought, qPrintable(cashBought.error()));
        const QStringList cb = text(cashBought);
        QVERIFY2(cb.filter("Uang muka").isEmpty(), qPrintable(cb.join('\n')));
        QVERIFY2(cb.filter(QRegularExpression("^Bayar    : TUNAI ")).size() == 1, qPrintable(cb.join('\n')));
        QCOMPARE(cb.size(), b.size() - 3); // two note lines and the credit terms fewer

        // 3 lines of 10 delivered at 3.000 less 100.
        const ReportResult<TextForms> consigned = prepared("NotaTitipan.txt", queryOf("titip", 3));
        QVERIFY2(consigned, qPrintable(consigned.error()));
        const QStringList c = text(consigned);
        QVERIFY2(c.filter(QRegularExpression(R"(Total Pcs :\s+30\s+TOTAL  :\s+90\.000$)")).size() == 1, qPrintable(c.join('\n')));
        QVERIFY2(c.filter(QRegularExpression(R"(NETTO  :\s+89\.900$)")).size() == 1, qPrintable(c.join('\n')));
    }

    // A name the code page cannot hold prints "?" for each such character,
    // counted for the window to tell.
    void outsideCodePage()
    {
        const QString note = SalesFixture::saved(SalesFixture::note(QDateTime(QDate(2026, 1, 15), QTime(11, 0, 0)),
                                                                    QStringLiteral("PJKOPI"), {line(401, 1, "3000", "1")}));
        QVERIFY(!note.isEmpty());
        const ReportResult<TextForms> out =
            prepared("NotaJual.txt", NotaJualDataset::query(note, NotaJualDataset::LineOrder::ByEntry));
        QVERIFY2(out, qPrintable(out.error()));
        const EscpOutput pc850 = encodeEscp(*out, EscpCodePage::PC850);
        QCOMPARE(pc850.replaced, 2); // the cup and the dash; Ä and Ö are in PC850
        QVERIFY(pc850.bytes.contains("KOPI ? SUSU ? \x8e\x99"));
    }

    // A name of 120 characters and an address of three lines: the name over
    // four lines in its column, the address's lines as lines, the other
    // columns on the note line's first line only.
    void longNameAndAddress()
    {
        const QString note = SalesFixture::saved(SalesFixture::note(QDateTime(QDate(2026, 1, 15), QTime(14, 0, 0)),
                                                                    QStringLiteral("PJLIPAT"),
                                                                    {line(1, 1, "3000", "1"), line(403, 1, "3000", "2"),
                                                                     line(2, 1, "3000", "1")},
                                                                    {}, QStringLiteral("00002")));
        QVERIFY(!note.isEmpty());
        const ReportResult<TextForms> out =
            prepared("NotaJual.txt", NotaJualDataset::query(note, NotaJualDataset::LineOrder::ByEntry));
        QVERIFY2(out, qPrintable(out.error()));
        QCOMPARE(out->forms().size(), 1);
        QStringList s;
        for (const TextLine &l : out->forms().at(0)) {
            QVERIFY(TextForms::columns(l) <= 136);
            s << plain(l);
        }
        QVERIFY(s.size() <= 33);
        const qsizetype address = s.indexOf("Alamat   : Jl. Raya Pelabuhan Tanjung Perak Barat No. 123");
        QVERIFY2(address > 0, qPrintable(s.join('\n')));
        QCOMPARE(s.mid(address + 1, 2), (QStringList{QString(11, ' ') + "Kel. Perak Utara, Kec. Pabean Cantikan",
                                                   QString(11, ' ') + "Surabaya 60165"}));
        QVERIFY(s.at(address + 3).startsWith("Telp     : 031-777"));

        const qsizetype name = s.indexOf(QRegularExpression(R"(^   2\. M403 +MINYAK GORENG KEMASAN POUCH 2 LITER ISI +2 PCS .* 6\.000,00$)"));
        QVERIFY2(name > 0, qPrintable(s.join('\n')));
        const QString column(21, ' ');
        QCOMPARE(s.mid(name + 1, 3), (QStringList{column + "12 KARTON BESAR UNTUK GROSIR DAN AGEN",
                                                column + "WILAYAH JAWA TIMUR BALI NUSA TENGGARA", column + "BARU"}));
        QVERIFY(s.at(name + 4).startsWith("   3. B0002          BARANG UJI 2 "));
        QVERIFY(s.at(name - 1).startsWith("   1. B0001"));
        // A cash note: no down payment, open amount or due date.
        QVERIFY2(s.filter("Uang muka").isEmpty() && s.filter("Jatuh tempo").isEmpty(), qPrintable(s.join('\n')));
        QVERIFY(s.filter("GRAND TOTAL").size() == 1);
    }

    // The sales note's amount in words has a line of its own: the longest
    // below a billion (126 letters) fits.
    void longestAmountInWords()
    {
        const QString note = SalesFixture::saved(SalesFixture::note(QDateTime(QDate(2026, 1, 15), QTime(13, 0, 0)),
                                                                    QStringLiteral("PJBESAR"),
                                                                    {line(5, 1, "999999999", "1")}));
        QVERIFY(!note.isEmpty());
        const ReportResult<TextForms> out =
            prepared("NotaJual.txt", NotaJualDataset::query(note, NotaJualDataset::LineOrder::ByEntry));
        QVERIFY2(out, qPrintable(out.error()));
        const QString words = "sembilan ratus sembilan puluh sembilan juta sembilan ratus sembilan puluh sembilan ribu "
                              "sembilan ratus sembilan puluh sembilan";
        QCOMPARE(words.size(), 126);
        bool found = false;
        for (const TextLine &l : out->forms().last())
            found = found || plain(l) == "Terbilang " + words;
        QVERIFY(found);
    }

    // Numbers plain as stored, dates and times in the value forms, NULL
    // empty, whatever the column's type.
    void valuesOfRow()
    {
        SqlStatement st(Session::db(),
                        "select cast(1250000.50 as decimal(18,2)) as uang, cast(-6000 as decimal(18,2)) as minus, 7 as bulat, "
                        "cast(null as decimal(18,2)) as kosong, date '2026-01-15' as tgl, "
                        "timestamp '2026-01-15 10:30:05' as waktu, time '07:05:00' as jam, 'Jl. A' as teks, "
                        "0.25e0 as pecahan");
        QVERIFY2(st.execFirst(), qPrintable(st.errorText()));
        const TextValues v = textValuesOf(st.query().record());
        const TextValues expected{{"uang", "1250000,5"},  {"minus", "-6000"},
                                  {"bulat", "7"},          {"kosong", ""},
                                  {"tgl", "2026-01-15"},   {"waktu", "2026-01-15 10:30:05"},
                                  {"jam", "07:05:00"},     {"teks", "Jl. A"},
                                  {"pecahan", "0,25"}};
        QCOMPARE(v, expected);
    }

    // Every failure is the text to show, the template first.
    void failures_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("formLength");
        QTest::addColumn<QString>("message"); // the start of the failure
        const QString notaJual = NotaJualDataset::sql(NotaJualDataset::LineOrder::ByEntry);
        QTest::newRow("missing template, failing statement")
            << "Tidak.txt" << "select nothing from nowhere" << "" << 0
            << "Template " + QDir::cleanPath(TestDatabase::programDir() + "/Laporan/Tidak.txt") + " tidak dapat dibuka";
        QTest::newRow("no rows") << "NotaJual.txt" << notaJual << "XXX" << 0 << "Nota tidak ditemukan";
        QTest::newRow("form too short for the template")
            << "NotaJual.txt" << notaJual << "" << 17
            << "Template NotaJual.txt tidak muat di form printer ini: Form 17 baris terlalu pendek: kepala, judul, "
               "jumlah dan tanda tangan butuh 19 baris.";
        // The address of three lines makes the header 7: with headings,
        // totals (a cash note: no credit terms) and signatures 20 lines, one
        // more than the form, which the template itself fits.
        QTest::newRow("header too tall for the form")
            << "NotaJual.txt" << notaJual << "long" << 19
            << "Template NotaJual.txt: Kepala nota terlalu panjang: kepala, judul, jumlah dan tanda tangan nota ini "
               "butuh 20 baris, form 19 baris.";
    }
    void failures()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, sql);
        QFETCH(QString, id);
        QFETCH(int, formLength);
        QFETCH(QString, message);
        QString note = id.isEmpty() ? this->id("jual", 3) : id;
        if (id == QLatin1String("long")) {
            note = SalesFixture::saved(SalesFixture::note(QDateTime(QDate(2026, 1, 15), QTime(12, 0, 0)),
                                                          QStringLiteral("PJPANJANG"), {line(402, 1, "3000", "1")}, {},
                                                          QStringLiteral("00002")));
            QVERIFY(!note.isEmpty());
        }
        const ReportResult<TextForms> out =
            prepared(templateName, {NotaJualDataset::kName, sql, {{QStringLiteral("IDPenjualan"), note}}}, formLength);
        QVERIFY(!out);
        QVERIFY2(out.error().startsWith(message), qPrintable(out.error()));
    }

    // A server error is the server's text; a longer form takes more lines.
    void serverErrorAndFormLength()
    {
        const ReportResult<TextForms> bad = prepared("NotaJual.txt", {QString(), "select * from TidakAda", {}});
        QVERIFY(!bad);
        QVERIFY2(bad.error().contains("TidakAda", Qt::CaseInsensitive), qPrintable(bad.error()));

        const ReportResult<TextForms> full = prepared("NotaJual.txt", queryOf("jual", 30), 66);
        QVERIFY2(full, qPrintable(full.error()));
        QCOMPARE(full->formLength(), 66);
        QCOMPARE(full->forms().size(), 1);
    }

    // A shop's own template in the program folder, with the header values
    // of the window and the sums of the number columns.
    void ownTemplate()
    {
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkpath("Laporan"));
        QFile f(program.filePath("Laporan/Uji.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[kepala]\n{nama:20}|{kasir:10}|{IDPenjualan:10}\n[baris]\n{no:>2} {realqty:>4:angka}\n"
                "[jumlah]\n{jumlah.realqty:>7:angka}|{jumlah.Qty:>7:uang}\n");
        f.close();
        const QString previous = Session::programFolder();
        Session::setProgramFolder(program.path());
        const ReportResult<TextForms> out = prepareTextNote(
            "/Laporan/Uji.txt", {.query = queryOf("jual", 3), .values = {{"kasir", "SITI"}, {"nama", "CABANG 2"}}});
        Session::setProgramFolder(previous);
        QVERIFY2(out, qPrintable(out.error()));
        QStringList lines;
        for (const TextLine &l : out->forms().at(0))
            lines << plain(l);
        QCOMPARE(lines, (QStringList{"CABANG 2            |SITI      |" + id("jual", 3), " 1    1", " 2    1",
                                     " 3   -1", "      1|   3,00"}));
    }
};

QTEST_MAIN(TestTextNote)
#include "test_textnote.moc"
