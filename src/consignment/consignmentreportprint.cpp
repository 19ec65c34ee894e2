/*
 * Builds the A4 consignment report for one kind and prepares it from ConsignmentReport's statement
 * and parameters. layout puts the kind's title, business name and range on the title band, then
 * groups rows by IDNota with a header of note facts above the table headings, per-note sums in the
 * group footer, grand sums in the summary and a page number in the page footer. sums draws both
 * sum bands, so they line up with each other and with the table.
 */
#include "consignmentreportprint.h"

#include "templatereport.h"

namespace ConsignmentReportPrint {

namespace {

// A4 less 2 x 10 mm of margin.
constexpr qreal kWidth = 190;
// Format names passed to ValueFormat::parse for quantities and money.
const QString kNumber = QStringLiteral("number");
const QString kMoney = QStringLiteral("money");

const std::vector<TableColumn> kColumns = {
    {0, 30, QStringLiteral("Kategori"), QStringLiteral("[kategori]"), {}, false, false},
    {31, 60, QStringLiteral("Nama Barang"), QStringLiteral("[TypeBarang]"), {}, false, false},
    {92, 16, QStringLiteral("Qty/pcs"), QStringLiteral("[Qty]"), kNumber, true, false},
    {110, 24, QStringLiteral("Harga"), QStringLiteral("[HargaSat]"), kMoney, true, false},
    {137, 22, QStringLiteral("Persen Bagi"), QStringLiteral("[persenbagi]"), kNumber, true, false},
    {161, kWidth - 161, QStringLiteral("SubTotal"), QStringLiteral("[Subtotal]"), kMoney, true, false},
};

// The sums of Qty and Subtotal under their columns, after `label`.
void sums(ReportBand &band, const QString &label, bool bold)
{
    // The rule starts at the Qty column's x (92), above the two figures.
    band.addItem(ReportItem::rule(kColumns.at(2).x, 0.5, -1));
    // The label ends at 90, just left of the Qty column.
    ReportItem &text = band.addText(35, 55, quotedText(label));
    text.y = 1.5;
    text.alignment = Qt::AlignRight;
    text.bold = bold;
    // Each sum takes its column's x and width, so the Qty and SubTotal sums sit under their
    // columns; e.g. SubTotal at x 161, width 29.
    const struct { const TableColumn &column; const char *field; const QString &format; } figures[] = {
        {kColumns.at(2), "Qty", kNumber},
        {kColumns.at(5), "Subtotal", kMoney},
    };
    for (const auto &f : figures) {
        ReportItem &sum = band.addText(f.column.x, f.column.width, QStringLiteral("Sum([%1])").arg(QLatin1String(f.field)));
        sum.y = 1.5;
        sum.alignment = Qt::AlignRight;
        sum.format = *ValueFormat::parse(f.format);
        sum.bold = bold;
    }
    band.minHeight = 7;
}

} // namespace

QString title(const ConsignmentKind &kind)
{
    switch (kind.id) {
    case ConsignmentKind::Id::Delivery: return QStringLiteral("Nota Titipan");
    case ConsignmentKind::Id::Sold: return QStringLiteral(" Nota Titipan Terjual");
    case ConsignmentKind::Id::Returned: return QStringLiteral("Nota Titipan Kembali");
    }
    // Any id outside the three cases gives an empty title.
    return {};
}

ReportTemplate layout(const ConsignmentKind &kind)
{
    ReportTemplate t;
    // The same text names the saved file and the report.
    t.fileName = t.title = title(kind);
    t.page = *PageSetup::named(QStringLiteral("A4"), QPageLayout::Portrait);
    t.page.marginsMm = QMarginsF(10, 10, 10, 10);

    ReportBand &head = t.titleBand.emplace(BandKind::Title);
    ReportItem &heading = head.addText(0, kWidth, quotedText(title(kind)));
    heading.alignment = Qt::AlignHCenter;
    heading.bold = true;
    heading.fontSize = 14;
    ReportItem &shop = head.addText(0, kWidth, QStringLiteral("$nama"));
    shop.y = 7;
    shop.alignment = Qt::AlignHCenter;
    ReportItem &range = head.addText(0, kWidth, QStringLiteral("\"Tanggal \" + Format([TglAwal], \"dd/MM/yyyy\") + "
                                                               "\" sampai \" + Format([TglAkhir], \"dd/MM/yyyy\")"));
    range.y = 11.5;
    range.alignment = Qt::AlignHCenter;
    head.minHeight = 18;

    ReportDataBlock data;
    data.dataset = QStringLiteral("Data");
    ReportGroup note;
    // IDNota carries the key column under one name for every kind, so the group key does not
    // depend on the kind.
    note.key = Expression::field(QStringLiteral("IDNota"));
    note.repeatHeader = true;
    ReportBand &header = note.header.emplace(BandKind::GroupHeader);
    const struct { qreal x; qreal w; const char *expression; } facts[] = {
        {0, 42, "\"IDTitipan : \" + [IDNota]"},
        {42, 28, "\" Agen : \" + [IDAgen]"},
        {70, 65, "\"Nama : \" + [NamaLengkap]"},
        {135, kWidth - 135, "\"Tanggal :\" + Format([tgl], \"dd/MM/yyyy\") + \" \" + Format([waktu], \"HH:mm:ss\")"},
    };
    for (const auto &f : facts) {
        ReportItem &item = header.addText(f.x, f.w, QString::fromLatin1(f.expression));
        item.y = 1;
        item.bold = true;
    }
    // The column headings below the note's facts.
    ReportBand columns(BandKind::GroupHeader);
    ReportBand &detail = data.detail.emplace(BandKind::Detail);
    addTableColumns(columns, detail, kColumns);
    // Each item is copied by value, shifted and added, leaving the separate band unchanged; the
    // header's height grows by the same 6 mm.
    for (ReportItem item : columns.items) {
        item.y += 6;
        header.addItem(item);
    }
    header.minHeight = columns.minHeight + 6;
    // The group footer sums one note's lines; the summary below sums every row, in bold.
    sums(note.footer.emplace(BandKind::GroupFooter), QStringLiteral("Jumlah :"), false);
    data.groups.push_back(note);
    t.datasets.push_back(data);

    sums(t.summary.emplace(BandKind::Summary), QStringLiteral("Total Keseluruhan :"), true);

    ReportBand &footer = t.pageFooter.emplace(BandKind::PageFooter);
    ReportItem &page = footer.addText(kWidth - 40, 40, QStringLiteral("\"Hal \" + Page"));
    page.alignment = Qt::AlignRight;
    footer.minHeight = 5;
    return t;
}

ReportResult<Report> prepare(const ConsignmentKind &kind, const ConsignmentReport::Filter &filter)
{
    // An empty result gives the "Tidak ada data" message instead of a report.
    return prepareReport(layout(kind),
                         {.queries = {{QStringLiteral("Data"), ConsignmentReport::sql(kind, filter),
                                       ConsignmentReport::params(filter)}},
                          .emptyMessage = QStringLiteral("Tidak ada data nota yang dapat ditampilkan!!!")});
}

} // namespace ConsignmentReportPrint
