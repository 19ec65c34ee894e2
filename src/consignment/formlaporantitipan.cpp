/*
 * A report dialog. On each application-driven show, reset() sets the range to the last 30 days and
 * refills the agent combo from MasterAgen rows with Flag '0'. "[ALL, Semua]" sits at index 0 and
 * carries no data. Choosing an agent copies its code and address into two read-only fields. Each
 * print button builds a filter from the dates and, past index 0, the agent code, then passes it
 * with its kind to ConsignmentReportPrint::prepare and on to showReport.
 */
#include "formlaporantitipan.h"

#include "buttons.h"
#include "consignmentreportprint.h"
#include "entryfields.h"
#include "messages.h"
#include "reportpreview.h"
#include "session.h"
#include "sqlstatement.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// A second data role, so one combo item carries the name as text, the code in Qt::UserRole
// (through addItem's data) and the address under this role.
constexpr int kAddress = Qt::UserRole + 1;

} // namespace

TFormLaporanTitipan::TFormLaporanTitipan(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormLaporanTitipan"));
    setWindowTitle(QStringLiteral("Laporan Titipan"));

    m_from = dateEdit(this, QStringLiteral("EditTanggalAwal"));
    m_to = dateEdit(this, QStringLiteral("EditTanggalAkhir"));
    m_agents = new QComboBox(this);
    m_agents->setObjectName(QStringLiteral("ComboAgen"));
    m_agents->setMinimumWidth(260);
    m_code = shownEdit(this, QStringLiteral("EditKodeAgen"));
    m_address = shownEdit(this, QStringLiteral("EditAlamatAgen"));

    auto *range = new QHBoxLayout;
    range->addWidget(m_from);
    range->addWidget(new QLabel(QStringLiteral("s/d"), this));
    range->addWidget(m_to);
    range->addStretch(1);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Tanggal"), range);
    fields->addRow(QStringLiteral("Agen"), m_agents);
    fields->addRow(QStringLiteral("Kode Agen"), m_code);
    fields->addRow(QStringLiteral("Alamat"), m_address);

    auto *delivery = makeButton(this, QStringLiteral("TombolCetakTitipan"), QStringLiteral("Cetak Titipan"));
    auto *sold = makeButton(this, QStringLiteral("TombolCetakTitipanTerjual"), QStringLiteral("Cetak Titipan Terjual"));
    auto *returned = makeButton(this, QStringLiteral("TombolCetakReturTitipan"), QStringLiteral("Cetak Retur Titipan"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttonRow({delivery, sold, returned}, {close}));

    // Any index change, whether by the user or by reset's final call, refreshes the code and
    // address fields.
    connect(m_agents, &QComboBox::currentIndexChanged, this, [this] { agentChosen(); });
    connect(delivery, &QPushButton::clicked, this, [this] { print(ConsignmentKind::delivery()); });
    connect(sold, &QPushButton::clicked, this, [this] { print(ConsignmentKind::sold()); });
    connect(returned, &QPushButton::clicked, this, [this] { print(ConsignmentKind::returned()); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormLaporanTitipan::showEvent(QShowEvent *event)
{
    // Spontaneous shows come from the window system, such as restoring a minimised window. Only an
    // application-driven show resets, so the user's range survives a restore.
    QDialog::showEvent(event);
    if (!event->spontaneous())
        reset();
}

void TFormLaporanTitipan::reset()
{
    const QDate today = QDate::currentDate();
    m_from->setDate(today.addDays(-30));
    m_to->setDate(today);
    // The blocker stops clear, addItem and setCurrentIndex from calling agentChosen item by item;
    // it is called once at the end instead.
    const QSignalBlocker block(m_agents);
    m_agents->clear();
    m_agents->addItem(QStringLiteral("[ALL, Semua]"));
    SqlStatement st(Session::db(), QStringLiteral("SELECT IDAgen, NamaLengkap, Alamat FROM MasterAgen WHERE Flag = '0' "
                                                  "ORDER BY NamaLengkap, IDAgen"));
    // A failed query is reported but reset carries on, so the range and "[ALL, Semua]" are still
    // set.
    if (!st.exec())
        messages().error(st.errorText());
    while (st.query().next()) {
        // The column order follows the SELECT: 1 is the name shown, 0 is the IDAgen kept as data,
        // and 2 is the address.
        m_agents->addItem(st.query().value(1).toString(), st.query().value(0).toString());
        m_agents->setItemData(m_agents->count() - 1, st.query().value(2).toString(), kAddress);
    }
    m_agents->setCurrentIndex(0);
    agentChosen();
}

void TFormLaporanTitipan::agentChosen()
{
    // "[ALL, Semua]" has no data, so both fields become empty.
    m_code->setText(m_agents->currentData().toString());
    m_address->setText(m_agents->currentData(kAddress).toString());
}

ConsignmentReport::Filter TFormLaporanTitipan::filter() const
{
    // Index 0 gives a null agent string for all agents; any other index gives that item's IDAgen.
    return {m_from->date(), m_to->date(), m_agents->currentIndex() > 0 ? m_agents->currentData().toString() : QString()};
}

void TFormLaporanTitipan::print(const ConsignmentKind &kind)
{
    showReport(ConsignmentReportPrint::prepare(kind, filter()));
}
