/*
 * Checks the text transfer files for sales notes and purchases. SalesFile::lines and
 * PurchaseFile::fileLines turn records into one string per file line, TransferFileWriter::content
 * encodes those into bytes or fails, and TransferFile::splitLines with each type's read parses the
 * bytes back. The golden tests pin the exact bytes, the round trip checks values and the one-based
 * line numbers the readers record, and the error cases change one line of a valid file and compare
 * the reader's message, which names that file line.
 */
#include "purchasefile.h"
#include "salesfile.h"
#include "transferfile.h"

#include <QTest>

namespace {

Decimal d(const char *text)
{
    // Dereferences the optional from fromDbText without a check; every text passed here is a plain
    // number with a dot decimal.
    return *Decimal::fromDbText(QString::fromLatin1(text));
}

SalesFileNote sampleSale()
{
    SalesFileNote n;
    n.idPenjualan = "PJ00000007";
    n.idUser = "1";
    n.idCustomer = "C0001";
    n.tanggal = QDate(2024, 3, 5);
    n.jenisNota = 1;
    n.noBuktiToko = QString::fromUtf8("PJB0001/03/24 Café");
    n.bayarKredit = "1";
    n.uangMuka = d("1000");
    n.sisa = d("24500.5");
    n.batasTanggal = QDate(2024, 4, 4);
    n.total = d("25500.5");
    n.diskonPersen = d("0");
    n.diskonRp = d("0");
    n.totalPajak = d("0");
    n.pajakPersen = d("0");
    n.grandTotal = d("25500.5");
    n.flag = "0";
    SalesFileLine l;
    l.idSatuan = 2;
    l.kodeBarang = "A01";
    l.hargaSat = d("12750.25");
    l.tax = d("0");
    l.qty = d("2");
    l.diskonPersen = d("0");
    l.diskonRp = d("0");
    l.hargaStlhDiskon = d("12750.25");
    l.subtotal = d("25500.5");
    l.subTotalSblmPajak = d("25500.5");
    l.flagBonus = "0";
    l.hargaBeli = d("10000");
    n.lines << l;
    return n;
}

PurchaseFile samplePurchase()
{
    PurchaseFile f;
    f.tanggal = QDate(2024, 3, 5);
    f.noBuktiToko = "PB0001/03/24";
    f.noBuktiSupplier = QString::fromUtf8("SJ-é9");
    f.idSupplier = "S0001";
    f.diskonPersen = d("0");
    f.diskonRp = d("0");
    f.grandTotal = d("1250000");
    f.lines << PurchaseFileLine{17, "A01", "Sabun", 2, "LUSIN", d("125000"), d("10"), d("0"), d("0"), d("125000"),
                                d("1250000"), 3, d("13500.5"), 0};
    return f;
}

QByteArray joined(const QList<QByteArray> &lines)
{
    // Each line, the last one included, ends with CR LF, as the writer ends its lines.
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + "\r\n";
    return out;
}

} // namespace

class TestTransferCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Byte for byte: CR LF, plain number text, "yyyy-MM-dd", "é" as 0xE9.
    void salesGolden()
    {
        // content() returns an optional, so it is checked before being dereferenced.
        const auto bytes = TransferFileWriter(SalesFile::lines({sampleSale()})).content();
        QVERIFY(bytes);
        QCOMPARE(*bytes, joined({"1", "PJ00000007", "1", "C0001", "2024-03-05", "1", "PJB0001/03/24 Caf\xe9", "1",
                                 "1000", "24500,5", "2024-04-04", "25500,5", "0", "0", "0", "0", "25500,5", "0", "1",
                                 "2", "A01", "12750,25", "0", "2", "0", "0", "12750,25", "25500,5", "25500,5", "0",
                                 "10000"}));
    }

    // Displayed money and quantities, "dd/MM/yyyy", the retail price plain.
    void purchaseGolden()
    {
        const auto bytes = TransferFileWriter(samplePurchase().fileLines()).content();
        QVERIFY(bytes);
        // "SJ-\xe9" "9" is two literals because a hex escape takes every hex digit that follows
        // it, and 9 would otherwise join the escape. Money is grouped with two decimals, while the
        // last line, the price, stays plain.
        QCOMPARE(*bytes, joined({"05/03/2024", "PB0001/03/24", "SJ-\xe9" "9", "S0001", "0,00", "0,00", "1.250.000,00",
                                 "1", "17", "A01", "Sabun", "2", "LUSIN", "125.000,00", "10", "0", "0,00",
                                 "125.000,00", "1.250.000,00", "3", "13500,5"}));
    }

    // What is written reads back the same, through the bytes (LF alone
    // read as well as CR LF).
    void roundTrips()
    {
        SalesFileNote taxNote = sampleSale();
        taxNote.flag = "1";
        // A date left invalid must also read back as invalid (checked below).
        taxNote.batasTanggal = QDate();
        taxNote.lines.clear();
        const QVector<SalesFileNote> notes{sampleSale(), taxNote};
        QByteArray bytes = *TransferFileWriter(SalesFile::lines(notes)).content();
        // Every CR LF becomes LF, so this read covers files with bare LF line ends.
        bytes.replace("\r\n", "\n");
        QString error;
        const auto read = SalesFile::read(TransferFile::splitLines(bytes), &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->size(), 2);
        QCOMPARE(read->at(0).noBuktiToko, sampleSale().noBuktiToko);
        QCOMPARE(read->at(0).sisa, d("24500.5"));
        QCOMPARE(read->at(0).lines.at(0).hargaSat, d("12750.25"));
        // codeLine and customerLine are the file lines the reader recorded: 21 for the line's item
        // code and 4 for the customer, as counted in salesGolden's bytes.
        QCOMPARE(read->at(0).lines.at(0).codeLine, 21);
        QCOMPARE(read->at(0).customerLine, 4);
        QVERIFY(!read->at(1).batasTanggal.isValid());
        QCOMPARE(read->at(1).flag, "1");

        const auto purchase = PurchaseFile::read(TransferFile::splitLines(*TransferFileWriter(samplePurchase().fileLines()).content()), &error);
        QVERIFY2(purchase, qPrintable(error));
        QCOMPARE(purchase->noBuktiSupplier, samplePurchase().noBuktiSupplier);
        QCOMPARE(purchase->grandTotal, d("1250000"));
        QCOMPARE(purchase->lines.at(0).qty, d("10"));
        QCOMPARE(purchase->lines.at(0).harga, d("13500.5"));
        QCOMPARE(purchase->lines.at(0).firstLine, 9);
    }

    void readerErrors_data()
    {
        QTest::addColumn<bool>("sales");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("error");
        const QStringList sale = SalesFile::lines({sampleSale()});
        const QStringList purchase = samplePurchase().fileLines();
        auto with = [](QStringList l, int index, const QString &value) { l[index] = value; return l; };
        QTest::newRow("count") << true << with(sale, 0, "satu") << "File tidak dapat dibaca, baris 1: bukan angka";
        QTest::newRow("date") << true << with(sale, 4, "05/03/2024") << "File tidak dapat dibaca, baris 5: bukan tanggal";
        QTest::newRow("amount") << true << with(sale, 8, "12x") << "File tidak dapat dibaca, baris 9: bukan angka";
        QTest::newRow("short") << true << sale.mid(0, 25) << "File tidak dapat dibaca, baris 26: file terpotong";
        QTest::newRow("extra") << true << (sale + QStringList{"", "PJ9"}) << "File tidak dapat dibaca, baris 33: baris berlebih";
        QTest::newRow("etb date") << false << with(purchase, 0, "2024-03-05") << "File tidak dapat dibaca, baris 1: bukan tanggal";
        QTest::newRow("etb grouped price") << false << with(purchase, 20, "13.500,5") << "File tidak dapat dibaca, baris 21: bukan angka";
        QTest::newRow("etb count") << false << with(purchase, 7, "1,5") << "File tidak dapat dibaca, baris 8: bukan angka";
        QTest::newRow("etb short") << false << purchase.mid(0, 12) << "File tidak dapat dibaca, baris 13: file terpotong";
    }

    void readerErrors()
    {
        QFETCH(bool, sales);
        QFETCH(QStringList, lines);
        QString error;
        // Each read returns an optional that converts to bool, and the message is written through
        // the pointer.
        const bool read = sales ? bool(SalesFile::read(lines, &error)) : bool(PurchaseFile::read(lines, &error));
        QVERIFY(!read);
        QTEST(error, "error");
    }

    // Trailing blank lines are no error; a purchase count of 0 or less has
    // no lines.
    void countsAndBlankEnd()
    {
        QString error;
        // A count of 0 followed by an empty line and a line of one space reads without error.
        QVERIFY(SalesFile::read({"0", "", " "}, &error));
        // The first 8 lines are the purchase's header fields and its count; with the count at -1
        // no lines are expected, so nothing is reported missing.
        QStringList purchase = samplePurchase().fileLines().mid(0, 8);
        purchase[7] = "-1";
        const auto f = PurchaseFile::read(purchase, &error);
        QVERIFY2(f, qPrintable(error));
        QVERIFY(f->lines.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTransferCodec)
#include "test_transfercodec.moc"
