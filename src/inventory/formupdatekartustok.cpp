/*
 * A modal editor for a stock-card remark: edit() loads the text, runs the dialog and returns the
 * edited text only on acceptance, leaving the write to the caller.
 */
#include "formupdatekartustok.h"

#include "textinput.h"

#include <QFormLayout>
#include <QPlainTextEdit>

TFormUpdateKartuStok::TFormUpdateKartuStok(QWidget *parent)
    : EditDialog(QStringLiteral("TFormUpdateKartuStok"), QStringLiteral("Update Keterangan Kartu Stok"),
                 QStringLiteral("Update"), QStringLiteral("Cancel"), parent),
      m_keterangan(memoEdit(this, QStringLiteral("EditKeterangan"), 255))
{
    m_keterangan->setFixedHeight(90);
    form()->addRow(QStringLiteral("Keterangan"), m_keterangan);
    resize(420, 180);
}

std::optional<QString> TFormUpdateKartuStok::edit(const QString &keterangan)
{
    m_keterangan->setPlainText(keterangan);
    // Selecting everything lets the first keystroke replace the old remark.
    m_keterangan->selectAll();
    m_keterangan->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_keterangan->toPlainText();
}
