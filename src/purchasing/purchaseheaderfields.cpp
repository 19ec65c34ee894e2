#include "purchaseheaderfields.h"

#include "buttons.h"
#include "entryfields.h"
#include "messages.h"
#include "numberedits.h"
#include "session.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
    connect(m_credit, &CreditTerms::partnerMissing, this, [this] { m_supplierCode->setFocus(); });

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(QStringLiteral("Tanggal"), m_date), 0, 0);
    grid->addWidget(m_date, 0, 1);
    grid->addWidget(label(QStringLiteral("No. SPB"), m_noBukti), 1, 0);
    grid->addWidget(m_noBukti, 1, 1);
    grid->addWidget(m_generate, 1, 2);
    grid->addWidget(label(QStringLiteral("Nota Suplier"), m_noBuktiSupp), 2, 0);
    grid->addWidget(m_noBuktiSupp, 2, 1);
    grid->addWidget(label(QStringLiteral("Supplier"), m_supplierCode), 0, 3);
    grid->addWidget(m_supplierCode, 0, 4);
    grid->addWidget(m_pickSupplier, 0, 5);
    grid->addWidget(m_newSupplier, 0, 6);
    grid->addWidget(m_supplierName, 1, 3, 1, 4);
    grid->addWidget(m_supplierAddress, 2, 3, 1, 4);
    grid->addWidget(label(QStringLiteral("User"), m_user), 3, 0);
    grid->addWidget(m_user, 3, 1);
    grid->addWidget(creditBox(), 0, 7, 1, 2);
    grid->addWidget(label(QStringLiteral("Uang Muka"), downPayment()), 1, 7);
    grid->addWidget(downPayment(), 1, 8);
    grid->addWidget(label(QStringLiteral("Batas Pelunasan"), dueDate()), 2, 7);
    grid->addWidget(dueDate(), 2, 8);
    grid->addWidget(label(QStringLiteral("Keterangan"), remark()), 3, 3);
    grid->addWidget(remark(), 3, 4, 1, 5);
    grid->setColumnStretch(4, 1);

    connect(m_generate, &QPushButton::clicked, this, &PurchaseHeaderFields::generateNoBukti);
    upperCaseTyping(m_supplierCode);
    connect(m_supplierCode, &QLineEdit::textChanged, this, [this] {
        if (lookUpSupplier())
            Q_EMIT supplierFound();
    });
    clear();
}

bool PurchaseHeaderFields::fetchSupplier()
{
    QString error;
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
    m_credit->partnerChanged(CreditTerms::Partner{m_supplier->named, m_supplier->batasPelunasan}, saving);
    return true;
}

std::optional<CreditTerms::Partner> PurchaseHeaderFields::creditPartner()
{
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
    const auto number = PurchaseQueries::nextNoBuktiToko(Session::db(), &error);
    if (!number) {
        messages().error(error);
        return;
    }
    m_noBukti->setText(*number);
}
