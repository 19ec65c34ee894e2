/*
 * Shows and saves the single global tax rate. On each showing the rate is read from MasterTax and
 * put into the edit. The save button parses the text, refuses 100 or more, writes the rate through
 * TaxStore and closes with accept. Nothing is written on any refusal.
 */
#include "formpajak.h"

#include "buttons.h"
#include "messages.h"
#include "numberedits.h"
#include "numberinput.h"
#include "numbertext.h"
#include "runstatement.h"
#include "session.h"
#include "sqlstatement.h"
#include "taxstore.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormPajak::TFormPajak(QWidget *parent) : QDialog(parent), m_pajak(new QLineEdit(this))
{
    setObjectName(QStringLiteral("TFormPajak"));
    setWindowTitle(QStringLiteral("  Master Pajak"));
    setMinimumWidth(280);
    m_pajak->setObjectName(QStringLiteral("EditPajak"));
    m_pajak->setToolTip(QStringLiteral("Nilai maksimal 100%"));
    // At most 8 characters can be typed, and the quantity number filter is attached to the edit.
    limitTyping(m_pajak, 8);
    NumberEdits::attachQuantity(m_pajak);

    auto *save = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("&Simpan [Enter]"), ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(save, &QPushButton::clicked, this, &TFormPajak::TombolSimpanClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Pajak (%)"), m_pajak);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow({}, {save, close}));
}

void TFormPajak::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The rate is read on every showing, so text typed and not saved in an earlier showing is
    // replaced.
    SqlStatement read(Session::db(), QStringLiteral("Select * from MasterTax"));
    // Stays "0" when MasterTax has no row or the read fails; in the second case the error is
    // shown.
    QString rate = QStringLiteral("0");
    if (firstRowOrShow(read))
        rate = NumberText::plainFromDb(read.value(QStringLiteral("TaxGlobal")));
    // The database value becomes plain text first and is then put into the display format.
    m_pajak->setText(NumberText::FormatAngka(rate));
    m_pajak->setFocus();
}

void TFormPajak::TombolSimpanClick()
{
    const QString text = m_pajak->text();
    const std::optional<Decimal> rate = NumberText::parse(text);
    if (!rate) {
        messages().error(NumberInput::notANumber(text));
        return;
    }
    // 100 itself is refused: for example, 99.5 passes and 100 fails.
    if (*rate >= Decimal(100)) {
        messages().error(QStringLiteral("Input pajak harus lebih kecil dari 100%!!!"));
        return;
    }
    // A failed write shows its message and leaves the dialog open with the typed rate.
    if (!writtenOrShow(TaxStore::setRate(Session::db(), *rate)))
        return;
    accept();
}
