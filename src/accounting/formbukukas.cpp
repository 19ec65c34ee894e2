/*
 * Implements the cash book window over table Kas, whose rows hold an account ID while the sheet
 * shows and takes the account number. Saving turns numbers into IDs through AccountChart and stops
 * at the first unknown number with the cursor placed on its row; reading turns IDs back into
 * numbers with one query over the month. An Enter check on the number column tests the account as
 * it is typed and fills in its name. Printing commits the open edit and hands the month to
 * CashBookPrint.
 */
#include "formbukukas.h"

#include "accountchart.h"
#include "bookmonthstore.h"
#include "buttons.h"
#include "cashbookprint.h"
#include "ledgersheetview.h"
#include "messages.h"
#include "reportpreview.h"
#include "session.h"
#include "sqlstatement.h"

#include <QDate>
#include <QHash>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Ledger;

namespace {

const BookTable &cashTable()
{
    // No filter: the month alone scopes Kas, and NomorUrut keeps the sheet's row order.
    static const BookTable t{QStringLiteral("Kas"),
                             {QStringLiteral("NomorUrut"), QStringLiteral("IDPerkiraan"), QStringLiteral("Tanggal"),
                              QStringLiteral("Keterangan"), QStringLiteral("Debet"), QStringLiteral("Kredit")},
                             QString(),
                             QStringLiteral("NomorUrut")};
    return t;
}

// Sheet columns: No.Perkiraan, Tgl, Keterangan, Debet, Kredit.
enum { NoPerkiraan = 0, Tgl = 1, Keterangan = 2, Debet = 3, Kredit = 4 };

} // namespace

TFormBukuKas::TFormBukuKas(QWidget *parent) : LedgerWindow(cashBook(), Loading::OnShowAndMonthChange, parent)
{
    QPushButton *printButton = makeButton(this, QStringLiteral("TombolCetak"), QStringLiteral("Cetak ke Printer..."));
    topBar()->insertWidget(0, printButton);
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    // Runs on every Enter; accountEntered lets every column but the account number pass.
    view()->setEnterCheck([this](const CellPos &cell) { return accountEntered(cell); });
}

void TFormBukuKas::aboutToShow()
{
    const QDate today = QDate::currentDate();
    // Example: a clock year of 1999 opens 2000 instead.
    setPeriod(std::clamp(today.year(), 2000, 9999), today.month());
}

bool TFormBukuKas::accountEntered(const CellPos &cell)
{
    if (cell.column != NoPerkiraan)
        return true;
    const QString number = sheet().text(cell.row, NoPerkiraan);
    // A blank number passes here; the row is looked up again when saved.
    if (number.trimmed().isEmpty())
        return true;
    const AccountChart::AccountByNumber account = AccountChart::findByNumber(Session::db(), number);
    // failed means the lookup query itself did not run; found false means it ran without a match.
    if (account.failed) {
        messages().error(account.error);
        return false;
    }
    if (!account.found) {
        messages().error(QStringLiteral("Kode perkiraan tidak ditemukan!!!"));
        return false;
    }
    const QString description = sheet().text(cell.row, Keterangan);
    // An empty description takes the account name without asking; a different one is replaced only
    // if the user agrees; one already equal is left alone.
    if (description.isEmpty()
        || (description != account.name && messages().askYesNo(QStringLiteral("Apakah keterangan akan diganti?"))))
        view()->setCell({cell.row, Keterangan}, account.name);
    return true;
}

LedgerWindow::SaveOutcome TFormBukuKas::storeMonth(const QList<StoredRow> &rows)
{
    // Each number is looked up once; the month is written only when every
    // row's account is known.
    QHash<QString, int> accounts;
    QList<QVariantList> values;
    values.reserve(rows.size());
    for (const StoredRow &r : rows) {
        const QString number = r.text(NoPerkiraan).trimmed();
        // Example: three rows with number 1101 make one lookup; the later two reuse the cached ID.
        auto it = accounts.constFind(number);
        if (it == accounts.constEnd()) {
            const AccountChart::AccountByNumber account = AccountChart::findByNumber(Session::db(), number);
            if (account.failed)
                return {false, failedSaveText() + QLatin1Char('\n') + account.error, {}};
            // The cursor is sent to the offending row by its grid row, not its place in the list.
            if (!account.found)
                return {false, QStringLiteral("Gagal disimpan, nomor perkiraan tidak ditemukan!!!"),
                        CellPos{r.gridRow, NoPerkiraan}};
            it = accounts.insert(number, account.id);
        }
        // NomorUrut comes from the row's order and IDPerkiraan from the lookup.
        values.append({r.order, *it, r.date, r.text(Keterangan), r.amount(Debet).toDb(), r.amount(Kredit).toDb()});
    }
    const BookMonthStore::Result result = BookMonthStore::replace(Session::db(), cashTable(), year(), month(), {}, values);
    if (!result.ok)
        return {false, failedSaveText() + QLatin1Char('\n') + result.error, {}};
    return {true, {}, {}};
}

std::optional<QList<StoredRow>> TFormBukuKas::readMonth(QString *error)
{
    const auto values = BookMonthStore::read(Session::db(), cashTable(), year(), month(), {}, error);
    if (!values)
        return std::nullopt;
    // The numbers of the accounts the month uses, read in one go.
    QHash<int, QString> numbers;
    // An empty month skips the account query.
    if (!values->isEmpty()) {
        SqlStatement st(Session::db(),
                        QStringLiteral("SELECT DISTINCT m.IDPerkiraan, m.NomorPerkiraan FROM Kas k "
                                       "JOIN MasterPerkiraan m ON m.IDPerkiraan = k.IDPerkiraan "
                                       "WHERE k.Tanggal >= :dari AND k.Tanggal < :sampai"));
        // The range is half-open, from the first of the month up to but not including the first of
        // the next, so December's end rolls into January of the next year.
        const QDate first(year(), month(), 1);
        st.bind(QStringLiteral("dari"), first).bind(QStringLiteral("sampai"), first.addMonths(1));
        if (!st.exec()) {
            if (error)
                *error = st.errorText();
            return std::nullopt;
        }
        while (st.query().next())
            numbers.insert(st.query().value(0).toInt(), st.query().value(1).toString());
    }
    QList<StoredRow> rows;
    rows.reserve(values->size());
    for (const QVariantList &v : *values) {
        StoredRow r(5);
        r.order = v.at(0).toInt();
        // An ID with no matching account in the query gives an empty number cell.
        r.setText(NoPerkiraan, numbers.value(v.at(1).toInt()));
        r.date = v.at(2).toDate();
        r.setText(Keterangan, v.at(3).toString());
        r.setAmount(Debet, Decimal::fromDb(v.at(4)));
        r.setAmount(Kredit, Decimal::fromDb(v.at(5)));
        rows.append(r);
    }
    return rows;
}

void TFormBukuKas::print()
{
    // The open edit is committed before the report is prepared for the month.
    view()->commitEdit();
    showReport(CashBookPrint::prepare(year(), month()));
}
