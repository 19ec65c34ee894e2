/*
 * Builds the shared payment-entry dialog. It shows the partner's open notes with their summed
 * Sisa, the date and remark entries, and a grid of pending lines backed by PaymentLines.
 * Double-clicking an open note reads it again, asks the amount through PaymentNoteDialog with a
 * cap of Sisa plus savedAmount(), and adds a line or edits the existing one. Delete removes the
 * current line after a question. Subclasses give partner(), forCorrection() and save(), and
 * payment() gathers the entries into the value a store writes.
 */
#include "paymententrywindow.h"

#include "activeuser.h"
#include "buttons.h"
#include "datagrid.h"
#include "entryfields.h"
#include "messages.h"
#include "numberedits.h"
#include "numbertext.h"
#include "paymentlines.h"
#include "paymentnotedialog.h"
#include "paymentqueries.h"
#include "paymentwidgets.h"
#include "runstatement.h"
#include "session.h"
#include "windowkeys.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The pending lines' grid: one wheel notch moves one line, as every list.
class PendingLinesView : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    // Each wheel notch moves the current row by one, up for a positive delta, clamped to the first
    // and last row. Wheel up on row 0 gives -1, clamped to 0. With no current row (-1), wheel down
    // gives row 0. The event is always accepted, so the view never scrolls by itself.
    void wheelEvent(QWheelEvent *event) override
    {
        const int delta = event->angleDelta().y();
        const int rows = model() ? model()->rowCount() : 0;
        if (delta != 0 && rows > 0) {
            const int row = std::clamp(currentIndex().row() + (delta > 0 ? -1 : 1), 0, rows - 1);
            setCurrentIndex(model()->index(row, 0));
            selectRow(row);
        }
        event->accept();
    }
};

} // namespace

PaymentEntryWindow::PaymentEntryWindow(const PaymentSide &side, PaymentNoteDialog *dialog, QWidget *parent)
    : QDialog(parent), m_side(side), m_dialog(dialog), m_notes(new DataGrid(this)), m_total(new QLabel(this)),
      m_date(::dateEdit(this, QStringLiteral("EditTanggal"), QDate::currentDate())), m_remark(new QLineEdit(this)),
      m_lines(new PaymentLines(side.lineField, side.lineFieldTitle, this)), m_linesView(new PendingLinesView(this)),
      m_top(new QHBoxLayout), m_buttons(new QHBoxLayout)
{
    resize(1000, 640);
    m_notes->setObjectName(QStringLiteral("Daftar"));
    m_notes->setColumns(paymentGridColumns(side.openNotesColumns));
    m_total->setObjectName(side.totalLabelName);
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_remark->setObjectName(QStringLiteral("EditKeterangan"));
    limitTyping(m_remark, 255);
    m_lines->setObjectName(QStringLiteral("VDaftar"));
    m_linesView->setObjectName(QStringLiteral("RzDBGrid1"));
    m_linesView->setModel(m_lines);
    styleListGrid(m_linesView);
    m_linesView->horizontalHeader()->setStretchLastSection(true);
    m_linesView->setColumnWidth(PaymentLines::NoSistem, 110);
    m_linesView->setColumnWidth(PaymentLines::NoBuktiToko, 150);
    m_linesView->setColumnWidth(PaymentLines::SideField, 150);

    // Delete acts only while the lines grid has the focus (WidgetShortcut), so Delete typed in the
    // remark edit still edits the text.
    auto *del = new QAction(m_linesView);
    del->setShortcut(QKeySequence(Qt::Key_Delete));
    del->setShortcutContext(Qt::WidgetShortcut);
    m_linesView->addAction(del);
    connect(del, &QAction::triggered, this, &PaymentEntryWindow::deleteLine);
    connect(m_notes, &QAbstractItemView::doubleClicked, this, &PaymentEntryWindow::openNoteChosen);
    connect(m_linesView, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { editLine(index.row()); });
    bindKey(this, QKeySequence(Qt::Key_F9), [this] { save(); });
    // Ctrl+Delete is bound for the window to a handler that does nothing.
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Delete), [] {});

    auto *notesBox = new QVBoxLayout;
    notesBox->addWidget(m_notes, 1);
    auto *totalRow = new QHBoxLayout;
    totalRow->addStretch(1);
    totalRow->addWidget(new QLabel(side.totalCaption, this));
    totalRow->addWidget(m_total);
    notesBox->addLayout(totalRow);
    m_top->addLayout(notesBox, 3);
    auto *entries = new QFormLayout;
    entries->addRow(QStringLiteral("Tanggal Pembayaran"), m_date);
    entries->addRow(QStringLiteral("Keterangan"), m_remark);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_top, 3);
    layout->addLayout(entries);
    layout->addWidget(m_linesView, 2);
    layout->addLayout(m_buttons);
}

void PaymentEntryWindow::setLeftPanel(QWidget *panel)
{
    // Index 0 puts the subclass's panel to the left of the open-notes box, with a stretch of one
    // against the box's three.
    m_top->insertWidget(0, panel, 1);
}

void PaymentEntryWindow::setButtons(const QList<QWidget *> &left, const QList<QWidget *> &right)
{
    m_buttons->addLayout(buttonRow(left, right));
}

Decimal PaymentEntryWindow::savedAmount(const QString &) const
{
    // The default savedAmount() gives the default Decimal for every note, so it adds nothing to
    // any note's cap.
    return Decimal();
}

QString PaymentEntryWindow::firstAmount(const Decimal &sisa) const
{
    // The amount first offered for a new line is, by default, the note's whole Sisa.
    return NumberText::moneyText(sisa);
}

bool PaymentEntryWindow::loadOpenNotes()
{
    Decimal total;
    // The label shows the sum of SisaNota over every row the grid holds. A failed query leaves the
    // sum at its default Decimal and returns false.
    const bool ok = openPaymentQuery(m_notes, PaymentQueries::openNotes(m_side, partner(), forCorrection()));
    if (ok) {
        const int rows = m_notes->rowCountAll();
        for (int i = 0; i < rows; ++i)
            total += Decimal::fromDb(m_notes->record(i).value(QStringLiteral("SisaNota")));
    }
    m_total->setText(NumberText::moneyText(total));
    return ok;
}

Payment PaymentEntryWindow::payment(const QString &id) const
{
    Payment p;
    p.id = id;
    p.idPartner = partner();
    p.idUser = activeUser().IDUserAktif;
    p.tanggal = m_date->date();
    p.keterangan = m_remark->text();
    p.lines = m_lines->paymentLines();
    return p;
}

void PaymentEntryWindow::clearEntries()
{
    m_lines->clear();
    m_date->setDate(QDate::currentDate());
    m_remark->clear();
}

std::optional<QSqlRecord> PaymentEntryWindow::readNote(const QString &idNota)
{
    const PaymentQuery q = PaymentQueries::note(m_side, idNota);
    SqlStatement st(Session::db(), q.sql);
    q.bindTo(st);
    bool failed = false;
    // firstRowOrShow shows a database error itself and sets failed. Only a query that ran and
    // found no row gets the not-found message.
    if (!firstRowOrShow(st, &failed)) {
        if (!failed)
            messages().error(QStringLiteral("Nota %1 tidak ditemukan!!!").arg(idNota));
        return std::nullopt;
    }
    return st.query().record();
}

std::optional<Decimal> PaymentEntryWindow::askAmount(const QSqlRecord &note, const QString &dibayar)
{
    const auto typed = m_dialog->ask(note, dibayar);
    if (!typed)
        return std::nullopt;
    const QString idNota = note.value(QStringLiteral("NoteKey")).toString();
    // The cap adds back what this payment already holds on the note. With Sisa 300.000 and 200.000
    // saved, the cap is 500.000 however often the line is edited.
    const Decimal cap = Decimal::fromDb(note.value(QStringLiteral("SisaNota"))) + savedAmount(idNota);
    return paymentAmount(*typed, cap);
}

void PaymentEntryWindow::openNoteChosen()
{
    if (m_notes->isEmpty() || m_notes->currentRow() < 0)
        return;
    const QString idNota = m_notes->currentValue(QStringLiteral("NoteKey")).toString();
    // A note already among the lines is edited rather than added a second time.
    const int existing = m_lines->find(idNota);
    if (existing >= 0) {
        editLine(existing);
        return;
    }
    const auto note = readNote(idNota);
    if (!note)
        return;
    const Decimal sisa = Decimal::fromDb(note->value(QStringLiteral("SisaNota")));
    const auto amount = askAmount(*note, firstAmount(sisa));
    if (!amount)
        return;
    m_lines->append({note->value(QStringLiteral("TanggalNota")).toString(), idNota,
                     note->value(QStringLiteral("NoBuktiNota")).toString(),
                     note->value(QStringLiteral("LineField")).toString(), *amount});
    // The line just added becomes the selected row.
    m_linesView->selectRow(m_lines->rowCount() - 1);
}

void PaymentEntryWindow::editLine(int row)
{
    if (row < 0 || row >= m_lines->rowCount())
        return;
    const PaymentLines::Line line = m_lines->line(row);
    // The note is read again so the cap uses its current Sisa. If it cannot be read, the line
    // stays unchanged.
    const auto note = readNote(line.noSistem);
    if (!note)
        return;
    const auto amount = askAmount(*note, NumberText::moneyText(line.dibayar));
    if (amount)
        m_lines->setAmount(m_lines->find(line.noSistem), *amount);
}

void PaymentEntryWindow::deleteLine()
{
    const QModelIndex current = m_linesView->currentIndex();
    if (!current.isValid())
        return;
    // With no current row nothing is asked. Otherwise the current row is removed only after Yes.
    if (messages().askYesNo(QStringLiteral("Apakah yakin akan dihapus?")))
        m_lines->remove(current.row());
}
