/*
 * Shows one item's figures per period, one set of columns for each source the user ticks. For each
 * ticked source, run executes PeriodicSales::sql for that source and the chosen grouping, bound to
 * the item and the period, and collects its rows. PeriodicSales::merge then joins these into one
 * table. chooseItem picks the item through the shared browse window, and setItem only records it,
 * so nothing is read until run. m_result holds the table from the last run, and showResult
 * rebuilds the grid model from it.
 */
#include "formlaporanutilitasbarang.h"

#include "buttons.h"
#include "entryfields.h"
#include "formbrowse.h"
#include "itemwindow.h"
#include "messages.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "windowkeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

TFormLaporanUtilitasBarang::TFormLaporanUtilitasBarang(QWidget *parent)
    : QDialog(parent), m_code(new QLineEdit(this)), m_name(new QLineEdit(this)), m_grouping(new QComboBox(this)),
      m_from(dateEdit(this, QStringLiteral("EditTanggalAwal"), QDate::currentDate())),
      m_to(dateEdit(this, QStringLiteral("EditTanggalAkhir"), QDate::currentDate())), m_model(new QStandardItemModel(this)),
      m_grid(new QTableView(this))
{
    setObjectName(QStringLiteral("TFormLaporanUtilitasBarang"));
    setWindowTitle(QStringLiteral("FormLaporanUtilitasBarang"));
    resize(1000, 600);

    m_code->setObjectName(QStringLiteral("EditKodeBarang"));
    m_code->setReadOnly(true);
    m_name->setObjectName(QStringLiteral("EditNamaBarang"));
    m_name->setReadOnly(true);
    auto *pick = makeButton(this, QStringLiteral("TombolCariBarang"), QStringLiteral("..."));
    connect(pick, &QPushButton::clicked, this, &TFormLaporanUtilitasBarang::chooseItem);
    m_grouping->setObjectName(QStringLiteral("ComboGroupWaktu"));
    m_grouping->addItems({QStringLiteral("Bulanan"), QStringLiteral("Mingguan"), QStringLiteral("Harian")});
    // One check box is created per entry of PeriodicSales::sources(), in the same order. run
    // relies on box i matching source i, both for its SQL and for its column names. Object names
    // count from 1, so the first box is CheckSumber1.
    for (int i = 0; i < PeriodicSales::sources().size(); ++i) {
        auto *box = new QCheckBox(PeriodicSales::sources().at(i).caption, this);
        box->setObjectName(QStringLiteral("CheckSumber%1").arg(i + 1));
        m_sources << box;
    }
    m_grid->setObjectName(QStringLiteral("GridHasil"));
    m_grid->setModel(m_model);
    // The grid is read-only and selects whole rows. Its content changes only through showResult.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    QFont bold = m_grid->horizontalHeader()->font();
    bold.setBold(true);
    m_grid->horizontalHeader()->setFont(bold);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    auto *print = makeButton(this, QStringLiteral("TombolPreview"), QStringLiteral("Print Preview [F9]"),
                             ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(print, &QPushButton::clicked, this, &TFormLaporanUtilitasBarang::run);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // F9 does the same as the preview button.
    bindKey(this, QKeySequence(Qt::Key_F9), [this] { run(); });

    auto *item = new QHBoxLayout;
    item->addWidget(m_code);
    item->addWidget(pick);
    item->addWidget(m_name, 1);
    auto *period = new QHBoxLayout;
    period->addWidget(m_from);
    period->addWidget(new QLabel(QStringLiteral("s/d"), this));
    period->addWidget(m_to);
    period->addStretch(1);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Barang"), item);
    fields->addRow(QStringLiteral("Group Waktu"), m_grouping);
    fields->addRow(QStringLiteral("Periode"), period);
    auto *ticks = new QVBoxLayout;
    for (QCheckBox *box : m_sources)
        ticks->addWidget(box);
    auto *top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addLayout(ticks);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttonRow({print}, {close}));
}

void TFormLaporanUtilitasBarang::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing resets the period to run from 60 days before today to 60 days after it. Dates
    // chosen earlier are not kept.
    m_from->setDate(QDate::currentDate().addDays(-60));
    m_to->setDate(QDate::currentDate().addDays(60));
}

void TFormLaporanUtilitasBarang::setItem(int idTypeBarang, const QString &code, const QString &name)
{
    // Storing the id does not run the report. The grid keeps showing the previous result until run
    // is called.
    m_itemId = idTypeBarang;
    m_code->setText(code);
    m_name->setText(name);
}

void TFormLaporanUtilitasBarang::chooseItem()
{
    // The browse window is shared. begin runs before this setup and again after exec, so the
    // window is left as begin leaves it, whether or not something was chosen.
    auto &browse = sharedWindow<TFormBrowse>();
    browse.begin();
    // Each item is joined to every one of its dsatuan rows, so an item with several units is
    // listed once per unit. KataKunci is matched against the item name or the brand. The display
    // name has the form "[Kategori] [Merk] TypeBarang", with a single space in place of an empty
    // or missing brand. For example, category Snack, no brand and item Keripik give "[Snack] [ ]
    // Keripik".
    browse.setSql(QStringLiteral(
        "select b.IDTypeBarang, b.KodeBarang as Kode, b.TypeBarang, b.KenaPajak, "
        "CONCAT('[', k.Kategori, '] [', IF(IFNULL(b.Merk, '') = '', ' ', b.Merk), '] ', b.TypeBarang) as KategoriTypeBarang, "
        "d.harga, d.hargagrosir from MasterTypeBarang b, MasterKategori k, dsatuan d "
        "Where d.idtypebarang=b.idtypebarang and b.IdKategori=k.IdKategori "
        "and (b.TypeBarang like :KataKunci or b.merk like :katakunci) order by b.TypeBarang asc"));
    browse.setColumn(1, QStringLiteral("KategoriTypeBarang"), QStringLiteral("Nama Barang"), true, 520);
    browse.setColumn(2, QStringLiteral("harga"), QStringLiteral("harga"), true, 100);
    browse.setColumn(3, QStringLiteral("hargagrosir"), QStringLiteral("hargagrosir"), true, 100);
    browse.setWidths(1000, 980);
    browse.showAddButton([] { ItemWindow::open(); });
    // Only an accepted choice changes the item. Cancelling keeps the previous one, which is 0 when
    // nothing was chosen yet.
    if (browse.exec() == QDialog::Accepted)
        setItem(browse.value(QStringLiteral("IDTypeBarang")).toInt(), browse.value(QStringLiteral("Kode")).toString(),
                browse.value(QStringLiteral("KategoriTypeBarang")).toString());
    browse.begin();
}

PeriodicSales::Grouping TFormLaporanUtilitasBarang::grouping() const
{
    // The indexes follow the order of addItems in the constructor: 0 is Bulanan, 1 is Mingguan, 2
    // is Harian. Any other index, such as -1 for an empty combo, falls back to monthly.
    switch (m_grouping->currentIndex()) {
    case 1:
        return PeriodicSales::Grouping::Weekly;
    case 2:
        return PeriodicSales::Grouping::Daily;
    default:
        return PeriodicSales::Grouping::Monthly;
    }
}

void TFormLaporanUtilitasBarang::run()
{
    // The result is cleared first so that a failing source leaves an empty grid rather than the
    // previous run's figures.
    m_result = {};
    QList<PeriodicSales::SourceRows> read;
    for (int i = 0; i < m_sources.size(); ++i) {
        // Unticked sources are skipped. With none ticked, merge receives an empty list.
        if (!m_sources.at(i)->isChecked())
            continue;
        SqlStatement st(Session::db(), PeriodicSales::sql(i, grouping()));
        st.bind(QStringLiteral("idtypebarang"), m_itemId);
        // The start is bound as the first moment of the start day. "sesudah" is bound to the first
        // moment of the day after the end date, which brings the whole last day inside the bound.
        // For example, a period ending on day 31 binds sesudah to midnight at the start of day 32.
        st.bind(QStringLiteral("t1"), m_from->date().startOfDay());
        st.bind(QStringLiteral("sesudah"), m_to->date().addDays(1).startOfDay());
        // On the first source that fails, the grid is emptied (m_result is already cleared) and
        // the error is shown. Sources read before it are discarded, and later ones are not run.
        if (!st.exec()) {
            showResult();
            messages().error(st.errorText());
            return;
        }
        // The column names come from the same source entry whose SQL was just run.
        PeriodicSales::SourceRows rows{PeriodicSales::sources().at(i).columns, {}};
        while (st.query().next()) {
            // "kunci" and "Periode" are read by name, but the sums are read by position from index
            // 2 onward. Each source's query must therefore select two leading columns, then
            // exactly one value per listed column, in order. For example, a source with two
            // columns reads positions 2 and 3.
            PeriodicSales::Row row{st.value(QStringLiteral("kunci")).toLongLong(),
                                   st.value(QStringLiteral("Periode")).toString(), {}};
            for (int c = 0; c < rows.columns.size(); ++c)
                row.sums << st.query().value(2 + c).toString(); // after Periode and kunci
            rows.rows << row;
        }
        read << rows;
    }
    // The per-source lists are merged into the single table that result() exposes and the grid
    // shows.
    m_result = PeriodicSales::merge(read);
    showResult();
}

void TFormLaporanUtilitasBarang::showResult()
{
    // clear also removes the headers. The columns are set again from m_result, so an empty table
    // leaves a grid with no columns and no rows.
    m_model->clear();
    m_model->setColumnCount(m_result.columns.size());
    m_model->setHorizontalHeaderLabels(m_result.columns);
    for (const QStringList &row : m_result.rows) {
        QList<QStandardItem *> items;
        for (const QString &text : row)
            items << new QStandardItem(text);
        m_model->appendRow(items);
    }
}
