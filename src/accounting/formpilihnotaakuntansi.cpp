/*
 * Builds and runs a modal dialog that lists a month's notes with an open remainder and returns the
 * one the user chooses. The two static descriptors hold every difference between purchases and
 * sales, and openNotesQuery turns a descriptor plus the current filter into SQL with bound values.
 * pick() calls prepare(), which resets the previous choice, fills the day and partner lists and
 * then calls showList(). Enter re-runs showList(), and pickCurrent() copies the current row into
 * m_picked before accept(), so pick() returns a note only when the dialog was accepted through a
 * pick.
 */
#include "formpilihnotaakuntansi.h"

#include "buttons.h"
#include "datagrid.h"
#include "ledgerwindow.h"
#include "messages.h"
#include "monthnames.h"
#include "numberedits.h"
#include "numbertext.h"
#include "purchasetables.h"
#include "salestables.h"
#include "session.h"
#include "sqlstatement.h"
#include "windowkeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Position i names the stored JenisNota value i. The sales kind list uses these names after its
// "all kinds" entry, and the grid uses them to format the sales fourth column.
const QStringList &kindNames()
{
    static const QStringList names{QStringLiteral("Nota Umum Besar"), QStringLiteral("Nota Umum Kecil"),
                                   QStringLiteral("Nota Staples Besar"), QStringLiteral("Nota Staples Kecil"),
                                   QStringLiteral("Nota Lepas")};
    return names;
}

} // namespace

// The lambda runs once, on the first call, and every later call returns the same object. The
// dialog keeps only a reference to it in m_side, so it must live as long as the dialog does. For
// purchases both the copied number and the fourth column are NoBuktiSupplier, the supplier-number
// filter is turned on, and kinds stays empty, so no kind list is built.
const NotePickerSide &purchaseNotePicker()
{
    static const NotePickerSide s = [] {
        NotePickerSide p;
        p.objectName = QStringLiteral("TFormPilihNotaPembelianAkuntansi");
        p.caption = QStringLiteral("  Pilih Nota Pembelian");
        p.pickButton = QStringLiteral("Pilih Nota Pembelian [Ctrl + Enter]");
        p.notes = purchaseTables();
        p.partnerListName = QStringLiteral("ComboSupplier");
        p.allPartnersEntry = QStringLiteral(" <Tampilkan Semua Supplier>");
        p.namelessEntry = QStringLiteral("[Supplier tanpa nama]");
        p.copiedNumber = QStringLiteral("p.NoBuktiSupplier");
        p.fourthTitle = QStringLiteral("No. Bukti Supplier");
        p.fourthSql = QStringLiteral("p.NoBuktiSupplier");
        p.sisaTitle = QStringLiteral("Sisa Hutang");
        p.supplierNumberSearch = true;
        return p;
    }();
    return s;
}

// For sales the copied number is NoBuktiToko and the fourth column is JenisNota. kinds is "[Semua
// Jenis Nota]" followed by kindNames(), so list index i > 0 stands for stored value i - 1.
const NotePickerSide &salesNotePicker()
{
    static const NotePickerSide s = [] {
        NotePickerSide p;
        p.objectName = QStringLiteral("TFormPilihNotaPenjualanAkuntansi");
        p.caption = QStringLiteral("  Pilih Nota Penjualan");
        p.pickButton = QStringLiteral("Pilih Nota Penjualan [Ctrl + Enter]");
        p.notes = salesTables();
        p.partnerListName = QStringLiteral("ComboCustomer");
        p.allPartnersEntry = QStringLiteral(" <Tampilkan Semua Customer>");
        p.namelessEntry = QStringLiteral("[Customer tanpa nama]");
        p.copiedNumber = QStringLiteral("p.NoBuktiToko");
        p.fourthTitle = QStringLiteral("Jenis Nota");
        p.fourthSql = QStringLiteral("p.JenisNota");
        p.sisaTitle = QStringLiteral("Sisa Piutang");
        p.kinds = QStringList{QStringLiteral("[Semua Jenis Nota]")} + kindNames();
        return p;
    }();
    return s;
}

NotePickerQuery openNotesQuery(const NotePickerSide &side, const NotePickerFilter &f)
{
    // The month's or the day's range on the note's date (a sales note's date
    // carries its time), so the date index serves it.
    const QDate first(f.year, f.month, 1);
    // The day is clamped to the month's length. For example, day 31 in February 2023 becomes 28.
    const QDate from = f.wholeMonth ? first : QDate(f.year, f.month, std::clamp(f.day, 1, first.daysInMonth()));
    // The end of the range is exclusive. For February the whole-month end is 1 March; for a single
    // day it is the next day. The query then compares with < :sampai.
    const QDate to = f.wholeMonth ? first.addMonths(1) : from.addDays(1);
    NotePickerQuery q;
    // %1 is the note key (shown as NoSistem), %2 the fourth column, %3 the copied number (shown as
    // NoNota), %4 the note table and %5 the partner table, joined on key %6. The LEFT JOIN keeps
    // notes whose partner is not found, and COALESCE gives those notes an empty NamaPartner. Only
    // descriptor strings are spliced into the SQL; every typed value is bound as a parameter.
    q.sql = QStringLiteral("SELECT p.%1 AS NoSistem, p.Tanggal AS TanggalNota, p.NoBuktiToko, %2 AS Keempat, p.Sisa, "
                           "COALESCE(c.NamaLengkap, '') AS NamaPartner, %3 AS NoNota "
                           "FROM %4 p LEFT JOIN %5 c ON c.%6 = p.%6 "
                           "WHERE p.Sisa > 0 AND p.Tanggal >= :dari AND p.Tanggal < :sampai "
                           "AND p.NoBuktiToko LIKE :noBuktiToko")
                .arg(side.notes.key, side.fourthSql, side.copiedNumber, side.notes.header.name,
                     side.notes.partnerTable, side.notes.partnerKey);
    q.params.insert(QStringLiteral("dari"), from);
    q.params.insert(QStringLiteral("sampai"), to);
    q.params.insert(QStringLiteral("noBuktiToko"), likeContaining(f.noBuktiToko));
    if (side.supplierNumberSearch) {
        q.sql += QStringLiteral(" AND p.NoBuktiSupplier LIKE :noBuktiSupplier");
        q.params.insert(QStringLiteral("noBuktiSupplier"), likeContaining(f.noBuktiSupplier));
    }
    // Set only when the partner list holds a key. The nameless entry supplies "00000", which
    // limits the list to notes with that partner key.
    if (f.partner) {
        q.sql += QStringLiteral(" AND p.%1 = :partner").arg(side.notes.partnerKey);
        q.params.insert(QStringLiteral("partner"), *f.partner);
    }
    // Kind 0 adds no condition. For example, kind 2 binds JenisNota 1, which is "Nota Umum Kecil".
    if (!side.kinds.isEmpty() && f.kind > 0) {
        q.sql += QStringLiteral(" AND p.JenisNota = :jenis");
        q.params.insert(QStringLiteral("jenis"), f.kind - 1);
    }
    // Newest dates come first. Notes on the same date are then ordered by system number, shop
    // number and copied number, so the order is fixed.
    q.sql += QStringLiteral(" ORDER BY p.Tanggal DESC, p.%1, p.NoBuktiToko, %2").arg(side.notes.key, side.copiedNumber);
    return q;
}

// The supplier-number edit and the kind list are created only when the descriptor asks for them
// and stay null otherwise. prepare() and filter() check for that.
FormPilihNotaAkuntansi::FormPilihNotaAkuntansi(const NotePickerSide &side, QWidget *parent)
    : QDialog(parent), m_side(side), m_day(new QComboBox(this)), m_monthName(new QLineEdit(this)),
      m_yearText(new QLineEdit(this)), m_partners(new QComboBox(this)), m_noBuktiToko(new QLineEdit(this)),
      m_wholeMonth(new QCheckBox(QStringLiteral("&Tampilkan semua dlm 1 bulan"), this)), m_grid(new DataGrid(this))
{
    setObjectName(side.objectName);
    setWindowTitle(side.caption);
    setModal(true);
    resize(760, 520);

    m_day->setObjectName(QStringLiteral("ComboTanggal"));
    m_monthName->setObjectName(QStringLiteral("EditBulan"));
    m_monthName->setReadOnly(true);
    m_yearText->setObjectName(QStringLiteral("EditTahun"));
    m_yearText->setReadOnly(true);
    m_partners->setObjectName(side.partnerListName);
    m_noBuktiToko->setObjectName(QStringLiteral("EditNoBuktiToko"));
    limitTyping(m_noBuktiToko, 20);
    m_wholeMonth->setObjectName(QStringLiteral("CheckSebulan"));

    auto *period = new QHBoxLayout;
    period->addWidget(m_day);
    period->addWidget(m_monthName);
    period->addWidget(m_yearText);
    period->addWidget(m_wholeMonth);
    period->addStretch(1);
    auto *filters = new QFormLayout;
    filters->addRow(QStringLiteral("Tanggal"), period);
    // The label follows the partner table: "Supplier" for MasterSupplier, "Customer" for any other
    // table.
    filters->addRow(side.notes.partnerTable == QLatin1String("MasterSupplier") ? QStringLiteral("Supplier")
                                                                         : QStringLiteral("Customer"),
                    m_partners);
    filters->addRow(QStringLiteral("No. Bukti Toko"), m_noBuktiToko);
    if (side.supplierNumberSearch) {
        m_noBuktiSupplier = new QLineEdit(this);
        m_noBuktiSupplier->setObjectName(QStringLiteral("EditNoBuktiSupplier"));
        limitTyping(m_noBuktiSupplier, 20);
        filters->addRow(QStringLiteral("No. Bukti Supp"), m_noBuktiSupplier);
    }
    if (!side.kinds.isEmpty()) {
        m_kind = new QComboBox(this);
        m_kind->setObjectName(QStringLiteral("ComboJenisNota"));
        m_kind->addItems(side.kinds);
        filters->addRow(QStringLiteral("Jenis Nota"), m_kind);
    }

    m_grid->setObjectName(QStringLiteral("Daftar"));
    GridColumn date = GridColumn::text(QStringLiteral("TanggalNota"), QStringLiteral("Tanggal"), 80);
    date.format = [](const QVariant &v) { return v.toDate().toString(QStringLiteral("dd-MM-yy")); };
    GridColumn fourth = GridColumn::text(QStringLiteral("Keempat"), side.fourthTitle, 140);
    // For sales the fourth column holds the stored kind number, shown as its name. A number
    // outside kindNames() shows as empty text.
    if (!side.kinds.isEmpty())
        fourth.format = [](const QVariant &v) { return kindNames().value(v.toInt()); };
    m_grid->setColumns({date, GridColumn::text(QStringLiteral("NoSistem"), QStringLiteral("No. Sistem"), 100),
                        GridColumn::text(QStringLiteral("NoBuktiToko"), QStringLiteral("No. Bukti Toko"), 130), fourth,
                        GridColumn::money(QStringLiteral("Sisa"), side.sisaTitle, 130)});

    auto *show = makeButton(this, QStringLiteral("TombolTampilkan"), QStringLiteral("Tampilkan [Enter]"));
    auto *pickButton = makeButton(this, QStringLiteral("TombolPilih"), side.pickButton);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(show, &QPushButton::clicked, this, [this] { showList(); });
    connect(pickButton, &QPushButton::clicked, this, [this] { pickCurrent(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { pickCurrent(); });
    // Return and keypad Enter behave the same: the key alone lists the notes, and with Ctrl it
    // picks the current note.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        bindKey(this, QKeySequence(key), [this] { showList(); });
        bindKey(this, QKeySequence(Qt::CTRL | key), [this] { pickCurrent(); });
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttonRow({show, pickButton}, {close}));
}

// The "all" entry carries an invalid QVariant, so filter() leaves the partner unset. Only partners
// with Flag '0' are listed, sorted by name. If the query fails, the error is shown and only the
// two fixed entries remain.
void FormPilihNotaAkuntansi::fillPartners()
{
    m_partners->clear();
    m_partners->addItem(m_side.allPartnersEntry, QVariant());
    m_partners->addItem(m_side.namelessEntry, QStringLiteral("00000"));
    SqlStatement st(Session::db(), QStringLiteral("SELECT %1, NamaLengkap FROM %2 WHERE Flag='0' ORDER BY NamaLengkap asc")
                                       .arg(m_side.notes.partnerKey, m_side.notes.partnerTable));
    if (!st.exec()) {
        messages().error(st.errorText());
        return;
    }
    while (st.query().next())
        m_partners->addItem(st.query().value(1).toString(), st.query().value(0).toString());
}

void FormPilihNotaAkuntansi::prepare(int year, int month)
{
    m_year = year;
    m_month = month;
    m_picked.reset();
    const int days = QDate(year, month, 1).daysInMonth();
    m_day->clear();
    for (int d = 1; d <= days; ++d)
        m_day->addItem(QString::number(d));
    // Today's day, capped at the month's last day. For example, on the 31st with a 30-day month,
    // index 29 (day 30) is selected.
    m_day->setCurrentIndex(std::min(QDate::currentDate().day(), days) - 1);
    m_monthName->setText(MonthNames::name(month));
    m_yearText->setText(QString::number(year));
    m_wholeMonth->setChecked(false);
    m_noBuktiToko->clear();
    if (m_noBuktiSupplier)
        m_noBuktiSupplier->clear();
    if (m_kind)
        m_kind->setCurrentIndex(0);
    // The partner list is refilled on every prepare(), so partners added since the last opening
    // appear in it.
    fillPartners();
    m_partners->setCurrentIndex(0);
    // Listing comes last, so the grid matches the filters that were just reset.
    showList();
}

NotePickerFilter FormPilihNotaAkuntansi::filter() const
{
    NotePickerFilter f;
    f.year = m_year;
    f.month = m_month;
    // The day list holds 1 to the month's length in order, so index + 1 is the day.
    f.day = m_day->currentIndex() + 1;
    f.wholeMonth = m_wholeMonth->isChecked();
    const QVariant partner = m_partners->currentData();
    if (partner.isValid())
        f.partner = partner.toString();
    f.noBuktiToko = m_noBuktiToko->text();
    if (m_noBuktiSupplier)
        f.noBuktiSupplier = m_noBuktiSupplier->text();
    if (m_kind)
        f.kind = m_kind->currentIndex();
    return f;
}

// Binds each parameter by name and opens the grid on the query. On failure it shows the grid's
// error and returns false.
bool FormPilihNotaAkuntansi::showList()
{
    const NotePickerQuery q = openNotesQuery(m_side, filter());
    SqlStatement st(Session::db(), q.sql);
    for (auto it = q.params.constBegin(); it != q.params.constEnd(); ++it)
        st.bind(it.key(), it.value());
    if (!m_grid->open(st)) {
        messages().error(m_grid->errorText());
        return false;
    }
    return true;
}

void FormPilihNotaAkuntansi::pickCurrent()
{
    // With no current row nothing happens, so Ctrl+Enter or the pick button on an empty list
    // leaves the dialog open.
    if (m_grid->isEmpty() || m_grid->currentRow() < 0)
        return;
    const QSqlRecord r = m_grid->currentRecord();
    PickedNote note;
    note.noteNumber = r.value(QStringLiteral("NoNota")).toString();
    note.date = r.value(QStringLiteral("TanggalNota")).toDate();
    note.partnerName = r.value(QStringLiteral("NamaPartner")).toString();
    // Sisa is converted from the database value to plain number text, the form the book rows
    // receive.
    note.sisa = NumberText::plainFromDb(r.value(QStringLiteral("Sisa")));
    m_picked = note;
    accept();
}

std::optional<PickedNote> FormPilihNotaAkuntansi::pick(int year, int month)
{
    // prepare() clears m_picked, so closing with Esc after an earlier pick still returns nullopt.
    prepare(year, month);
    m_grid->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_picked;
}
