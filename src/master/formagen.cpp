/*
 * Configures the agent master window. definition() fills the generic list-window description with
 * the agent table, the list and search statements, the columns, the name rules and the keys.
 * fieldList() gives the partner fields used for entry and edit. The constructor hands definition()
 * to PartnerListWindow, then creates the entry fields before the edit dialog and passes both to
 * setFields().
 */
#include "formagen.h"

#include "formeditmasteragen.h"
#include "partnerstore.h"

MasterListWindow::Definition TFormAgen::definition()
{
    // Starts from the agent table, whose key field and delete statement the search settings reuse
    // at the end.
    Definition s(PartnerStore::agents());
    s.objectName = QStringLiteral("TFormAgen");
    s.caption = QStringLiteral("  Master Agen");
    // "00000", the agent without name, is never listed.
    s.listSql = QStringLiteral("Select * From MasterAgen Where Flag=0 and IDAgen<>'00000' Order By NamaLengkap asc");
    s.columns << GridColumn::text(QStringLiteral("IDAgen"), QStringLiteral("Kode"), 60)
              << GridColumn::text(QStringLiteral("NamaLengkap"), QStringLiteral("Nama Agen"), 400);
    // trim() on the parameter makes a typed "Budi " collide with a stored "Budi".
    s.name.unique = {QStringLiteral("NamaLengkap"),
                     // "00000" has no name to repeat: a blank name fails the length check instead.
                     QStringLiteral("Select IDAgen From MasterAgen Where NamaLengkap=trim(:NamaLengkap) "
                                    "and IDAgen<>'00000'"),
                     QStringLiteral("Nama Agen sudah ada!!!"), QStringLiteral("Agen sudah ada !!!")};
    // The empty name included.
    s.name.minLength = 2;
    s.name.shortMessage = QStringLiteral("Panjang nama Agen minimal 2 karakter!!!");
    s.name.shortEditMessage = QStringLiteral("Nama Agen minimal 2 karakter !!!");
    s.addCaption = QStringLiteral("Tambah Agen  [Enter]");
    s.clearButton = true;
    s.searchKey = QKeySequence(Qt::Key_F3);
    // The search repeats the list's filters, so "00000" and rows with another Flag stay out of it
    // too.
    s.search.refreshSql = QStringLiteral(
        "Select * From MasterAgen Where (Flag=0) and IDAgen<>'00000' and (NamaLengkap like :KataKunci) "
        "Order By NamaLengkap asc");
    // The search shows a single column, the agent's name.
    s.search.column = GridColumn::text(QStringLiteral("NamaLengkap"), QStringLiteral("Nama Agen"));
    s.search.mode = QStringLiteral("Agen");
    // The search edits and deletes through the same key and statement as the list.
    s.search.keyField = s.keyField;
    s.search.deleteSql = s.deleteSql;
    return s;
}

QList<PartnerField> TFormAgen::fieldList()
{
    using F = PartnerField;
    using K = PartnerField::Kind;
    return {
        F(QStringLiteral("IDAgen"), QStringLiteral("EditKode"), QStringLiteral("Kode"), K::Key, 5)
            .shownIn(PartnerUse::Edit),
        F(QStringLiteral("NamaLengkap"), QStringLiteral("EditNamaLengkap"), QStringLiteral("Nama Agen"), K::Text, 100),
        F(QStringLiteral("NamaKasir"), QStringLiteral("EditNamaKasir"), QStringLiteral("Nama Kasir"), K::Text, 100),
        F(QStringLiteral("Alamat"), QStringLiteral("EditAlamat"), QStringLiteral("Alamat"), K::Memo, 512),
        F(QStringLiteral("Telp"), QStringLiteral("EditTelp"), QStringLiteral("Telp / HP / Fax"), K::Memo, 255),
        F(QStringLiteral("Bank"), QStringLiteral("EditBank"), QStringLiteral("Bank"), K::Text, 30).startsColumn(),
        F(QStringLiteral("NPWP"), QStringLiteral("EditNPWP"), QStringLiteral("NPWP"), K::Text, 20),
        F(QStringLiteral("BatasPelunasan"), QStringLiteral("EditBatasPelunasan"), QStringLiteral("Batas Pelunasan"),
          K::Days).cleared(QStringLiteral("0")),
        // DECIMAL(18,2) and DECIMAL(9,2): their digits and the decimal comma.
        F(QStringLiteral("TR"), QStringLiteral("EditTambahanRupiah"), QStringLiteral("Tambahan Rupiah"), K::Amount, 19)
            .fromColumn(QStringLiteral("TambahanRupiah")).cleared(QStringLiteral("0")),
        F(QStringLiteral("TP"), QStringLiteral("EditTambahanPersen"), QStringLiteral("Tambahan Persen"), K::Amount, 10)
            .fromColumn(QStringLiteral("TambahanPersen")).cleared(QStringLiteral("0")),
    };
}

TFormAgen::TFormAgen(QWidget *parent) : PartnerListWindow(definition(), QString(), parent)
{
    resize(800, 640);
    // The entry fields before the dialog's: a control looked up by name from
    // the window is the window's own.
    auto *entries = new PartnerFields(fieldList(), PartnerUse::Entry, this);
    m_edit = new TFormEditMasterAgen(this);
    setFields(entries, m_edit);
}
