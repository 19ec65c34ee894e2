/*
 * Holds one month of a ledger as text cells and converts it to typed rows for storage and back
 * again. LedgerSheet keeps kSheetRows lists of strings, with row 0 standing for the titles, and
 * takes every column's behaviour from its Book: kind, key filter, and the required, total and
 * search columns. Edits pass through beginEdit, setText and finishEdit, which strip separators
 * from day and amount text and later tidy it. rowsToStore checks each passing row and converts it
 * into a StoredRow, and load writes StoredRows back as text. Column totals are cached and rebuilt
 * lazily once an amount write, a row shift or a clear marks them stale.
 */
#include "ledgersheet.h"

#include "numbertext.h"

namespace Ledger {

// Every per-column list starts at the given width. Entry numbers start at -1, which number() reads
// as no entry number.
StoredRow::StoredRow(int columns)
{
    m_texts.resize(columns);
    m_amounts.resize(columns);
    m_numbers.fill(-1, columns);
}

void StoredRow::setText(int column, const QString &text)
{
    // The setters grow their list to reach a column past the constructed width, so a narrower row
    // still takes the value.
    if (column >= m_texts.size())
        m_texts.resize(column + 1);
    m_texts[column] = text;
}

void StoredRow::setAmount(int column, const Decimal &amount)
{
    if (column >= m_amounts.size())
        m_amounts.resize(column + 1);
    m_amounts[column] = amount;
}

void StoredRow::setNumber(int column, int number)
{
    // Padding uses -1 rather than 0, so columns filled in only to reach this one still read as
    // having no entry number.
    while (m_numbers.size() <= column)
        m_numbers.append(-1);
    m_numbers[column] = number;
}

namespace {

// Whitespace-only text counts as empty throughout: in row tests, in storing and in finding the row
// for totals.
bool isBlank(const QString &s) { return s.trimmed().isEmpty(); }

// A whole number written with digits only (dots allowed as grouping).
std::optional<int> wholeNumber(const QString &text)
{
    // Anything other than digits left after HapusTitik and trimming rejects the text, so signs and
    // decimal commas fail. toInt also fails when the digits overflow int, for example 99999999999.
    const QString t = NumberText::HapusTitik(text).trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit())
            return std::nullopt;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

QString notANumber(const QString &text, int row, const QString &column)
{
    // The message carries the trimmed cell text, the sheet row and the column title.
    return QStringLiteral("Data '%1' pada baris %2 kolom %3 bukan angka, data tidak disimpan!!!")
        .arg(text.trimmed())
        .arg(row)
        .arg(column);
}

} // namespace

LedgerSheet::LedgerSheet(const Book &book)
    : m_book(&book)
{
    const QDate today = QDate::currentDate();
    m_year = today.year();
    m_month = today.month();
    // m_rows always holds exactly kSheetRows entries, and clear, insertRow and deleteRow each keep
    // that count.
    m_rows.resize(kSheetRows);
}

void LedgerSheet::setMonth(int year, int month)
{
    m_year = year;
    m_month = month;
}

int LedgerSheet::daysInMonth() const
{
    const QDate first(m_year, m_month, 1);
    // An invalid year or month, such as month 13, falls back to 31 days, so clamping still has an
    // upper bound.
    return first.isValid() ? first.daysInMonth() : 31;
}

int LedgerSheet::clampDay(int day) const
{
    // In February 2023, 0 becomes 1 and 30 becomes 28.
    return std::clamp(day, 1, daysInMonth());
}

QString LedgerSheet::text(int row, int column) const
{
    if (row < 0 || row >= kSheetRows || column < 0 || column >= columnCount())
        return {};
    if (row == 0)
        return m_book->columns.at(column).title;
    // Row-number text is computed from the row index and never stored, so it follows insertions
    // and deletions.
    if (m_book->columns.at(column).kind == ColumnKind::RowNumber)
        return QString::number(row) + QLatin1Char(' ');
    // value() gives an empty string for a column past the end of the row's list, which is how
    // short rows read.
    return m_rows.at(row).value(column);
}

void LedgerSheet::setText(int row, int column, const QString &text)
{
    // Read-only columns, such as the row numbers, are refused here, so their cells never hold
    // text.
    if (row < 1 || row > kLastRow || column < 0 || column >= columnCount()
        || !m_book->columns.at(column).editable())
        return;
    QStringList &cells = m_rows[row];
    // A row shorter than the column count grows only when there is something to write, so clearing
    // a cell in an untouched row allocates nothing.
    if (cells.size() < columnCount()) {
        if (text.isEmpty())
            return;
        cells.resize(columnCount());
    }
    cells[column] = text;
    // Only amount cells feed totals(), so only they mark the cache stale.
    if (m_book->columns.at(column).kind == ColumnKind::Amount)
        m_totalsStale = true;
}

bool LedgerSheet::isRowEmpty(int row) const
{
    if (row < 1 || row > kLastRow)
        return true;
    // Only the cells the row actually holds are checked. A row never written to holds none and
    // counts as empty.
    for (const QString &cell : m_rows.at(row))
        if (!isBlank(cell))
            return false;
    return true;
}

void LedgerSheet::clear()
{
    // Every row becomes an empty list, and an open edit is dropped without tidying.
    m_rows.clear();
    m_rows.resize(kSheetRows);
    m_editing = false;
    m_totalsStale = true;
}

void LedgerSheet::beginEdit(int row, int column)
{
    if (row < 1 || row > kLastRow || column < 0 || column >= columnCount())
        return;
    // Moving to another cell tidies the previous one first. Beginning again on the same cell keeps
    // the edit going.
    if (m_editing && !(m_edited == CellPos{row, column}))
        finishEdit();
    const ColumnKind kind = m_book->columns.at(column).kind;
    // Day and amount cells lose their separators before typing, so the key filter's length and
    // comma checks see the bare text.
    if (kind == ColumnKind::Day || kind == ColumnKind::Amount)
        setText(row, column, NumberText::HapusTitik(text(row, column)));
    m_editing = true;
    m_edited = {row, column};
}

void LedgerSheet::finishEdit()
{
    if (!m_editing)
        return;
    // The flag is cleared before setText, so the edit is closed even when the cell is empty and
    // nothing is written.
    m_editing = false;
    const QString current = text(m_edited.row, m_edited.column);
    if (!current.isEmpty())
        setText(m_edited.row, m_edited.column, tidied(m_edited.column, current));
}

QString LedgerSheet::tidied(int column, const QString &text) const
{
    if (column < 0 || column >= columnCount() || isBlank(text))
        return text;
    switch (m_book->columns.at(column).kind) {
    case ColumnKind::Day: {
        const QString t = NumberText::HapusTitik(text).trimmed();
        bool ok = false;
        // The day is read as a 64-bit value, so a long run of digits still parses and clamps. For
        // example, '45' in April gives '30' and '0' gives '1'.
        const qlonglong day = t.toLongLong(&ok);
        if (!ok)
            return text; // not a day: the save names it
        if (day <= 0)
            return QStringLiteral("1");
        if (day > daysInMonth())
            return QString::number(daysInMonth());
        return NumberText::FormatAngka(t);
    }
    case ColumnKind::Amount:
        if (!NumberText::parse(text))
            return text; // not a number: the save names it
        // Amounts that parse are rewritten as FormatUang text.
        return NumberText::FormatUang(text);
    default:
        return text;
    }
}

QChar LedgerSheet::filterKey(int column, QChar key, const QString &textBefore) const
{
    if (column < 0 || column >= columnCount())
        return {};
    // None refuses every key, and Any passes every key unchanged.
    switch (m_book->columns.at(column).keys) {
    case KeyFilter::None:
        return {};
    case KeyFilter::Any:
        return key;
    case KeyFilter::Digits:
        return key.isDigit() ? key : QChar();
    case KeyFilter::Day:
        // A day takes at most two digits: with '3' already in the cell, '1' is accepted, but with
        // '31' nothing more is.
        return key.isDigit() && textBefore.size() < 2 ? key : QChar();
    case KeyFilter::Amount: {
        // Amount text stops at 15 characters. A '.' is typed as ',' and a second comma is refused,
        // so after '12,5' the key '.' is rejected.
        if (textBefore.size() >= 15)
            return {};
        if (key == QLatin1Char('.'))
            key = QLatin1Char(',');
        if (key == QLatin1Char(','))
            return textBefore.contains(key) ? QChar() : key;
        return key.isDigit() ? key : QChar();
    }
    }
    return {};
}

QList<Decimal> LedgerSheet::totals() const
{
    // The cache is rebuilt only when stale. setText on an amount column, insertRow, deleteRow and
    // clear set the flag.
    if (m_totalsStale) {
        m_totals.clear();
        for (int column : m_book->totalColumns) {
            Decimal sum;
            for (int r = 1; r <= kLastRow; ++r) {
                // A row shorter than the column reads as an empty cell. Cells that do not parse
                // are skipped, not reported.
                const QString &cell = m_rows.at(r).size() > column ? m_rows.at(r).at(column) : QString();
                if (cell.isEmpty())
                    continue;
                if (const auto v = NumberText::parse(cell))
                    sum += *v;
            }
            m_totals.append(sum);
        }
        m_totalsStale = false;
    }
    return m_totals;
}

QString LedgerSheet::totalText(int index) const
{
    const QList<Decimal> t = totals();
    // value() gives a default Decimal for an index past the totals, so such an index shows that
    // default as money text.
    return NumberText::moneyText(t.value(index));
}

void LedgerSheet::insertRow(int row)
{
    if (row < 1 || row > kLastRow)
        return;
    // Dropping the last row before inserting keeps the count at kSheetRows. insertRow(5) moves
    // rows 5 to 9,998 down to 6 to 9,999.
    m_rows.removeAt(kLastRow);
    m_rows.insert(row, QStringList());
    m_totalsStale = true;
}

void LedgerSheet::deleteRow(int row)
{
    if (row < 1 || row > kLastRow)
        return;
    // The removed row is replaced at the end, so the count stays kSheetRows.
    m_rows.removeAt(row);
    m_rows.append(QStringList());
    m_totalsStale = true;
}

std::optional<CellPos> LedgerSheet::find(const QString &text, int fromRow) const
{
    const QString needle = text.trimmed();
    if (needle.isEmpty())
        return std::nullopt;
    // Rows are scanned top to bottom, and within a row the columns in searchColumns order, so the
    // first match in that order wins. A fromRow below 1 starts at row 1.
    for (int r = std::max(fromRow, 1); r <= kLastRow; ++r)
        for (int column : m_book->searchColumns)
            if (this->text(r, column).contains(needle, Qt::CaseInsensitive))
                return CellPos{r, column};
    return std::nullopt;
}

bool LedgerSheet::enterRow(int row, const QDate &today)
{
    const int number = m_book->columnOf(ColumnKind::EntryNumber);
    const int day = m_book->columnOf(ColumnKind::Day);
    // The row is filled only when the book enables it and has an entry-number column. The row must
    // also be below row 1, wholly empty, and the row above must already have an entry number.
    if (!m_book->autoEntryNumber || number < 0 || row < 2 || row > kLastRow || !isRowEmpty(row)
        || isBlank(text(row - 1, number)))
        return false;
    // The entry number is the sheet row itself, so row 12 gets '12'.
    setText(row, number, QString::number(row));
    if (day >= 0)
        setText(row, day, QString::number(clampDay(today.day())));
    return true;
}

bool LedgerSheet::passesRowTest(int row) const
{
    // A row is stored only when it has a non-blank cell and every required column is filled. Other
    // rows are skipped silently.
    if (isRowEmpty(row))
        return false;
    for (int column : m_book->requiredColumns)
        if (isBlank(text(row, column)))
            return false;
    return true;
}

StoreRows LedgerSheet::rowsToStore() const
{
    StoreRows out;
    int lastDay = 0; // day of the nearest stored row above that had one
    int order = 0;
    const int columns = columnCount();
    for (int r = 1; r <= kLastRow; ++r) {
        if (!passesRowTest(r))
            continue;
        StoredRow stored(columns);
        stored.gridRow = r;
        for (int c = 0; c < columns; ++c) {
            const Column &column = m_book->columns.at(c);
            const QString cell = text(r, c);
            switch (column.kind) {
            case ColumnKind::RowNumber:
                break;
            case ColumnKind::Day: {
                int day = 0;
                if (isBlank(cell)) {
                    // A blank day takes the last typed day above when the book inherits days, and
                    // day 1 otherwise. Days 5, blank, 7 store as 5, 5, 7 with inheritance and as
                    // 5, 1, 7 without.
                    day = m_book->inheritDay && lastDay > 0 ? lastDay : 1;
                } else {
                    const QString t = NumberText::HapusTitik(cell).trimmed();
                    bool ok = false;
                    const qlonglong typed = t.toLongLong(&ok);
                    if (!ok) {
                        // The first unreadable cell stops the conversion. Rows already gathered
                        // stay in out.rows, but problem marks the result as not to be stored.
                        out.problem = Problem{{r, c}, notANumber(cell, r, column.title)};
                        return out;
                    }
                    // A typed day is clamped into the sheet's month rather than rejected.
                    day = int(std::clamp<qlonglong>(typed, 1, daysInMonth()));
                    lastDay = day;
                }
                stored.date = QDate(m_year, m_month, day);
                break;
            }
            case ColumnKind::EntryNumber: {
                if (isBlank(cell)) {
                    // A blank entry number is stored as -1, and load reads that back as a
                    // continuation row.
                    stored.setNumber(c, -1);
                    break;
                }
                const auto n = wholeNumber(cell);
                if (!n) {
                    out.problem = Problem{{r, c}, notANumber(cell, r, column.title)};
                    return out;
                }
                stored.setNumber(c, *n);
                break;
            }
            case ColumnKind::Amount: {
                if (isBlank(cell))
                    break; // stored as 0
                const auto v = NumberText::parse(cell);
                if (!v) {
                    out.problem = Problem{{r, c}, notANumber(cell, r, column.title)};
                    return out;
                }
                stored.setAmount(c, *v);
                break;
            }
            case ColumnKind::Code:
                // Code cells are trimmed, while text cells keep their spacing.
                stored.setText(c, cell.trimmed());
                break;
            case ColumnKind::Text:
                stored.setText(c, cell);
                break;
            }
        }
        if (!stored.date.isValid()) // a book without a day column
            stored.date = QDate(m_year, m_month, 1);
        // order counts only stored rows, so if rows 3 and 7 pass they get orders 1 and 2.
        stored.order = ++order;
        out.rows.append(stored);
    }
    return out;
}

int LedgerSheet::load(const QList<StoredRow> &rows)
{
    // Loading starts from a cleared sheet, so earlier cells and any open edit are gone and the
    // totals go stale.
    clear();
    const int number = m_book->columnOf(ColumnKind::EntryNumber);
    int lastShownDay = 0;
    int written = 0;
    for (const StoredRow &stored : rows) {
        // Rows are written one after another from row 1 in list order, whatever gridRow they
        // carry.
        const int r = written + 1;
        if (r > kLastRow)
            break;
        // Without an entry-number column no row is a continuation, so every day is shown.
        const bool continuation = number >= 0 && stored.number(number) == -1;
        for (int c = 0; c < columnCount(); ++c) {
            switch (m_book->columns.at(c).kind) {
            case ColumnKind::RowNumber:
                break;
            case ColumnKind::Day: {
                if (!stored.date.isValid())
                    break;
                const int day = stored.date.day();
                // A continuation row shows no day when a save would give it
                // the same day again; a day of its own stays in view.
                const int inherited = lastShownDay > 0 ? lastShownDay : 1;
                // A row on day 5 followed by a continuation on day 5 shows the second day blank,
                // while a continuation on day 6 shows 6.
                if (continuation && m_book->inheritDay && day == inherited)
                    break;
                setText(r, c, QString::number(day));
                lastShownDay = day;
                break;
            }
            case ColumnKind::EntryNumber:
                if (stored.number(c) != -1)
                    setText(r, c, QString::number(stored.number(c)));
                break;
            case ColumnKind::Amount:
                // Zero amounts stay blank, matching rowsToStore, which stores a blank amount as
                // zero.
                if (!stored.amount(c).isZero())
                    setText(r, c, NumberText::moneyText(stored.amount(c)));
                break;
            case ColumnKind::Code:
            case ColumnKind::Text:
                setText(r, c, stored.text(c));
                break;
            }
        }
        ++written;
    }
    return written;
}

Spreadsheet::TextGrid LedgerSheet::toTextGrid() const
{
    // Only non-empty cells are set, so the grid holds the titles plus the cells with content.
    Spreadsheet::TextGrid grid(kSheetRows, columnCount());
    for (int c = 0; c < columnCount(); ++c)
        grid.setCell(0, c, text(0, c));
    for (int r = 1; r <= kLastRow; ++r)
        for (int c = 0; c < columnCount(); ++c) {
            const QString t = text(r, c);
            if (!t.isEmpty())
                grid.setCell(r, c, t);
        }
    return grid;
}

int LedgerSheet::putTotalsInFirstRowWithoutDay()
{
    const int day = m_book->columnOf(ColumnKind::Day);
    // Without a day column there is no row to write into, so nothing changes.
    if (day < 0)
        return 0;
    QList<Decimal> sums(m_book->totalColumns.size());
    for (int r = 1; r <= kLastRow; ++r) {
        // The first row with a blank day receives the running sums of the rows above it,
        // overwriting its own cells. If rows 1 and 2 hold 100 and 250 and row 3's day is blank,
        // row 3 gets 350. Cells that do not parse add zero.
        if (isBlank(text(r, day))) {
            for (int i = 0; i < sums.size(); ++i)
                setText(r, m_book->totalColumns.at(i), NumberText::moneyText(sums.at(i)));
            return r;
        }
        for (int i = 0; i < sums.size(); ++i)
            sums[i] += NumberText::parseOrZero(text(r, m_book->totalColumns.at(i)));
    }
    return 0;
}

} // namespace Ledger
