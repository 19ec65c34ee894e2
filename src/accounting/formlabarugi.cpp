/*
 * Runs one month's profit and loss. Five typed money fields are passed as text to
 * ProfitLoss::derive, and its results fill the five derived fields. The month combo and the year
 * spin box choose the period. A change to either reloads through ProfitLoss::load, except while
 * setPeriod sets both, which m_settingPeriod guards so that only one load runs. Save, delete and
 * the cash-book expenses also go through ProfitLoss with Session::db(), and each failure is shown
 * by messages() without touching the screen. Printing builds a report row from the texts on
 * screen.
 */
#include "formlabarugi.h"

#include "buttons.h"
#include "entryfields.h"
#include "ledgerwindow.h"
#include "messages.h"
#include "monthyearfields.h"
#include "numberedits.h"
#include "numbertext.h"
#include "reportpreview.h"
#include "session.h"
#include "templatereport.h"
#include "windowkeys.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Zero in the display form with a comma for decimals. It fills the typed fields at start, for a
// month with nothing stored, and after a delete.
const QString kZero = QStringLiteral("0,00");

// Typed figures: digits and one ",", as the amount columns of the books.
constexpr int kFigureLength = 15;

} // namespace

TFormLabaRugi::TFormLabaRugi(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormLabaRugi"));
    setWindowTitle(QStringLiteral("  Laba / Rugi"));

    auto *heading = new QLabel(QStringLiteral("Laporan Laba / Rugi"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 4);
    heading->setFont(headingFont);

    m_month = monthField(this, QStringLiteral("Bulan"));
    m_year = yearField(this, QStringLiteral("Tahun"));
    // Both period handlers skip the load while setPeriod is changing the period, so a month is not
    // loaded once with the new year and the old month.
    connect(m_month, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_settingPeriod)
            load();
    });
    connect(m_year, &QSpinBox::valueChanged, this, [this] {
        if (!m_settingPeriod)
            load();
    });

    using NumberEdits::Figure;
    // Each typed figure is capped at kFigureLength characters.
    m_awal = NumberEdits::makeNumberEdit(this, QStringLiteral("EditPersediaanAwal"), Figure::Money, kFigureLength);
    m_bersih = NumberEdits::makeNumberEdit(this, QStringLiteral("EditPersediaanBersih"), Figure::Money, kFigureLength);
    m_akhir = NumberEdits::makeNumberEdit(this, QStringLiteral("EditPersediaanAkhir"), Figure::Money, kFigureLength);
    m_penjualan = NumberEdits::makeNumberEdit(this, QStringLiteral("EditPenjualan"), Figure::Money, kFigureLength);
    m_biaya = NumberEdits::makeNumberEdit(this, QStringLiteral("EditBiaya"), Figure::Money, kFigureLength);
    // Each field gets its zero text before its own signal is connected, so no recompute runs while
    // the derived fields are still null. Later text changes, including those made by setInputs,
    // recompute the derived figures.
    for (QLineEdit *input : {m_awal, m_bersih, m_akhir, m_penjualan, m_biaya}) {
        input->setText(kZero);
        connect(input, &QLineEdit::textChanged, this, &TFormLabaRugi::recompute);
    }
    m_tersedia = shownEdit(this, QStringLiteral("EditBarangTersedia"));
    m_hpp = shownEdit(this, QStringLiteral("EditHPP"));
    m_hppLaba = shownEdit(this, QStringLiteral("EditHPPLaba"));
    m_kotor = shownEdit(this, QStringLiteral("EditLabaKotor"));
    m_labaBersih = shownEdit(this, QStringLiteral("EditLabaBersih"));
    // Only the derived fields are aligned here; the typed fields keep what makeNumberEdit gives
    // them.
    for (QLineEdit *figure : {m_tersedia, m_hpp, m_hppLaba, m_kotor, m_labaBersih})
        figure->setAlignment(Qt::AlignRight);

    QPushButton *expensesButton =
        makeButton(this, QStringLiteral("TombolBiaya"), QStringLiteral("Ambil dari Buku Kas"));
    QPushButton *saveButton = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan [Ctrl + Enter]"));
    QPushButton *deleteButton = makeButton(this, QStringLiteral("TombolHapus"), QStringLiteral("Hapus"));
    QPushButton *printButton = makeButton(this, QStringLiteral("TombolCetak"), QStringLiteral("Cetak..."));
    QPushButton *closeButton = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup"));
    connect(expensesButton, &QPushButton::clicked, this, &TFormLabaRugi::takeExpensesFromCashBook);
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(deleteButton, &QPushButton::clicked, this, &TFormLabaRugi::remove);
    connect(printButton, &QPushButton::clicked, this, &TFormLabaRugi::print);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Both the main Return key and the keypad Enter key save.
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { save(); });
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Enter), [this] { save(); });

    auto *period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("Bulan"), this));
    period->addWidget(m_month);
    period->addWidget(new QLabel(QStringLiteral("Tahun"), this));
    period->addWidget(m_year);
    period->addStretch(1);

    auto *inventory = new QGroupBox(QStringLiteral("Persediaan"), this);
    auto *inventoryForm = new QFormLayout(inventory);
    inventoryForm->addRow(QStringLiteral("Persediaan Awal"), m_awal);
    inventoryForm->addRow(QStringLiteral("Persediaan Bersih"), m_bersih);
    inventoryForm->addRow(QStringLiteral("Barang yg Tersedia"), m_tersedia);
    inventoryForm->addRow(QStringLiteral("Persediaan Akhir"), m_akhir);
    inventoryForm->addRow(QStringLiteral("HPP"), m_hpp);

    auto *profit = new QGroupBox(QStringLiteral("Laba / Rugi"), this);
    auto *profitForm = new QFormLayout(profit);
    profitForm->addRow(QStringLiteral("Penjualan"), m_penjualan);
    profitForm->addRow(QStringLiteral("HPP"), m_hppLaba);
    profitForm->addRow(QStringLiteral("Laba/Rugi Kotor"), m_kotor);
    auto *biayaRow = new QHBoxLayout;
    biayaRow->addWidget(m_biaya, 1);
    biayaRow->addWidget(expensesButton);
    profitForm->addRow(QStringLiteral("Biaya"), biayaRow);
    profitForm->addRow(QStringLiteral("Laba/Rugi Bersih"), m_labaBersih);

    auto *blocks = new QHBoxLayout;
    blocks->addWidget(inventory);
    blocks->addWidget(profit);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addLayout(period);
    layout->addLayout(blocks, 1);
    layout->addLayout(buttonRow({saveButton, deleteButton, printButton}, {closeButton}));
    // Fills the derived fields once from the five zeros, so they are not blank before the first
    // load or the first keystroke.
    recompute();
}

int TFormLabaRugi::year() const { return m_year->value(); }

// The combo's index counts from 0, so January, at index 0, gives 1, and December gives 12.
int TFormLabaRugi::month() const { return m_month->currentIndex() + 1; }

// With the flag set, neither period handler loads. One load follows for the final pair. Going from
// March 2023 to July 2024 would otherwise first load March 2024.
void TFormLabaRugi::setPeriod(int year, int month)
{
    m_settingPeriod = true;
    m_year->setValue(year);
    m_month->setCurrentIndex(month - 1);
    m_settingPeriod = false;
    load();
}

void TFormLabaRugi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shown again by the window system (restored from the task bar): the
    // typed figures stay; only opening loads.
    if (event->spontaneous())
        return;
    // Every non-spontaneous showing reloads the month, which replaces any unsaved typed figures.
    load();
    m_awal->setFocus();
}

ProfitLoss::Inputs TFormLabaRugi::inputs() const
{
    // The brace order must match the fields of ProfitLoss::Inputs that setInputs reads: awal,
    // bersih, akhir, penjualan, biaya.
    return {m_awal->text(), m_bersih->text(), m_akhir->text(), m_penjualan->text(), m_biaya->text()};
}

void TFormLabaRugi::setInputs(const ProfitLoss::Inputs &in)
{
    m_awal->setText(in.persediaanAwal);
    m_bersih->setText(in.persediaanBersih);
    m_akhir->setText(in.persediaanAkhir);
    m_penjualan->setText(in.penjualan);
    m_biaya->setText(in.biaya);
}

// On a failed load the message is shown and the fields keep their current texts.
void TFormLabaRugi::load()
{
    const ProfitLoss::Loaded loaded = ProfitLoss::load(Session::db(), year(), month());
    if (!loaded.ok) {
        messages().error(loaded.error);
        return;
    }
    // A month with nothing stored shows five zeros, so the figures of the previously shown month
    // do not stay on screen.
    setInputs(loaded.inputs.value_or(ProfitLoss::Inputs{kZero, kZero, kZero, kZero, kZero}));
}

void TFormLabaRugi::recompute()
{
    const ProfitLoss::Derived d = ProfitLoss::derive(inputs());
    m_tersedia->setText(d.barangTersedia);
    m_hpp->setText(d.hpp);
    // The same cost of goods is shown in both groups, the inventory one and the profit one.
    m_hppLaba->setText(d.hpp);
    m_kotor->setText(d.labaKotor);
    m_labaBersih->setText(d.labaBersih);
}

bool TFormLabaRugi::save()
{
    // The typed texts are passed as they stand; the checking and any conversion happen inside
    // ProfitLoss::save.
    const ProfitLoss::Result result = ProfitLoss::save(Session::db(), year(), month(), inputs());
    if (!result.ok) {
        messages().error(QStringLiteral("Gagal disimpan, terdapat kesalahan!!!\n") + result.error);
        return false;
    }
    messages().information(QStringLiteral("Data telah berhasil disimpan!"));
    return true;
}

void TFormLabaRugi::remove()
{
    if (!messages().askYesNo(QStringLiteral("Apakah yakin akan dihapus??")))
        return;
    // Runs only after a yes. On failure the figures on screen stay as they were.
    const ProfitLoss::Result result = ProfitLoss::remove(Session::db(), year(), month());
    if (!result.ok) {
        messages().error(result.error);
        return;
    }
    // Setting the zeros also recomputes the derived fields to match.
    setInputs({kZero, kZero, kZero, kZero, kZero});
    messages().information(QStringLiteral("Data telah berhasil dihapus!"));
}

// Only "Biaya" changes, and only when the cash book gives an amount. The new text recomputes the
// net profit but is not stored until a save.
void TFormLabaRugi::takeExpensesFromCashBook()
{
    QString error;
    const std::optional<Decimal> expenses = ProfitLoss::expensesFromCashBook(Session::db(), year(), month(), &error);
    if (!expenses) {
        messages().error(error);
        return;
    }
    m_biaya->setText(NumberText::moneyText(*expenses));
}

ReportResult<Report> TFormLabaRugi::prepareReport() const
{
    // A failure to prepare the template is returned unchanged, with no dataset added.
    ReportResult<Report> report = prepareTemplateReport(QStringLiteral("LabaRugi.frf"), {});
    if (!report)
        return report;
    // One row whose field names pair up by position with the values below. StrBulan takes the
    // combo's month text, and the derived figures are the texts currently shown.
    ReportDataset row({QStringLiteral("Tahun"), QStringLiteral("StrBulan"), QStringLiteral("PersediaanAwal"),
                       QStringLiteral("PersediaanBersih"), QStringLiteral("BarangygTersedia"),
                       QStringLiteral("PersediaanAkhir"), QStringLiteral("HPP"), QStringLiteral("Penjualan"),
                       QStringLiteral("LabaRugiKotor"), QStringLiteral("Biaya"), QStringLiteral("LabaRugiBersih")});
    row.addRow({QString::number(year()), m_month->currentText(), m_awal->text(), m_bersih->text(), m_tersedia->text(),
                m_akhir->text(), m_hpp->text(), m_penjualan->text(), m_kotor->text(), m_biaya->text(),
                m_labaBersih->text()});
    report->addDataset(QStringLiteral("DsLapLabaRugi"), row);
    return report;
}

void TFormLabaRugi::print() { showReport(prepareReport()); }
