/*
 * Lays out the printed consignment note in code and fills it from one statement per note. layout
 * builds a title band with the kind's print title, place, date, note and receipt numbers and the
 * agent, one group per key value whose header and detail carry the table columns, and a footer of
 * totals. dataSql gives the rows that prepare and prepareText both read as dataset "Data" with the
 * id bound to :id. show chooses the text or the graphic path from the workstation's note printer
 * setting.
 */
#include "consignmentprint.h"

#include "reportpreview.h"
#include "templatereport.h"
#include "textnote.h"
#include "textnoteprint.h"

namespace ConsignmentPrint {

namespace {

// 215 mm less 2 x 6.35 mm of margin.
constexpr qreal kWidth = 202.3;
// Whole-number mask for the Subtotal column and every footer figure.
const QString kWholeNumber = QStringLiteral("#,0;-#,0");

ValueFormat format(const QString &mask)
{
    // The parse result is dereferenced directly, so only masks that parse are passed in.
    return *ValueFormat::parse(mask);
}

ReportItem &rightAligned(ReportItem &item)
{
    item.alignment = Qt::AlignRight;
    return item;
}

const std::vector<TableColumn> kColumns = {
    {0, 10, QStringLiteral("No."), QStringLiteral("[nomor]"), {}, true, false},
    {12, 35, QStringLiteral("Kategori"), QStringLiteral("[kategori]"), {}, false, false},
    {48, 82, QStringLiteral("Artikel"), QStringLiteral("[TypeBarang]"), {}, false, false},
    {131, 18, QStringLiteral("Qty"), QStringLiteral("[Qty]"), QStringLiteral("number"), true, false},
    {150, 25, QStringLiteral("Harga"), QStringLiteral("[HargaSat]"), QStringLiteral("#,0.00;-#,0.00"), true, false},
    {176, kWidth - 176, QStringLiteral("Subtotal"), QStringLiteral("[Subtotal]"), kWholeNumber, true, false},
};

// One "label  value" pair of the group footer, on the right.
void footerFigure(ReportBand &band, qreal y, const QString &label, const QString &expression)
{
    // The label sits at the Qty column's x (131) and the value under the Subtotal column (176,
    // width 26.3), so footer figures line up with the table.
    band.addText(131, 40, quotedText(label)).y = y;
    ReportItem &value = rightAligned(band.addText(176, kWidth - 176, expression));
    value.y = y;
    value.format = format(kWholeNumber);
}

} // namespace

ReportTemplate layout(const ConsignmentKind &kind)
{
    ReportTemplate t;
    t.fileName = kind.printTitle;
    t.title = kind.printTitle;
    t.page = PageSetup::custom(215, 140);
    t.page.marginsMm = QMarginsF(6.35, 6.35, 6.35, 6);

    ReportBand &title = t.titleBand.emplace(BandKind::Title);
    ReportItem &heading = title.addText(0, 95, quotedText(kind.printTitle.toUpper()));
    heading.bold = true;
    heading.fontSize = 12;
    // Right-hand counterpart of the heading, from x 100 to the right margin: the business name
    // joined to the note's date.
    rightAligned(title.addText(100, kWidth - 100, QStringLiteral("$nama + \", \" + Format([Tanggal], \"dd MMMM yyyy\")")));
    const struct { qreal y; const char *label; QString expression; } facts[] = {
        {7, "No. Nota :", QStringLiteral("[%1]").arg(kind.keyColumn)},
        {11.5, "No. Bukti :", QStringLiteral("[NoBuktiToko]")},
    };
    // Each fact gets a 22 mm label and a 73 mm value, so both rows end at 95, the heading's width.
    for (const auto &f : facts) {
        title.addText(0, 22, quotedText(QString::fromLatin1(f.label))).y = f.y;
        title.addText(22, 73, f.expression).y = f.y;
    }
    title.addText(100, 25, quotedText(QStringLiteral("Kepada Yth :"))).y = 7;
    title.addText(125, kWidth - 125, QStringLiteral("[NamaLengkap]")).y = 7;
    title.addText(100, 25, quotedText(QStringLiteral("Alamat :"))).y = 11.5;
    ReportItem &address = title.addText(125, kWidth - 125, QStringLiteral("[Alamat]"));
    address.y = 11.5;
    address.wrap = true;
    title.minHeight = 17;

    ReportDataBlock data;
    data.dataset = QStringLiteral("Data");
    ReportGroup note;
    note.key = Expression::field(kind.keyColumn);
    note.keepTogether = true;
    // A note longer than a page carries its column headings on every page.
    note.repeatHeader = true;
    ReportBand &header = note.header.emplace(BandKind::GroupHeader);
    ReportBand &detail = data.detail.emplace(BandKind::Detail);
    addTableColumns(header, detail, kColumns);

    ReportBand &footer = note.footer.emplace(BandKind::GroupFooter);
    footer.addItem(ReportItem::rule(0, 0.5, -1));
    footer.addText(60, 30, quotedText(QStringLiteral("Total Pcs :"))).y = 1.5;
    ReportItem &pieces = rightAligned(footer.addText(90, 30, QStringLiteral("Sum([Qty])")));
    pieces.y = 1.5;
    pieces.format = format(kWholeNumber);
    // With discount columns TOTAL reads totmin, e.g. grandtotal 90,000 and diskonrp 10,000 give
    // TOTAL 100,000, Diskon 10,000 and NETTO 90,000; without them TOTAL is the sum of the line
    // subtotals.
    if (kind.discountColumns) {
        footerFigure(footer, 1.5, QStringLiteral("TOTAL"), QStringLiteral("[totmin]"));
        footerFigure(footer, 6, QStringLiteral("Diskon"), QStringLiteral("[diskonrp]"));
        footerFigure(footer, 10.5, QStringLiteral("NETTO"), QStringLiteral("[grandtotal]"));
    } else {
        footerFigure(footer, 1.5, QStringLiteral("TOTAL"), QStringLiteral("Sum([Subtotal])"));
    }
    ReportItem &receipt = footer.addText(0, 50, quotedText(QStringLiteral("TANDA TERIMA")));
    receipt.y = 1.5;
    receipt.alignment = Qt::AlignHCenter;
    footer.addItem(ReportItem::rule(5, 16, 40));
    footer.minHeight = 17;
    data.groups.push_back(note);
    t.datasets.push_back(data);
    return t;
}

QString dataSql(const ConsignmentKind &kind)
{
    // The same order feeds ROW_NUMBER and the final ORDER BY, so nomor counts 1, 2, 3 in the order
    // the lines print: date, note, category id, then item name.
    const QString order = QStringLiteral("h.Tanggal, h.%1, b.IDKategori, b.TypeBarang").arg(kind.keyColumn);
    // The discount text ends in ", " so it drops in before IFNULL(k.Kategori...) and leaves a
    // valid column list when empty.
    const QString discount = kind.discountColumns
        ? QStringLiteral("h.DiskonRp AS diskonrp, h.GrandTotal AS grandtotal, h.GrandTotal + h.DiskonRp AS totmin, ")
        : QString();
    // Item and unit are inner joins, so a line whose item or unit row is missing is left out;
    // category, agent and user are left joins that read as '' when missing.
    return QStringLiteral(
        "SELECT h.%1, h.Tanggal, h.NoBuktiToko, h.IDAgen, s.Satuan, %2"
        "IFNULL(k.Kategori, '') AS kategori, b.KodeBarang AS kodebarang, b.TypeBarang, d.HargaSat, d.Qty, "
        "d.PersenBagi AS persenbagi, d.Subtotal, IFNULL(a.NamaLengkap, '') AS NamaLengkap, "
        "IFNULL(a.Alamat, '') AS Alamat, IFNULL(a.Telp, '') AS Telp, IFNULL(u.NamaLengkap, '') AS NamaUser, "
        "DATE(h.Tanggal) AS tgl, TIME(h.Tanggal) AS jam, ROW_NUMBER() OVER (ORDER BY %3) AS nomor "
        "FROM %4 h JOIN %5 d ON d.%1 = h.%1 "
        "JOIN MasterTypeBarang b ON b.IDTypeBarang = d.IDTypeBarang "
        "JOIN MasterSatuan s ON s.IDSatuan = d.IDSatuan "
        "LEFT JOIN MasterKategori k ON k.IDKategori = b.IDKategori "
        "LEFT JOIN MasterAgen a ON a.IDAgen = h.IDAgen "
        "LEFT JOIN MasterUser u ON u.IDUser = h.IDUser "
        "WHERE h.%1 = :id ORDER BY %3")
        .arg(kind.keyColumn, discount, order, kind.headerTable, kind.lineTable);
}

ReportResult<Report> prepare(const ConsignmentKind &kind, const QString &id)
{
    return prepareReport(layout(kind),
                         {.queries = {{QStringLiteral("Data"), dataSql(kind), {{QStringLiteral("id"), id}}}},
                          .emptyMessage = QStringLiteral("Nota %1 tidak ditemukan").arg(id)});
}

ReportResult<TextForms> prepareText(const ConsignmentKind &kind, const QString &id, int formLength)
{
    return prepareTextNote(kind.textTemplate,
                           {.query = {QStringLiteral("Data"), dataSql(kind), {{QStringLiteral("id"), id}}},
                            .emptyMessage = QStringLiteral("Nota %1 tidak ditemukan").arg(id),
                            .formLength = formLength});
}

bool show(const ConsignmentKind &kind, const QString &id)
{
    // Without a printer setting for this workstation nothing is shown here and false is returned.
    const std::optional<NotePrinterSetting> printer = thisWorkstationPrinter();
    if (!printer)
        return false;
    // Text mode previews the text template titled with the print title and the id; otherwise the
    // layout is prepared and shown, and either call's result is returned.
    if (printer->textMode())
        return previewTextNote(prepareText(kind, id, printer->formLength),
                               QStringLiteral("%1 %2").arg(kind.printTitle, id), *printer);
    return showReport(prepare(kind, id));
}

} // namespace ConsignmentPrint
