/*
 * Keeps a payment's pending lines in a list and shows them as a table model. Each change goes
 * through clear, append, setAmount or remove, and each of these sends the matching model signals
 * so that attached views follow. paymentLines turns the rows into what the store writes.
 */
#include "paymentlines.h"

#include "numbertext.h"

PaymentLines::PaymentLines(const QString &sideField, const QString &sideTitle, QObject *parent)
    : QAbstractTableModel(parent), m_sideField(sideField), m_sideTitle(sideTitle)
{
}

void PaymentLines::clear()
{
    // A model reset rather than a row removal, because every row goes at once.
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

void PaymentLines::append(const Line &line)
{
    // The new row is always the last one, so its index is the current count.
    const int row = int(m_lines.size());
    beginInsertRows({}, row, row);
    m_lines << line;
    endInsertRows();
}

void PaymentLines::setAmount(int row, const Decimal &amount)
{
    m_lines[row].dibayar = amount;
    // Only the Dibayar cell of that row changes, so only that cell is reported.
    Q_EMIT dataChanged(index(row, Dibayar), index(row, Dibayar));
}

void PaymentLines::remove(int row)
{
    beginRemoveRows({}, row, row);
    m_lines.removeAt(row);
    endRemoveRows();
}

int PaymentLines::find(const QString &noSistem) const
{
    // A linear scan that returns the first match. With one line per note, that is the note's only
    // row.
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).noSistem == noSistem)
            return i;
    }
    return -1;
}

QList<PaymentLine> PaymentLines::paymentLines() const
{
    QList<PaymentLine> out;
    for (const Line &l : m_lines)
        out << PaymentLine{l.noSistem, l.dibayar};
    return out;
}

int PaymentLines::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

int PaymentLines::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FieldCount;
}

QVariant PaymentLines::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    // Alignment is answered before the display check, so the Dibayar column is right-aligned and
    // the others keep the view's default.
    if (role == Qt::TextAlignmentRole && index.column() == Dibayar)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const Line &l = m_lines.at(index.row());
    switch (index.column()) {
    case Tanggal: return l.tanggal;
    case NoSistem: return l.noSistem;
    case NoBuktiToko: return l.noBuktiToko;
    case SideField: return l.sideField;
    // The amount is held as a Decimal and formatted only here; paymentLines passes on the Decimal
    // itself.
    case Dibayar: return NumberText::moneyText(l.dibayar);
    default: return {};
    }
}

QVariant PaymentLines::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= FieldCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Index 3 is SideField, whose name and title come from the constructor, so its null entries
    // are never read. For example, section 3 under FieldNameRole yields m_sideField, and section 4
    // yields "Dibayar".
    static const char *const names[] = {"Tanggal", "NoSistem", "NoBuktiToko", nullptr, "Dibayar"};
    static const char *const titles[] = {"Tanggal", "No. Sistem", "No. Bukti Toko", nullptr, "Dibayar"};
    if (role == FieldNameRole)
        return section == SideField ? m_sideField : QString::fromLatin1(names[section]);
    if (role == Qt::DisplayRole)
        return section == SideField ? m_sideTitle : QString::fromLatin1(titles[section]);
    return {};
}
