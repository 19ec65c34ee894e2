/*
 * Lists the categories with their final discount and formatted limit and adds new ones from a
 * CategoryFields set. Edits go to the edit dialog it owns, which uses the same fields. The name
 * rule (unique, at least one character) and the search settings are set in the definition.
 * completeValues fills the figure values through CategoryFields, and categoryRow reads one
 * category by key.
 */
#include "formkategori.h"

#include "categoryfields.h"
#include "categorystore.h"
#include "formeditmasterkategori.h"
#include "runstatement.h"
#include "session.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

MasterListWindow::Definition definition()
{
    MasterListWindow::Definition s(CategoryStore::categories());
    s.objectName = QStringLiteral("TFormKategori");
    s.caption = QStringLiteral("  Master Kategori");
    // The limit grouped the Indonesian way ("12.500"), as every amount.
    s.listSql = QStringLiteral("Select IDKategori,Kategori,diskonakhir, limitdiskon, format(limitdiskon,0,'id_ID') myvi "
                               "From MasterKategori Order By Kategori asc");
    // A text column, because myvi is already formatted by the database. It is right-aligned so it
    // lines up like a number.
    GridColumn limit = GridColumn::text(QStringLiteral("myvi"), QStringLiteral("Limit Diskon"), 120);
    limit.alignment = Qt::AlignRight | Qt::AlignVCenter;
    s.columns << GridColumn::text(QStringLiteral("Kategori"), QStringLiteral("Nama Kategori"), 240)
              << GridColumn::number(QStringLiteral("diskonakhir"), QStringLiteral("Diskon Akhir"), 100) << limit;
    // An empty name is refused silently, on add and edit alike.
    s.name.unique = {QStringLiteral("Kategori"),
                     QStringLiteral("Select IDKategori From MasterKategori Where Kategori=trim(:Kategori)"),
                     QStringLiteral("Nama kategori sudah ada!!!"), QStringLiteral("Kategori sudah ada !!!")};
    // With a minimum of one character, only an empty trimmed name fails this rule.
    s.name.minLength = 1;
    s.addCaption = QStringLiteral("Tambah Kategori  [Enter]");
    s.search.refreshSql = QStringLiteral("Select IDKategori,Kategori From MasterKategori Where Kategori like :KataKunci "
                                         "Order By Kategori asc");
    s.search.column = GridColumn::text(QStringLiteral("Kategori"), QStringLiteral("Nama Kategori"));
    s.search.mode = QStringLiteral("Kategori");
    // The search uses the same key field and delete statement as the list, so a delete from search
    // removes the same rows.
    s.search.keyField = s.keyField;
    s.search.deleteSql = s.deleteSql;
    return s;
}

} // namespace

TFormKategori::TFormKategori(QWidget *parent)
    : MasterListWindow(definition(), parent), m_fields(new CategoryFields(this)), m_edit(new TFormEditMasterKategori(this))
{
    entryLayout()->addWidget(m_fields);
    setEditDialog(m_edit);
}

QSqlRecord TFormKategori::categoryRow(const QVariant &idKategori)
{
    SqlStatement st(Session::db(), QStringLiteral("Select IDKategori,Kategori,diskonakhir,limitdiskon From MasterKategori "
                                                  "Where IDKategori=:IDKategori"));
    st.bind(QStringLiteral("IDKategori"), idKategori);
    // An empty record is returned both when no category has the key and when the query fails.
    return firstRowOrShow(st) ? st.query().record() : QSqlRecord();
}

QLineEdit *TFormKategori::nameEdit() const
{
    return m_fields->nameEdit();
}

void TFormKategori::clearEntries()
{
    // The two figures keep their text for the next category.
    m_fields->nameEdit()->clear();
}

MasterValues TFormKategori::entryValues() const
{
    return m_fields->values();
}

bool TFormKategori::completeValues(MasterValues &values, bool adding)
{
    // Adding and editing complete the values the same way, so the flag is ignored.
    Q_UNUSED(adding)
    return CategoryFields::figureValues(values);
}
