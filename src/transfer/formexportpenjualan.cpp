/*
 * A dialog that takes a date range and exports the sales notes in it through SalesExport::run on
 * the session's database. It shows a busy notice while the export runs, then the outcome's
 * message, and closing it in any way puts the range back to its default.
 */
#include "formexportpenjualan.h"

#include "buttons.h"
#include "entryfields.h"
#include "messages.h"
#include "salesexport.h"
#include "session.h"
#include "windowkeys.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormExportPenjualan::TFormExportPenjualan(QWidget *parent)
    : QDialog(parent), m_awal(dateEdit(this, QStringLiteral("EditTanggalAwalJual"))),
      m_akhir(dateEdit(this, QStringLiteral("EdittanggalAkhirJual")))
{
    setObjectName(QStringLiteral("TFormExportPenjualan"));
    setWindowTitle(QStringLiteral("Export Penjualan"));
    auto *exportButton = makeButton(this, QStringLiteral("TombolExport"), QStringLiteral("Export"), ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(exportButton, &QPushButton::clicked, this, &TFormExportPenjualan::TombolExportClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Tanggal Awal"), this), 0, 0);
    grid->addWidget(m_awal, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Tanggal Akhir"), this), 1, 0);
    grid->addWidget(m_akhir, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow({exportButton}, {close}));
    // Called here so that the first opening already offers the default range, not whatever
    // dateEdit starts with.
    resetDates();
}

void TFormExportPenjualan::resetDates()
{
    const QDate today = QDate::currentDate();
    m_awal->setDate(today.addDays(-31));
    m_akhir->setDate(today);
}

// Every close passes through done(), whether by Tutup, Esc or reject, so the next opening shows
// the default range again.
void TFormExportPenjualan::done(int result)
{
    resetDates();
    QDialog::done(result);
}

void TFormExportPenjualan::TombolExportClick()
{
    messages().busy(QStringLiteral("Export Penjualan"));
    // SalesExport::run includes the whole of the last day: it selects from the first day's
    // midnight up to the midnight after the last day.
    const TransferOutcome outcome = SalesExport::run(Session::db(), Session::programFolder(), m_awal->date(), m_akhir->date());
    messages().busyDone();
    if (outcome.ok())
        messages().information(outcome.message);
    else
        messages().error(outcome.message);
}
