/*
 * Delivery-route master window. The list query is RouteList::sql() filtered by two key words: the
 * expedition name, and a city matched against origin or destination. The entry row is a
 * RouteFields panel. checkAndInsert reads the panel, converts its values with routeValues and
 * writes them, and afterAdd then clears the panel for the next route. editRecord runs
 * TFormEditRute on the row and writes its values through the same conversion. prepareShow refills
 * the expedition chooser on each showing and selects showingPreset when one is given.
 */
#include "formrute.h"

#include "cityfield.h"
#include "formeditrute.h"
#include "regionstore.h"
#include "routefields.h"
#include "routelist.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

MasterListWindow::Definition definition()
{
    MasterListWindow::Definition d(RegionStore::routes());
    d.objectName = QStringLiteral("TFormRute");
    d.caption = QStringLiteral("  Master Rute");
    // The where clause is appended directly to RouteList::sql(). katakunci2 is used twice, so one
    // city word matches either end of the route.
    d.listSql = RouteList::sql() + QStringLiteral(
        "where expedisi like :katakunci1 and (kotaasal like :katakunci2 or kotatujuan like :katakunci2) "
        "order by expedisi, kotaasal, kotatujuan");
    d.keywords << MasterListWindow::Keyword{QStringLiteral("EditKataKunci1"), QStringLiteral("Expedisi"),
                                             {QStringLiteral("katakunci1")}}
               << MasterListWindow::Keyword{QStringLiteral("EditKataKunci2"), QStringLiteral("Kota"),
                                             {QStringLiteral("katakunci2")}};
    GridColumn hpk = GridColumn::text(QStringLiteral("hpk"), QStringLiteral("Harga(Kg)"), 90);
    // The Harga(Kg) column holds text, so it is right-aligned by hand; hpk is shown as the query
    // gives it.
    hpk.alignment = Qt::AlignRight | Qt::AlignVCenter;
    d.columns << GridColumn::text(QStringLiteral("expedisi"), QStringLiteral("Expedisi"), 160)
              << GridColumn::text(QStringLiteral("kotaasal"), QStringLiteral("Kota Asal"), 130)
              << GridColumn::text(QStringLiteral("kotatujuan"), QStringLiteral("Kota Tujuan"), 130) << hpk
              << GridColumn::text(QStringLiteral("lama"), QStringLiteral("Lama"), 90);
    d.addCaption = QStringLiteral("Tambah Expedisi [Enter]");
    d.menu = false;
    d.keepRowAfterEdit = true;
    d.listKeys = false;
    d.deleteKey = MasterListWindow::DeleteKey::None;
    // The entry row keeps what the user typed between showings.
    d.clearEntriesOnShow = false;
    d.editOnDoubleClick = false;
    d.size = QSize(680, 640);
    return d;
}

// Maps the panel's or the dialog's values to column names. The two prices go through toDb, while
// the two delivery times and the note go as read.
MasterValues routeValues(const RouteFields::Values &v)
{
    return {{QStringLiteral("idexpedisi"), v.idexpedisi},
            {QStringLiteral("idkotaasal"), v.idkotaasal},
            {QStringLiteral("idkotatujuan"), v.idkotatujuan},
            {QStringLiteral("hargaperkilo"), v.hargaperkilo.toDb()},
            {QStringLiteral("hargakhusus"), v.hargakhusus.toDb()},
            {QStringLiteral("lamapengiriman1"), v.lamapengiriman1},
            {QStringLiteral("lamapengiriman2"), v.lamapengiriman2},
            {QStringLiteral("keterangan"), v.keterangan}};
}

} // namespace

TFormRute::TFormRute(QWidget *parent)
    : MasterListWindow(definition(), parent), m_fields(new RouteFields(this)), m_edit(new TFormEditRute(this))
{
    entryLayout()->addWidget(m_fields);
}

void TFormRute::prepareShow()
{
    m_fields->refillExpeditions();
    // A preset from the opener selects that expedition; with no preset, no expedition is selected
    // here.
    if (!showingPreset().isEmpty())
        m_fields->selectExpedition(showingPreset());
}

void TFormRute::clearEntries()
{
    m_fields->clearForNextRoute();
}

QWidget *TFormRute::firstEntry() const
{
    return m_fields->expedition();
}

std::optional<MasterValues> TFormRute::checkAndInsert()
{
    const auto values = m_fields->read();
    // When read() yields nothing, nothing is written.
    if (!values)
        return std::nullopt;
    const MasterValues route = routeValues(*values);
    if (!writeNew(route))
        return std::nullopt;
    return route; // no name: the list stays where it is
}

void TFormRute::afterAdd()
{
    // Clears the panel for the next route after an add.
    m_fields->clearForNextRoute();
}

bool TFormRute::editRecord(const QSqlRecord &row)
{
    m_edit->load(row);
    if (m_edit->exec() != QDialog::Accepted)
        return false;
    // The add and the edit both go through routeValues, so both write the same columns.
    return writeEdited(row.value(QStringLiteral("idrutepengiriman")), routeValues(m_edit->values()));
}
