/*
 * Lets the user name a supplier by its code, typed or picked from a list, and shows that
 * supplier's name and address. Every change to the code text runs lookUp, which clears the found
 * flag and both shown fields before it queries. isValid therefore reflects only the latest text.
 */
#include "supplierfield.h"

#include "buttons.h"
#include "numberedits.h"
#include "picklists.h"
#include "runstatement.h"
#include "session.h"
#include "textinput.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SupplierField::SupplierField(QWidget *parent)
    : QWidget(parent), m_code(new QLineEdit(this)), m_name(new QLineEdit(this)), m_address(new QLineEdit(this))
{
    m_code->setObjectName(QStringLiteral("EditKodeSupplier"));
    // Five characters is also the only length lookUp queries, so a shorter code never finds a
    // supplier.
    limitTyping(m_code, 5);
    upperCaseTyping(m_code);
    m_code->setMaximumWidth(80);
    m_browse = makeButton(this, QStringLiteral("TombolCariSupplier"), QStringLiteral("... [F3]"));
    m_name->setObjectName(QStringLiteral("EditNamaSupplier"));
    m_address->setObjectName(QStringLiteral("EditAlamatSupplier"));
    m_name->setReadOnly(true);
    m_address->setReadOnly(true);
    connect(m_code, &QLineEdit::textChanged, this, &SupplierField::lookUp);
    connect(m_browse, &QPushButton::clicked, this, &SupplierField::browse);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_code, 0, 0);
    grid->addWidget(m_browse, 0, 1);
    grid->addWidget(m_name, 0, 2);
    grid->addWidget(m_address, 1, 0, 1, 3);
    grid->setColumnStretch(2, 1);
}

QString SupplierField::code() const
{
    return m_code->text().trimmed();
}

void SupplierField::setCode(const QString &code)
{
    m_code->setText(code);
    // lookUp is called directly as well, so the fields refresh even when the text was already the
    // same and textChanged did not fire.
    lookUp();
}

bool SupplierField::isValid() const
{
    return code().isEmpty() || m_found;
}

void SupplierField::lookUp()
{
    m_found = false;
    m_name->clear();
    m_address->clear();
    // Only exactly five characters, spaces counted, are looked up; anything else leaves the fields
    // empty and m_found false.
    if (m_code->text().size() != 5)
        return;
    SqlStatement st(Session::db(), QStringLiteral("SELECT NamaLengkap, Alamat, BatasPelunasan, flag FROM MasterSupplier "
                                                  "WHERE IDSupplier=:IDSupplier"));
    st.bind(QStringLiteral("IDSupplier"), m_code->text());
    // When firstRowOrShow reports no row, the code stays not found and isValid fails for it.
    if (!firstRowOrShow(st))
        return;
    m_found = true;
    m_name->setText(st.value(QStringLiteral("NamaLengkap")).toString());
    m_address->setText(st.value(QStringLiteral("Alamat")).toString());
}

void SupplierField::browse()
{
    if (const auto code = PickLists::supplier())
        setCode(*code);
    // Focus returns to the code field whether or not a supplier was chosen.
    m_code->setFocus();
}
