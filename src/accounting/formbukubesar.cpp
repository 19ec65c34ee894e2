/*
 * Builds the general ledger window: an account chooser filled from MasterPerkiraan and, for
 * accounts whose Pilihan is 1 (customers) or 2 (suppliers), a partner code box that looks up the
 * partner's name as it is typed. The chosen account, its Pilihan and the partner code form the
 * scope that BookMonthStore binds into the BukuBesar filter, so each save or read touches only
 * that account's and partner's month. aboutToShow refills the chooser, which then calls
 * accountChosen to show or hide the partner box and recheck the code. Saving is refused while no
 * account is chosen or a partner account has no known partner.
 */
#include "formbukubesar.h"

#include "bookmonthstore.h"
#include "buttons.h"
#include "messages.h"
#include "monthnames.h"
#include "numberedits.h"
#include "picklists.h"
#include "session.h"
#include "sqlstatement.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Ledger;

namespace {

// Item data roles on each chooser entry: the account's IDPerkiraan and its Pilihan text as read.
constexpr int kAccountId = Qt::UserRole;
constexpr int kAccountChoice = Qt::UserRole + 1;

const BookTable &ledgerTable()
{
    // The filter's parameters are bound from scope() by name, so its keys must be IDPerkiraan,
    // Pilihan and Kode; the column list fixes the positions readMonth unpacks (Tanggal 3,
    // Keterangan 4, Debet 5, Kredit 6).
    static const BookTable t{
        QStringLiteral("BukuBesar"),
        {QStringLiteral("IDPerkiraan"), QStringLiteral("Pilihan"), QStringLiteral("Kode"), QStringLiteral("Tanggal"),
         QStringLiteral("Keterangan"), QStringLiteral("Debet"), QStringLiteral("Kredit")},
        QStringLiteral("IDPerkiraan = :IDPerkiraan AND Pilihan = :Pilihan AND Kode = :Kode"),
        QStringLiteral("Tanggal")};
    return t;
}

// Sheet columns: Tgl, Keterangan, Debet, Kredit.
enum { Tgl = 0, Keterangan = 1, Debet = 2, Kredit = 3 };

} // namespace

TFormBukuBesar::TFormBukuBesar(QWidget *parent) : LedgerWindow(generalLedger(), Loading::OnTampilkanOnly, parent)
{
    m_accounts = new QComboBox(this);
    m_accounts->setObjectName(QStringLiteral("Jenis"));
    m_accounts->setMinimumWidth(220);

    m_partnerBox = new QWidget(this);
    m_partnerBox->setObjectName(QStringLiteral("PanelPartner"));
    m_codeLabel = new QLabel(m_partnerBox);
    m_code = new QLineEdit(m_partnerBox);
    m_code->setObjectName(QStringLiteral("EditKode"));
    m_code->setFixedWidth(70);
    // Typing stops at 5 characters, the exact length lookUpPartner needs before it queries.
    limitTyping(m_code, 5);
    m_pick = makeButton(m_partnerBox, QStringLiteral("TombolKode"), QStringLiteral("..."));
    m_pick->setFixedWidth(28);
    m_pick->setFocusPolicy(Qt::NoFocus);
    m_nameLabel = new QLabel(m_partnerBox);
    m_name = new QLineEdit(m_partnerBox);
    m_name->setObjectName(QStringLiteral("EditNama"));
    m_name->setReadOnly(true);
    m_name->setFocusPolicy(Qt::NoFocus);
    m_name->setMinimumWidth(200);
    auto *partner = new QHBoxLayout(m_partnerBox);
    partner->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : {static_cast<QWidget *>(m_codeLabel), static_cast<QWidget *>(m_code),
                       static_cast<QWidget *>(m_pick), static_cast<QWidget *>(m_nameLabel),
                       static_cast<QWidget *>(m_name)})
        partner->addWidget(w);
    // Built hidden; accountChosen shows it only once a partner account is chosen.
    m_partnerBox->hide();

    topBar()->insertWidget(0, new QLabel(QStringLiteral("Jenis"), this));
    topBar()->insertWidget(1, m_accounts);
    topBar()->insertWidget(2, m_partnerBox);

    // Each change of account relabels and refreshes the partner box; each edit of the code retries
    // the lookup, so the name stays cleared until exactly five characters match.
    connect(m_accounts, &QComboBox::currentIndexChanged, this, [this] { accountChosen(); });
    connect(m_code, &QLineEdit::textChanged, this, [this] { lookUpPartner(); });
    connect(m_pick, &QPushButton::clicked, this, [this] { pickPartner(); });
}

void TFormBukuBesar::aboutToShow() { fillAccounts(); }

void TFormBukuBesar::fillAccounts()
{
    // Taken before the clear below, which would otherwise leave accountId() at 0.
    const int chosen = accountId();
    SqlStatement st(Session::db(), QStringLiteral("SELECT IDPerkiraan, NamaPerkiraan, Pilihan FROM MasterPerkiraan "
                                                  "WHERE TampilBukuBesar = '1' ORDER BY NamaPerkiraan"));
    if (!st.exec()) {
        messages().error(st.errorText());
        return;
    }
    // Blocking the chooser's signals keeps clear and the refill from calling accountChosen at
    // every step; it is called once at the end instead.
    const QSignalBlocker block(m_accounts);
    m_accounts->clear();
    int index = 0;
    while (st.query().next()) {
        const int id = st.query().value(0).toInt();
        m_accounts->addItem(st.query().value(1).toString());
        m_accounts->setItemData(m_accounts->count() - 1, id, kAccountId);
        m_accounts->setItemData(m_accounts->count() - 1, st.query().value(2).toString(), kAccountChoice);
        if (id == chosen)
            index = m_accounts->count() - 1;
    }
    // Example: if the earlier chosen id 7 is third in the new list, index 2 is restored; if 7 is
    // gone, index stays 0, the first account; an empty list sets -1, so accountId() gives 0.
    m_accounts->setCurrentIndex(m_accounts->count() ? index : -1);
    accountChosen();
}

int TFormBukuBesar::accountId() const
{
    return m_accounts->currentIndex() < 0 ? 0 : m_accounts->currentData(kAccountId).toInt();
}

QString TFormBukuBesar::choice() const
{
    const QString c = m_accounts->currentIndex() < 0 ? QString() : m_accounts->currentData(kAccountChoice).toString();
    // Any other Pilihan, including empty text or missing item data, counts as 0: a plain account
    // without a partner.
    return c == QLatin1String("1") || c == QLatin1String("2") ? c : QStringLiteral("0");
}

QString TFormBukuBesar::partnerCode() const { return isPartnerAccount() ? m_code->text() : QString(); }
QString TFormBukuBesar::partnerName() const { return m_name->text(); }

bool TFormBukuBesar::isPartnerAccount() const { return choice() != QLatin1String("0"); }

void TFormBukuBesar::accountChosen()
{
    const bool customer = choice() == QLatin1String("1");
    m_partnerBox->setVisible(isPartnerAccount());
    m_codeLabel->setText(customer ? QStringLiteral("Kode Pelanggan") : QStringLiteral("Kode Supplier"));
    m_nameLabel->setText(customer ? QStringLiteral("Nama Pelanggan") : QStringLiteral("Nama Supplier"));
    lookUpPartner();
}

bool TFormBukuBesar::lookUpPartner()
{
    // Codes of any other length never reach the database, and the name is cleared so a stale one
    // cannot remain.
    if (!isPartnerAccount() || m_code->text().size() != 5) {
        m_name->clear();
        return false;
    }
    const bool customer = choice() == QLatin1String("1");
    SqlStatement st(Session::db(), customer
                                       ? QStringLiteral("SELECT NamaLengkap FROM MasterCustomer WHERE IDCustomer = :kode")
                                       : QStringLiteral("SELECT NamaLengkap FROM MasterSupplier WHERE IDSupplier = :kode"));
    st.bind(QStringLiteral("kode"), m_code->text());
    if (!st.execFirst()) {
        m_name->clear();
        return false;
    }
    m_name->setText(st.query().value(0).toString());
    // Focus goes back to the code field after a match, including when pickPartner has just set the
    // text.
    m_code->setFocus();
    return true;
}

void TFormBukuBesar::pickPartner()
{
    if (!isPartnerAccount())
        return;
    std::optional<QString> code;
    // Pilihan 1 takes the Kode column of the picked customer row; otherwise the supplier list
    // gives the code directly. A cancelled pick leaves code empty, and the field keeps its text.
    if (choice() == QLatin1String("1")) {
        if (const auto row = PickLists::customer(false))
            code = row->value(QStringLiteral("Kode")).toString();
    } else {
        code = PickLists::supplier();
    }
    if (code)
        m_code->setText(*code);
    m_code->setFocus();
}

// F3 opens the pick list only while the code field has focus; false leaves the key untaken.
bool TFormBukuBesar::f3Taken()
{
    if (!m_code->hasFocus())
        return false;
    pickPartner();
    return true;
}

QVariantMap TFormBukuBesar::scope() const
{
    // For a plain account partnerCode() gives no code, yet the scope still names all three filter
    // parameters.
    return {{QStringLiteral("IDPerkiraan"), accountId()},
            {QStringLiteral("Pilihan"), choice()},
            {QStringLiteral("Kode"), partnerCode()}};
}

LedgerWindow::SaveOutcome TFormBukuBesar::storeMonth(const QList<StoredRow> &rows)
{
    // Without a chosen account nothing is written and the month stays as stored.
    if (accountId() == 0)
        return {false, QStringLiteral("Jenis perkiraan belum dipilih!!!"), {}};
    // The lookup is run again rather than trusting the shown name, so a code edited since the last
    // match is caught.
    if (isPartnerAccount() && !lookUpPartner()) {
        // Focus is set from the event loop, after the current save handling has returned.
        QTimer::singleShot(0, m_code, [code = m_code] { code->setFocus(); });
        return {false,
                choice() == QLatin1String("1") ? QStringLiteral("Kode / nama pelanggan belum dimasukkan")
                                               : QStringLiteral("Kode / nama Supplier belum dimasukkan"),
                {}};
    }
    QList<QVariantList> values;
    values.reserve(rows.size());
    // Every row carries the same account, choice and code as the scope, so the written rows fall
    // inside the filter that removed the old month.
    for (const StoredRow &r : rows)
        values.append({accountId(), choice(), partnerCode(), r.date, r.text(Keterangan), r.amount(Debet).toDb(),
                       r.amount(Kredit).toDb()});
    const BookMonthStore::Result result =
        BookMonthStore::replace(Session::db(), ledgerTable(), year(), month(), scope(), values);
    if (!result.ok)
        return {false, failedSaveText() + QLatin1Char('\n') + result.error, {}};
    return {true, {}, {}};
}

std::optional<QList<StoredRow>> TFormBukuBesar::readMonth(QString *error)
{
    // Without an account there is no scope to read; the message goes back through error as a
    // failed read would.
    if (accountId() == 0) {
        if (error)
            *error = QStringLiteral("Jenis perkiraan belum dipilih!!!");
        return std::nullopt;
    }
    const auto values = BookMonthStore::read(Session::db(), ledgerTable(), year(), month(), scope(), error);
    if (!values)
        return std::nullopt;
    QList<StoredRow> rows;
    rows.reserve(values->size());
    for (const QVariantList &v : *values) {
        // Four cells for Tgl, Keterangan, Debet and Kredit; stored columns 0 to 2 are skipped
        // because they equal the current choice.
        StoredRow r(4);
        r.date = v.at(3).toDate();
        r.setText(Keterangan, v.at(4).toString());
        r.setAmount(Debet, Decimal::fromDb(v.at(5)));
        r.setAmount(Kredit, Decimal::fromDb(v.at(6)));
        rows.append(r);
    }
    return rows;
}

// The customer and supplier months are saved without a word.
QString TFormBukuBesar::savedMessage() const
{
    return isPartnerAccount() ? QString() : LedgerWindow::savedMessage();
}

QStringList TFormBukuBesar::exportTitles() const
{
    // Example: account "Piutang" with partner name N and code C0001 gives the heading "Piutang - N
    // (C0001)"; a plain account keeps only its name. The third title is the month's name, a space
    // and the year.
    QString heading = m_accounts->currentText();
    if (isPartnerAccount())
        heading += QStringLiteral(" - ") + partnerName() + QStringLiteral(" (") + partnerCode() + QLatin1Char(')');
    return {generalLedger().exportTitle, heading, MonthNames::name(month()) + QLatin1Char(' ') + QString::number(year())};
}
