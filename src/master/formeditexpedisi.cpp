/*
 * Edits an expedition's name and notes. load() fills both fields and focuses the name; expedisi()
 * and keterangan() read them back. validate() refuses an empty name and a name already held by two
 * or more rows.
 */
#include "formeditexpedisi.h"

#include "messages.h"
#include "numberedits.h"
#include "runstatement.h"
#include "session.h"
#include "sqlstatement.h"
#include "textinput.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

TFormEditExpedisi::TFormEditExpedisi(QWidget *parent)
    : EditDialog(QStringLiteral("TFormEditExpedisi"), QStringLiteral("  Edit Expedisi"),
                     QStringLiteral("Simpan Perubahan [Enter]"), QStringLiteral("Tutup Form [Esc]"), parent),
      m_name(new QLineEdit(this)), m_keterangan(memoEdit(this, QStringLiteral("EditKeterangan"), 512))
{
    m_name->setObjectName(QStringLiteral("EditExpedisi"));
    // The name is limited to 30 characters and the notes field to 512.
    limitTyping(m_name, 30);
    form()->addRow(QStringLiteral("Expedisi"), m_name);
    form()->addRow(QStringLiteral("Keterangan"), m_keterangan);
}

void TFormEditExpedisi::load(const QString &expedisi, const QString &keterangan)
{
    m_name->setText(expedisi);
    m_keterangan->setPlainText(keterangan);
    m_name->setFocus();
}

QString TFormEditExpedisi::expedisi() const
{
    return m_name->text().trimmed();
}

QString TFormEditExpedisi::keterangan() const
{
    return m_keterangan->toPlainText();
}

bool TFormEditExpedisi::validate()
{
    // An empty name, after trimming, is refused without a message.
    if (expedisi().isEmpty())
        return false;
    // Expeditions of one name are allowed; the name is refused only when it
    // is held twice already.
    SqlStatement check(Session::db(), QStringLiteral(" select count(*) from masterexpedisi where expedisi=:expedisi "));
    check.bind(QStringLiteral("expedisi"), expedisi());
    // A failed count is shown by firstRowOrShow and refuses the save.
    if (!firstRowOrShow(check))
        return false;
    // The count can include the edited row itself. A name held by one row gives 1 and is accepted;
    // a name held by two rows gives 2 and is refused.
    if (check.query().value(0).toInt() >= 2) {
        messages().error(QStringLiteral("Expedisi sudah ada !!!"));
        return false;
    }
    return true;
}
