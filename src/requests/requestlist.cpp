/*
 * A filter bar (keyword, a status from RequestStore::statuses(), and two dates) above a DataGrid
 * of requests, used by both request windows. Any filter change reads the grid again through
 * RequestStore::listSql(), with the filter bound by RequestStore::bindFilter. reset() sets all
 * filters with their signals blocked and then reads once. A double-click emits rowChosen only when
 * the grid has rows.
 */
#include "requestlist.h"

#include "datagrid.h"
#include "entryfields.h"
#include "messages.h"
#include "session.h"
#include "sqlstatement.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

GridColumn moment(const QString &field, const QString &title)
{
    // A 130-wide column that shows date and time as day/month/year with seconds; a null value
    // shows empty instead of an invalid date.
    GridColumn c = GridColumn::text(field, title, 130);
    c.format = [](const QVariant &v) {
        return v.isNull() ? QString() : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    };
    return c;
}

} // namespace

RequestList::RequestList(QWidget *parent)
    : QWidget(parent), m_kataKunci(entryEdit(this, QStringLiteral("EditKataKunci"), 12)), m_status(new QComboBox(this)),
      m_tanggal1(dateEdit(this, QStringLiteral("EditTanggal1"))),
      m_tanggal2(dateEdit(this, QStringLiteral("EditTanggal2"))), m_grid(new DataGrid(this))
{
    m_status->setObjectName(QStringLiteral("EditStatus"));
    // The first entry listed here is the one reset() selects.
    m_status->addItems(RequestStore::statuses());
    m_grid->setObjectName(QStringLiteral("Daftar"));
    m_grid->setColumns({GridColumn::text(QStringLiteral("IDANTRIAN"), QStringLiteral("IDAntrian"), 100),
                        GridColumn::text(QStringLiteral("NAMA"), QStringLiteral("Nama Pelanggan"), 150),
                        GridColumn::text(QStringLiteral("IDCUSTOMER"), QStringLiteral("ID Cust"), 60),
                        GridColumn::text(QStringLiteral("REQUEST"), QStringLiteral("Request"), 250),
                        moment(QStringLiteral("TANGGALWAKTU"), QStringLiteral("Waktu(A)")),
                        moment(QStringLiteral("TANGGALWAKTUB"), QStringLiteral("Waktu(Balas)")),
                        GridColumn::text(QStringLiteral("STATUS"), QStringLiteral("Status"), 70),
                        GridColumn::text(QStringLiteral("KETERANGANBALASAN"), QStringLiteral("Keterangan Balasan"), 250),
                        GridColumn::text(QStringLiteral("PEMBERIBALASAN"), QStringLiteral("Pemberi Balasan"), 100)});

    auto *filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Cari"), this));
    filters->addWidget(m_kataKunci);
    filters->addWidget(new QLabel(QStringLiteral("Status"), this));
    filters->addWidget(m_status);
    filters->addWidget(new QLabel(QStringLiteral("Tanggal"), this));
    filters->addWidget(m_tanggal1);
    filters->addWidget(new QLabel(QStringLiteral("s/d"), this));
    filters->addWidget(m_tanggal2);
    filters->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(filters);
    layout->addWidget(m_grid, 1);

    connect(m_kataKunci, &QLineEdit::textChanged, this, &RequestList::refresh);
    connect(m_status, &QComboBox::currentIndexChanged, this, &RequestList::refresh);
    connect(m_tanggal1, &QDateEdit::dateChanged, this, &RequestList::refresh);
    connect(m_tanggal2, &QDateEdit::dateChanged, this, &RequestList::refresh);
    // Emitting only with rows present lets the handlers read the current record without checking
    // for an empty grid.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] {
        if (!m_grid->isEmpty())
            Q_EMIT rowChosen();
    });
}

void RequestList::reset()
{
    {
        // Blocking the four editors keeps their change signals from starting up to four reads. The
        // blockers end with this inner scope, before the single refresh below.
        const QSignalBlocker b1(m_kataKunci), b2(m_status), b3(m_tanggal1), b4(m_tanggal2);
        m_kataKunci->clear();
        m_status->setCurrentIndex(0);
        m_tanggal1->setDate(QDate::currentDate());
        m_tanggal2->setDate(QDate::currentDate());
    }
    refresh();
}

RequestStore::Filter RequestList::filter() const
{
    // The status goes as its shown text, the same strings RequestStore::statuses() supplied to the
    // combo box.
    return {m_kataKunci->text(), m_status->currentText(), m_tanggal1->date(), m_tanggal2->date()};
}

void RequestList::refresh()
{
    // A new statement is built for each read, with the filter values bound by bindFilter rather
    // than written into the SQL text.
    SqlStatement st(Session::db(), RequestStore::listSql());
    RequestStore::bindFilter(st, filter());
    // When the grid cannot open the statement, its error text is shown.
    if (!m_grid->open(st))
        messages().error(m_grid->errorText());
}
