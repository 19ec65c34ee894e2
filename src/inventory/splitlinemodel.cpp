/*
 * Shows a SplitNote's lines as a table with one column per entry of kFields. Every change goes
 * through the note and is wrapped in the matching insert, remove, reset or dataChanged
 * notification, so attached views stay in step. put either appends a new row or updates the row
 * that already holds the same item, unit and split unit. Both put and setJumlah report the stored
 * row through lineStored. Only fields with a non-empty title are meant to be shown, and each
 * field's name is served under FieldNameRole.
 */
#include "splitlinemodel.h"

#include "numbertext.h"

#include <array>

namespace {

struct FieldInfo {
    const char *name;
    const char *title; // empty: not shown
};

// Entries are indexed by Field, so they must follow that enum's order.
constexpr std::array<FieldInfo, SplitLineModel::FieldCount> kFields = {{
    {"IDTypeBarang", ""},
    {"KategoriBarang", ""},
    {"TypeBarang", ""},
    {"NamaBarang", "Nama Barang"},
    {"IDSatuan", ""},
    {"Satuan", "Satuan Asal"},
    {"Jumlah", "Qty"},
    {"IDSatuanPecah", ""},
    {"SatuanPecah", "Satuan Pecah"},
    {"JumlahPecah", "Qty Pecah"},
}};

} // namespace

bool SplitLineModel::isShown(Field field)
{
    // Only the first character is tested: an empty title means the column is hidden.
    return kFields.at(field).title[0] != '\0';
}

SplitLineModel::SplitLineModel(QObject *parent) : QAbstractTableModel(parent)
{
}

void SplitLineModel::setNote(const SplitNote &note)
{
    beginResetModel();
    m_note = note;
    endResetModel();
}

int SplitLineModel::put(const SplitLine &line, const Decimal &jumlah, const Decimal &konversi,
                        SplitNote::Existing existing)
{
    // The lookup happens before the note changes, because it decides between an insert
    // notification and a dataChanged for an existing row.
    const int existingRow = m_note.find(line.idTypeBarang, line.idSatuan, line.idSatuanPecah);
    if (existingRow < 0)
        beginInsertRows({}, count(), count());
    const int row = m_note.put(line, jumlah, konversi, existing);
    if (existingRow < 0)
        endInsertRows();
    else
        Q_EMIT dataChanged(index(row, 0), index(row, FieldCount - 1));
    Q_EMIT lineStored(row);
    return row;
}

void SplitLineModel::setJumlah(int row, const Decimal &jumlah, const Decimal &konversi)
{
    m_note.setJumlah(row, jumlah, konversi);
    Q_EMIT dataChanged(index(row, 0), index(row, FieldCount - 1));
    Q_EMIT lineStored(row);
}

void SplitLineModel::removeLine(int row)
{
    // A row outside the list is ignored, so nothing is announced and nothing is removed.
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    m_note.remove(row);
    endRemoveRows();
}

void SplitLineModel::clear()
{
    beginResetModel();
    m_note.clear();
    endResetModel();
}

int SplitLineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int SplitLineModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FieldCount);
}

QVariant SplitLineModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    // Only the two quantity columns are right-aligned; every other column keeps the view's
    // default.
    if (role == Qt::TextAlignmentRole) {
        const auto f = Field(index.column());
        return f == Jumlah || f == JumlahPecah ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    }
    if (role != Qt::DisplayRole)
        return {};
    const SplitLine &l = m_note.line(index.row());
    switch (Field(index.column())) {
    case IDTypeBarang: return QString::number(l.idTypeBarang);
    case KategoriBarang: return l.kategoriBarang;
    case TypeBarang: return l.typeBarang;
    case NamaBarang: return l.namaBarang();
    case IDSatuan: return QString::number(l.idSatuan);
    case Satuan: return l.satuan;
    case Jumlah: return NumberText::numberText(l.jumlah);
    case IDSatuanPecah: return QString::number(l.idSatuanPecah);
    case SatuanPecah: return l.satuanPecah;
    case JumlahPecah: return NumberText::numberText(l.jumlahPecah);
    case FieldCount: break;
    }
    return {};
}

QVariant SplitLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections out of range fall back to the base class. For a hidden field,
    // the display title is an empty string.
    if (orientation != Qt::Horizontal || section < 0 || section >= FieldCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == FieldNameRole)
        return QString::fromLatin1(kFields.at(section).name);
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(kFields.at(section).title);
    return {};
}
