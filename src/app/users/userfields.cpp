/*
 * Builds the user entry form shared by the user window and its edit dialog: text fields with
 * typing limits, two choosers filled from the server and three with fixed entries, all in labelled
 * rows. The getters read the widgets, and values() packs them under the statements' placeholder
 * names. clearTexts() resets the form for a new user and load() fills it from a row of the list.
 */
#include "userfields.h"

#include "numberedits.h"
#include "statementchooser.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlRecord>

namespace {

// Makes a chooser with fixed entries; the first entry ends up selected, because a QComboBox
// selects its first item when items are added while it is empty.
QComboBox *fixedChooser(QWidget *parent, const QString &name, const QStringList &entries)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(entries);
    return combo;
}

} // namespace

// Every widget is created in the initializer list and parented to this form, so Qt deletes them
// with it; the fixed choosers get their entries here, and the position and branch choosers stay
// empty until fillChoosers().
UserFields::UserFields(QWidget *parent)
    : QWidget(parent), m_namaLengkap(new QLineEdit(this)), m_alamat(new QPlainTextEdit(this)),
      m_telp(new QPlainTextEdit(this)), m_namaUser(new QLineEdit(this)), m_password(new QLineEdit(this)),
      m_jabatan(new QComboBox(this)),
      m_viewEdit(fixedChooser(this, QStringLiteral("ComboViewEdit"),
                              {QStringLiteral("Seluruh Tanggal"), QStringLiteral("Tanggal Hari Aktif")})),
      m_cabang(new QComboBox(this)),
      m_koreksi(fixedChooser(this, QStringLiteral("ComboKoreksiPenjualan"),
                             {QStringLiteral("All"), QStringLiteral("Tanggal Aktif")})),
      m_lihatHarga(fixedChooser(this, QStringLiteral("ComboLihatHarga"),
                                {QStringLiteral("Enable"), QStringLiteral("Disable")}))
{
    m_namaLengkap->setObjectName(QStringLiteral("EditNamaLengkap"));
    limitTyping(m_namaLengkap, 100);
    m_alamat->setObjectName(QStringLiteral("EditAlamat"));
    // Tab moves focus out of the multi-line address instead of inserting a tab, so keyboard entry
    // flows through the form; the telephone box does the same.
    m_alamat->setTabChangesFocus(true);
    m_alamat->setFixedHeight(48);
    limitTyping(m_alamat, 512);
    m_telp->setObjectName(QStringLiteral("EditTelp"));
    m_telp->setTabChangesFocus(true);
    m_telp->setFixedHeight(48);
    limitTyping(m_telp, 255);
    m_namaUser->setObjectName(QStringLiteral("EditNamaUser"));
    limitTyping(m_namaUser, 20);
    m_password->setObjectName(QStringLiteral("EditPassword"));
    // The password is masked while it is typed.
    m_password->setEchoMode(QLineEdit::Password);
    limitTyping(m_password, 20);
    m_jabatan->setObjectName(QStringLiteral("ComboJabatan"));
    m_cabang->setObjectName(QStringLiteral("ComboCabang"));

    auto *form = new QFormLayout(this);
    // Zero margins let the form sit flush inside the window's entry layout.
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("Nama Lengkap"), m_namaLengkap);
    form->addRow(QStringLiteral("Alamat"), m_alamat);
    form->addRow(QStringLiteral("Telp"), m_telp);
    form->addRow(QStringLiteral("Login User"), m_namaUser);
    form->addRow(QStringLiteral("Password"), m_password);
    form->addRow(QStringLiteral("Jabatan"), m_jabatan);
    form->addRow(QStringLiteral("View Edit"), m_viewEdit);
    form->addRow(QStringLiteral("Cabang"), m_cabang);
    form->addRow(QStringLiteral("Koreksi Penjualan"), m_koreksi);
    form->addRow(QStringLiteral("View Harga Jual"), m_lihatHarga);
}

bool UserFields::fillChoosers()
{
    // Both statements run before their results are combined, so the branches are still read when
    // the positions fail; the result is true only when both succeed.
    const bool positions = StatementChooser::fill(m_jabatan, QStringLiteral("SELECT * FROM MasterJabatan WHERE Flag=0 ORDER BY Jabatan asc"),
                                QStringLiteral("Jabatan"), QStringLiteral("IDJabatan"));
    const bool branches = StatementChooser::fill(m_cabang, QStringLiteral(" select * from mastercabang "), QStringLiteral("namacabang"),
                               QStringLiteral("idcabang"));
    return positions && branches;
}

QString UserFields::namaLengkap() const { return m_namaLengkap->text().trimmed(); }
QString UserFields::alamat() const { return m_alamat->toPlainText().trimmed(); }
QString UserFields::telp() const { return m_telp->toPlainText().trimmed(); }
QString UserFields::namaUser() const { return m_namaUser->text().trimmed(); }
// Unlike the other texts the password is not trimmed, so " ab " stays four characters.
QString UserFields::password() const { return m_password->text(); }
QVariant UserFields::idJabatan() const { return StatementChooser::key(m_jabatan); }
QVariant UserFields::idCabang() const { return StatementChooser::key(m_cabang); }
// The view-edit choice is trimmed, while the sales-correction and price choices are taken as
// shown.
QString UserFields::viewEdit() const { return m_viewEdit->currentText().trimmed(); }
QString UserFields::koreksiPenjualan() const { return m_koreksi->currentText(); }
QString UserFields::lihatHarga() const { return m_lihatHarga->currentText(); }

MasterValues UserFields::values() const
{
    // Keterangan is always bound as an empty string; each key must match a placeholder of the
    // insert and update statements.
    return {{QStringLiteral("IDJabatan"), idJabatan()},
            {QStringLiteral("NamaLengkap"), namaLengkap()},
            {QStringLiteral("Alamat"), alamat()},
            {QStringLiteral("Telp"), telp()},
            {QStringLiteral("NamaUser"), namaUser()},
            {QStringLiteral("PasswordUser"), password()},
            {QStringLiteral("Keterangan"), QString()},
            {QStringLiteral("viewedit"), viewEdit()},
            {QStringLiteral("idcabang"), idCabang()},
            {QStringLiteral("koreksipenjualan"), koreksiPenjualan()},
            {QStringLiteral("lihatharga"), lihatHarga()}};
}

void UserFields::clearTexts()
{
    m_namaLengkap->clear();
    m_alamat->clear();
    m_telp->clear();
    m_namaUser->clear();
    m_password->clear();
    // Index 0 is set only when the chooser has entries, so an empty position list is left
    // untouched.
    if (m_jabatan->count() > 0)
        m_jabatan->setCurrentIndex(0);
}

void UserFields::load(const QSqlRecord &row)
{
    m_namaLengkap->setText(row.value(QStringLiteral("NamaLengkap")).toString());
    m_alamat->setPlainText(row.value(QStringLiteral("Alamat")).toString());
    m_telp->setPlainText(row.value(QStringLiteral("Telp")).toString());
    m_namaUser->setText(row.value(QStringLiteral("NamaUser")).toString());
    // The password is never loaded, so an edit that leaves it empty makes the update keep the
    // stored password.
    m_password->clear();
    // The position is matched by its shown name, Jabatan, and not by IDJabatan; the branch is
    // matched the same way, by namacabang.
    StatementChooser::selectText(m_jabatan, row.value(QStringLiteral("Jabatan")).toString());
    StatementChooser::selectText(m_viewEdit, row.value(QStringLiteral("viewedit")).toString());
    StatementChooser::selectText(m_cabang, row.value(QStringLiteral("namacabang")).toString(), true);
    StatementChooser::selectText(m_koreksi, row.value(QStringLiteral("koreksipenjualan")).toString());
    StatementChooser::selectText(m_lihatHarga, row.value(QStringLiteral("lihatharga")).toString());
}
