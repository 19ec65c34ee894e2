/*
 * Builds the supplier master window from one definition: the list and search statements, the grid
 * columns, the name checks with their messages, and a field list that the entry row and the edit
 * dialog both draw on. The constructor passes the definition and the caller name "Pembelian" to
 * PartnerListWindow. It then creates the entry fields before the edit dialog and hands both to
 * setFields. editFound serves the search dialog with its own dialog, created on first use and kept
 * for the rest of the run.
 */
#include "formsupplier.h"

#include "formeditmastersupplier.h"
#include "partnerstore.h"

MasterListWindow::Definition TFormSupplier::definition()
{
    // keyField and deleteSql are not set in this function, so the search further down copies
    // whatever the store-based constructor put in them.
    Definition s(PartnerStore::suppliers());
    s.objectName = QStringLiteral("TFormSupplier");
    s.caption = QStringLiteral("  Master Supplier");
    // "00000", the supplier without name, is never listed.
    s.listSql = QStringLiteral(
        "Select * From MasterSupplier Where Flag=0 and IDSupplier<>'00000' Order By NamaLengkap asc");
    s.columns << GridColumn::text(QStringLiteral("IDSupplier"), QStringLiteral("Kode"), 60)
              << GridColumn::text(QStringLiteral("NamaLengkap"), QStringLiteral("Nama Supplier"), 400);
    // The check compares the trimmed name, so " Abc " collides with a stored "Abc"; the two
    // messages are the two wordings this check can show.
    s.name.unique = {QStringLiteral("NamaLengkap"),
                     // "00000" has no name to repeat: a blank name fails the length check instead.
                     QStringLiteral("Select IDSupplier From MasterSupplier Where NamaLengkap=trim(:NamaLengkap) "
                                    "and IDSupplier<>'00000'"),
                     QStringLiteral("Nama Supplier sudah ada!!!"), QStringLiteral("Supplier sudah ada !!!")};
    // A one-letter name such as "A" fails with one of the two messages below, while an empty name
    // gets emptyNameMessage instead.
    s.name.minLength = 2;
    s.name.shortMessage = QStringLiteral("Panjang nama Supplier minimal 2 karakter!!!");
    s.name.shortEditMessage = QStringLiteral("Nama Supplier minimal 2 karakter !!!");
    s.emptyNameMessage = QStringLiteral("Nama Supplier Kosong");
    s.addCaption = QStringLiteral("Tambah Supplier  [Enter]");
    s.clearButton = true;
    s.searchKey = QKeySequence(Qt::Key_F3);
    // The search keeps the list's own filters (Flag=0, no "00000"), so it never finds a supplier
    // that the list hides; :KataKunci is matched with LIKE.
    s.search.refreshSql = QStringLiteral(
        "Select * From MasterSupplier Where (Flag=0) and IDSupplier<>'00000' and (NamaLengkap like :KataKunci) "
        "Order By NamaLengkap asc");
    s.search.column = GridColumn::text(QStringLiteral("NamaLengkap"), QStringLiteral("Nama Supplier"));
    s.search.mode = QStringLiteral("Supplier");
    // The search shares the list's key field and delete statement, so a delete made from the
    // search removes the same row the window would.
    s.search.keyField = s.keyField;
    s.search.deleteSql = s.deleteSql;
    return s;
}

// Each field gives the column, the control's object name, the label, the kind and the maximum
// length; shownIn sets the uses whose layout shows it.
QList<PartnerField> TFormSupplier::fieldList()
{
    using F = PartnerField;
    using K = PartnerField::Kind;
    // A field flagged with all three uses appears in the entry row, the edit dialog and the search
    // dialog alike.
    const int everywhere = PartnerUse::Entry | PartnerUse::Edit | PartnerUse::Search;
    return {
        F(QStringLiteral("IDSupplier"), QStringLiteral("EditKode"), QStringLiteral("Kode"), K::Key, 5)
            .shownIn(PartnerUse::Edit | PartnerUse::Search),
        F(QStringLiteral("NamaLengkap"), QStringLiteral("EditNamaLengkap"), QStringLiteral("Nama Supplier"), K::Text, 100)
            .shownIn(everywhere),
        F(QStringLiteral("NamaKasir"), QStringLiteral("EditNamaPerusahaan"), QStringLiteral("Nama Perusahaan"), K::Text,
          100).shownIn(everywhere),
        F(QStringLiteral("Alamat"), QStringLiteral("EditAlamat"), QStringLiteral("Alamat"), K::Memo, 512)
            .shownIn(everywhere),
        F(QStringLiteral("Telp"), QStringLiteral("EditTelp"), QStringLiteral("Telp / HP / Fax"), K::Memo, 255)
            .shownIn(everywhere),
        // E-mail and postal code are stored as typed.
        F(QStringLiteral("email"), QStringLiteral("EditEmail"), QStringLiteral("E-Mail"), K::Text, 255).storedAsTyped(),
        F(QStringLiteral("Bank"), QStringLiteral("EditBank"), QStringLiteral("BANK"), K::Text, 30)
            .startsColumn().shownIn(everywhere),
        F(QStringLiteral("NPWP"), QStringLiteral("EditNPWP"), QStringLiteral("NPWP"), K::Text, 20).shownIn(everywhere),
        // "Bersihkan Form" empties the term; it stands at 0, so that the next
        // add has a number to store.
        F(QStringLiteral("BatasPelunasan"), QStringLiteral("EditBatasPelunasan"), QStringLiteral("Batas Pelunasan"),
          K::Days).cleared(QStringLiteral("0")).shownIn(everywhere),
        F(QStringLiteral("kodepos"), QStringLiteral("EditKodePos"), QStringLiteral("Kode Pos"), K::Text, 30)
            .storedAsTyped().keptOnClear(),
    };
}

// definition() is built again for each window; the constructor keeps no copy of its own.
TFormSupplier::TFormSupplier(QWidget *parent) : PartnerListWindow(definition(), QStringLiteral("Pembelian"), parent)
{
    resize(800, 640);
    // The entry fields before the dialog's: a control looked up by name from
    // the window is the window's own.
    auto *entries = new PartnerFields(fieldList(), PartnerUse::Entry, this);
    // The edit dialog is a child of the window, so it is deleted along with it.
    m_edit = new TFormEditMasterSupplier(PartnerUse::Edit, this);
    setFields(entries, m_edit);
}

bool TFormSupplier::editFound(const QSqlRecord &row)
{
    // The static dialog is created once, on the first call, has no parent and is shared by every
    // search edit; setChecks gives it the same name rules as the window.
    static TFormEditMasterSupplier *dialog = [] {
        auto *d = new TFormEditMasterSupplier(PartnerUse::Search);
        d->setChecks(definition().name, {});
        return d;
    }();
    // It writes through the store meant for edits from the search, and passes on the dialog's
    // result.
    return dialog->editAndWrite(row, PartnerStore::suppliersFromSearch());
}
