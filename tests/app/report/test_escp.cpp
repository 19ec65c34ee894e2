// Text forms for the dot-matrix printers: the ESC/P bytes of whole notes
// against golden dumps, the characters a code page cannot hold, and the
// lines and forms the layout refuses.

#include "bytedump.h"
#include "escp.h"
#include "textformcases.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

class TestEscp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encode_data()
    {
        QTest::addColumn<bool>("condensed");
        QTest::addColumn<int>("formLength");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<int>("replaced");
        QTest::addColumn<int>("formFeeds");
        const int pc437 = int(EscpCodePage::PC437);
        const int pc850 = int(EscpCodePage::PC850);
        QTest::newRow("one form") << false << 33 << pc437
                                  << QStringList{"TOKO MAJU JAYA", "Nota 0001", "", "Total      15.000"}
                                  << "one_form" << 0 << 1;
        // The second form filled to its last line, and an empty form left
        // at the end: two feeds, the full form's last line without LF.
        QTest::newRow("several forms") << false << 3 << pc437
                                       << QStringList{"Hal 1", "a", "\f", "Hal 2", "b", "c", "\f"}
                                       << "several_forms" << 0 << 2;
        QTest::newRow("condensed") << true << 66 << pc850
                                   << QStringList{QString(136, QLatin1Char('-')), "Kode  Nama"}
                                   << "condensed" << 0 << 1;
        QTest::newRow("bold") << false << 33 << pc437
                              << QStringList{"*NOTA JUAL*", "Kepada: *Budi* (Rp *1.000*)", "**"}
                              << "bold" << 0 << 1;
        // Em dash, check mark, emoji (one code point, one "?") and a tab
        // are in neither page; the others in both but at other places,
        // and Ø only in PC850.
        const QString mixed = QString::fromUtf8("é½ Ø—✓\t😀");
        QTest::newRow("outside PC437") << false << 33 << pc437 << QStringList{mixed} << "outside_pc437" << 5 << 1;
        QTest::newRow("outside PC850") << false << 33 << pc850 << QStringList{mixed} << "outside_pc850" << 4 << 1;
    }
    void encode()
    {
        QFETCH(bool, condensed);
        QFETCH(int, formLength);
        QFETCH(int, codePage);
        QFETCH(QStringList, lines);
        QFETCH(QString, golden);
        QFETCH(int, replaced);
        QFETCH(int, formFeeds);
        const EscpOutput out = encodeEscp(makeForms(condensed, formLength, lines), EscpCodePage(codePage));
        QVERIFY2(out.ok(), qPrintable(out.error));
        QCOMPARE(out.replaced, replaced);
        // No control byte 0x0c is in the set-up of these cases, so every
        // one is a feed: one per printed form, the stream ending on one.
        QCOMPARE(int(out.bytes.count('\f')), formFeeds);
        QVERIFY(!out.bytes.contains("\n\f"));
        QVERIFY(!out.bytes.contains("\f\f"));

        const QString path = QStringLiteral(DAGANG_GOLDEN_DIR "/%1.hex").arg(golden);
        if (qEnvironmentVariableIsSet("DAGANG_WRITE_GOLDEN")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(hexDump(out.bytes));
        }
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        QCOMPARE(hexDump(out.bytes), f.readAll());
    }

    // The code pages' upper halves against Qt's own converters (through
    // ICU): every character of the page comes out as its own byte.
    void upperHalf_data()
    {
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("PC437") << int(EscpCodePage::PC437) << QByteArray("IBM437");
        QTest::newRow("PC850") << int(EscpCodePage::PC850) << QByteArray("IBM850");
    }
    void upperHalf()
    {
        QFETCH(int, codePage);
        QFETCH(QByteArray, name);
        QStringDecoder decoder(name.constData());
        if (!decoder.isValid())
            QSKIP("Qt has no converter for this code page");
        QByteArray upper;
        for (int b = 0x80; b <= 0xff; ++b)
            upper.append(char(b));
        const QString text = decoder(upper);
        QCOMPARE(text.size(), 128);
        TextForms forms(true);
        QVERIFY(forms.addLine(text));
        const EscpOutput out = encodeEscp(forms, EscpCodePage(codePage));
        QCOMPARE(out.replaced, 0);
        QVERIFY(out.bytes.contains(upper + "\r\f"));
    }

    void refused_data()
    {
        QTest::addColumn<bool>("condensed");
        QTest::addColumn<int>("formLength");
        QTest::addColumn<int>("filled");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        QTest::newRow("line too long") << false << 33 << 0 << QString(81, QLatin1Char('x'))
                                       << "Baris 1 pada form 1 terlalu panjang: 81 karakter, lebar form 80.";
        QTest::newRow("condensed line too long") << true << 33 << 2 << QString(137, QLatin1Char('x'))
                                                 << "Baris 3 pada form 1 terlalu panjang: 137 karakter, lebar form 136.";
        QTest::newRow("form full") << false << 2 << 2 << "x" << "Form 1 sudah penuh: panjang form 2 baris.";
        QTest::newRow("form length zero") << false << 0 << 0 << "x"
                                          << "Panjang form 0 baris tidak dapat dipakai (1 sampai 127 baris).";
        QTest::newRow("form length too big") << false << 128 << 0 << "x"
                                             << "Panjang form 128 baris tidak dapat dipakai (1 sampai 127 baris).";
    }
    void refused()
    {
        QFETCH(bool, condensed);
        QFETCH(int, formLength);
        QFETCH(int, filled);
        QFETCH(QString, line);
        QFETCH(QString, error);
        TextForms forms(condensed, formLength);
        for (int i = 0; i < filled; ++i)
            QVERIFY(forms.addLine(QString(forms.width(), QLatin1Char('='))));
        QString message;
        QVERIFY(!forms.addLine(line, &message));
        QCOMPARE(message, error);
        QCOMPARE(forms.forms().value(0).size(), filled);
        // The refused line never reaches the printer; with nothing else
        // there is nothing to print.
        const EscpOutput out = encodeEscp(forms, EscpCodePage::PC437);
        QCOMPARE(out.ok(), filled > 0);
        QVERIFY(!out.bytes.contains('x'));
    }
};

QTEST_GUILESS_MAIN(TestEscp)
#include "test_escp.moc"
