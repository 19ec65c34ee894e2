/*
 * The audit log dialog has a filter row (date range, user name, kind), a grid of the matching
 * rows, and print and Excel buttons, each also on a function key. Every action builds its Filter
 * from the current widgets through filter(), so the grid, the print and the export share the same
 * criteria. Each show that the program itself triggers refills the kinds combo and reloads the
 * list. The export reuses the grid's model and loads the grid first when it has not been opened.
 */
#include "formlogaudit.h"

#include "buttons.h"
#include "datagrid.h"
#include "entryfields.h"
#include "gridexport.h"
#include "messages.h"
#include "numberedits.h"
#include "reportpreview.h"
#include "runstatement.h"
#include "session.h"
#include "windowkeys.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// This is always the combo's first entry; filter() treats index 0 as "no kind" and tests the
// index, not the text.
const QString kAllKinds = QStringLiteral("(Semua)");

GridColumn figure(GridColumn c)
{
    // A row without the figure (a login) shows nothing, not a zero.
    const auto shown = c.format;
    // The old formatter is captured by value before `format` is replaced, so the new lambda calls
    // the old one and not itself.
    c.format = [shown](const QVariant &v) { return v.isNull() ? QString() : shown(v); };
    return c;
}

} // namespace

TFormLogAudit::TFormLogAudit(QWidget *parent)
    : QDialog(parent), m_from(dateEdit(this, QStringLiteral("EditTanggalAwal"), QDate::currentDate())),
      m_to(dateEdit(this, QStringLiteral("EditTanggalAkhir"), QDate::currentDate())), m_user(new QLineEdit(this)),
      m_kind(new QComboBox(this)), m_list(new DataGrid(this))
{
    setObjectName(QStringLiteral("TFormLogAudit"));
    setWindowTitle(QStringLiteral("Log Audit"));
    resize(1300, 640); // the shop's 1366 x 768 screen

    m_user->setObjectName(QStringLiteral("EditUser"));
    limitTyping(m_user, 50);
    m_kind->setObjectName(QStringLiteral("ComboJenis"));
    m_kind->setMinimumContentsLength(16);

    GridColumn time = GridColumn::dateTime(QStringLiteral("Waktu"), QStringLiteral("Waktu"), 140);
    // A null time shows empty; any other uses the same day/month/year 24-hour pattern as the
    // printed Waktu column.
    time.format = [](const QVariant &v) {
        return v.isNull() ? QString() : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    };
    m_list->setObjectName(QStringLiteral("Daftar"));
    m_list->setColumns({time, GridColumn::text(QStringLiteral("NamaUser"), QStringLiteral("User"), 90),
                        GridColumn::text(QStringLiteral("Workstation"), QStringLiteral("Workstation"), 110),
                        GridColumn::text(QStringLiteral("Jenis"), QStringLiteral("Jenis"), 120),
                        GridColumn::text(QStringLiteral("NamaTabel"), QStringLiteral("Tabel"), 100),
                        GridColumn::text(QStringLiteral("Kunci"), QStringLiteral("Kunci"), 100),
                        figure(GridColumn::money(QStringLiteral("GrandTotal"), QStringLiteral("Grand Total"))),
                        figure(GridColumn::money(QStringLiteral("Sisa"), QStringLiteral("Sisa"))),
                        figure(GridColumn::number(QStringLiteral("Jumlah"), QStringLiteral("Jumlah"))),
                        GridColumn::text(QStringLiteral("Keterangan"), QStringLiteral("Keterangan"), 240)});

    auto *show = makeButton(this, QStringLiteral("TombolTampilkan"), QStringLiteral("Tampilkan [F5]"), ButtonRole::Default);
    auto *print = makeButton(this, QStringLiteral("TombolCetak"), QStringLiteral("Cetak [F4]"));
    auto *excel = makeButton(this, QStringLiteral("TombolExcel"), QStringLiteral("Excel [F6]"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    // The buttons and F5, F4 and F6 call the same methods, so a key does exactly what its button
    // does; the bool results of tampilkan and excel are dropped here.
    connect(show, &QPushButton::clicked, this, [this] { tampilkan(); });
    connect(print, &QPushButton::clicked, this, &TFormLogAudit::cetak);
    connect(excel, &QPushButton::clicked, this, [this] { this->excel(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bindKey(this, QKeySequence(Qt::Key_F5), [this] { tampilkan(); });
    bindKey(this, QKeySequence(Qt::Key_F4), [this] { cetak(); });
    bindKey(this, QKeySequence(Qt::Key_F6), [this] { this->excel(); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttonRow({new QLabel(QStringLiteral("Tanggal"), this), m_from, new QLabel(QStringLiteral("s/d"), this),
                                 m_to, new QLabel(QStringLiteral("User"), this), m_user,
                                 new QLabel(QStringLiteral("Jenis"), this), m_kind, show},
                                {}));
    layout->addWidget(m_list, 1);
    layout->addLayout(buttonRow({print, excel}, {close}));
}

void TFormLogAudit::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimizing; it
    // keeps the current list instead of refilling and reloading.
    if (event->spontaneous())
        return;
    fillKinds();
    tampilkan();
}

void TFormLogAudit::fillKinds()
{
    // The chosen kind survives the refill; when it is gone, findText returns -1 and std::max
    // selects index 0, "(Semua)".
    const QString chosen = m_kind->currentText();
    m_kind->clear();
    m_kind->addItem(kAllKinds);
    // No error pointer is passed, so a failed read of the table still fills the combo with the
    // known kinds, without a message.
    m_kind->addItems(AuditLog::kinds(Session::db()));
    m_kind->setCurrentIndex(std::max(0, m_kind->findText(chosen)));
}

AuditLog::Filter TFormLogAudit::filter() const
{
    const QString kind = m_kind->currentIndex() > 0 ? m_kind->currentText() : QString();
    // The user name is trimmed, so blanks typed around it do not become part of the compared name.
    return {m_from->date(), m_to->date(), m_user->text().trimmed(), kind};
}

bool TFormLogAudit::tampilkan()
{
    const ReportQuery q = AuditLog::query(filter());
    SqlStatement st(Session::db(), q.sql);
    // Every named value of the query is bound onto the grid's statement, so the grid runs the same
    // SQL and values as the print.
    for (auto it = q.params.cbegin(); it != q.params.cend(); ++it)
        st.bind(it.key(), it.value());
    if (!openOrShow(m_list, st))
        return false;
    m_list->setFocus();
    return true;
}

void TFormLogAudit::cetak()
{
    // The print builds its own query from the fields as they are now, not from the rows in the
    // grid, so a filter changed after the last Tampilkan shows up on paper.
    showReport(AuditLog::prepare(filter()));
}

bool TFormLogAudit::excel()
{
    // A grid that was never loaded is loaded first; when that load fails the export stops before
    // asking for a file.
    if (!m_list->isOpen() && !tampilkan())
        return false;
    QString file = messages().saveFile(QStringLiteral("Simpan"), QString(), QStringLiteral("Excel File (*.xls)"));
    if (file.isEmpty())
        return false;
    // The extension is compared with case ignored, so a name typed as "log.XLS" is kept as it is.
    if (!file.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        file += QStringLiteral(".xls");
    m_list->rowCountAll(); // every row read, not only those scrolled to
    const Spreadsheet::ExportResult result =
        Spreadsheet::SimpanGridXls(Spreadsheet::TextGrid::fromModel(*m_list->model()), file);
    if (!result) {
        messages().error(result.error);
        return false;
    }
    return true;
}
