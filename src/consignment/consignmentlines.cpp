/*
 * Keeps a share column beside a LineTable. m_shares is indexed like the table's rows and stays in
 * step through the table's insert, remove and reset signals, whoever changes the rows. Each method
 * that writes both a table row and a share sets m_batch through a scoped rollback. That mutes the
 * table's own changed signal, so one changed() is emitted only after the share and the row agree.
 */
#include "consignmentlines.h"

#include "numbertext.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

// The share given to every row that is inserted or reset; line discounts are also always written
// as this text.
const QString kZero = QStringLiteral("0");

NoteLine toNoteLine(const ConsignmentLines::Line &l)
{
    NoteLine n;
    n.idTypeBarang = l.idTypeBarang;
    n.kode = l.kode;
    n.namaBarang = l.namaBarang;
    n.idSatuan = l.idSatuan;
    n.satuan = l.satuan;
    n.hargaSat = l.hargaSat;
    n.qty = l.qty;
    // Consignment lines carry no line discount, so both discount texts are forced to "0".
    n.discPersen = kZero;
    n.discRp = kZero;
    return n;
}

} // namespace

ConsignmentLines::ConsignmentLines(QObject *parent) : QObject(parent), m_table(new LineTable(this))
{
    m_table->setObjectName(QStringLiteral("VDaftar"));
    // The shares follow the table's rows whoever changes them.
    connect(m_table, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        // A new row first gets share "0"; append() and sortByName() overwrite it right after,
        // inside their batch.
        m_shares.insert(first, last - first + 1, kZero);
    });
    connect(m_table, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
        m_shares.remove(first, last - first + 1);
    });
    // A reset sets every share back to "0", which is why sortByName() copies the lines before
    // clearing.
    connect(m_table, &QAbstractItemModel::modelReset, this, [this] { m_shares = QVector<QString>(count(), kZero); });
    connect(m_table, &LineTable::changed, this, [this] {
        // While a batch runs, the table's changed signal is swallowed and the batch's own emit
        // replaces it.
        if (!m_batch)
            Q_EMIT changed();
    });
}

int ConsignmentLines::append(const Line &line)
{
    int row = 0;
    {
        // Order matters here: the table's append fires rowsInserted, which inserts "0" at the row,
        // and only then is the real share written.
        QScopedValueRollback<bool> batch(m_batch, true);
        row = m_table->append(toNoteLine(line));
        m_shares[row] = line.persenBagi;
    }
    Q_EMIT changed();
    return row;
}

void ConsignmentLines::setFigures(int row, const QString &hargaSat, const QString &qty, const QString &persenBagi)
{
    // A row out of range is ignored, with no signal.
    if (row < 0 || row >= count())
        return;
    {
        QScopedValueRollback<bool> batch(m_batch, true);
        m_shares[row] = persenBagi;
        m_table->setText(row, LineTable::HargaSat, hargaSat);
        m_table->setText(row, LineTable::Qty, qty);
    }
    Q_EMIT changed();
}

void ConsignmentLines::removeLine(int row)
{
    // This is not batched, so the table's rowsRemoved drops the share and its changed signal is
    // passed on.
    m_table->removeLine(row);
}

void ConsignmentLines::clear()
{
    m_table->clear();
}

ConsignmentLines::Line ConsignmentLines::line(int row) const
{
    Line l;
    // Out of range gives a default Line, with ids 0 and empty texts.
    if (row < 0 || row >= count())
        return l;
    l.idTypeBarang = m_table->id(row, LineTable::IDTypeBarang);
    l.kode = m_table->text(row, LineTable::Kode);
    l.namaBarang = m_table->text(row, LineTable::NamaBarang);
    l.idSatuan = m_table->id(row, LineTable::IDSatuan);
    l.satuan = m_table->text(row, LineTable::Satuan);
    l.hargaSat = m_table->text(row, LineTable::HargaSat);
    l.qty = m_table->text(row, LineTable::Qty);
    l.persenBagi = m_shares.at(row);
    return l;
}

Decimal ConsignmentLines::quantitySum() const
{
    return m_table->sum(LineTable::Qty);
}

Decimal ConsignmentLines::valueSum() const
{
    return m_table->sum(LineTable::Subtotal);
}

Decimal ConsignmentLines::shareSum() const
{
    Decimal sum;
    // Goes through values(), so a share text that is not a number counts as 0.
    for (const ConsignmentLine &l : values())
        sum += l.share();
    return sum;
}

bool ConsignmentLines::setOnePrice(const QString &answer)
{
    const std::optional<Decimal> price = NumberText::parse(answer);
    // For example "abc" or "0" returns false and leaves every price as it was.
    if (!price || price->isZero())
        return false;
    {
        QScopedValueRollback<bool> batch(m_batch, true);
        for (int row = 0; row < count(); ++row)
            m_table->setText(row, LineTable::HargaSat, NoteMath::moneyText(*price));
    }
    Q_EMIT changed();
    return true;
}

void ConsignmentLines::sortByName()
{
    // The lines, with their shares, are copied out first, because clear() resets all shares to
    // "0".
    QVector<Line> lines;
    for (int row = 0; row < count(); ++row)
        lines << line(row);
    // std::stable_sort keeps equal names, e.g. "apel" and "Apel", in their existing order.
    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
        return a.namaBarang.compare(b.namaBarang, Qt::CaseInsensitive) < 0;
    });
    {
        QScopedValueRollback<bool> batch(m_batch, true);
        m_table->clear();
        for (const Line &l : std::as_const(lines)) {
            const int row = m_table->append(toNoteLine(l));
            m_shares[row] = l.persenBagi;
        }
    }
    Q_EMIT changed();
}

QVector<ConsignmentLine> ConsignmentLines::values() const
{
    QVector<ConsignmentLine> out;
    for (int row = 0; row < count(); ++row)
        out << ConsignmentLine{m_table->value(row), NumberText::parseOrZero(m_shares.at(row))};
    return out;
}
