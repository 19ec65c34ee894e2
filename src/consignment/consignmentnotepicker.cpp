/*
 * Configures the shared note picker for one consignment kind. definition() builds the agent list,
 * the note list SQL from the kind's header table and key column, the searches, the ordering and
 * the grid columns, and binds the single open mode to that kind's correction window. of() keeps
 * one picker per kind, created on first use and never freed here.
 */
#include "consignmentnotepicker.h"

#include "formkoreksititipan.h"
#include "formkoreksititipankembali.h"
#include "formkoreksititipanterjual.h"
#include "sharedwindow.h"

namespace {

// Opens the stored note in the shared correction window of the matching kind; an id outside the
// three does nothing.
void openCorrection(ConsignmentKind::Id kind, const QString &id)
{
    switch (kind) {
    case ConsignmentKind::Id::Delivery:
        sharedWindow<TFormKoreksiTitipan>().openNote(id);
        break;
    case ConsignmentKind::Id::Sold:
        sharedWindow<TFormKoreksiTitipanTerjual>().openNote(id);
        break;
    case ConsignmentKind::Id::Returned:
        sharedWindow<TFormKoreksiTitipanKembali>().openNote(id);
        break;
    }
}

} // namespace

NotePicker::Definition ConsignmentNotePicker::definition(const ConsignmentKind &kind)
{
    // Only the delivery list joins MasterAgen and adds an Agen column.
    const bool delivery = kind.id == ConsignmentKind::Id::Delivery;
    Definition d;
    d.objectName = kind.pickerObjectName;
    d.caption = kind.pickerCaption;
    d.partnersSql = QStringLiteral(
        "SELECT IDAgen AS Kode, NamaLengkap AS Nama FROM MasterAgen WHERE Flag = '0' ORDER BY NamaLengkap ASC");
    d.allPartnersEntry = QStringLiteral(" <Tampilkan Semua Agen>");
    d.namelessEntry = QStringLiteral("[Agen tanpa nama]");
    d.namelessCode = QStringLiteral("00000");
    // The delivery's list joins the agent (a note whose agent is gone is
    // not listed); the others read the header alone.
    d.listSql = QStringLiteral("SELECT DATE_FORMAT(h.Tanggal, '%d-%m-%y') AS Tanggal, h.%1 AS IDNota, "
                               "h.NoBuktiToko, h.NoBuktiAgen%2 FROM %3 h%4 WHERE 1=1")
                    .arg(kind.keyColumn, delivery ? QStringLiteral(", a.NamaLengkap AS Agen") : QString(),
                         kind.headerTable,
                         delivery ? QStringLiteral(" JOIN MasterAgen a ON a.IDAgen = h.IDAgen") : QString());
    // Both columns use the h alias that listSql gives the header table. The list ends in WHERE 1=1
    // so that conditions can follow as AND clauses; for the returned kind it reads "...
    // h.IDKembaliTitipan AS IDNota ... FROM HKembaliTitipan h WHERE 1=1".
    d.dateColumn = QStringLiteral("h.Tanggal");
    d.partnerColumn = QStringLiteral("h.IDAgen");
    d.searches = {{QStringLiteral("No. Bukti Toko"), QStringLiteral("EditNoBuktiToko"), QStringLiteral("h.NoBuktiToko"), 20},
                  {QStringLiteral("No. Bukti Supp"), QStringLiteral("EditNoBuktiSupp"), QStringLiteral("h.NoBuktiAgen"), 20}};
    // Newest dates first; notes on the same date are ordered by key, then by the two receipt
    // numbers.
    d.order = QStringLiteral("ORDER BY h.Tanggal DESC, h.%1, h.NoBuktiToko, h.NoBuktiAgen").arg(kind.keyColumn);
    // Must equal the IDNota alias in listSql; the open mode receives this field's value.
    d.keyField = QStringLiteral("IDNota");
    d.columns = {GridColumn::text(QStringLiteral("Tanggal"), QStringLiteral("Tanggal"), 70),
                 GridColumn::text(QStringLiteral("IDNota"), QStringLiteral("No. Sistem"), 90),
                 GridColumn::text(QStringLiteral("NoBuktiToko"), QStringLiteral("No. Bukti Toko"), 120),
                 GridColumn::text(QStringLiteral("NoBuktiAgen"), QStringLiteral("No. Bukti Agen"), 120)};
    // The Agen column exists only where listSql selects it.
    if (delivery)
        d.columns.append(GridColumn::text(QStringLiteral("Agen"), QStringLiteral("Agen"), 220));
    // The id is captured by value, so the mode's lambda does not depend on the kind reference.
    const ConsignmentKind::Id id = kind.id;
    d.modes = {{kind.pickerOpenCaption, [id](const QString &note) { openCorrection(id, note); }}};
    d.partnerListName = QStringLiteral("DaftarAgen");
    d.allDatesNeedsRight = false;
    d.activeDayLock = false;
    d.closeCaption = QStringLiteral("Tutup Form [Esc]");
    return d;
}

ConsignmentNotePicker::ConsignmentNotePicker(const ConsignmentKind &kind, QWidget *parent)
    : NotePicker(definition(kind), parent)
{
}

ConsignmentNotePicker &ConsignmentNotePicker::of(const ConsignmentKind &kind)
{
    // One slot per Id, indexed by the enum's order (three kinds). Each picker is made without a
    // parent and kept for the program's life.
    static ConsignmentNotePicker *pickers[3] = {};
    ConsignmentNotePicker *&picker = pickers[int(kind.id)];
    if (!picker)
        picker = new ConsignmentNotePicker(kind);
    return *picker;
}
