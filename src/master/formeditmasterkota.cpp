/*
 * Edits a city's name and province. load clears the stored province key, refills the province
 * chooser from masterprovinsi and selects the given province. On acceptance, validate checks the
 * name, counts the rows with that name, then looks up the chosen province's key. It stores that
 * key in m_idprovinsi, which the caller reads only after the dialog is accepted.
 */
#include "formeditmasterkota.h"

#include "formkota.h"
#include "messages.h"
#include "numberedits.h"
#include "runstatement.h"
#include "session.h"
#include "sqlstatement.h"
#include "statementchooser.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

TFormEditMasterKota::TFormEditMasterKota(QWidget *parent)
    : EditDialog(QStringLiteral("TFormEditMasterKota"), QStringLiteral("  Edit Kota"),
                     QStringLiteral("Simpan Perubahan [Enter]"), QStringLiteral("Tutup Form [Esc]"), parent),
      m_name(new QLineEdit(this)), m_provinsi(new QComboBox(this))
{
    m_name->setObjectName(QStringLiteral("EditKota"));
    limitTyping(m_name, 30);
    m_provinsi->setObjectName(QStringLiteral("ComboProvinsi"));
    form()->addRow(QStringLiteral("Kota"), m_name);
    form()->addRow(QStringLiteral("Provinsi"), m_provinsi);
}

void TFormEditMasterKota::load(const QString &kota, const QString &provinsi)
{
    // Cleared first, so a key stored by an earlier accepted edit cannot outlive a new load whose
    // validation fails before the lookup.
    m_idprovinsi.clear();
    m_name->setText(kota);
    StatementChooser::fill(m_provinsi, QStringLiteral(" select provinsi from masterprovinsi order by provinsi"),
                            QStringLiteral("provinsi"), QStringLiteral("provinsi"));
    StatementChooser::selectText(m_provinsi, provinsi, true);
    m_name->setFocus();
}

QString TFormEditMasterKota::kota() const
{
    return m_name->text().trimmed();
}

bool TFormEditMasterKota::validate()
{
    // An empty name is refused without a message and keeps the dialog open.
    if (kota().isEmpty())
        return false;
    // Cities of one name may stand in several provinces; the name is refused
    // only when it is held twice already.
    SqlStatement check(Session::db(), QStringLiteral(" select count(*) from masterkota where kota=:kota "));
    check.bind(QStringLiteral("kota"), kota());
    // If the count cannot be read, validation fails and the province key is left unset.
    if (!firstRowOrShow(check))
        return false;
    if (check.query().value(0).toInt() >= 2) {
        messages().error(QStringLiteral("Kota sudah ada !!!"));
        return false;
    }
    // When no province is chosen (index -1), the key stays an invalid QVariant, so the check below
    // reports the empty province.
    m_idprovinsi = m_provinsi->currentIndex() < 0 ? QVariant() : provinceKey(m_provinsi->currentText());
    if (!m_idprovinsi.isValid()) {
        messages().error(QStringLiteral("Provinsi Kosong"));
        return false;
    }
    return true;
}
