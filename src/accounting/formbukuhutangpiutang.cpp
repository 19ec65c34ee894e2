/*
 * Implements both debt books in one window class, with a Side bundle choosing the book layout, the
 * note table and the picker window. Each Side is a function-local static and the window keeps only
 * a reference to it. The F5 key and the search button run the same path: commit the open edit, ask
 * the picker for a note in the sheet's month, and write it into the current row. Save and read
 * move four stored columns (NoNota, Tanggal, partner name, amount) between BookMonthStore value
 * lists and the sheet's note, day, name and amount cells.
 */
#include "formbukuhutangpiutang.h"

#include "buttons.h"
#include "formpilihnotapembelianakuntansi.h"
#include "formpilihnotapenjualanakuntansi.h"
#include "ledgersheetview.h"
#include "numbertext.h"
#include "session.h"
#include "sharedwindow.h"
#include "windowkeys.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Ledger;

namespace {

// The sheet's columns: Nomor, note number, Tgl, partner name, Jumlah.
constexpr int kNote = 1;
// Sheet column 0, Nomor, is never stored, and readMonth leaves it empty.
constexpr int kDay = 2;
constexpr int kName = 3;
constexpr int kAmount = 4;

// No filter is set, so the month alone scopes the table; the four column names fix the value order
// used by storeMonth and readMonth.
BookTable noteTable(const char *table, const char *name, const char *amount)
{
    BookTable t;
    t.table = QString::fromLatin1(table);
    t.columns = {QStringLiteral("NoNota"), QStringLiteral("Tanggal"), QString::fromLatin1(name),
                 QString::fromLatin1(amount)};
    t.order = QStringLiteral("Tanggal");
    return t;
}

} // namespace

const FormBukuHutangPiutang::Side &FormBukuHutangPiutang::payables()
{
    // The capture-free lambda converts to the function pointer, so the picker window is fetched
    // only when a note is picked.
    static const Side s{payablesBook(), noteTable("BukuHutang", "NamaSupplier", "JumlahHutang"),
                        [] () -> FormPilihNotaAkuntansi & { return sharedWindow<TFormPilihNotaPembelianAkuntansi>(); }};
    return s;
}

const FormBukuHutangPiutang::Side &FormBukuHutangPiutang::receivables()
{
    static const Side s{receivablesBook(), noteTable("BukuPiutang", "NamaPelanggan", "JumlahPiutang"),
                        [] () -> FormPilihNotaAkuntansi & { return sharedWindow<TFormPilihNotaPenjualanAkuntansi>(); }};
    return s;
}

FormBukuHutangPiutang::FormBukuHutangPiutang(const Side &side, QWidget *parent)
    : LedgerWindow(side.book, Loading::OnShowAndMonthChange, parent), m_side(side)
{
    QPushButton *pick = makeButton(this, QStringLiteral("TombolPencarianNota"), QStringLiteral("Pencarian  [F5]"));
    connect(pick, &QPushButton::clicked, this, [this] { pickNote(); });
    topBar()->insertWidget(0, pick);
    bindKey(this, QKeySequence(Qt::Key_F5), [this] { pickNote(); });
}

void FormBukuHutangPiutang::pickNote()
{
    // The cell being typed reaches the sheet before the picker opens and the current row is
    // written over.
    view()->commitEdit();
    const std::optional<PickedNote> note = m_side.picker().pick(year(), month());
    if (note)
        putNote(*note);
    // Activation and focus return to the sheet whether or not a note was picked.
    activateWindow();
    view()->setFocus();
}

void FormBukuHutangPiutang::putNote(const PickedNote &note)
{
    // Committing here as well covers calls made directly rather than through pickNote.
    view()->commitEdit();
    const int row = view()->currentCell().row;
    view()->setCell({row, kNote}, note.noteNumber);
    // An invalid note date leaves the day cell empty.
    view()->setCell({row, kDay}, note.date.isValid() ? QString::number(note.date.day()) : QString());
    view()->setCell({row, kName}, note.partnerName);
    // The amount as the column always holds it once tidied; the cell being
    // typed was committed first, so nothing else tidies it later.
    view()->setCell({row, kAmount}, NumberText::FormatUang(note.sisa));
    // The move is capped at kLastRow, so a pick on the last row keeps the cursor on that row.
    view()->setCurrentCell({std::min(row + 1, kLastRow), kNote});
}

LedgerWindow::SaveOutcome FormBukuHutangPiutang::storeMonth(const QList<StoredRow> &rows)
{
    QList<QVariantList> values;
    values.reserve(rows.size());
    // The row's date is stored, not the day cell's text.
    for (const StoredRow &r : rows)
        values.append({r.text(kNote), r.date, r.text(kName), r.amount(kAmount).toDb()});
    const BookMonthStore::Result result =
        BookMonthStore::replace(Session::db(), m_side.table, year(), month(), {}, values);
    if (!result.ok)
        return {false, failedSaveText() + QLatin1Char('\n') + result.error, {}};
    return {true, {}, {}};
}

std::optional<QList<StoredRow>> FormBukuHutangPiutang::readMonth(QString *error)
{
    const std::optional<QList<QVariantList>> read =
        BookMonthStore::read(Session::db(), m_side.table, year(), month(), {}, error);
    if (!read)
        return std::nullopt;
    QList<StoredRow> rows;
    rows.reserve(read->size());
    // Rows get the book's full column count, so the unstored Nomor cell still exists.
    const int columns = m_side.book.columnCount();
    for (const QVariantList &v : *read) {
        StoredRow r(columns);
        r.setText(kNote, v.at(0).toString());
        r.date = v.at(1).toDate();
        r.setText(kName, v.at(2).toString());
        r.setAmount(kAmount, Decimal::fromDb(v.at(3)));
        rows.append(r);
    }
    return rows;
}
