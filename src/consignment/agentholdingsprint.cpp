/*
 * Builds the four agent holdings reports in code and prepares them against the database.
 * columns(), title() and sql() each map a Kind to its fixed table columns, its heading text and
 * its query. layout() assembles the pieces in order: a title band with the agent's details, a
 * column header and detail row, a per-category group for ByCategory, a totals footer, and a page
 * number footer. prepare() feeds layout(kind) one query under the name "Data", which must match
 * the dataset name layout() gives its data block, together with the agent heading variables.
 */
#include "agentholdingsprint.h"

#include "templatereport.h"

namespace AgentHoldingsPrint {

namespace {

// 210 mm less 2 x 6.35 mm of margin.
constexpr qreal kWidth = 197.3;

// Format names passed to TableColumn and to ValueFormat::parse; totals() dereferences the parse
// result without a check, so both must stay names the parser accepts.
const QString kNumber = QStringLiteral("number");
const QString kMoney = QStringLiteral("money");

// Each column is x then width in millimetres from the left margin. The last column of each set is
// kWidth less its x, so the table ends at the printable edge, e.g. 197.3 - 168 = 29.3 mm. Holdings
// and ByCategory share one set.
const std::vector<TableColumn> &columns(Kind kind)
{
    // layout() takes indices 3 (Stok) and 6 (subtotalx) for the totals, so reordering these
    // columns moves the sums.
    static const std::vector<TableColumn> holdings = {
        {0, 25, QStringLiteral("Kode"), QStringLiteral("[Kode]"), {}, false, false},
        {26, 62, QStringLiteral("Nama Barang"), QStringLiteral("[TypeBarang]"), {}, false, false},
        {89, 18, QStringLiteral("Satuan"), QStringLiteral("[Satuan]"), {}, false, false},
        {108, 18, QStringLiteral("Qty/pcs"), QStringLiteral("[Stok]"), kNumber, true, false},
        {127, 25, QStringLiteral("Harga"), QStringLiteral("[Harga]"), kMoney, true, false},
        {153, 14, QStringLiteral("Persen"), QStringLiteral("[PersenBagi]"), kNumber, true, false},
        {168, kWidth - 168, QStringLiteral("SubTotal"), QStringLiteral("[subtotalx]"), kMoney, true, false},
    };
    // Without a Satuan column the quantity and value sit at indices 2 and 5, which is why layout()
    // picks different indices for History.
    static const std::vector<TableColumn> history = {
        {0, 22, QStringLiteral("Kode"), QStringLiteral("[Kode]"), {}, false, false},
        {23, 58, QStringLiteral("Nama Barang"), QStringLiteral("[TypeBarang]"), {}, false, false},
        {82, 16, QStringLiteral("Qty/pcs"), QStringLiteral("[Qty]"), kNumber, true, false},
        {99, 24, QStringLiteral("Harga"), QStringLiteral("[HargaSat]"), kMoney, true, false},
        {124, 13, QStringLiteral("Persen"), QStringLiteral("[PersenBagi]"), kNumber, true, false},
        {138, 30, QStringLiteral("SubTotal"), QStringLiteral("[SUBTOTAL]"), kMoney, true, false},
        {170, kWidth - 170, QStringLiteral("Tanggal"), QStringLiteral("[Tanggal]"), QStringLiteral("dd/MM/yyyy"), false, false},
    };
    // This kind gets no totals, but layout() still reads cols.at(3) and cols.at(6), so the set
    // must keep at least seven columns.
    static const std::vector<TableColumn> reconciliation = {
        {0, 25, QStringLiteral("Kode"), QStringLiteral("[Kode]"), {}, false, false},
        {26, 66, QStringLiteral("Nama Barang"), QStringLiteral("[typebarang]"), {}, false, false},
        {93, 18, QStringLiteral("Qty/pcs"), QStringLiteral("[jtitipan]"), kNumber, true, false},
        {112, 18, QStringLiteral("Terjual"), QStringLiteral("[jterjual]"), kNumber, true, false},
        {131, 18, QStringLiteral("Retur"), QStringLiteral("[jkembali]"), kNumber, true, false},
        {150, 18, QStringLiteral("Stok"), QStringLiteral("[semua]"), kNumber, true, false},
        {170, kWidth - 170, QStringLiteral("Kategori"), QStringLiteral("[ktn]"), {}, false, false},
    };
    // Holdings and ByCategory both reach the default branch.
    switch (kind) {
    case Kind::History: return history;
    case Kind::Reconciliation: return reconciliation;
    default: return holdings;
    }
}

// A value outside the four enumerators falls through and gets an empty title.
QString title(Kind kind)
{
    switch (kind) {
    case Kind::Holdings: return QStringLiteral("Stok Titipan Agen");
    case Kind::ByCategory: return QStringLiteral("Stok Titipan Agen Per Kategori");
    case Kind::History: return QStringLiteral("Histori Titipan Agen");
    case Kind::Reconciliation: return QStringLiteral("Rekap Titipan Agen");
    }
    return {};
}

// Two totals under a column pair, right-aligned with its values.
void totals(ReportBand &band, const QString &label, const TableColumn &qty, const QString &qtyField,
            const TableColumn &value, const QString &valueField)
{
    band.addItem(ReportItem::rule(0, 0.5, -1));
    // The label box is 44 mm wide and starts 45 mm left of the quantity column, so it ends 1 mm
    // short of it; for holdings, qty.x = 108 puts the label at 63 to 107.
    band.addText(qty.x - 45, 44, quotedText(label)).y = 1.5;
    // Sum() takes the bare dataset field name, not the column's bracketed expression, so qtyField
    // must name a field the query returns.
    ReportItem &q = band.addText(qty.x, qty.width, QStringLiteral("Sum([%1])").arg(qtyField));
    q.y = 1.5;
    q.alignment = Qt::AlignRight;
    q.format = *ValueFormat::parse(kNumber);
    // An empty valueField gives a quantity-only total; layout() always passes a non-empty one.
    if (!valueField.isEmpty()) {
        ReportItem &v = band.addText(value.x, value.width, QStringLiteral("Sum([%1])").arg(valueField));
        v.y = 1.5;
        v.alignment = Qt::AlignRight;
        v.format = *ValueFormat::parse(kMoney);
    }
    band.minHeight = 7;
}

// Holdings and ByCategory run the same holdings query and differ only in the HoldingOrder they ask
// for.
QString sql(Kind kind, const AgentHoldings::AgentChoice &choice)
{
    switch (kind) {
    case Kind::Holdings: return AgentHoldings::holdingsSql(choice, AgentHoldings::HoldingOrder::ByCategory);
    case Kind::ByCategory: return AgentHoldings::holdingsSql(choice, AgentHoldings::HoldingOrder::ByCategoryName);
    case Kind::History: return AgentHoldings::historySql(choice);
    case Kind::Reconciliation: return AgentHoldings::reconciliationSql(choice);
    }
    return {};
}

} // namespace

ReportTemplate layout(Kind kind)
{
    ReportTemplate t;
    t.fileName = t.title = title(kind);
    // A 210 x 135 mm page; with 6.35 mm left and right margins this leaves the 197.3 mm that
    // kWidth assumes.
    t.page = PageSetup::custom(210, 135);
    t.page.marginsMm = QMarginsF(6.35, 6.35, 6.35, 6);

    ReportBand &head = t.titleBand.emplace(BandKind::Title);
    ReportItem &heading = head.addText(0, 110, quotedText(title(kind).toUpper()));
    heading.bold = true;
    heading.fontSize = 12;
    // The heading takes 0 to 110 mm and the right-aligned value of $nama takes 115 mm to the edge.
    ReportItem &shop = head.addText(115, kWidth - 115, QStringLiteral("$nama"));
    shop.alignment = Qt::AlignRight;
    // Reconciliation puts the agent id and name on one line in a 12 mm band; the other kinds show
    // the name plus a wrapping address at 11.5 mm and need 17 mm.
    if (kind == Kind::Reconciliation) {
        head.addText(0, 22, quotedText(QStringLiteral("ID Agen :"))).y = 7;
        head.addText(22, 150, QStringLiteral("$idagen + \" \" + $namaagen")).y = 7;
        head.minHeight = 12;
    } else {
        head.addText(0, 22, quotedText(QStringLiteral("Nama Agen :"))).y = 7;
        head.addText(22, 170, QStringLiteral("$namaagen")).y = 7;
        head.addText(0, 22, quotedText(QStringLiteral("Alamat :"))).y = 11.5;
        ReportItem &address = head.addText(22, 170, QStringLiteral("$alamatagen"));
        address.y = 11.5;
        address.wrap = true;
        head.minHeight = 17;
    }

    const std::vector<TableColumn> &cols = columns(kind);
    ReportDataBlock data;
    data.dataset = QStringLiteral("Data");
    ReportBand &header = data.columnHeader.emplace(BandKind::ColumnHeader);
    ReportBand &detail = data.detail.emplace(BandKind::Detail);
    addTableColumns(header, detail, cols);

    // The quantity and the value column the totals stand under.
    const TableColumn &qty = kind == Kind::History ? cols.at(2) : cols.at(3);
    // For Reconciliation these pick Terjual and Kategori, but they are unused because that kind
    // gets no totals.
    const TableColumn &value = kind == Kind::History ? cols.at(5) : cols.at(6);
    // The field names match the bracketed expressions of the chosen columns: [Qty] and [SUBTOTAL]
    // for History, [Stok] and [subtotalx] otherwise.
    const QString qtyField = kind == Kind::History ? QStringLiteral("Qty") : QStringLiteral("Stok");
    const QString valueField = kind == Kind::History ? QStringLiteral("SUBTOTAL") : QStringLiteral("subtotalx");

    // Only ByCategory groups, keyed on the kategori field. Each group gets a bold header line and
    // a footer with the same two sum columns, labelled "Total Kategori :".
    if (kind == Kind::ByCategory) {
        ReportGroup category;
        category.key = Expression::field(QStringLiteral("kategori"));
        ReportBand &groupHead = category.header.emplace(BandKind::GroupHeader);
        ReportItem &label = groupHead.addText(0, 120, QStringLiteral("\"Kategori : \" + [kategori]"));
        label.bold = true;
        groupHead.minHeight = 5;
        totals(category.footer.emplace(BandKind::GroupFooter), QStringLiteral("Total Kategori :"), qty, qtyField,
               value, valueField);
        data.groups.push_back(category);
    }
    // Reconciliation ends without any totals row.
    if (kind != Kind::Reconciliation)
        totals(data.footer.emplace(BandKind::DatasetFooter), QStringLiteral("Total :"), qty, qtyField, value,
               valueField);
    t.datasets.push_back(data);

    ReportBand &footer = t.pageFooter.emplace(BandKind::PageFooter);
    // The page number is right-aligned in the last 40 mm of the printable width.
    ReportItem &page = footer.addText(kWidth - 40, 40, QStringLiteral("\"Hal \" + Page"));
    page.alignment = Qt::AlignRight;
    footer.minHeight = 5;
    return t;
}

// The query name "Data" must equal the dataset name set in layout(); AgentHoldings::params(choice)
// supplies the bindings for the SQL that sql() built from the same choice.
ReportResult<Report> prepare(Kind kind, const AgentHoldings::AgentChoice &choice, const Heading &heading)
{
    return prepareReport(layout(kind),
                         {.queries = {{QStringLiteral("Data"), sql(kind, choice), AgentHoldings::params(choice)}},
                          .variables = {{QStringLiteral("idagen"), heading.idAgen},
                                        {QStringLiteral("namaagen"), heading.nama},
                                        {QStringLiteral("alamatagen"), heading.alamat}},
                          .emptyMessage = QStringLiteral("Tidak ada data titipan yang dapat ditampilkan!!!")});
}

} // namespace AgentHoldingsPrint
