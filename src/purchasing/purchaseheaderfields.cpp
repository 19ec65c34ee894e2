/*
 * Builds the purchase note's header widget and keeps the supplier fields and the credit terms in
 * step with the supplier code. Each change of the code looks the supplier up through
 * fetchSupplier, shows its name and address, hands it to CreditTerms and emits supplierFound when
 * it exists. CreditTerms asks creditPartner for a fresh lookup whenever its rules need the
 * supplier. clear() resets the header to today, empty numbers, cash and the code "00000".
 */
#include "purchaseheaderfields.h"

#include "buttons.h"
#include "entryfields.h"
#include "messages.h"
#include "numberedits.h"
#include "session.h"
#include "tradenoteentries.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// CreditTerms gets three texts: the tick box label, the message when no supplier code is entered,
// and the message for the unnamed supplier.
PurchaseHeaderFields::PurchaseHeaderFields(QWidget *parent)
    : QWidget(parent), m_date(dateEdit(this, QStringLiteral("EditTanggal"))),
      m_noBukti(entryEdit(this, QStringLiteral("EditNoBukti"), 20)),
      m_generate(makeButton(this, QStringLiteral("TombolNoBukti"), QStringLiteral("No. Baru"))),
      m_noBuktiSupp(entryEdit(this, QStringLiteral("EditNoBuktiSupp"), 20)),
      m_supplierCode(entryEdit(this, QStringLiteral("EditKodeSupplier"), 5)),
      m_pickSupplier(makeButton(this, QStringLiteral("TombolCariSupplier"), QStringLiteral("F3"))),
      m_newSupplier(makeButton(this, QStringLiteral("TombolSupplierBaru"), QStringLiteral("+"))),
      m_supplierName(shownEdit(this, QStringLiteral("EditNamaSupplier"))),
      m_supplierAddress(shownEdit(this, QStringLiteral("EditAlamatSupplier"))),
      m_user(shownEdit(this, QStringLiteral("EditUserAktif"))),
      m_credit(new CreditTerms(this,
                               {QStringLiteral("&Pembayaran secara kredit?  [Alt+p / F5]"),
                                QStringLiteral("Masukkan kode/nama supplier untuk melakukan pembayaran secara kredit!!!"),
                                QStringLiteral("Supplier tanpa nama tidak bisa melakukan pembayaran secara kredit!!!")},
                               [this] { return creditPartner(); }))
{
    // When the credit rules find no supplier, focus goes back to the code field for the user to
    // enter one.
    connect(m_credit, &CreditTerms::partnerMissing, this, [this] { m_supplierCode->setFocus(); });

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    layOutTradeNoteHeader(grid, this,
                          {.date = m_date,
                           .numberLabel = QStringLiteral("No. SPB"),
                           .number = m_noBukti,
                           .numberButtons = {m_generate},
                           .thirdLabel = QStringLiteral("Nota Suplier"),
                           .third = m_noBuktiSupp,
                           .partnerLabel = QStringLiteral("Supplier"),
                           .partnerCode = m_supplierCode,
                           .pickPartner = m_pickSupplier,
                           .newPartner = m_newSupplier,
                           .partnerName = m_supplierName,
                           .partnerAddress = m_supplierAddress,
                           .user = m_user,
                           .credit = m_credit});

    connect(m_generate, &QPushButton::clicked, this, &PurchaseHeaderFields::generateNoBukti);
    upperCaseTyping(m_supplierCode);
    // Fires for programmatic changes too, such as setText in clear(), so every way of setting the
    // code runs the lookup.
    connect(m_supplierCode, &QLineEdit::textChanged, this, [this] {
        if (lookUpSupplier())
            Q_EMIT supplierFound();
    });
    // Run last, once the connection exists, so setting "00000" here goes through the lookup above.
    clear();
}

bool PurchaseHeaderFields::fetchSupplier()
{
    QString error;
    // A failed query shows its error and empties m_supplier, so name and address are cleared too.
    if (!PurchaseQueries::supplier(Session::db(), m_supplierCode->text(), &m_supplier, &error)) {
        messages().error(error);
        m_supplier.reset();
    }
    m_supplierName->setText(m_supplier ? m_supplier->nama : QString());
    m_supplierAddress->setText(m_supplier ? m_supplier->alamat : QString());
    return m_supplier.has_value();
}

bool PurchaseHeaderFields::lookUpSupplier(bool saving)
{
    if (!fetchSupplier())
        return false;
    // The saving flag is passed on so the credit rules skip setting the due date during a save.
    m_credit->partnerChanged(CreditTerms::Partner{m_supplier->named, m_supplier->batasPelunasan}, saving);
    return true;
}

std::optional<CreditTerms::Partner> PurchaseHeaderFields::creditPartner()
{
    // Looks up again instead of reusing m_supplier, so the credit rules see the code as currently
    // typed.
    if (!fetchSupplier())
        return std::nullopt;
    return CreditTerms::Partner{m_supplier->named, m_supplier->batasPelunasan};
}

bool PurchaseHeaderFields::credit() const
{
    return m_credit->credit();
}

void PurchaseHeaderFields::setCredit(bool credit)
{
    m_credit->setCredit(credit);
}

// The credit controls belong to CreditTerms; these only pass its widgets through.
QCheckBox *PurchaseHeaderFields::creditBox() const { return m_credit->box(); }
QLineEdit *PurchaseHeaderFields::downPayment() const { return m_credit->downPayment(); }
QDateEdit *PurchaseHeaderFields::dueDate() const { return m_credit->dueDate(); }
QLineEdit *PurchaseHeaderFields::remark() const { return m_credit->remark(); }

void PurchaseHeaderFields::clear()
{
    m_date->setDate(QDate::currentDate());
    m_noBukti->clear();
    m_noBuktiSupp->clear();
    setCredit(false);
    // QLineEdit emits textChanged only when the text differs. With "00000" already present the
    // lookup is called directly, and that path does not emit supplierFound.
    if (m_supplierCode->text() == QLatin1String("00000"))
        lookUpSupplier();
    else
        m_supplierCode->setText(QStringLiteral("00000"));
}

void PurchaseHeaderFields::setUserName(const QString &name)
{
    m_user->setText(name);
}

void PurchaseHeaderFields::generateNoBukti()
{
    QString error;
    // On failure the error is shown and the number field keeps its old text.
    const auto number = PurchaseQueries::nextNoBuktiToko(Session::db(), &error);
    if (!number) {
        messages().error(error);
        return;
    }
    m_noBukti->setText(*number);
}
