/*
 * Lists the split notes of one day and lets the user delete or correct them. A change of date
 * calls readDay, which fills the notes grid and then the lines of the current note. The lines
 * follow every later change of the current note row. The Delete key removes a note through
 * SplitStore::remove after a question, and a double click opens TFormEditPecahBarang on it. Both
 * actions end by reading the day again. currentNote gives empty text when no note is current, and
 * every action stops on that.
 */
#include "formprintulanghapuspecahbarang.h"

#include "buttons.h"
#include "datagrid.h"
#include "entryfields.h"
#include "formeditpecahbarang.h"
#include "keyfilters.h"
#include "messages.h"
#include "runstatement.h"
#include "session.h"
#include "sharedwindow.h"
#include "splitstore.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormPrintUlangHapusPecahBarang::TFormPrintUlangHapusPecahBarang(QWidget *parent)
    : QDialog(parent), m_date(dateEdit(this, QStringLiteral("EditTanggal"))), m_notes(new DataGrid(this)),
      m_lines(new DataGrid(this))
{
    setObjectName(QStringLiteral("TFormPrintUlangHapusPecahBarang"));
    setWindowTitle(QStringLiteral("  Daftar Pecah Satuan Barang"));
    resize(900, 520);

    m_notes->setObjectName(QStringLiteral("DBGrid1"));
    // Only the time is shown. IDPecahStok is still read from the current record by currentNote,
    // although it is not a column.
    m_notes->setColumns({GridColumn::text(QStringLiteral("Jam"), QStringLiteral("Jam"), 90)});
    m_lines->setObjectName(QStringLiteral("DBGrid2"));
    m_lines->setColumns({GridColumn::text(QStringLiteral("NamaBarang"), QStringLiteral("Nama Barang"), 300),
                         GridColumn::text(QStringLiteral("Satuan"), QStringLiteral("Satuan Asal"), 100),
                         GridColumn::number(QStringLiteral("Jumlah"), QStringLiteral("Qty")),
                         GridColumn::text(QStringLiteral("SatuanPecah"), QStringLiteral("Satuan Pecah"), 100),
                         GridColumn::number(QStringLiteral("JumlahPecah"), QStringLiteral("Qty Pecah"))});

    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Every date change reads that day at once. showEvent blocks this signal so the day is read
    // only once.
    connect(m_date, &QDateEdit::dateChanged, this, &TFormPrintUlangHapusPecahBarang::readDay);
    // This keeps the lines grid in step with whichever note is current.
    connect(m_notes, &DataGrid::currentRowChanged, this, &TFormPrintUlangHapusPecahBarang::showLines);
    connect(m_notes, &QAbstractItemView::doubleClicked, this, &TFormPrintUlangHapusPecahBarang::editCurrentNote);
    // Delete works only on the notes grid. The lines grid has no delete action.
    onDeleteKey(m_notes, [this] { deleteCurrentNote(); });

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Tanggal Transaksi Pecah Barang"), this));
    top->addWidget(m_date);
    top->addStretch(1);
    auto *body = new QHBoxLayout;
    body->addWidget(m_notes, 1);
    body->addWidget(m_lines, 4);
    auto *hint = new QLabel(QStringLiteral("Tekan DEL pada daftar disebelah kiri untuk menghapus nota pecah barang"), this);
    hint->setObjectName(QStringLiteral("LabelPetunjuk"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body, 1);
    layout->addWidget(hint);
    layout->addLayout(buttonRow({}, {close}));
}

void TFormPrintUlangHapusPecahBarang::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Today's splits are what a clerk looks for first; the day is set
    // quietly so it is read once, below, not twice.
    {
        const QSignalBlocker quiet(m_date);
        m_date->setDate(QDate::currentDate());
    }
    readDay();
    m_notes->setFocus();
}

QString TFormPrintUlangHapusPecahBarang::currentNote() const
{
    // Callers treat the empty text as "nothing to do".
    if (m_notes->isEmpty() || m_notes->currentRow() < 0)
        return QString();
    return m_notes->currentValue(QStringLiteral("IDPecahStok")).toString();
}

void TFormPrintUlangHapusPecahBarang::readDay()
{
    SqlStatement st(Session::db(), SplitQueries::notesOfDaySql());
    st.bind(QStringLiteral("Tanggal"), m_date->date());
    // showLines is called directly rather than left to currentRowChanged. This way the lines
    // always match the day just read, including a day without notes, where the lines grid must be
    // closed.
    openOrShow(m_notes, st);
    showLines();
}

void TFormPrintUlangHapusPecahBarang::showLines()
{
    const QString id = currentNote();
    if (id.isEmpty()) {
        // Closing the lines grid keeps the lines of a note from an earlier day from staying on
        // screen.
        m_lines->close();
        return;
    }
    SqlStatement st(Session::db(), SplitQueries::linesOfNoteSql());
    // The note's IDPecahStok value is bound under the name NoNota.
    st.bind(QStringLiteral("NoNota"), id);
    openOrShow(m_lines, st);
}

void TFormPrintUlangHapusPecahBarang::deleteCurrentNote()
{
    const QString id = currentNote();
    // Nothing happens without a current note or when the user answers no.
    if (id.isEmpty() || !messages().askYesNo(QStringLiteral("Apakah yakin Nota akan dihapus?")))
        return;
    const SplitStore::Result r = SplitStore::remove(Session::db(), id);
    if (!r.ok) {
        const QString text = QStringLiteral("Terdapat kesalahan, gagal dihapus!");
        // The message is the fixed text, followed by the store's text on a new line when the store
        // gave one.
        messages().error(r.error.isEmpty() ? text : text + QLatin1Char('\n') + r.error);
        return;
    }
    // The day is read again only after a successful delete. After a failure the list stays as it
    // was.
    readDay();
}

void TFormPrintUlangHapusPecahBarang::editCurrentNote()
{
    const QString id = currentNote();
    if (id.isEmpty())
        return;
    // The day is read again once editNote returns, so the list shows the note as the edit window
    // left it.
    sharedWindow<TFormEditPecahBarang>().editNote(id);
    readDay();
}
