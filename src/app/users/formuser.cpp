/*
 * Defines the master user window by filling a MasterListWindow definition with its list statement,
 * grid columns, uniqueness and length checks, insert, update and delete statements and search. It
 * plugs a UserFields entry form and a TFormEditMasterUser edit dialog into that window. The
 * overrides give the base window the name field, the clearing, the chooser filling and the entry
 * values, and they turn the typed password into its hash before saving.
 */
#include "formuser.h"

#include "formeditmasteruser.h"
#include "messages.h"
#include "password.h"
#include "userfields.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Built in the constructor's base initializer; the insert and update placeholders match the keys
// that UserFields::values() produces.
MasterListWindow::Definition definition()
{
    MasterListWindow::Definition s;
    s.objectName = QStringLiteral("TFormUser");
    s.caption = QStringLiteral("  Master User");
    // Only users with Flag=0 are listed. The inner join on MasterJabatan drops users without a
    // matching position, while the branch name comes from a subquery and is NULL when the branch
    // is missing.
    s.listSql = QStringLiteral(
        "Select u.*,  j.Jabatan , (select namacabang from mastercabang where idcabang = u.idcabang) namacabang "
        "From MasterUser u, MasterJabatan j Where u.Flag=0 and j.IdJabatan=u.IDJabatan Order By u.NamaLengkap asc");
    s.columns << GridColumn::text(QStringLiteral("IDUSER"), QStringLiteral("Kode"), 60)
              << GridColumn::text(QStringLiteral("NAMALENGKAP"), QStringLiteral("Nama User"), 300)
              << GridColumn::text(QStringLiteral("NAMACABANG"), QStringLiteral("Nama Cabang"), 200);
    s.keyField = QStringLiteral("IDUser");
    // The trimmed full name is looked up in MasterUser; a hit means the name is already taken.
    s.name.unique = {QStringLiteral("NamaLengkap"),
                     QStringLiteral("Select IDUser From MasterUser Where NamaLengkap=trim(:NamaLengkap)"),
                     QStringLiteral("Nama lengkap sudah ada!!!"), QStringLiteral("Nama lengkap sudah ada !!!")};
    s.name.minLength = 2;
    s.name.shortMessage = QStringLiteral("Panjang nama User minimal 2 karakter!!!");
    s.name.shortEditMessage = QStringLiteral("Nama User minimal 2 karakter !!!");
    // The login name gets the same kind of check, against NamaUser.
    s.otherUnique << UniqueCheck{QStringLiteral("NamaUser"),
                                 QStringLiteral("Select IDUser From MasterUser Where NamaUser=trim(:NamaUser)"),
                                 QStringLiteral("Login user sudah ada!!!"), QStringLiteral("Login user sudah ada !!!")};
    // The new row gets iduser 0 and flag '0'; :PasswordUser receives the hash made in
    // completeValues().
    s.insertSql = QStringLiteral(
        "Insert Into MasterUser (iduser, idjabatan, namalengkap, alamat, telp, namauser, passworduser, keterangan, "
        "flag, viewedit, idcabang, koreksipenjualan, lihatharga) Values(0,:IDJabatan,:NamaLengkap,:Alamat,:Telp,"
        ":NamaUser,:PasswordUser, :Keterangan,'0', :viewedit, :idcabang, :koreksipenjualan, :lihatharga)");
    // An empty password in the edit dialog keeps the stored one (NULL).
    s.updateSql = QStringLiteral(
        "Update MasterUser Set IDJabatan=:IDJabatan, NamaLengkap=:NamaLengkap, Alamat=:Alamat, Telp=:Telp, "
        "NamaUser=:NamaUser, PasswordUser=COALESCE(:PasswordUser, PasswordUser), Keterangan=:Keterangan, "
        "viewedit=:viewedit, idcabang = :idcabang, koreksipenjualan = :koreksipenjualan, lihatharga = :lihatharga "
        "Where IDUser=:IDUser");
    s.addCaption = QStringLiteral("Tambah User  [Enter]");
    s.clearButton = true;
    s.deleteSql = QStringLiteral("Delete From MasterUser Where IDUser=:IDUser");
    // The search lists only Flag=0 users whose full name matches :KataKunci with LIKE, and it
    // shares the window's key and delete statement.
    s.search.refreshSql = QStringLiteral(
        "Select IDUser,NamaLengkap From MasterUser Where Flag=0 and NamaLengkap like :KataKunci "
        "Order By NamaLengkap asc");
    s.search.column = GridColumn::text(QStringLiteral("NamaLengkap"), QStringLiteral("Nama User"));
    s.search.mode = QStringLiteral("User");
    s.search.keyField = s.keyField;
    s.search.deleteSql = s.deleteSql;
    return s;
}

} // namespace

// definition() runs before the base class is built; m_fields and m_edit follow in their
// declaration order, both parented to the window.
TFormUser::TFormUser(QWidget *parent)
    : MasterListWindow(definition(), parent), m_fields(new UserFields(this)), m_edit(new TFormEditMasterUser(this))
{
    entryLayout()->addWidget(m_fields);
    setEditDialog(m_edit);
}

QLineEdit *TFormUser::nameEdit() const
{
    return m_fields->namaLengkapEdit();
}

void TFormUser::clearEntries()
{
    m_fields->clearTexts();
}

void TFormUser::prepareShow()
{
    // The edit dialog's choosers are filled only when the window's own fill succeeded, so a server
    // error is not met twice.
    if (m_fields->fillChoosers())
        m_edit->fillChoosers();
}

MasterValues TFormUser::entryValues() const
{
    return m_fields->values();
}

// Example: editing with the password left blank binds NULL, and the update's COALESCE keeps the
// stored hash; adding with a blank password still hashes the empty text.
bool TFormUser::completeValues(MasterValues &values, bool adding)
{
    const QString typed = values.value(QStringLiteral("PasswordUser")).toString();
    if (!adding && typed.isEmpty()) {
        values.insert(QStringLiteral("PasswordUser"), QVariant());
        return true;
    }
    // An empty hash means hashing failed, so saving is refused with a message instead of storing
    // an empty password.
    const QString hashed = Password::hash(typed);
    if (hashed.isEmpty()) {
        messages().error(QStringLiteral("Password tidak dapat di-hash"));
        return false;
    }
    values.insert(QStringLiteral("PasswordUser"), hashed);
    return true;
}
