/*
 * Configures the customer master window on the shared partner list: the list query, columns, name
 * rules and F4 search. It also fills in the branch before a row is written. The constructor hands
 * the entry fields and the edit dialog to the base with setFields. prepareShow fills the branch
 * choosers on each showing and selects the active user's branch. completeValues runs on both add
 * and edit to check the last-close text and resolve the branch key. editFound serves the search
 * dialog through one edit dialog that is built on the first call and shared by all later calls.
 */
#include "formpelanggan.h"

#include "activeuser.h"
#include "customerfields.h"
#include "formeditmasterpelanggan.h"
#include "messages.h"
#include "partnerstore.h"
#include "runstatement.h"
#include "session.h"
#include "statementchooser.h"

#include <QComboBox>
#include <QSqlRecord>

namespace {

// A branch key that names an existing branch, else the user's own branch,
// else NULL: never an empty text in the integer column. False on a server
// error (shown).
bool resolveBranch(QVariant &branch)
{
    // An invalid or null key skips the lookup and falls through to the user's own branch.
    if (branch.isValid() && !branch.isNull()) {
        SqlStatement find(Session::db(), QStringLiteral("select idcabang from mastercabang where idcabang=:idcabang"));
        find.bind(QStringLiteral("idcabang"), branch);
        bool failed = false;
        if (firstRowOrShow(find, &failed)) {
            // The key is written back as the int read from mastercabang, so a key that arrived as
            // text leaves as a number.
            branch = find.query().value(0).toInt();
            return true;
        }
        // No row and no error means the branch is gone, so the user's branch is used instead.
        if (failed)
            return false;
    }
    // IDCabangAktif is text; a value that is not a number, such as an empty one, gives NULL rather
    // than 0.
    bool isNumber = false;
    const int own = activeUser().IDCabangAktif.toInt(&isNumber);
    branch = isNumber ? QVariant(own) : QVariant();
    return true;
}

} // namespace

MasterListWindow::Definition TFormPelanggan::definition()
{
    Definition s(PartnerStore::customers());
    s.objectName = QStringLiteral("TFormPelanggan");
    s.caption = QStringLiteral("  Master Pelanggan");
    // "00000", the cash customer, has no name and is never listed.
    s.listSql = QStringLiteral(
        "Select *, (select namacabang from mastercabang where idcabang = m.idcabang) namacabang, "
        "ifnull(( select (Select kota from masterkota where idkota = r.idkotatujuan) kotatujuan from rutepengiriman r "
        "where idrutepengiriman = m.idrutepengiriman ),'') Tujuan From MasterCustomer m "
        "Where Flag=0 and IDCustomer<>'00000' Order By NamaLengkap asc");
    // Tujuan is the destination city of the customer's delivery route. The ifnull in the list
    // query makes it blank when the customer has no route.
    s.columns << GridColumn::text(QStringLiteral("IDCustomer"), QStringLiteral("Kode"), 60)
              << GridColumn::text(QStringLiteral("NamaLengkap"), QStringLiteral("Nama Pelanggan"), 300)
              << GridColumn::text(QStringLiteral("Tujuan"), QStringLiteral("Tujuan"), 160)
              << GridColumn::text(QStringLiteral("namacabang"), QStringLiteral("NamaCabang"), 160);
    // The duplicate query trims the entered name in SQL, so "Ab " is found as a repeat of an
    // existing "Ab".
    s.name.unique = {QStringLiteral("NamaLengkap"),
                     // "00000" has no name to repeat: a blank name fails the length check instead.
                     QStringLiteral("Select IDCustomer From MasterCustomer Where NamaLengkap=trim(:NamaLengkap) "
                                    "and IDCustomer<>'00000'"),
                     QStringLiteral("Nama Pelanggan sudah ada!!!"), QStringLiteral("Pelanggan sudah ada !!!")};
    // Names shorter than 2 characters are refused, with the add message or the edit message set
    // below.
    s.name.minLength = 2;
    s.name.shortMessage = QStringLiteral("Panjang nama pelanggan minimal 2 karakter!!!");
    s.name.shortEditMessage = QStringLiteral("Nama pelanggan minimal 2 karakter !!!");
    s.emptyNameMessage = QStringLiteral("Nama kosong");
    s.addCaption = QStringLiteral("Tambah Pelanggan  [Enter]");
    s.clearButton = true;
    s.searchKey = QKeySequence(Qt::Key_F4);
    // The search repeats the list's filters, but :KataKunci is matched against the full name only.
    s.search.refreshSql = QStringLiteral(
        "Select * From MasterCustomer Where (Flag=0) and IDCustomer<>'00000' and (NamaLengkap like :KataKunci) "
        "Order By NamaLengkap asc");
    s.search.column = GridColumn::text(QStringLiteral("NamaLengkap"), QStringLiteral("Nama Pelanggan"));
    s.search.mode = QStringLiteral("Pelanggan");
    // The search dialog uses the list's key field and delete statement, so a delete from the
    // search removes rows the same way the list does.
    s.search.keyField = s.keyField;
    s.search.deleteSql = s.deleteSql;
    return s;
}

TFormPelanggan::TFormPelanggan(QWidget *parent)
    : PartnerListWindow(definition(), QStringLiteral("Penjualan"), parent),
      m_customer(new CustomerFields(PartnerUse::Entry, this)), m_edit(new TFormEditMasterPelanggan(PartnerUse::Edit, this))
{
    resize(860, 700);
    setFields(m_customer, m_edit);
    // The fallback is "00001" when the list is empty, and otherwise the current row's lastclose.
    m_customer->setLastCloseFallback([this] {
        return list()->isEmpty() ? QStringLiteral("00001") : list()->currentValue(QStringLiteral("lastclose")).toString();
    });
}

void TFormPelanggan::prepareShow()
{
    // The edit dialog's branch chooser is refilled only when filling the entry chooser succeeded.
    if (m_customer->fillBranches())
        m_edit->customer()->fillBranches();
    StatementChooser::selectKey(m_customer->branch(), activeUser().IDCabangAktif);
    // Only a user with the Utility right gives a new customer another
    // branch than the user's own.
    m_customer->branch()->setEnabled(activeUser().rights.has(Rights::Utility));
}

bool TFormPelanggan::completeValues(MasterValues &values, bool adding)
{
    // Adds and edits get the same checks.
    Q_UNUSED(adding)
    if (!CustomerFields::lastCloseFits(values.value(QStringLiteral("lastclose")).toString())) {
        messages().error(CustomerFields::lastCloseMessage());
        return false;
    }
    // The branch from the entry may be invalid, null, or a key that no longer exists;
    // resolveBranch settles all three cases.
    QVariant branch = values.value(QStringLiteral("idcabang"));
    // On a server error the write is stopped, and the message has already been shown.
    if (!resolveBranch(branch))
        return false;
    values.insert(QStringLiteral("idcabang"), branch);
    return true;
}

bool TFormPelanggan::editFound(const QSqlRecord &row)
{
    // Built once on the first call, with no parent, and kept from then on. It takes the name rules
    // of definition(), so edits from the search are checked like edits from the list.
    static TFormEditMasterPelanggan *dialog = [] {
        auto *d = new TFormEditMasterPelanggan(PartnerUse::Search);
        d->setChecks(definition().name, {});
        return d;
    }();
    return dialog->editAndWrite(row, PartnerStore::customersFromSearch());
}
