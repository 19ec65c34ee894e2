// Text templates of notes: the messages for templates that cannot be used,
// notes of many lengths spread over forms, the values that do not fit, and
// a whole sales note against its golden text.

#include "escp.h"
#include "texttemplate.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// A sales note on the half-letter form: 7 lines of header and headings on
// every form, 8 of totals and signatures on the last. 25 note lines on a
// form that continues, 18 on the last.
const char *const SalesNote = R"(# Nota penjualan, form 9,5 x 5,5 inci
lebar 80    # 136 for condensed
panjang 33

[kepala]
*{toko:40}*                    NOTA PENJUALAN
{alamat:40}                No. {nomor:>16}
Kepada: {pelanggan:32}         Tanggal {tanggal:>12}
{kota:32}

[judul]
* No Kode       Nama Barang                 Qty Sat       Harga       Jumlah*
---- ---------- ------------------------ ------ --- ----------- ------------
[baris]
{no:>3}. {kode:10} {nama:24} {qty:>6} {sat:3} {harga:>11} {jumlah:>12}
[jumlah]
                                                           ------------------
                                                Subtotal  {subtotal:>18}
                                                Diskon    {diskon:>18}
                                                *Total     {total:>18}*
[tanda]

   Hormat kami,                     Penerima,

   (____________)                   (____________)
)";

// Every test that uses the sales note parses it here; qFatal ends the whole run, because none of
// those tests mean anything if the fixture does not parse.
TextTemplate salesTemplate()
{
    TextTemplate t;
    QString error;
    if (!TextTemplate::parse(QString::fromUtf8(SalesNote), &t, &error))
        qFatal("%s", qPrintable(error));
    return t;
}

// The [jumlah] fields (subtotal, diskon, total) are read from these header values as well. The
// total of 13 characters fits its field of 18.
TextValues salesHeader()
{
    return TextValues{{"toko", "TOKO MAJU JAYA"},
                      {"alamat", "Jl. Pasar Baru 12"},
                      {"nomor", "PJ-2026-000123"},
                      {"pelanggan", "UD Sinar Abadi"},
                      {"tanggal", "14-12-2026"},
                      {"kota", "Surabaya"},
                      {"subtotal", "12.345.678,00"},
                      {"diskon", "-45.678,00"},
                      {"total", "12.300.000,00"}};
}

// Note lines numbered from 1. The code is zero-padded to 5, for example i = 7 gives BRG00007.
// Every seventh name is exactly 24 characters, the full width of {nama:24}. qty is i % 13 + 1, so
// i = 13 gives 1,00.
QList<TextValues> salesLines(int n)
{
    QList<TextValues> lines;
    for (int i = 1; i <= n; ++i)
        lines.append(TextValues{{"no", QString::number(i)},
                                {"kode", QStringLiteral("BRG%1").arg(i, 5, 10, QLatin1Char('0'))},
                                {"nama", i % 7 == 0 ? QStringLiteral("Gula Pasir Kristal 50 kg") : QStringLiteral("Sabun Cuci %1").arg(i)},
                                {"qty", QStringLiteral("%1,00").arg(i % 13 + 1)},
                                {"sat", "PCS"},
                                {"harga", "1.250,00"},
                                {"jumlah", QStringLiteral("%1.250,00").arg(i % 13 + 1)}});
    return lines;
}

// The printed text without bold, for comparing lines across forms.
QString plain(const TextLine &line)
{
    QString s;
    for (const TextFormRun &r : line)
        s += r.text;
    return s;
}

// Bold between '*', each form after a line holding a form feed.
QString render(const TextForms &forms)
{
    QString out;
    for (const QList<TextLine> &form : forms.forms()) {
        // The separator goes only between forms, so two forms carry one "\f\n".
        if (!out.isEmpty())
            out += QStringLiteral("\f\n");
        for (const TextLine &line : form) {
            for (const TextFormRun &r : line)
                out += r.bold ? QLatin1Char('*') + r.text + QLatin1Char('*') : r.text;
            out += QLatin1Char('\n');
        }
    }
    return out;
}

// Every printed line of every form, bold between '*'.
QStringList printedLines(const TextForms &forms)
{
    QStringList out;
    for (const QList<TextLine> &form : forms.forms())
        for (const TextLine &line : form) {
            QString s;
            for (const TextFormRun &r : line)
                s += r.bold ? QLatin1Char('*') + r.text + QLatin1Char('*') : r.text;
            out << s;
        }
    return out;
}

} // namespace

class TestTextTemplate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseErrors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Each row is a template and its exact error. "Baris N" counts template lines from 1,
        // settings and section lines included.
        QTest::newRow("width") << "lebar 100\n[baris]\n{a:3}" << "Baris 1: lebar harus 80 atau 136.";
        QTest::newRow("length") << "panjang 0\n[baris]\n{a:3}" << "Baris 1: panjang form harus 1 sampai 127 baris.";
        QTest::newRow("length too long") << "panjang 128\n[baris]\n{a:3}" << "Baris 1: panjang form harus 1 sampai 127 baris.";
        QTest::newRow("setting") << "lebar 80\nhuruf 12\n[baris]\n{a:3}"
                                 << "Baris 2: pengaturan \"huruf\" tidak dikenal (lebar, panjang).";
        QTest::newRow("section") << "[kaki]\nx" << "Baris 1: bagian [kaki] tidak dikenal (kepala, judul, baris, jumlah, tanda).";
        QTest::newRow("section twice") << "[baris]\n{a:3}\n[Baris]\n{b:3}" << "Baris 3: bagian [baris] sudah ada.";
        QTest::newRow("no detail") << "[kepala]\nNOTA" << "Bagian [baris] tidak ada atau kosong.";
        QTest::newRow("field open") << "[baris]\n{a:3" << "Baris 2: kolom \"{\" tidak ditutup dengan \"}\".";
        QTest::newRow("stray brace") << "[baris]\na}" << "Baris 2: \"}\" tanpa \"{\" pembuka.";
        QTest::newRow("no name") << "[baris]\n{:3}" << "Baris 2: kolom tanpa nama: {:3}.";
        QTest::newRow("no width") << "[baris]\n{a}" << "Baris 2: kolom {a} tanpa lebar, tulis {a:lebar}.";
        QTest::newRow("bad width") << "[baris]\n{a:>x}" << "Baris 2: lebar kolom {a:>x} tidak sah: \"x\".";
        QTest::newRow("zero width") << "[baris]\n{a:0}" << "Baris 2: lebar kolom {a:0} tidak sah: \"0\".";
        QTest::newRow("unknown format") << "[baris]\n{a:>12:rupiah}"
                                        << "Baris 2: format \"rupiah\" kolom {a} tidak dikenal (uang, angka, tanggal, jam, terbilang).";
        QTest::newRow("too many parts") << "[baris]\n{a:12:uang:x}"
                                        << "Baris 2: kolom {a:12:uang:x} tidak sah, tulis {nama:lebar} atau {nama:lebar:format}.";
        QTest::newRow("bold open") << "[baris]\n*{a:3}" << "Baris 2: huruf tebal \"*\" tidak ditutup.";
        QTest::newRow("condition not first") << "[baris]\nx{?a}" << "Baris 2: syarat {?a} hanya boleh di awal baris.";
        QTest::newRow("condition after bold") << "[baris]\n*{?a}*" << "Baris 2: syarat {?a} hanya boleh di awal baris.";
        QTest::newRow("condition without name") << "[baris]\n{?}" << "Baris 2: syarat {?} tidak sah, tulis {?nama} di awal baris.";
        QTest::newRow("condition with width") << "[baris]\n{?a:3}" << "Baris 2: syarat {?a:3} tidak sah, tulis {?nama} di awal baris.";
        QTest::newRow("wrap with a format") << "[baris]\n{a:12:lipat:uang}"
                                            << "Baris 2: kolom {a:12:lipat:uang} tidak sah, tulis {nama:lebar} atau {nama:lebar:format}.";
        QTest::newRow("control") << "[baris]\na\tb" << "Baris 2: karakter kendali tidak boleh ada dalam template.";
        // 70 columns of text and a field of 11: one column over.
        QTest::newRow("too wide") << "[baris]\n" + QString(70, QLatin1Char('x')) + "{a:11}"
                                  << "Baris 2: terlalu panjang: 81 kolom, lebar form 80.";
        // The minimum is 1 of kepala, 1 of judul, 1 note line and 1 of "bersambung", which is 4
        // and does not fit in 3.
        QTest::newRow("no room for a line") << "panjang 3\n[kepala]\nA\n[judul]\nB\n[baris]\n{a:3}"
                                            << "Form 3 baris terlalu pendek: kepala, judul, satu baris nota dan "
                                               "\"bersambung\" butuh 4 baris.";
        // The last form needs kepala 1, no judul, jumlah 2 and tanda 2, which is 5 lines, more
        // than 4.
        QTest::newRow("no room for totals") << "panjang 4\n[kepala]\nA\n[baris]\n{a:3}\n[jumlah]\nT\nU\n[tanda]\nS\nR"
                                            << "Form 4 baris terlalu pendek: kepala, judul, jumlah dan tanda tangan "
                                               "butuh 5 baris.";
    }
    void parseErrors()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        TextTemplate t;
        QString error;
        QVERIFY(!TextTemplate::parse(text, &t, &error));
        QCOMPARE(error, message);
    }

    // Condensed width, CRLF files, "**" as a star, bold runs, alignment.
    void parseLine()
    {
        // CRLF line ends are accepted. "**" prints one star. The blank line at the end is dropped.
        const QString text = "lebar 136\r\npanjang 12\r\n[baris]\r\n*{a:>4}* x**{b:3}|\r\n\r\n";
        TextTemplate t;
        QString error;
        QVERIFY2(TextTemplate::parse(text, &t, &error), qPrintable(error));
        QVERIFY(t.condensed());
        QCOMPARE(t.width(), 136);
        QCOMPARE(t.formLength(), 12);
        TextForms forms;
        // layout takes the header's values, then one TextValues per note line, and fills the
        // forms.
        QVERIFY2(t.layout({}, {TextValues{{"a", "7"}, {"b", "ab"}}}, &forms, &error), qPrintable(error));
        QVERIFY(forms.condensed());
        QCOMPARE(forms.forms().size(), 1);
        QCOMPARE(forms.forms().at(0).size(), 1); // the blank line at the end is the editor's
        const TextLine line = forms.forms().at(0).at(0);
        QCOMPARE(line.size(), 2);
        // {a:>4} right-aligns "7" to "   7"; the run between the stars is bold.
        QCOMPARE(line.at(0).text, QStringLiteral("   7"));
        QVERIFY(line.at(0).bold);
        // " x", then "*" from "**", then "ab" left-aligned and padded to 3, then "|" gives " x*ab
        // |", all in one plain run.
        QCOMPARE(line.at(1).text, QStringLiteral(" x*ab |"));
        QVERIFY(!line.at(1).bold);
    }

    // Plain values from the rows in each format; what a format cannot read
    // is refused, never printed as something else.
    void formats_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("printed"); // null: refused
        // Values are plain: a comma is the decimal separator and there is no grouping; the output
        // groups by dots.
        QTest::newRow("uang") << "1234500" << "uang" << "1.234.500,00";
        QTest::newRow("uang rounds") << "12,345" << "uang" << "12,34";
        QTest::newRow("uang negative") << "-6000" << "uang" << "-6.000,00";
        // Rounding to two decimals gives zero, which prints without a minus sign.
        QTest::newRow("uang tiny negative") << "-0,001" << "uang" << "0,00";
        QTest::newRow("uang zero") << "0" << "uang" << "0,00";
        QTest::newRow("angka") << "1234,5" << "angka" << "1.234,5";
        QTest::newRow("angka negative") << "-24" << "angka" << "-24";
        QTest::newRow("angka fraction") << "0,25" << "angka" << "0,25";
        QTest::newRow("terbilang") << "1250000" << "terbilang" << "satu juta dua ratus lima puluh ribu";
        // 99,5 rounds up to 100 before it is spelled out.
        QTest::newRow("terbilang rounds") << "99,5" << "terbilang" << "seratus";
        QTest::newRow("tanggal of a date") << "2026-01-15" << "tanggal" << "15-01-2026";
        QTest::newRow("tanggal of a date-time") << "2026-01-15 10:30:00" << "tanggal" << "15-01-2026";
        QTest::newRow("jam of a date-time") << "2026-01-15 10:30:59" << "jam" << "10:30";
        QTest::newRow("jam of a time") << "07:05:00" << "jam" << "07:05";
        QTest::newRow("empty stays empty") << "" << "uang" << "";
        // An already grouped value is refused rather than read as something else.
        QTest::newRow("grouped refused") << "1.500" << "uang" << QString();
        QTest::newRow("point decimal refused") << "12.5" << "angka" << QString();
        QTest::newRow("text refused") << "abc" << "terbilang" << QString();
        QTest::newRow("bad date") << "2026-02-30" << "tanggal" << QString();
        QTest::newRow("jam of a date") << "2026-01-15" << "jam" << QString();
        QTest::newRow("bad time") << "25:00:00" << "jam" << QString();
    }
    void formats()
    {
        QFETCH(QString, value);
        QFETCH(QString, format);
        QFETCH(QString, printed);
        // The bars fence a right-aligned field of 40, so a good value must appear right-justified
        // to 40 and nothing else may move.
        const QString text = QStringLiteral("[baris]\n|{v:>40:%1}|").arg(format);
        TextTemplate t;
        QString error;
        QVERIFY2(TextTemplate::parse(text, &t, &error), qPrintable(error));
        TextForms out;
        const bool ok = t.layout({}, {TextValues{{"v", value}}}, &out, &error);
        if (printed.isNull()) {
            QVERIFY(!ok);
            // A refusal names the note line (1), the field and the value as given.
            QVERIFY2(error.startsWith(QStringLiteral("Baris nota 1: nilai {v} \"%1\" bukan ").arg(value)), qPrintable(error));
            return;
        }
        QVERIFY2(ok, qPrintable(error));
        QCOMPARE(plain(out.forms().at(0).at(0)), QLatin1Char('|') + printed.rightJustified(40) + QLatin1Char('|'));
    }

    // A wrapping field: at spaces where it can, inside a word longer than
    // the field, at the value's own line breaks; the continuation lines hold
    // only the wrapped text, at the field's column.
    void wrapping_data()
    {
        QTest::addColumn<QString>("line"); // the template's [baris] line
        QTest::addColumn<QString>("value"); // {v}
        QTest::addColumn<QStringList>("printed");
        // Continuation lines start at column 3, under {v}, and carry neither the "|" nor {q}. In
        // "at spaces", "Minyak Goreng" would take 13 of 10 columns, so the break falls after
        // "Minyak"; "Goreng Pouch" would take 12, so it breaks again, and "Pouch 2 L" takes 9.
        const QString plain = "{n:>2} {v:10:lipat}|{q:>3}";
        QTest::newRow("fits") << plain << "Gula Pasir" << QStringList{" 7 Gula Pasir|  5"};
        QTest::newRow("at spaces") << plain << "Minyak Goreng Pouch 2 L"
                                   << QStringList{" 7 Minyak    |  5", "   Goreng", "   Pouch 2 L"};
        // A space just past the field ends a piece that fits; the spaces at
        // a break print nothing.
        QTest::newRow("exact fit") << plain << "Kopi Bubuk   Kapal Api"
                                   << QStringList{" 7 Kopi Bubuk|  5", "   Kapal Api"};
        // With no space within 10 columns, the word is cut at 10: "SuperPanja", then "ngSekali 1"
        // (8 + 1 + 1), then "kg".
        QTest::newRow("word longer than the field") << plain << "SuperPanjangSekali 1 kg"
                                                    << QStringList{" 7 SuperPanja|  5", "   ngSekali 1", "   kg"};
        // CR, LF and CRLF each break. Empty lines and the spaces at either end of a piece are
        // dropped.
        QTest::newRow("line breaks") << plain << " Jl. Merdeka\r\n\r\n  No. 10  \nBandung\r"
                                     << QStringList{" 7 Jl.       |  5", "   Merdeka", "   No. 10", "   Bandung"};
        // Width counts code points: "KOPI ☕ SUSU" is 11, so SUSU moves down.
        QTest::newRow("code points") << plain << "KOPI ☕ SUSU ÄÖ" << QStringList{" 7 KOPI ☕    |  5", "   SUSU ÄÖ"};
        // An empty value still pads its field: " 7", a space, then 10 blanks before "|".
        QTest::newRow("empty") << plain << "" << QStringList{" 7" + QString(11, ' ') + "|  5"};
        QTest::newRow("right aligned") << "{n:>2} {v:>10:lipat}|" << "Minyak Goreng Pouch"
                                       << QStringList{" 7     Minyak|", "       Goreng", "        Pouch"};
        // Each printed line of a bold field is bold and padded to the field's width.
        QTest::newRow("bold") << "{n:>2} *{v:10:lipat}* {q:>3}" << "Minyak Goreng Pouch"
                              << QStringList{" 7 *Minyak    *   5", "   *Goreng    *", "   *Pouch     *"};
        // Two wrapping fields: the line takes as many as the taller needs.
        QTest::newRow("two fields") << "{v:6:lipat} {w:4:lipat} {q:>3}" << "ab cd ef gh"
                                    << QStringList{"ab cd  x y    5", "ef gh  zz", "       zz2"};
        // Outside a wrapping field a value's lines are joined (when the
        // layout joins them, as the notes from the rows do).
        QTest::newRow("joined in a plain field") << "{j:20}|{v:10:lipat}" << "Jl. A\nKota"
                                                 << QStringList{"Jl. B, Kota B       |Jl. A", QString(21, ' ') + "Kota"};
    }
    void wrapping()
    {
        QFETCH(QString, line);
        QFETCH(QString, value);
        QFETCH(QStringList, printed);
        TextTemplate t;
        QString error;
        QVERIFY2(TextTemplate::parse("[baris]\n" + line, &t, &error), qPrintable(error));
        // Without this call a line break in a plain field is refused as a control character, as
        // the "line feed" row of badValues shows against salesTemplate.
        t.setJoinLineBreaks(true);
        TextForms out;
        const TextValues values{{"n", "7"}, {"v", value}, {"q", "5"}, {"w", "x y zz zz2"}, {"j", "Jl. B\r\n  Kota B\n"}};
        QVERIFY2(t.layout({}, {values}, &out, &error), qPrintable(error));
        QCOMPARE(printedLines(out), printed);
        // No printed line, continuations included, may exceed the template's width.
        for (const TextLine &l : out.forms().at(0))
            QVERIFY(TextForms::columns(l) <= t.width());
    }

    // A line of the template starting with {?name} prints only when the
    // value is set and not zero, and takes no room when left out.
    void conditionalLines_data()
    {
        // A null value leaves {kredit} out of the header altogether; an empty string sets it to
        // empty.
        QTest::addColumn<QString>("value"); // null: no such value
        QTest::addColumn<bool>("printed");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("text") << "KREDIT" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("zero amount") << "0,00" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("missing") << QString() << false;
    }
    void conditionalLines()
    {
        QFETCH(QString, value);
        QFETCH(bool, printed);
        // 2 of header, 9 note lines of 1, 1 of totals and 1 conditional:
        // the note fits one form of 12 only without the conditional line.
        TextTemplate t;
        QString error;
        QVERIFY2(TextTemplate::parse("panjang 12\n[kepala]\nNOTA\n-\n[baris]\n{n:>2}\n[jumlah]\n"
                                     "{?kredit}Jatuh tempo {tempo:10}\nTotal",
                                     &t, &error),
                 qPrintable(error));
        TextValues header{{"tempo", "14-02-2026"}};
        // Only a non-null value is inserted, so the "missing" row tests a condition whose name has
        // no value at all.
        if (!value.isNull())
            header.insert("kredit", value);
        QList<TextValues> lines;
        for (int i = 1; i <= 9; ++i)
            lines.append(TextValues{{"n", QString::number(i)}});
        TextForms out;
        const bool ok = t.layout(header, lines, &out, &error);
        // A condition's name must exist among the values. An absent one is an error, not a false
        // condition.
        if (value.isNull()) {
            QVERIFY(!ok);
            QCOMPARE(error, QStringLiteral("Kepala nota: nilai {kredit} tidak ada."));
            return;
        }
        QVERIFY2(ok, qPrintable(error));
        const QStringList text = printedLines(out);
        QCOMPARE(text.contains("Jatuh tempo 14-02-2026"), printed);
        // Without the conditional line, 2 + 9 + 1 = 12 fits one form; with it, 13 spills onto a
        // second form.
        QCOMPARE(out.forms().size(), printed ? 2 : 1);
        QCOMPARE(text.last(), QStringLiteral("Total"));
        for (const QList<TextLine> &form : out.forms())
            QVERIFY(form.size() <= 12);
    }

    // The width counts the printed form: a plain value that fits its field
    // may not once grouped.
    void formattedTooWide()
    {
        TextTemplate t;
        QString error;
        QVERIFY2(TextTemplate::parse("[baris]\n{v:>10:uang}", &t, &error), qPrintable(error));
        TextForms out;
        // "1234567" formats to "1.234.567,00", 12 characters, so it overflows the 10 even though
        // the 7 plain digits would fit.
        QVERIFY(!t.layout({}, {TextValues{{"v", "1234567"}}}, &out, &error));
        QCOMPARE(error, QStringLiteral("Baris nota 1: nilai {v} \"1.234.567,00\" terlalu panjang: 12 karakter, kolom 10."));
    }

    // The workstation's form length replaces the template's, with the
    // checks of `panjang`; a refused length leaves the template as it was.
    void formLength()
    {
        TextTemplate t = salesTemplate();
        QString error;
        // With 66 lines, 7 of header, 30 note lines and 8 of totals make 45, so the note fits one
        // form.
        QVERIFY2(t.setFormLength(66, &error), qPrintable(error));
        QCOMPARE(t.formLength(), 66);
        TextForms out;
        QVERIFY2(t.layout(salesHeader(), salesLines(30), &out, &error), qPrintable(error));
        QCOMPARE(out.formLength(), 66);
        QCOMPARE(out.forms().size(), 1);

        // The last form needs the 7 header lines plus 8 of totals, which is 15.
        QVERIFY(!t.setFormLength(14, &error));
        QCOMPARE(error, QStringLiteral("Form 14 baris terlalu pendek: kepala, judul, jumlah dan tanda tangan butuh 15 baris."));
        // A form that continues needs 7 + 1 note line + "bersambung", which is 9.
        QVERIFY(!t.setFormLength(7, &error));
        QCOMPARE(error, QStringLiteral("Form 7 baris terlalu pendek: kepala, judul, satu baris nota dan \"bersambung\" butuh 9 baris."));
        QVERIFY(!t.setFormLength(128, &error));
        QCOMPARE(error, QStringLiteral("Panjang form harus 1 sampai 127 baris, bukan 128."));
        // The three refused lengths left the 66 in place.
        QCOMPARE(t.formLength(), 66);
    }

    void notes_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("forms");
        // A form that continues holds 25 note lines and the last holds 18, so 19 lines need 2
        // forms, and 30 fit as 25 + 5.
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("18, the last form full") << 18 << 1;
        QTest::newRow("19") << 19 << 2;
        QTest::newRow("30") << 30 << 2;
        // 11 forms of 25, 24 on the 12th so that one goes with the totals.
        QTest::newRow("300") << 300 << 13;
    }
    void notes()
    {
        QFETCH(int, lines);
        QFETCH(int, forms);
        const TextTemplate t = salesTemplate();
        TextForms out;
        QString error;
        QVERIFY2(t.layout(salesHeader(), salesLines(lines), &out, &error), qPrintable(error));
        QCOMPARE(out.forms().size(), forms);
        const QList<TextLine> first = out.forms().first();
        int next = 1;
        for (int f = 0; f < forms; ++f) {
            const QList<TextLine> &form = out.forms().at(f);
            const bool last = f == forms - 1;
            QVERIFY(form.size() <= 33);
            for (const TextLine &l : form)
                QVERIFY2(TextForms::columns(l) <= 80, qPrintable(plain(l)));
            // Header and headings repeated as on the first form.
            for (int i = 0; i < 7; ++i)
                QCOMPARE(plain(form.at(i)), plain(first.at(i)));
            // Index 5 is the first [judul] line, after kepala's four lines and its blank line.
            QVERIFY(plain(form.at(5)).contains(QLatin1String("Nama Barang")));
            // Every form except the last ends with "bersambung ke form N ...", where N is the next
            // form's number counted from 1; for example, the first form points to form 2.
            QCOMPARE(plain(form.last()).trimmed() == QStringLiteral("bersambung ke form %1 ...").arg(f + 2), !last);
            if (!last)
                QCOMPARE(form.size(), 33);
            // Note lines in order, none lost or doubled.
            for (const TextLine &l : form)
                if (plain(l).contains(QLatin1String("BRG")))
                    QCOMPARE(plain(l).section(QLatin1Char('.'), 0, 0).trimmed().toInt(), next++);
            const bool hasTotal = std::any_of(form.begin(), form.end(), [](const TextLine &l) {
                return plain(l).contains(QLatin1String("Total"));
            });
            QCOMPARE(hasTotal, last);
        }
        // After the last form, every note line has been seen exactly once.
        QCOMPARE(next, lines + 1);
    }

    // Names over 1 to 3 printed lines: forms stay within their length with
    // "bersambung" at the foot, and a note line's printed lines stay
    // together on one form, in order, every piece of every name printed.
    void wrappedNotes()
    {
        TextTemplate t;
        QString error;
        // The same template, except that names wrap within their 24 columns.
        QVERIFY2(TextTemplate::parse(QString::fromUtf8(SalesNote).replace("{nama:24}", "{nama:24:lipat}"), &t, &error),
                 qPrintable(error));
        QList<TextValues> lines = salesLines(30);
        // At 24 columns, the 49-character name wraps into 3 lines and the 30-character one into 2.
        // Fifteen odd lines of 1, eight lines (i % 4 == 2) of 2 and seven (i % 4 == 0) of 3 give
        // the 52.
        for (int i = 1; i <= 30; ++i)
            if (i % 2 == 0)
                lines[i - 1]["nama"] = i % 4 == 0 ? "Minyak Goreng Kemasan Pouch 2 Liter Isi 12 Karton"
                                                  : "Gula Pasir Kristal Putih 50 kg";
        TextForms out;
        QVERIFY2(t.layout(salesHeader(), lines, &out, &error), qPrintable(error));
        // 52 printed note lines: 15 note lines fill the first form's 25,
        // 14 the second's, the 30th (2 lines) goes with the totals.
        QCOMPARE(out.forms().size(), 3);

        // Matches only the first printed line of a note line: its number, then ". BRG" and five
        // digits.
        const QRegularExpression first(R"(^ *(\d+)\. BRG\d{5} )");
        QStringList names;
        const QList<TextLine> heading = out.forms().first().mid(0, 7);
        for (qsizetype f = 0; f < out.forms().size(); ++f) {
            const QList<TextLine> &form = out.forms().at(f);
            const bool last = f == out.forms().size() - 1;
            QVERIFY(form.size() <= 33);
            QCOMPARE(form.size() == 33 && plain(form.last()).trimmed() == QStringLiteral("bersambung ke form %1 ...").arg(f + 2),
                     !last);
            for (int i = 0; i < 7; ++i)
                QCOMPARE(plain(form.at(i)), plain(heading.at(i)));
            bool inLine = false; // a continuation belongs to the note line just above it
            for (qsizetype i = 7; i < form.size(); ++i) {
                const QString text = plain(form.at(i));
                QVERIFY2(TextForms::columns(form.at(i)) <= 80, qPrintable(text));
                const QRegularExpressionMatch m = first.match(text);
                if (m.hasMatch()) {
                    QCOMPARE(m.captured(1).toInt(), names.size() + 1);
                    // "{no:>3}. " takes 5 columns and the code plus its space 11, so the name
                    // starts at column 16 and spans 24.
                    names << text.mid(16, 24).trimmed(); // the name's column
                    inLine = true;
                } else if (inLine && text.startsWith(QString(16, ' ')) && !text.trimmed().isEmpty() && text.size() <= 40) {
                    names.last() += ' ' + text.trimmed(); // in the name's column only
                } else {
                    // Any other line, such as the totals' rule or a blank, ends the current note
                    // line.
                    inLine = false;
                }
            }
            const bool hasTotal = std::any_of(form.begin(), form.end(), [](const TextLine &l) {
                return plain(l).contains(QLatin1String("Total"));
            });
            QCOMPARE(hasTotal, last);
        }
        QCOMPARE(names.size(), 30);
        for (int i = 0; i < 30; ++i)
            QCOMPARE(names.at(i), lines.at(i).value("nama"));
    }

    // A note line, or a header, taller than a form can hold is refused,
    // never cut; the last note line may use the room of the totals.
    void tooTall_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("headerLines"); // of {alamat}
        QTest::addColumn<int>("firstLines");  // of the first of two note lines (0: one note line of 8)
        QTest::addColumn<QString>("message"); // empty: laid out
        // Form of 10 with 2 header lines and no judul. A note line that is not last must leave
        // room for "bersambung", so it gets 10 − 2 − 1 = 7 lines.
        const QString plain = "panjang 10\n[kepala]\nNOTA\n-\n[baris]\n{v:10:lipat}";
        const QString address = "panjang 10\n[kepala]\n{alamat:10:lipat}\n[baris]\n{v:10:lipat}";
        // An 8-line first note line exceeds the 7 and is refused; a 7-line one fits.
        QTest::newRow("note line") << plain << 1 << 8
                                   << "Baris nota 1 terlalu panjang untuk satu form: 8 baris cetak, form 10 baris memuat 7 "
                                      "di bawah kepala dan judul.";
        QTest::newRow("note line that just fits") << plain << 1 << 7 << QString();
        // A single note line of 8 is the last, and with no [jumlah] or [tanda] it may use 2 + 8 =
        // 10.
        QTest::newRow("last note line beside no totals") << plain << 1 << 0 << QString();
        // An {alamat} of 10 lines plus T is 11 on the last form.
        QTest::newRow("header with totals") << address + "\n[jumlah]\nT" << 10 << 1
                                            << "Kepala nota terlalu panjang: kepala, judul, jumlah dan tanda tangan nota ini "
                                               "butuh 11 baris, form 10 baris.";
        // 9 header lines leave no room on a form that continues for a note line and "bersambung".
        QTest::newRow("header on a form that continues") << address << 9 << 1
                                                         << "Kepala nota terlalu panjang: kepala dan judul nota ini butuh 9 "
                                                            "baris, form 10 baris tidak memuat baris nota dan \"bersambung\".";
    }
    void tooTall()
    {
        QFETCH(QString, text);
        QFETCH(int, headerLines);
        QFETCH(int, firstLines);
        QFETCH(QString, message);
        TextTemplate t;
        QString error;
        QVERIFY2(TextTemplate::parse(text, &t, &error), qPrintable(error));
        // Builds "1\n2\n…\nn", so a wrapping field of 10 prints exactly n lines.
        auto lines = [](int n) {
            QStringList l;
            for (int i = 1; i <= n; ++i)
                l << QString::number(i);
            return l.join('\n');
        };
        const QList<TextValues> notes = firstLines == 0
                                            ? QList<TextValues>{TextValues{{"v", lines(8)}}}
                                            : QList<TextValues>{TextValues{{"v", lines(firstLines)}}, TextValues{{"v", "x"}}};
        TextForms out;
        const bool ok = t.layout({{"alamat", lines(headerLines)}}, notes, &out, &error);
        if (message.isEmpty()) {
            QVERIFY2(ok, qPrintable(error));
            for (const QList<TextLine> &form : out.forms())
                QVERIFY(form.size() <= 10);
            return;
        }
        QVERIFY(!ok);
        QCOMPARE(error, message);
        // A refused layout leaves no partial forms behind.
        QVERIFY(out.forms().isEmpty());
    }

    void badValues_data()
    {
        // Note line indices here count from 0, so 27 is reported as "Baris nota 28".
        QTest::addColumn<int>("line"); // -1: the header
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value"); // empty: left out
        QTest::addColumn<QString>("message");
        QTest::newRow("too wide") << 27 << "nama" << "Minyak Goreng Kemasan 2 Liter"
                                  << "Baris nota 28: nilai {nama} \"Minyak Goreng Kemasan 2 Liter\" terlalu panjang: "
                                     "29 karakter, kolom 24.";
        QTest::newRow("header too wide") << -1 << "total" << "1.234.567.890.123,00"
                                         << "Kepala nota: nilai {total} \"1.234.567.890.123,00\" terlalu panjang: "
                                            "20 karakter, kolom 18.";
        QTest::newRow("missing") << 3 << "qty" << QString() << "Baris nota 4: nilai {qty} tidak ada.";
        // salesTemplate does not join line breaks, so a line feed in a plain field is a control
        // character.
        QTest::newRow("line feed") << 0 << "nama" << "Sabun\nCuci" << "Baris nota 1: nilai {nama} memuat karakter kendali.";
    }
    void badValues()
    {
        QFETCH(int, line);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, message);
        TextValues header = salesHeader();
        QList<TextValues> lines = salesLines(30);
        // A reference, so the change lands in the values that layout receives.
        TextValues &values = line < 0 ? header : lines[line];
        if (value.isNull())
            values.remove(name);
        else
            values[name] = value;
        TextForms out;
        QString error;
        QVERIFY(!salesTemplate().layout(header, lines, &out, &error));
        QCOMPARE(error, message);
        QVERIFY(out.forms().isEmpty());
    }

    void golden()
    {
        TextForms out;
        QString error;
        QVERIFY2(salesTemplate().layout(salesHeader(), salesLines(30), &out, &error), qPrintable(error));
        const QByteArray text = render(out).toUtf8();
        // DAGANG_GOLDEN_DIR comes from the build. With DAGANG_WRITE_GOLDEN set, the file is
        // rewritten first and then compared like any other run.
        const QString path = QStringLiteral(DAGANG_GOLDEN_DIR "/sales_note_30.txt");
        if (qEnvironmentVariableIsSet("DAGANG_WRITE_GOLDEN")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        QCOMPARE(text, f.readAll());

        // The forms go to the printer as they are: one feed per form.
        const EscpOutput bytes = encodeEscp(out, EscpCodePage::PC437);
        QVERIFY2(bytes.ok(), qPrintable(bytes.error));
        // Every character of this note exists in PC437, so nothing was replaced.
        QCOMPARE(bytes.replaced, 0);
        // The 30 lines make two forms, and encodeEscp gives each form its own feed, unlike render,
        // which puts a separator only between forms.
        QCOMPARE(int(bytes.bytes.count('\f')), 2);
    }
};

QTEST_GUILESS_MAIN(TestTextTemplate)
#include "test_texttemplate.moc"
