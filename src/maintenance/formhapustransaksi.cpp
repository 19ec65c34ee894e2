/*
 * Dialog that collects four date ranges and a stock option and hands them to TransactionDeletion.
 * Each button checks its range and asks its questions. It then shows the busy window while
 * deleteNotes or deleteCard runs on the session database, feeds the progress text into that window
 * and reports the result. The combo box index is cast straight to StockOption, so its entries must
 * stay in the enum's order.
 */
#include "formhapustransaksi.h"

#include "buttons.h"
#include "entryfields.h"
#include "messages.h"
#include "session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace TransactionDeletion;

namespace {

// One range row: from, "s/d", to, the row's buttons, then a stretch that keeps them at the left;
// the layout reparents the widgets into the box.
QGroupBox *rangeBox(QWidget *parent, const QString &title, QDateEdit *from, QDateEdit *to, const QList<QPushButton *> &buttons)
{
    auto *box = new QGroupBox(title, parent);
    auto *row = new QHBoxLayout(box);
    row->addWidget(from);
    row->addWidget(new QLabel(QStringLiteral("s/d"), box));
    row->addWidget(to);
    for (QPushButton *button : buttons)
        row->addWidget(button);
    row->addStretch(1);
    return box;
}

} // namespace

TFormHapusTransaksi::TFormHapusTransaksi(QWidget *parent)
    : QDialog(parent), m_beli1(dateEdit(this, QStringLiteral("TanggalBeli1"))),
      m_beli2(dateEdit(this, QStringLiteral("TanggalBeli2"))), m_jual1(dateEdit(this, QStringLiteral("TanggalJual1"))),
      m_jual2(dateEdit(this, QStringLiteral("TanggalJual2"))), m_kartu1(dateEdit(this, QStringLiteral("TanggalKartu1"))),
      m_kartu2(dateEdit(this, QStringLiteral("TanggalKartu2"))),
      m_titipan1(dateEdit(this, QStringLiteral("TanggalTitipan1"))),
      m_titipan2(dateEdit(this, QStringLiteral("TanggalTitipan2"))), m_stok(new QComboBox(this))
{
    setObjectName(QStringLiteral("TFormHapusTransaksi"));
    setWindowTitle(QStringLiteral("Maintain Stok"));
    m_stok->setObjectName(QStringLiteral("ComboStok"));
    // The index of each entry is the StockOption value hapusNota passes: 0 Tetap, 1 Dinolkan, 2
    // SesuaiTransaksi.
    m_stok->addItems({QStringLiteral("Stok Tetap"), QStringLiteral("Stok Dinolkan Juga"),
                      QStringLiteral("Stok Dibiarkan sesuai Transaksi")});

    auto *submitBeli = makeButton(this, QStringLiteral("TombolSubmitBeli"), QStringLiteral("Submit"));
    auto *submitJual = makeButton(this, QStringLiteral("TombolSubmitJual"), QStringLiteral("Submit"));
    auto *delNota = makeButton(this, QStringLiteral("TombolDelNota"), QStringLiteral("Del Nota"));
    auto *delKartu = makeButton(this, QStringLiteral("TombolDelKartuStok"), QStringLiteral("Del Kartu Stok"));
    auto *delTitipan = makeButton(this, QStringLiteral("TombolDelTitipan"), QStringLiteral("Del Titipan"));
    auto *tutup = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(submitBeli, &QPushButton::clicked, this, [this] { hapusNota(Kind::Pembelian); });
    connect(submitJual, &QPushButton::clicked, this, [this] { hapusNota(Kind::Penjualan); });
    // "Del Nota" runs the same deletion as the sales "Submit", on the sales range.
    connect(delNota, &QPushButton::clicked, this, [this] { hapusNota(Kind::Penjualan); });
    connect(delTitipan, &QPushButton::clicked, this, [this] { hapusNota(Kind::Titipan); });
    connect(delKartu, &QPushButton::clicked, this, &TFormHapusTransaksi::hapusKartuStok);
    connect(tutup, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rangeBox(this, QStringLiteral("Tanggal Transaksi Pembelian"), m_beli1, m_beli2, {submitBeli}));
    layout->addWidget(rangeBox(this, QStringLiteral("Tanggal Transaksi Penjualan"), m_jual1, m_jual2, {submitJual, delNota}));
    layout->addWidget(rangeBox(this, QStringLiteral("Tanggal Kartu Stok"), m_kartu1, m_kartu2, {delKartu}));
    layout->addWidget(rangeBox(this, QStringLiteral("Tanggal Titipan"), m_titipan1, m_titipan2, {delTitipan}));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Stok"), this));
    bottom->addWidget(m_stok, 1);
    bottom->addStretch(1);
    bottom->addWidget(tutup);
    layout->addLayout(bottom);
}

void TFormHapusTransaksi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Every range starts at the last 31 days, today included.
    const QDate today = QDate::currentDate();
    // Runs on every show, so dates entered before are replaced; today.addDays(-31) through today
    // spans 32 calendar days counting both ends.
    for (QDateEdit *from : {m_beli1, m_jual1, m_kartu1, m_titipan1})
        from->setDate(today.addDays(-31));
    for (QDateEdit *to : {m_beli2, m_jual2, m_kartu2, m_titipan2})
        to->setDate(today);
}

Range TFormHapusTransaksi::range(Kind kind) const
{
    // Titipan breaks out to the consignment range after the switch, so every enum value yields a
    // range.
    switch (kind) {
    case Kind::Pembelian: return {m_beli1->date(), m_beli2->date()};
    case Kind::Penjualan: return {m_jual1->date(), m_jual2->date()};
    case Kind::Titipan: break;
    }
    return {m_titipan1->date(), m_titipan2->date()};
}

// Range::isEmpty also treats an invalid date as empty; the warning is shown and true tells the
// caller to stop.
bool TFormHapusTransaksi::emptyRange(const Range &range)
{
    if (!range.isEmpty())
        return false;
    messages().warning(QStringLiteral("Tanggal awal melewati tanggal akhir, tidak ada data yang dihapus!"));
    return true;
}

void TFormHapusTransaksi::hapusNota(Kind kind)
{
    const Range dates = range(kind);
    if (emptyRange(dates))
        return;
    const QString question = kind == Kind::Pembelian   ? QStringLiteral("Yakin menghapus transaksi pembelian")
                             : kind == Kind::Penjualan ? QStringLiteral("Yakin menghapus transaksi Penjualan")
                                                       : QStringLiteral("Yakin menghapus Titipan? ");
    if (!messages().askOkCancel(question))
        return;
    // Cancel here does not stop the deletion: the notes are still deleted, only their card rows
    // are kept.
    const bool withCard = messages().askOkCancel(QStringLiteral("Menghapus kartu stok?"));
    const auto option = StockOption(m_stok->currentIndex());
    messages().busy(QStringLiteral("Mulai menghapus..."));
    // deleteNotes does everything in one transaction; the lambda replaces the busy text before
    // each step.
    const Result result = deleteNotes(Session::db(), kind, dates, option, withCard,
                                      [](const QString &text) { messages().busy(text); });
    messages().busyDone();
    finish(result);
}

void TFormHapusTransaksi::hapusKartuStok()
{
    // Read directly, since range() covers only the note kinds.
    const Range dates{m_kartu1->date(), m_kartu2->date()};
    if (emptyRange(dates))
        return;
    if (!messages().askOkCancel(QStringLiteral("Menghapus kartu stok berdasar tanggal?")))
        return;
    messages().busy(QStringLiteral("Mulai menghapus..."));
    const Result result = deleteCard(Session::db(), dates, [](const QString &text) { messages().busy(text); });
    messages().busyDone();
    finish(result);
}

void TFormHapusTransaksi::finish(const Result &result)
{
    // The server's text is appended; since the deletion runs in one transaction, a failure leaves
    // all data as it was.
    if (!result.ok) {
        messages().error(QStringLiteral("Terdapat kesalahan, tidak ada data yang dihapus! ") + result.error);
        return;
    }
    // Counts use Indonesian digit grouping, e.g. 12345 shows as "12.345".
    const QLocale id(QLocale::Indonesian);
    messages().information(QStringLiteral("Data telah dihapus: %1 nota, %2 baris kartu stok.")
                               .arg(id.toString(result.notes), id.toString(result.cardRows)));
}
