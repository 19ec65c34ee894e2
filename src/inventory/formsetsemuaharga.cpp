/*
 * Asks for two percentage texts, one for purchase prices and one for selling prices, in an
 * EditDialog with "Simpan" and "Batal [Esc]". ask resets both fields to "0" before showing the
 * dialog and returns their texts only when the dialog is accepted. validate accepts any input, so
 * the caller receives the texts unchecked and must convert them itself.
 */
#include "formsetsemuaharga.h"

#include "numberedits.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QWidget *percentRow(QWidget *parent, QLineEdit *edit)
{
    // The row has no margins and a "%" label after the edit, so it lines up with the other rows of
    // the form.
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    layout->addWidget(new QLabel(QStringLiteral("%"), row));
    return row;
}

} // namespace

TFormSetSemuaHarga::TFormSetSemuaHarga(QWidget *parent)
    : EditDialog(QStringLiteral("TFormSetSemuaHarga"), QStringLiteral("FormSetSemuaHarga"), QStringLiteral("Simpan"),
                 QStringLiteral("Batal [Esc]"), parent),
      m_beli(new QLineEdit(this)), m_jual(new QLineEdit(this))
{
    m_beli->setObjectName(QStringLiteral("EditHargaBeli"));
    m_jual->setObjectName(QStringLiteral("EditHargaJual"));
    for (QLineEdit *edit : {m_beli, m_jual}) {
        edit->setAlignment(Qt::AlignRight);
        limitTyping(edit, 12);
    }
    form()->addRow(QStringLiteral("Harga Beli  [+/-]"), percentRow(this, m_beli));
    form()->addRow(QStringLiteral("Harga Jual [+/-]"), percentRow(this, m_jual));
}

std::optional<std::pair<QString, QString>> TFormSetSemuaHarga::ask()
{
    // Both fields are reset on every call so an earlier answer is not offered again. The purchase
    // field is selected and focused, so typing replaces its 0.
    m_beli->setText(QStringLiteral("0"));
    m_jual->setText(QStringLiteral("0"));
    m_beli->selectAll();
    m_beli->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The texts are returned exactly as typed. Cancelling returns nullopt.
    return std::make_pair(m_beli->text(), m_jual->text());
}
