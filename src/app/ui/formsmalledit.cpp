/*
 * A two-field edit dialog built on EditDialog. edit() fills both entries, runs the dialog modally
 * and returns the two texts on save, or nothing on close or Esc.
 */
#include "formsmalledit.h"

#include "numberedits.h"

#include <QFormLayout>
#include <QLineEdit>

TFormSmallEdit::TFormSmallEdit(QWidget *parent)
    : EditDialog(QStringLiteral("TFormSmallEdit"), QStringLiteral("Edit"), QStringLiteral("Save"),
                 QStringLiteral("Tutup [Esc]"), parent),
      m_nilai(new QLineEdit(this)), m_nilai2(new QLineEdit(this))
{
    m_nilai->setObjectName(QStringLiteral("EditNilai"));
    m_nilai2->setObjectName(QStringLiteral("EditNilai2"));
    limitTyping(m_nilai, 20);
    limitTyping(m_nilai2, 20);
    form()->addRow(QStringLiteral("Nilai"), m_nilai);
    form()->addRow(QStringLiteral("Nilai 2"), m_nilai2);
}

std::optional<std::pair<QString, QString>> TFormSmallEdit::edit(const QString &nilai, const QString &nilai2)
{
    m_nilai->setText(nilai);
    m_nilai2->setText(nilai2);
    // The first value is selected, so typing replaces it.
    m_nilai->selectAll();
    m_nilai->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The texts come back as typed, untrimmed, in the order Nilai, Nilai 2.
    return std::make_pair(m_nilai->text(), m_nilai2->text());
}
