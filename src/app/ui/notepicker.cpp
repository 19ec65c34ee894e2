/*
 * Implements a dialog that lists trade notes filtered by partner, date and text searches, and
 * hands the chosen note's key to an opener. Each listing runs in order: applyUserRules() rereads
 * the user's date restriction, filter() collects the widgets' state, listStatement() turns that
 * state into SQL with bound values, and the grid opens the statement. On each show the program
 * starts, fillPartners() refills the partner list with signals blocked, so that showEvent() lists
 * only once. After an opener returns, the list is read again and the cursor is put back at the
 * same row index.
 */
#include "notepicker.h"

#include "activeuser.h"
#include "buttons.h"
#include "entryfields.h"
#include "messages.h"
#include "session.h"
#include "sqlstatement.h"
#include "windowkeys.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Holds each partner entry's code. The all-partners entry stores an invalid QVariant, which
// filter() reads as no partner restriction.
constexpr int KeyRole = Qt::UserRole;

} // namespace

NotePicker::NotePicker(Definition definition, QWidget *parent)
    : QDialog(parent), m_def(std::move(definition)), m_partners(new QListWidget(this)),
      m_date(dateEdit(this, QStringLiteral("EditTanggal"))),
      m_allDates(new QCheckBox(QStringLiteral("Tampilkan Semua Tanggal"), this)), m_grid(new DataGrid(this))
{
    setObjectName(m_def.objectName);
    setWindowTitle(m_def.caption);
    resize(900, 560);
    m_partners->setObjectName(m_def.partnerListName);
    m_allDates->setObjectName(QStringLiteral("CheckSemuaTanggal"));
    m_grid->setObjectName(QStringLiteral("Daftar"));
    m_grid->setColumns(m_def.columns);

    auto *filters = new QFormLayout;
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(m_date);
    dateRow->addWidget(m_allDates);
    dateRow->addStretch(1);
    filters->addRow(QStringLiteral("Tanggal"), dateRow);
    for (const Search &s : m_def.searches) {
        QLineEdit *edit = entryEdit(this, s.objectName, s.limit);
        filters->addRow(s.label, edit);
        m_searches << edit;
    }

    auto *show = makeButton(this, QStringLiteral("TombolTampilkan"), QStringLiteral("Tampilkan"), ButtonRole::Default);
    m_open = makeButton(this, QStringLiteral("TombolKoreksi"), m_def.modes.value(0).openCaption);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), m_def.closeCaption);
    connect(show, &QPushButton::clicked, this, [this] { showList(); });
    connect(m_open, &QPushButton::clicked, this, &NotePicker::openCurrent);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // A click and the keys alike: the list always shows the partner chosen,
    // so the open key never acts on a note of the partner chosen before.
    connect(m_partners, &QListWidget::itemClicked, this, [this] { showList(); });
    // itemClicked also lists when the clicked row is already current, which currentRowChanged
    // would not report.
    connect(m_partners, &QListWidget::currentRowChanged, this, [this] { showList(); });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &NotePicker::openCurrent);
    // Ctrl with either Return or Enter opens the current note, like the open button.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        bindKey(this, QKeySequence(Qt::CTRL | key), [this] { openCurrent(); });

    auto *right = new QVBoxLayout;
    right->addLayout(filters);
    right->addWidget(m_grid, 1);
    auto *body = new QHBoxLayout;
    body->addWidget(m_partners, 1);
    body->addLayout(right, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttonRow({show, m_open}, {close}));
}

void NotePicker::setMode(int mode)
{
    // Clamped to the defined modes. With no modes the index is 0 and the button caption is empty.
    m_mode = qBound(0, mode, int(m_def.modes.size()) - 1);
    m_open->setText(m_def.modes.value(m_mode).openCaption);
}

void NotePicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shows caused by the window system, such as restoring the window, keep the filters and list
    // as they were.
    if (event->spontaneous())
        return;
    m_allDates->setChecked(false);
    m_allDates->setEnabled(!m_def.allDatesNeedsRight || activeUser().KoreksiPenjualanAktif == QLatin1String("All"));
    // Signals stay blocked while the partner row is set, so no listing runs before the date is
    // reset; showList() below is the only listing.
    fillPartners();
    m_date->setDate(today());
    showList();
}

bool NotePicker::fillPartners()
{
    // Filling lists nothing: the caller lists once the list stands.
    const QSignalBlocker quiet(m_partners);
    m_partners->clear();
    auto add = [this](const QString &text, const QVariant &key) {
        auto *item = new QListWidgetItem(text, m_partners);
        item->setData(KeyRole, key);
    };
    add(m_def.allPartnersEntry, QVariant());
    add(m_def.namelessEntry, m_def.namelessCode);
    SqlStatement partners(Session::db(), m_def.partnersSql);
    const bool ok = partners.exec();
    // If the partner query fails, the error is shown and only the two fixed entries remain, with
    // the first still chosen.
    if (!ok)
        messages().error(partners.errorText());
    while (ok && partners.query().next())
        add(partners.value(QStringLiteral("Nama")).toString(), partners.value(QStringLiteral("Kode")));
    m_partners->setCurrentRow(0);
    return ok;
}

// viewedit is read again at every listing: the user's switch may have been
// changed in the user window since the login.
void NotePicker::applyUserRules()
{
    SqlStatement user(Session::db(), QStringLiteral("SELECT viewedit FROM MasterUser WHERE IDUser = :id"));
    user.bind(QStringLiteral("id"), activeUser().IDUserAktif);
    // The user query runs only for pickers with activeDayLock. A missing user row leaves the date
    // free.
    const bool todayOnly = m_def.activeDayLock && user.execFirst()
        && user.query().value(0).toString() == QLatin1String("Tanggal Hari Aktif");
    m_date->setEnabled(!todayOnly);
    m_allDates->setEnabled(!todayOnly
                           && (!m_def.allDatesNeedsRight || activeUser().KoreksiPenjualanAktif == QLatin1String("All")));
    // A disabled box is also unticked, so a restricted user cannot list every date.
    if (!m_allDates->isEnabled())
        m_allDates->setChecked(false);
    if (todayOnly)
        m_date->setDate(today());
}

QDate NotePicker::today() const
{
    // If the server query fails, the workstation's date is used instead.
    if (m_def.serverToday) {
        SqlStatement now(Session::db(), QStringLiteral(" select now() "));
        if (now.execFirst())
            return now.query().value(0).toDate();
    }
    return QDate::currentDate();
}

NotePicker::Filter NotePicker::filter() const
{
    Filter f;
    // With the all-partners entry or no current item, partner stays empty, so listStatement() adds
    // no partner condition.
    if (const QListWidgetItem *item = m_partners->currentItem(); item && item->data(KeyRole).isValid())
        f.partner = item->data(KeyRole).toString();
    f.allDates = m_allDates->isChecked();
    f.date = m_date->date();
    for (const QLineEdit *edit : m_searches)
        f.searches << edit->text();
    return f;
}

NotePicker::Definition NotePicker::tradeNotes(const TradeTables &tables, const QString &select)
{
    Definition d;
    // Only partners with Flag '0' are offered, and the nameless entry's code is fixed.
    d.partnersSql = QStringLiteral("SELECT %1 AS Kode, NamaLengkap AS Nama FROM %2 WHERE Flag = '0' ORDER BY NamaLengkap")
                        .arg(tables.partnerKey, tables.partnerTable);
    d.namelessCode = QStringLiteral("00000");
    // WHERE 1=1 lets listStatement() append every filter with AND.
    d.listSql = QStringLiteral("SELECT %1 FROM %2 h LEFT JOIN %3 p ON p.%4 = h.%4 WHERE 1=1")
                    .arg(select, tables.header.name, tables.partnerTable, tables.partnerKey);
    d.dateColumn = QStringLiteral("h.Tanggal");
    d.partnerColumn = QStringLiteral("h.") + tables.partnerKey;
    d.keyField = tables.key;
    return d;
}

std::pair<QString, QVariantMap> NotePicker::listStatement(const Definition &d, const Filter &f)
{
    QString sql = d.listSql;
    QVariantMap params;
    if (!f.allDates) {
        // A half-open day serves a date and a date-time column alike and
        // keeps to the date's index.
        sql += QStringLiteral(" AND %1 >= :dari AND %1 < :sampai").arg(d.dateColumn);
        // For a chosen day D, this binds dari to midnight of D and sampai to midnight of D+1. A
        // row at 23:59 on D is included; one at midnight of D+1 is not.
        params.insert(QStringLiteral("dari"), f.date.startOfDay());
        params.insert(QStringLiteral("sampai"), f.date.addDays(1).startOfDay());
    }
    // Every defined search adds a condition even when its text is empty, and a missing text reads
    // as empty. With two searches, cari0 and cari1 are bound.
    for (int i = 0; i < d.searches.size(); ++i) {
        const QString name = QStringLiteral("cari%1").arg(i);
        sql += QStringLiteral(" AND %1 LIKE :%2").arg(d.searches.at(i).column, name);
        params.insert(name, likeContaining(f.searches.value(i).trimmed()));
    }
    if (f.partner) {
        sql += QStringLiteral(" AND %1 = :partner").arg(d.partnerColumn);
        params.insert(QStringLiteral("partner"), *f.partner);
    }
    // An empty order leaves only a trailing space.
    sql += QLatin1Char(' ') + d.order;
    return {sql, params};
}

bool NotePicker::showList()
{
    applyUserRules();
    const auto [sql, params] = listStatement(m_def, filter());
    SqlStatement statement(Session::db(), sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        statement.bind(it.key(), it.value());
    // On failure the grid's error is shown and false is returned.
    if (!m_grid->open(statement)) {
        messages().error(m_grid->errorText());
        return false;
    }
    return true;
}

void NotePicker::openCurrent()
{
    // Nothing happens without a current row.
    if (m_grid->isEmpty() || m_grid->currentRow() < 0)
        return;
    const int row = m_grid->currentRow();
    const QString key = m_grid->currentValue(m_def.keyField).toString();
    // A mode without an opener skips the call but the list is still read again.
    if (const auto &open = m_def.modes.value(m_mode).open)
        open(key);
    showList();
    // The row index is restored, not the note. If the relisting changed the order or the row
    // count, another note may be current.
    m_grid->setCurrentRow(row);
}
