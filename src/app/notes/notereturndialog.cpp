/*
 * Implements the shared return dialog. Subclasses build the controls through the make functions,
 * which keep the widgets this class later reads and sets. Showing the dialog reads the list of the
 * line's returns. Choosing a row reads that return again by its key and hands it to the subclass's
 * showReturn. entered() gathers the fields, plus enterReturn's, into a NoteReturn. Save and delete
 * go through ReturnStore and then read the list again at the row that was current. setLine must
 * come before showing, because the list query binds the note and line it stores. showRow uses
 * m_date, m_delete and m_list without checks, so the subclass must have made them first.
 */
#include "notereturndialog.h"

#include "activeuser.h"
#include "buttons.h"
#include "entryfields.h"
#include "messages.h"
#include "numberedits.h"
#include "numbertext.h"
#include "session.h"
#include "sqlstatement.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

NoteReturnDialog::NoteReturnDialog(const NoteSide &side, const QString &objectName, const QString &title,
                                   const QString &saveFailed, QWidget *parent)
    : QDialog(parent), m_side(side), m_saveFailed(saveFailed)
{
    setObjectName(objectName);
    setWindowTitle(title);
}

void NoteReturnDialog::makeLineFields(QFormLayout *form, const QStringList &labels)
{
    // The seven object names are fixed here. The side's labels must pair with them one to one and
    // in this order, and setLine's value list follows the same order.
    static const QStringList names = {QStringLiteral("EditKode"),     QStringLiteral("EditNamaBarang"),
                                      QStringLiteral("EditSatuan"),   QStringLiteral("EditHarga"),
                                      QStringLiteral("EditQty"),      QStringLiteral("EditDiscPersen"),
                                      QStringLiteral("EditDiscRp")};
    Q_ASSERT(labels.size() == names.size());
    for (int i = 0; i < names.size(); ++i) {
        QLineEdit *field = shownEdit(this, names.at(i));
        form->addRow(labels.at(i), field);
        m_lineFields << field;
    }
}

QDateEdit *NoteReturnDialog::makeDateField(const QString &objectName)
{
    m_date = dateEdit(this, objectName);
    return m_date;
}

QLineEdit *NoteReturnDialog::makeReturnedQuantity()
{
    m_jumlah = NumberEdits::makeNumberEdit(this, QStringLiteral("EditJumlahRetur"), NumberEdits::Figure::Quantity, 8);
    return m_jumlah;
}

QComboBox *NoteReturnDialog::makeKindChoice(const QString &objectName)
{
    m_kind = new QComboBox(this);
    m_kind->setObjectName(objectName);
    m_kind->addItems(NoteReturn::kindChoices());
    return m_kind;
}

DataGrid *NoteReturnDialog::makeList(const QList<GridColumn> &columns)
{
    m_list = new DataGrid(this);
    m_list->setObjectName(QStringLiteral("Daftar"));
    m_list->setColumns(columns);
    // Double-clicking row 0, the new-return row, makes showRow clear the fields for a new return.
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) { showRow(index.row()); });
    return m_list;
}

QPushButton *NoteReturnDialog::makeSaveButton()
{
    auto *save = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan"));
    connect(save, &QPushButton::clicked, this, &NoteReturnDialog::saveReturn);
    return save;
}

QPushButton *NoteReturnDialog::makeDeleteButton()
{
    m_delete = makeButton(this, QStringLiteral("TombolHapus"), QStringLiteral("Hapus"));
    connect(m_delete, &QPushButton::clicked, this, &NoteReturnDialog::deleteReturn);
    return m_delete;
}

QPushButton *NoteReturnDialog::makeCloseButton()
{
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    return close;
}

void NoteReturnDialog::setLine(const QString &idNota, const NoteLine &line)
{
    m_idNota = idNota;
    m_line = line;
    const QStringList values = {line.kode, line.namaBarang, line.satuan, line.hargaSat, line.qty, line.discPersen, line.discRp};
    for (int i = 0; i < m_lineFields.size(); ++i)
        m_lineFields.at(i)->setText(values.at(i));
}

void NoteReturnDialog::editReturns(const QString &idNota, const NoteLine &line)
{
    setLine(idNota, line);
    exec();
}

void NoteReturnDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows the program starts (show or exec) read the list again from row 0. A spontaneous
    // show, such as the window system restoring the window, keeps the current row and the user's
    // edits.
    if (!event->spontaneous())
        readList(0);
}

// The list again at `row`; when it cannot be read (shown), the fields
// show a new return.
void NoteReturnDialog::readList(int row)
{
    SqlStatement st(Session::db(), m_side.returnListSql);
    st.bind({{m_side.tables->key, m_idNota},
             {QStringLiteral("IDTypeBarang"), m_line.idTypeBarang},
             {QStringLiteral("IDSatuan"), m_line.idSatuan}});
    // A failed open shows the error but still sets and shows a row, so the fields fall back to a
    // new return.
    if (!m_list->open(st))
        messages().error(m_list->errorText());
    m_list->setCurrentRow(row);
    // The grid's current row is read back, so the row shown is whichever row setCurrentRow settled
    // on.
    showRow(m_list->currentRow());
}

// The return of the list's current row, read again by its key; nullopt for
// the new-return row, and for a return deleted meanwhile or unreadable
// (the error shown).
std::optional<NoteReturn> NoteReturnDialog::storedAtCurrentRow() const
{
    NoteReturn key;
    // toInt() of "***" gives 0, so the new-return row also fails the nomor test below.
    key.nomor = m_list->currentValue(QStringLiteral("Nomor")).toInt(); // "***" on the new-return row
    if (m_list->currentRow() <= 0 || key.nomor <= 0)
        return std::nullopt;
    key.idNota = m_idNota;
    key.idTypeBarang = m_line.idTypeBarang;
    key.idSatuan = m_line.idSatuan;
    // The list shows the date as dd/MM/yyyy, so it is parsed back in that format to rebuild the
    // date in the key.
    key.tanggal = QDate::fromString(m_list->currentValue(m_side.returnListKeyDate).toString(), QStringLiteral("dd/MM/yyyy"));
    QString error;
    const auto stored = ReturnStore::read(Session::db(), m_side, key, &error);
    // A nullopt with no error text means the return is gone; it is shown as a new return without a
    // message.
    if (!stored && !error.isEmpty())
        messages().error(error);
    return stored;
}

void NoteReturnDialog::showRow(int row)
{
    m_list->setCurrentRow(row);
    const std::optional<NoteReturn> stored = storedAtCurrentRow();
    // entered() carries m_nomor, so 0 here makes the next save an insert.
    m_nomor = stored ? stored->nomor : 0;
    // The date is part of a stored return's key, so it is locked for an existing return. A new
    // return starts at today.
    m_date->setEnabled(!stored);
    m_delete->setEnabled(stored.has_value());
    m_date->setDate(stored ? stored->tanggal : QDate::currentDate());
    showReturn(stored);
}

NoteReturn NoteReturnDialog::entered() const
{
    NoteReturn r;
    r.nomor = m_nomor;
    r.idNota = m_idNota;
    r.idTypeBarang = m_line.idTypeBarang;
    r.idSatuan = m_line.idSatuan;
    r.idUser = activeUser().IDUserAktif;
    r.tanggal = m_date->date();
    r.jumlah = NumberText::parseOrZero(m_jumlah->text());
    r.jenisGanti = m_kind->currentIndex();
    enterReturn(r);
    return r;
}

bool NoteReturnDialog::saveReturn()
{
    const NoteReturn r = entered();
    // Checking here first shows a refusal on its own, not prefixed by m_saveFailed the way
    // save()'s errors are.
    if (const QString refused = ReturnStore::check(m_side, r.normalised()); !refused.isEmpty()) {
        messages().error(refused);
        return false;
    }
    // The row is taken before saving, because readList reopens the grid.
    const int row = m_list->currentRow();
    const ReturnStore::Result result = ReturnStore::save(Session::db(), m_side, r);
    if (!result.ok) {
        messages().error(m_saveFailed + result.error);
        return false;
    }
    readList(row);
    return true;
}

bool NoteReturnDialog::deleteReturn()
{
    // m_nomor 0 is the new-return row, which has nothing stored to delete.
    if (m_nomor == 0 || !messages().askYesNo(QStringLiteral("Apakah yakin akan dihapus?")))
        return false;
    const int row = m_list->currentRow();
    // entered() supplies the key: m_nomor, the note, the line, and the date, which is locked for a
    // stored return so it still matches the row.
    const ReturnStore::Result result = ReturnStore::remove(Session::db(), m_side, entered());
    if (!result.ok) {
        messages().error(QStringLiteral("Gagal dihapus!!!\n") + result.error);
        return false;
    }
    readList(row);
    return true;
}
