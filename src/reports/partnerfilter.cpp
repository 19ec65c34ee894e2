/*
 * A combo-box filter for choosing one customer or supplier, or all of them, with code and address
 * fields beside it. reload fills the combo from the master table and keeps the previous choice
 * when its code still exists. partner() and partnerName() report the current choice, and
 * showChosen copies it into the code and address fields whenever the index changes. Item 0 is the
 * "all" entry and carries no data, so choosing it yields nullopt.
 */
#include "partnerfilter.h"

#include "entryfields.h"
#include "messages.h"
#include "session.h"
#include "sqlstatement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Data code of the nameless entry. Choosing that entry filters by this code rather than meaning
// "all".
const QString kNameless = QStringLiteral("00000");
// Each partner item keeps its address under this role, next to its code in the default user data
// role that currentData() reads.
constexpr int kAddressRole = Qt::UserRole + 1;

} // namespace

PartnerFilter::PartnerFilter(Kind kind, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_combo(new QComboBox(this)),
      m_code(shownEdit(this, QStringLiteral("EditKode"))), m_address(shownEdit(this, QStringLiteral("EditAlamat")))
{
    const bool customers = kind == Kind::Customer;
    m_combo->setObjectName(customers ? QStringLiteral("ComboCustomer") : QStringLiteral("ComboSupplier"));
    m_combo->setMinimumContentsLength(30);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(customers ? QStringLiteral("Customer") : QStringLiteral("Supplier"), this), 0, 0);
    grid->addWidget(m_combo, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Kode"), this), 1, 0);
    grid->addWidget(m_code, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Alamat"), this), 1, 2);
    grid->addWidget(m_address, 1, 3);
    grid->setColumnStretch(3, 1);
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] { showChosen(); });
    // Until reload runs, the combo holds only the "all" entry.
    m_combo->addItem(customers ? QStringLiteral("[ALL, Semua]") : QStringLiteral("[All, Semua]"));
}

bool PartnerFilter::reload()
{
    const bool customers = m_kind == Kind::Customer;
    // The current code is saved before the list is cleared so the same partner can be reselected
    // afterwards. "All" becomes an empty string and maps back to index 0.
    const QString chosen = partner().value_or(QString());
    SqlStatement st(Session::db(), customers
        ? QStringLiteral("SELECT IDCustomer, NamaLengkap, Alamat FROM MasterCustomer WHERE Flag = '0' ORDER BY NamaLengkap")
        : QStringLiteral("SELECT IDSupplier, NamaLengkap, Alamat FROM MasterSupplier WHERE Flag = '0' ORDER BY NamaLengkap"));
    const bool read = st.exec();
    {
        // Signals are blocked during the rebuild so showChosen does not run for every cleared or
        // added item. choose calls it once after the block ends.
        const QSignalBlocker block(m_combo);
        m_combo->clear();
        m_combo->addItem(customers ? QStringLiteral("[ALL, Semua]") : QStringLiteral("[All, Semua]"));
        m_combo->addItem(customers ? QStringLiteral("[Customer tanpa nama]") : QStringLiteral("[Supplier tanpa nama]"),
                         kNameless);
        // The nameless entry shows "-" as its address.
        m_combo->setItemData(1, QStringLiteral("-"), kAddressRole);
        // If the query failed, the combo still gets the two fixed entries. The error is shown only
        // after the previous choice has been restored.
        while (read && st.query().next()) {
            m_combo->addItem(st.query().value(1).toString(), st.query().value(0).toString());
            m_combo->setItemData(m_combo->count() - 1, st.query().value(2).toString(), kAddressRole);
        }
    }
    choose(chosen);
    if (!read)
        messages().error(st.errorText());
    return read;
}

std::optional<QString> PartnerFilter::partner() const
{
    const QVariant code = m_combo->currentData();
    // Index 0 ("all"), index -1 (nothing selected) and an item without data all give nullopt.
    if (m_combo->currentIndex() <= 0 || !code.isValid())
        return std::nullopt;
    return code.toString();
}

std::optional<QString> PartnerFilter::partnerName() const
{
    if (!partner())
        return std::nullopt;
    return m_combo->currentText();
}

void PartnerFilter::choose(const QString &code)
{
    // A code that is no longer in the list falls back to index 0 ("all").
    const int index = code.isEmpty() ? 0 : m_combo->findData(code);
    m_combo->setCurrentIndex(index < 0 ? 0 : index);
    // showChosen is called directly because setCurrentIndex emits no change signal when the index
    // stays the same, for example 0 after a rebuild.
    showChosen();
}

void PartnerFilter::showChosen()
{
    const auto code = partner();
    m_code->setText(code.value_or(QString()));
    // With no partner, both fields are cleared.
    m_address->setText(code ? m_combo->currentData(kAddressRole).toString() : QString());
}
