/*
 * Holds a note's lines as a Qt table model and shows them in a grid view. LineTable keeps every
 * line as an array of display texts, one per Field. Each store goes through post(), which fills in
 * the tax default and recomputes the three derived amounts, then emits the model signals and
 * changed() so the window can total again. LineTableView picks which fields show and in what
 * order, and keeps a whole row current. It turns wheel notches, double-clicks, Ctrl+Enter and
 * Ctrl+Del, from the grid or from companion fields, into moving, edit requests and asked
 * deletions.
 */
#include "linetable.h"

#include "datagrid.h"

#include "messages.h"
#include "notemath.h"
#include "numbertext.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

const QString kPercent = QStringLiteral("%");

// Indexed by Field value, so the names must stay in the enum's order.
const std::array<const char *, LineTable::FieldCount> kFieldNames = {
    "IDTypeBarang", "Kode", "NamaBarang", "IDSatuan", "Satuan", "HargaSat", "Qty", "DiscPersen", "DiscRp",
    "Tax", "HargaStlhDiskon", "Subtotal", "SubtotalSblmPajak"};

// The three fields post() writes; setText refuses them so a typed value cannot disagree with the
// others.
bool isDerived(LineTable::Field field)
{
    return field == LineTable::HargaStlhDiskon || field == LineTable::Subtotal || field == LineTable::SubtotalSblmPajak;
}

} // namespace

QString LineTable::fieldName(Field field)
{
    // Out-of-range values, including FieldCount itself, give an empty string.
    return field >= 0 && field < FieldCount ? QString::fromLatin1(kFieldNames[field]) : QString();
}

bool LineTable::isNumeric(Field field)
{
    // Relies on the enum order: HargaSat and every field after it hold figures, Tax excepted, so
    // the three derived amounts count as numeric too.
    return field >= HargaSat && field != Tax;
}

LineTable::LineTable(QObject *parent, Posting posting) : QAbstractTableModel(parent), m_posting(posting)
{
    // Titles start as the field names until a grid's setColumns replaces them.
    for (int f = 0; f < FieldCount; ++f)
        m_titles[f] = fieldName(Field(f));
}

void LineTable::post(Line &line) const
{
    // A blank tax becomes "0%" before anything reads it, so every stored line carries a percent.
    if (line[Tax].trimmed().isEmpty())
        line[Tax] = QStringLiteral("0") + kPercent;
    // Lines of a NotComputed table still get the three derived fields, written from a default
    // Decimal, so every column has text.
    if (m_posting == Posting::NotComputed) {
        for (Field f : {HargaStlhDiskon, Subtotal, SubtotalSblmPajak})
            line[f] = NoteMath::moneyText(Decimal());
        return;
    }
    // Reads a field as the arithmetic needs it: "11%" becomes 11, and text that is not a number
    // counts as 0 rather than failing the post.
    auto read = [&line](Field f) {
        QString t = line[f].trimmed();
        if (t.endsWith(kPercent))
            t.chop(1);
        return NumberText::parseOrZero(t);
    };
    // All five inputs go to NoteMath::line together, which returns the three derived values. They
    // are stored as money text, so sum() later adds the amounts as they were formatted.
    const NoteMath::LineValues values =
        NoteMath::line({read(HargaSat), read(Qty), read(DiscPersen), read(DiscRp), read(Tax)});
    line[HargaStlhDiskon] = NoteMath::moneyText(values.hargaStlhDiskon);
    line[Subtotal] = NoteMath::moneyText(values.subtotal);
    line[SubtotalSblmPajak] = NoteMath::moneyText(values.subtotalSblmPajak);
}

int LineTable::append(const NoteLine &in)
{
    Line line;
    line[IDTypeBarang] = QString::number(in.idTypeBarang);
    line[Kode] = in.kode;
    line[NamaBarang] = in.namaBarang;
    line[IDSatuan] = QString::number(in.idSatuan);
    line[Satuan] = in.satuan;
    line[HargaSat] = in.hargaSat;
    line[Qty] = in.qty;
    line[DiscPersen] = in.discPersen;
    line[DiscRp] = in.discRp;
    line[Tax] = in.tax;
    // Posted before the row exists, so views never see a line with empty derived fields.
    post(line);
    // count() is taken before the insert, so the new line's row equals the old length; the begin
    // and end calls bracket the change as attached views require.
    const int row = count();
    beginInsertRows({}, row, row);
    m_lines.append(line);
    endInsertRows();
    Q_EMIT changed();
    return row;
}

void LineTable::setText(int row, Field field, const QString &text)
{
    // Out-of-range rows and fields, and any derived field, are ignored without a signal.
    if (row < 0 || row >= count() || field < 0 || field >= FieldCount || isDerived(field))
        return;
    Line &line = m_lines[row];
    line[field] = text;
    post(line);
    // The whole row is reported changed because posting may have rewritten the derived columns
    // too.
    Q_EMIT dataChanged(index(row, 0), index(row, FieldCount - 1));
    Q_EMIT changed();
}

void LineTable::setFigures(int row, const LineFigures &figures)
{
    if (row < 0 || row >= count())
        return;
    Line &line = m_lines[row];
    // The exact figures become display text here, so a later decimal() reads back only what the
    // formatting kept.
    line[HargaSat] = NumberText::moneyText(figures.hargaSat);
    line[Qty] = NumberText::numberText(figures.qty);
    line[DiscPersen] = NumberText::numberText(figures.discPersen);
    line[DiscRp] = NumberText::moneyText(figures.discRp);
    post(line);
    Q_EMIT dataChanged(index(row, 0), index(row, FieldCount - 1));
    Q_EMIT changed();
}

void LineTable::removeLine(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    m_lines.removeAt(row);
    endRemoveRows();
    Q_EMIT changed();
}

void LineTable::clear()
{
    beginResetModel();
    m_lines.clear();
    endResetModel();
    Q_EMIT changed();
}

QString LineTable::text(int row, Field field) const
{
    if (row < 0 || row >= count() || field < 0 || field >= FieldCount)
        return {};
    return m_lines.at(row)[field];
}

Decimal LineTable::decimal(int row, Field field) const
{
    QString t = text(row, field).trimmed();
    if (t.endsWith(kPercent))
        t.chop(1);
    return NumberText::parseOrZero(t);
}

// With SavedTax::Hidden the tax is left at NoteLine's default "0%", whatever percent the saved
// line holds.
NoteLine entryLine(const NoteLineValue &saved, SavedTax tax)
{
    auto figure = [](const Decimal &value) { return NumberText::numberText(value); };
    NoteLine line;
    line.idTypeBarang = saved.idTypeBarang;
    line.kode = saved.kode;
    line.namaBarang = saved.namaBarang;
    line.idSatuan = saved.idSatuan;
    line.satuan = saved.satuan;
    line.hargaSat = NoteMath::moneyText(saved.hargaSat);
    line.qty = figure(saved.qty);
    line.discPersen = figure(saved.diskonPersen);
    line.discRp = NoteMath::moneyText(saved.diskonRp);
    if (tax == SavedTax::Shown)
        line.tax = figure(saved.tax) + kPercent;
    return line;
}

// Only the entered fields are returned; the derived amounts are rebuilt when this is appended
// again.
NoteLine LineTable::line(int row) const
{
    NoteLine out;
    out.idTypeBarang = id(row, IDTypeBarang);
    out.kode = text(row, Kode);
    out.namaBarang = text(row, NamaBarang);
    out.idSatuan = id(row, IDSatuan);
    out.satuan = text(row, Satuan);
    out.hargaSat = text(row, HargaSat);
    out.qty = text(row, Qty);
    out.discPersen = text(row, DiscPersen);
    out.discRp = text(row, DiscRp);
    out.tax = text(row, Tax);
    return out;
}

LineFigures LineTable::figures(int row) const
{
    return {decimal(row, HargaSat), decimal(row, Qty), decimal(row, DiscPersen), decimal(row, DiscRp)};
}

NoteLineValue LineTable::value(int row) const
{
    NoteLineValue v;
    v.idTypeBarang = id(row, IDTypeBarang);
    v.kode = text(row, Kode);
    v.namaBarang = text(row, NamaBarang);
    v.idSatuan = id(row, IDSatuan);
    v.satuan = text(row, Satuan);
    v.hargaSat = decimal(row, HargaSat);
    v.qty = decimal(row, Qty);
    v.diskonPersen = decimal(row, DiscPersen);
    v.diskonRp = decimal(row, DiscRp);
    v.tax = decimal(row, Tax);
    return v;
}

// Compares the ids as stored text, so they must be written by QString::number as append does; the
// first match wins.
int LineTable::findLine(int idTypeBarang, int idSatuan) const
{
    const QString item = QString::number(idTypeBarang);
    const QString unit = QString::number(idSatuan);
    for (int row = 0; row < count(); ++row) {
        if (m_lines.at(row)[IDTypeBarang] == item && m_lines.at(row)[IDSatuan] == unit)
            return row;
    }
    return -1;
}

Decimal LineTable::sum(Field field) const
{
    // Starts from a default-constructed Decimal and adds each row's value as decimal() reads it,
    // so text that is not a number adds 0.
    Decimal total;
    for (int row = 0; row < count(); ++row)
        total += decimal(row, field);
    return total;
}

int LineTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int LineTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FieldCount;
}

QVariant LineTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count() || index.column() >= FieldCount)
        return {};
    if (role == Qt::TextAlignmentRole) {
        // Figures are right-aligned and everything else left-aligned, all centred vertically.
        const Qt::Alignment a = isNumeric(Field(index.column())) ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(a | Qt::AlignVCenter);
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_lines.at(index.row())[index.column()];
    return {};
}

QVariant LineTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < FieldCount) {
        if (role == Qt::DisplayRole)
            return m_titles[section];
        if (role == FieldNameRole)
            return fieldName(Field(section));
    }
    // An empty vertical header instead of the base class's row numbers.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return {};
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool LineTable::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= FieldCount)
        return false;
    // Only the displayed title changes; the field name under FieldNameRole stays as it is.
    m_titles[section] = value.toString();
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

// --- The grid ---

namespace {

// What a line's field must show whole.
ColumnText textOf(LineTable::Field field)
{
    // Decides which width rule each column gets when setColumns sizes it.
    if (field == LineTable::Kode)
        return ColumnText::Code;
    if (field == LineTable::Qty)
        return ColumnText::Quantity;
    if (field == LineTable::DiscPersen) // at most "100,00": its caption is wider
        return ColumnText::Free;
    return LineTable::isNumeric(field) ? ColumnText::Amount : ColumnText::Free;
}

} // namespace

QList<LineTableView::Column> LineTableView::noteColumns(LineTable::Field last)
{
    return {{LineTable::Kode, QStringLiteral("Kode"), 90},
            {LineTable::NamaBarang, QStringLiteral("Nama Barang"), 280},
            {LineTable::Satuan, QStringLiteral("Satuan"), 70},
            {LineTable::HargaSat, QStringLiteral("Harga Sat."), 100},
            {LineTable::Qty, QStringLiteral("Qty"), 60},
            {LineTable::DiscPersen, QStringLiteral("Disc(%)"), 60},
            {LineTable::DiscRp, QStringLiteral("Disc(Rp)"), 90},
            {last, QStringLiteral("Subtotal"), 110}};
}

LineTableView::LineTableView(LineTable *table, QWidget *parent) : QTableView(parent), m_table(table)
{
    setModel(table);
    styleListGrid(this);
    // A stored line becomes the current one, as after posting; after a
    // removal the line that took its place.
    connect(table, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int, int last) { setCurrentLine(last); });
    connect(table, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first) { setCurrentLine(first); });
    // Double-clicks on empty space give an invalid index and are ignored.
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Q_EMIT editRequested(index.row());
    });
}

void LineTableView::setColumns(const QList<Column> &columns)
{
    m_columns = columns;
    QHeaderView *header = horizontalHeader();
    // Every field starts hidden so only the chosen columns show. Each chosen field's section is
    // then moved to visual position i, so with noteColumns Kode comes first and the `last` field
    // eighth.
    for (int f = 0; f < LineTable::FieldCount; ++f)
        setColumnHidden(f, true);
    for (int i = 0; i < columns.size(); ++i) {
        const Column &c = columns.at(i);
        m_table->setHeaderData(c.field, Qt::Horizontal, c.title, Qt::DisplayRole);
        header->moveSection(header->visualIndex(c.field), i);
        setColumnHidden(c.field, false);
        setColumnWidth(c.field, wholeColumnWidth(this, c.field, textOf(c.field), c.width));
    }
    // The item's name takes the room the figures leave: they show whole,
    // the name as much of it as fits.
    if (std::any_of(columns.cbegin(), columns.cend(), [](const Column &c) { return c.field == LineTable::NamaBarang; }))
        header->setSectionResizeMode(LineTable::NamaBarang, QHeaderView::Stretch);
}

void LineTableView::setFieldsVisible(const QList<LineTable::Field> &fields, bool visible)
{
    for (const Column &c : std::as_const(m_columns)) {
        if (fields.contains(c.field))
            setColumnHidden(c.field, !visible);
    }
}

void LineTableView::addCompanion(QWidget *field)
{
    field->installEventFilter(this);
}

int LineTableView::currentLine() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void LineTableView::setCurrentLine(int row)
{
    if (m_table->isEmpty())
        return;
    // Clamped into the table: after the last line is removed, the row passed in equals count and
    // lands on the new last line.
    row = std::clamp(row, 0, m_table->count() - 1);
    // The cursor goes to the first chosen column that is visible; if none is, to the first chosen
    // column, and to column 0 when no columns were set.
    int column = m_columns.isEmpty() ? 0 : int(m_columns.first().field);
    for (const Column &c : std::as_const(m_columns)) {
        if (!isColumnHidden(c.field)) {
            column = c.field;
            break;
        }
    }
    const QModelIndex target = m_table->index(row, column);
    setCurrentIndex(target);
    selectRow(row);
    scrollTo(target);
}

void LineTableView::moveBy(int rows)
{
    if (m_table->isEmpty())
        return;
    // Only the lower bound is applied here, and setCurrentLine clamps the upper. With no current
    // line (-1), moving by one goes to row 0.
    setCurrentLine(std::max(0, currentLine() + rows));
}

void LineTableView::requestEdit()
{
    const int row = currentLine();
    if (row >= 0)
        Q_EMIT editRequested(row);
}

bool LineTableView::deleteCurrentAsked()
{
    const int row = currentLine();
    // No question: a list whose lines are not deleted here (Ctrl+Del does nothing).
    if (row < 0 || m_deleteQuestion.isEmpty() || !messages().askYesNo(m_deleteQuestion))
        return false;
    m_table->removeLine(row);
    return true;
}

namespace {

enum class LineKey { None, Edit, Delete };

LineKey lineKeyOf(const QKeyEvent *key)
{
    // The keypad flag is masked off, so Ctrl with the keypad Enter counts like Ctrl+Return; any
    // other extra modifier, such as Shift, disqualifies the key.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return LineKey::None;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return LineKey::Edit;
    if (key->key() == Qt::Key_Delete)
        return LineKey::Delete;
    return LineKey::None;
}

} // namespace

bool LineTableView::lineKey(const QKeyEvent *key)
{
    switch (lineKeyOf(key)) {
    case LineKey::Edit:
        requestEdit();
        return true;
    case LineKey::Delete:
        // The key is consumed whether or not the line was removed, so Ctrl+Del never reaches
        // anything else.
        deleteCurrentAsked();
        return true;
    case LineKey::None:
        break;
    }
    return false;
}

bool LineTableView::event(QEvent *event)
{
    // The grid's own keys win over a window shortcut on the same key.
    if (event->type() == QEvent::ShortcutOverride && lineKeyOf(static_cast<QKeyEvent *>(event)) != LineKey::None) {
        // Accepting the override makes Qt deliver the key as a KeyPress to this view instead of
        // firing the shortcut.
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void LineTableView::keyPressEvent(QKeyEvent *event)
{
    if (lineKey(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool LineTableView::eventFilter(QObject *watched, QEvent *event)
{
    // Keys of companion fields: the override is accepted as in event(), and the KeyPress that
    // follows is acted on here and stopped before the field gets it.
    if (watched != this && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (lineKeyOf(key) != LineKey::None) {
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            return lineKey(key);
        }
    }
    return QTableView::eventFilter(watched, event);
}

void LineTableView::wheelEvent(QWheelEvent *event)
{
    // One line per wheel event whatever its size: up moves to the previous line and down to the
    // next, and accepting the event keeps the view from scrolling.
    const int delta = event->angleDelta().y();
    if (delta != 0)
        moveBy(delta > 0 ? -1 : 1);
    event->accept();
}
