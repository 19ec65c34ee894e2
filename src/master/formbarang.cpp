/*
 * Runs the item master window: a filtered list, the item entries and a picture panel, built on
 * MasterListWindow. The overrides feed the base window. The values come from the item fields plus
 * the tax flag and the chosen picture. The checks cover supplier, category, duplicate names and
 * units. insertRecord() writes through ItemWriter, and recordAdded() copies the picture, may swap
 * in a brand code, clears the entries and keeps the new code in KodeBarangBaru. The category
 * filter and keyword reopen the list on each change, and bindListParameters() turns them into the
 * list's parameters.
 */
#include "formbarang.h"

#include "brandcode.h"
#include "formkategori.h"
#include "itemediting.h"
#include "itemfields.h"
#include "itemlist.h"
#include "itempicture.h"
#include "itemwriter.h"
#include "messages.h"
#include "numberedits.h"
#include "picturepanel.h"
#include "runstatement.h"
#include "session.h"
#include "sharedwindow.h"
#include "statementchooser.h"
#include "supplierfield.h"
#include "unitlisteditor.h"
#include "windowkeys.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Put at index 0 of the filter, so index 0 means every category in bindListParameters().
const QString kAllCategories = QStringLiteral(" Semua kategori");
// One text serves both duplicate messages and confirmName()'s refusal.
const QString kDuplicate = QStringLiteral("Nama Barang sudah ada !!!");

MasterListWindow::Definition definition()
{
    MasterListWindow::Definition s(ItemWriter::table());
    s.objectName = QStringLiteral("TFormBarang");
    s.caption = QStringLiteral("  Master Barang");
    s.listSql = ItemList::sql();
    s.columns << GridColumn::code(QStringLiteral("KodeBarang"), QStringLiteral("Kode"))
              << GridColumn::text(QStringLiteral("TypeBaranga"), QStringLiteral("Nama Barang"), 330);
    // No check statement is given; this window's own name checks are findDuplicate() and
    // confirmName().
    s.name.unique = {QStringLiteral("TypeBarang"), QString(), kDuplicate, kDuplicate};
    s.name.minLength = 2;
    s.name.shortMessage = QStringLiteral("Nama barang minimal 2 karakter!!!");
    s.addCaption = QStringLiteral("Tambah Barang  [F9]");
    s.addKey = QKeySequence(Qt::Key_F9);
    s.clearButton = true;
    s.searchKey = QKeySequence(Qt::Key_F4);
    s.entriesBesideList = true;
    s.search.refreshSql = QStringLiteral(
        "Select m.IDTypeBarang,m.IDKategori,k.Kategori,m.TypeBarang,m.KodeBarang,m.KenaPajak from MasterTypeBarang m, "
        "MasterKategori k Where (k.IDKategori=m.IDKategori) and (TypeBarang like :KataKunci) "
        "Order By m.TypeBarang, k.Kategori asc");
    s.search.column = GridColumn::text(QStringLiteral("TypeBarang"), QStringLiteral("Nama Barang"));
    s.search.mode = QStringLiteral("Barang");
    s.search.keyField = s.keyField;
    s.search.deleteSql = s.deleteSql;
    return s;
}

} // namespace

TFormBarang::TFormBarang(QWidget *parent)
    : MasterListWindow(definition(), parent), m_filterCategory(new QComboBox(this)), m_filterKeyword(new QLineEdit(this)),
      m_fields(new ItemFields(ItemFields::Use::Window, this)), m_picture(new PicturePanel(375, 500, this))
{
    setWindowState(windowState() | Qt::WindowMaximized);
    resize(1100, 700);
    m_filterCategory->setObjectName(QStringLiteral("ComboFilterKategori"));
    m_filterKeyword->setObjectName(QStringLiteral("EditFilterNama"));
    limitTyping(m_filterKeyword, 120);
    // The filters sit above the list, the category first.
    listLayout()->insertWidget(0, m_filterCategory);
    listLayout()->insertWidget(1, m_filterKeyword);

    auto *main = new QGroupBox(QStringLiteral("Main"), this);
    main->setObjectName(QStringLiteral("GroupMain"));
    auto *warning = new QLabel(QStringLiteral("Master Barang Jangan Pernah Dihapus, kecuali sangat terpaksa"), main);
    warning->setObjectName(QStringLiteral("LabelPeringatan"));
    warning->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->addWidget(warning);
    mainLayout->addWidget(m_fields);
    entryLayout()->addWidget(main, 3);
    entryLayout()->addWidget(m_picture, 2);

    // Each keystroke in the keyword reopens the list; fillChoosers() blocks the category signal so
    // that refilling does not.
    connect(m_filterCategory, &QComboBox::currentIndexChanged, this, [this] { reopenList(); });
    connect(m_filterKeyword, &QLineEdit::textChanged, this, [this] { reopenList(); });
    // The picture follows the list's current row.
    connect(list(), &DataGrid::currentRowChanged, this, &TFormBarang::showCurrentPicture);
    connect(m_fields->categoryButton(), &QPushButton::clicked, this, &TFormBarang::TombolKategoriClick);
    bindKey(this, QKeySequence(Qt::Key_F3), [this] { m_fields->supplier()->browse(); });
}

QLineEdit *TFormBarang::nameEdit() const
{
    return m_fields->nameEdit();
}

void TFormBarang::fillChoosers()
{
    // Blocked here, fill(), insertItem() and setCurrentIndex(0) do not reopen the list.
    const QSignalBlocker quiet(m_filterCategory);
    StatementChooser::fill(m_filterCategory, QStringLiteral("Select IDKategori,Kategori From MasterKategori Order by Kategori asc"),
                           QStringLiteral("Kategori"), QStringLiteral("IDKategori"));
    // This shifts the categories down by one, so any index above 0 has a category key as its data.
    m_filterCategory->insertItem(0, kAllCategories);
    m_filterCategory->setCurrentIndex(0);
    m_fields->fillCategories();
}

void TFormBarang::prepareShow()
{
    fillChoosers();
}

void TFormBarang::bindListParameters(SqlStatement &list)
{
    // Index 0 (all) and -1 (none) both bind semuakategori 1 and IDKategori 0. For example, index
    // 1, the first real category, binds 0 and that category's key.
    const bool all = m_filterCategory->currentIndex() <= 0;
    list.bind(QStringLiteral("semuakategori"), all ? 1 : 0);
    list.bind(QStringLiteral("IDKategori"), all ? QVariant(0) : m_filterCategory->currentData());
    list.bind(QStringLiteral("KataKunci"), likeContaining(m_filterKeyword->text()));
}

void TFormBarang::showCurrentPicture()
{
    // An empty list clears the picture instead of reading a row that is not there.
    if (list()->isEmpty())
        m_picture->clear();
    else
        m_picture->showItem(list()->currentValue(QStringLiteral("IDTypeBarang")));
}

void TFormBarang::clearEntries()
{
    m_picture->clear();
    m_fields->codeEdit()->clear();
    m_fields->nameEdit()->clear();
    m_fields->units()->clear();
    m_fields->units()->addDefaultUnit();
    // The category choice is left as it was.
    m_fields->supplier()->setCode(QString());
    m_fields->brandEdit()->clear();
}

MasterValues TFormBarang::entryValues() const
{
    MasterValues values = m_fields->values();
    values.insert(QStringLiteral("KenaPajak"), QStringLiteral("1"));
    // The picture's path travels in the values so recordAdded() can copy it once the item has a
    // key.
    values.insert(QStringLiteral("GambarDipilih"), m_picture->chosenFile());
    return values;
}

bool TFormBarang::checkEntries(const MasterValues &values)
{
    // The checks stop at the first failure, with its message.
    if (!m_fields->supplier()->isValid()) {
        messages().error(QStringLiteral("Supplier tidak valid "));
        return false;
    }
    if (!values.value(QStringLiteral("IDKategori")).isValid()) {
        messages().error(QStringLiteral("Kategori belum dipilih!!!"));
        return false;
    }
    return true;
}

bool TFormBarang::findDuplicate(const MasterValues &values, QVariant *holder)
{
    // The same name in the same category with the same brand.
    SqlStatement check(Session::db(), QStringLiteral("Select IDTypeBarang From MasterTypeBarang Where "
                                                     "TypeBarang=trim(:TypeBarang) and IDKategori=:IDKategori and merk=:merk"));
    bindValues(check, values);
    bool failed = false;
    *holder = firstRowOrShow(check, &failed) ? check.query().value(0) : QVariant();
    return !failed;
}

bool TFormBarang::confirmName(const MasterValues &values)
{
    // Matches the name in any category and with any brand. OK lets the save go on; Cancel shows
    // kDuplicate and stops it.
    SqlStatement check(Session::db(), QStringLiteral("Select IDTypeBarang From MasterTypeBarang Where TypeBarang=trim(:TypeBarang) "));
    bindValues(check, values);
    bool failed = false;
    // No row gives true; a failed query gives false.
    if (!firstRowOrShow(check, &failed))
        return !failed;
    if (messages().askOkCancel(QStringLiteral("Nama barang ada yang sama(Kategori&Merek Berbeda) apakah akan diteruskan?")))
        return true;
    messages().error(kDuplicate);
    return false;
}

bool TFormBarang::completeValues(MasterValues &values, bool adding)
{
    Q_UNUSED(values)
    if (adding && m_fields->units()->lines().isEmpty()) {
        messages().error(QStringLiteral("Satuan belum diisi!!!"));
        return false;
    }
    return true;
}

bool TFormBarang::insertRecord(MasterValues &values)
{
    QString error;
    const QVariant key = ItemWriter::add(Session::db(), values, m_fields->units()->lines(), &error);
    // An invalid key means the write failed, with the reason left in error.
    if (!key.isValid()) {
        messages().error(QStringLiteral("Gagal disimpan, terdapat kesalahan!!! kode: ") + error);
        return false;
    }
    // The new key is passed on to recordAdded() through the values.
    values.insert(QStringLiteral("IDTypeBarang"), key);
    return true;
}

void TFormBarang::recordAdded(const MasterValues &values)
{
    const QVariant key = values.value(QStringLiteral("IDTypeBarang"));
    // The picture is copied while the item's key is in hand, and the brand code may change
    // KodeBarang, so the code read below is the final one.
    copyChosenPicture(values);
    showCurrentPicture();
    giveBrandCode(values);
    clearEntries();
    SqlStatement code(Session::db(), QStringLiteral("SELECT KodeBarang FROM MasterTypeBarang WHERE IDTypeBarang=:IDTypeBarang"));
    code.bind(QStringLiteral("IDTypeBarang"), key);
    // Empty when the row is not found.
    KodeBarangBaru = firstRowOrShow(code) ? code.query().value(0).toString() : QString();
    // Opened from Pembelian, the window closes as accepted after one added item.
    if (Pemanggil == QLatin1String("Pembelian"))
        accept();
}

void TFormBarang::copyChosenPicture(const MasterValues &values)
{
    const QString chosen = values.value(QStringLiteral("GambarDipilih")).toString();
    QString error;
    // With no picture chosen nothing is copied; a failed copy is reported while the item stays
    // saved.
    if (!chosen.isEmpty() && !ItemPicture::copyFor(values.value(QStringLiteral("IDTypeBarang")), chosen, &error))
        messages().error(QStringLiteral("Barang sudah disimpan, tetapi gambarnya tidak tersimpan: ") + error);
}

void TFormBarang::giveBrandCode(const MasterValues &values)
{
    const QString brand = values.value(QStringLiteral("Merk")).toString();
    // Asks only when the trimmed brand is longer than two characters: "ABC" asks, "AB" does not.
    if (!BrandCode::applies(brand)
        || !messages().askOkCancel(QStringLiteral("Terdapat Merek, apakah kode barang diganti dengan merek?")))
        return;
    const QVariant key = values.value(QStringLiteral("IDTypeBarang"));
    QString code, error;
    // The code written comes back in `code` but is not used here.
    if (!BrandCode::apply(Session::db(), key.toInt(), brand, &code, &error)) {
        messages().error(QStringLiteral("Barang sudah disimpan, tetapi kode barang tidak diganti dengan merek: ") + error);
        return;
    }
    // The list is reopened so it shows the new code, then moved back onto the item.
    reopenList();
    positionOnKey(key);
}

bool TFormBarang::editRecord(const QSqlRecord &row)
{
    return ItemEditing::edit(row);
}

void TFormBarang::TombolKategoriClick()
{
    // The chosen category is remembered by its text because fillChoosers() refills the chooser; it
    // is selected again by that text afterwards.
    const QString chosen = m_fields->categoryChooser()->currentText();
    sharedWindow<TFormKategori>().exec();
    fillChoosers();
    reopenList();
    StatementChooser::selectText(m_fields->categoryChooser(), chosen);
    m_fields->categoryChooser()->setFocus();
}
