#pragma once

#include <QSqlDatabase>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <QVariantHash>

#include <optional>

// What the agents hold and how it came about, without widgets: the agent
// choice of the holdings window, the statements of its list and its four
// prints, and the hand correction of one holding.
namespace AgentHoldings {

// The agents a list or print covers: all of them, or one.
struct AgentChoice
{
    bool all = false;
    QString idAgen; // empty for all
};

// The agent list's entries: 0 all agents, 1 the agent without a name
// ("00000"), n >= 2 the (n - 1)-th of `activeAgents` (active agents by
// name). nullopt for an entry past the list.
std::optional<AgentChoice> choiceAt(int entry, const QStringList &activeAgents);

// The statement's parameters for the choice (:idagen).
QVariantHash params(const AgentChoice &choice);

enum class HoldingOrder {
    ByCategory,     // category id, then item name (the list, "Print Seluruh")
    ByCategoryName, // category name, then item name ("Print Kategori")
};

// The holdings with item code (Kode), TypeBarang, Satuan, every
// DSatuanAgen column, the agent's columns, `kategori` and `subtotalx`
// (Harga x Stok).
QString holdingsSql(const AgentChoice &choice, HoldingOrder order);

// The holdings window's list: the columns it shows and reads (Kode,
// TypeBarang, Satuan, Stok, Harga, PersenBagi, the key IDAgen,
// IDTypeBarang, IDSatuan, and IDKategori), the same rows in the same order
// as holdingsSql(ByCategory). `bounded`: only the items up to
// (:idkategori, :typebarang) in that order, every item of that name
// included, so the rows are the list's first ones.
QString holdingsListSql(const AgentChoice &choice, bool bounded);

// Where the list's first `items` items end: the category and name of the
// items-th item by category id and name.
struct ItemBoundary
{
    int idKategori = 0;
    QString typeBarang;
};
// nullopt with an empty error when there are fewer items (the list is then
// read whole).
std::optional<ItemBoundary> itemBoundary(const QSqlDatabase &db, int items, QString *error);
// Every delivery line of the agent's (or all) notes with the note's date,
// item, unit, agent and category; by date, category and item.
QString historySql(const AgentChoice &choice);
// One row per unit of every item delivered to the agent (or to any):
// `jtitipan` delivered, `jterjual` sold, `jkembali` returned (all over
// the item's units), `semua` held (the item's DSatuanAgen rows), the
// category `ktn`; only items with something delivered, by category id and
// item name. Each table is summed per item once before the join.
QString reconciliationSql(const AgentChoice &choice);

// One holding, by its key.
struct HoldingKey
{
    QString idAgen;
    int idTypeBarang = 0;
    int idSatuan = 0;
};

// The two values the correction dialog starts with: the stock and the
// price as number text ("1.000", "12,5"; "1.500").
QString stockText(const QVariant &stok);
QString priceText(const QVariant &harga);

// Sets the holding's stock and price from the typed texts, read as number
// text ("1.000" is 1000, "12,5" is 12.5). A text that is no number writes
// nothing. Answers the message to show, empty when written.
QString correct(const QSqlDatabase &db, const HoldingKey &key, const QString &stok, const QString &harga);

} // namespace AgentHoldings
