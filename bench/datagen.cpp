/*
 * Fills a shop database with repeatable benchmark data. BatchInsert gathers rows into multi-row
 * INSERT statements. Each BenchData step reads where the stored keys, counters and dates end,
 * seeds a random stream from that point, and writes one kind of record inside one transaction,
 * recording any error through fail(). Later steps refuse to run until earlier ones have filled the
 * key lists they draw from, such as m_units, m_categories, m_suppliers, m_customers, m_agents and
 * m_itemUnits. sales() and purchases() write through the stores' write functions; history(),
 * deliveries() and settlements() silence the line triggers, keep stock in memory in a Market,
 * write the header, line, card and report rows themselves, and copy the final balances back into
 * DSatuan. books() derives monthly cash, journal, ledger, profit-and-loss and balance-sheet rows
 * from the notes already stored.
 */
#include "datagen.h"

#include "consignmentnote.h"
#include "notemath.h"
#include "purchasestore.h"
#include "salesstore.h"
#include "sqlstatement.h"
#include "stockkind.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>

#include <algorithm>
#include <array>
#include <deque>

// ---- BatchInsert ----

BatchInsert::BatchInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns)
    : m_db(db), m_table(table), m_columns(columns), m_full(db)
{
    // Makes room for one full batch, kRows rows times the column count, so queueing a batch never
    // reallocates; write() clears the list but keeps this capacity.
    m_values.reserve(kRows * columns.size());
}

// Builds one INSERT with `rows` groups of placeholders, one per column: for columns a, b and rows
// 2 it gives INSERT INTO t (a, b) VALUES (?,?),(?,?). Values are bound by position, row after row,
// in the order add() queued them.
QString BatchInsert::statement(int rows) const
{
    QString row = QStringLiteral("(?");
    for (qsizetype c = 1; c < m_columns.size(); ++c)
        row += QStringLiteral(",?");
    row += QLatin1Char(')');
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_table, m_columns.join(QStringLiteral(", ")));
    // Reserves the whole statement up front: each row group plus the comma before it.
    sql.reserve(sql.size() + rows * (row.size() + 1));
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            sql += QLatin1Char(',');
        sql += row;
    }
    return sql;
}

// Queues one row whose values follow the column order. It writes only when kRows rows are queued,
// so a false return means that write failed, and errorText() names the table.
bool BatchInsert::add(std::initializer_list<QVariant> row)
{
    Q_ASSERT(qsizetype(row.size()) == m_columns.size());
    for (const QVariant &value : row) {
        // The driver binds a null text as NULL; an empty text is a text.
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            m_values.append(QString(QLatin1String("")));
        else
            m_values.append(value);
    }
    // While fewer than kRows rows are queued, nothing goes to the server.
    if (m_values.size() < kRows * m_columns.size())
        return true;
    // The full-batch statement is prepared on the first full batch and reused for every later one,
    // since its text depends only on kRows and the columns.
    if (!m_fullPrepared) {
        if (!m_full.prepare(statement(kRows))) {
            m_error = m_table + QStringLiteral(": ") + m_full.lastError().text();
            return false;
        }
        m_fullPrepared = true;
    }
    // On success, write() empties the queue, so the next add() starts a new batch.
    return write(m_full, kRows);
}

// Writes the rows left after the last full batch, with a statement prepared for exactly that many.
// An empty queue writes nothing and answers true, so callers may flush a batch that never received
// a row.
bool BatchInsert::flush()
{
    if (m_values.isEmpty())
        return true;
    // add() appends one value per column for every row, so the queued count divides evenly into
    // rows.
    const int rows = int(m_values.size() / m_columns.size());
    QSqlQuery rest(m_db);
    if (!rest.prepare(statement(rows))) {
        m_error = m_table + QStringLiteral(": ") + rest.lastError().text();
        return false;
    }
    return write(rest, rows);
}

// Binds each queued value to its position and runs the statement. The placeholders match because
// the caller built the statement from the same row count that is queued.
bool BatchInsert::write(QSqlQuery &query, int rows)
{
    for (qsizetype i = 0; i < m_values.size(); ++i)
        query.bindValue(int(i), m_values.at(i));
    if (!query.exec()) {
        m_error = m_table + QStringLiteral(": ") + query.lastError().text();
        return false;
    }
    // m_written counts rows that reached the server, not rows queued.
    m_written += rows;
    m_values.clear(); // the capacity stays for the next batch
    return true;
}

// ---- BenchData ----

namespace {

// Draws one entry of a fixed pool, each position equally likely; an entry listed twice is drawn
// twice as often.
template <class T, std::size_t N>
const T &pick(QRandomGenerator &rng, const std::array<T, N> &pool)
{
    return pool[rng.bounded(quint32(N))];
}

// How many of its family's smallest unit one unit holds; the relations say
// the same in the server's terms.
struct UnitSeed {
    const char *name;
    int pieces;
};
// Pieces per unit, counted in the family's smallest unit: a KARTON holds 96 because it holds 4 DUS
// of 24 each, as kRelations states in the server's terms.
constexpr std::array<UnitSeed, 8> kUnits{{{"PCS", 1}, {"LUSIN", 12}, {"DUS", 24}, {"KARTON", 96},
                                          {"PAK", 10}, {"BAL", 200}, {"KG", 1}, {"SAK", 25}}};
struct RelationSeed {
    const char *besar;
    const char *kecil;
    int konversi;
};
// Each relation links a larger unit to a smaller one and says how many of the smaller it holds.
// units() inserts a relation only when neither direction is stored.
constexpr std::array<RelationSeed, 6> kRelations{{{"LUSIN", "PCS", 12}, {"DUS", "PCS", 24}, {"KARTON", "DUS", 4},
                                                  {"PAK", "PCS", 10}, {"BAL", "PAK", 20}, {"SAK", "KG", 25}}};
// The unit families of an item, the smallest unit first, and how often each
// is drawn (out of 10).
const std::array<QStringList, 3> kFamilies{QStringList{"PCS", "LUSIN", "DUS", "KARTON"}, QStringList{"PCS", "PAK", "BAL"},
                                           QStringList{"KG", "SAK"}};
// items() draws 0 to 9: 0 to 5 pick the first family, 6 to 8 the second and 9 the third.
constexpr std::array<int, 3> kFamilyWeight{6, 3, 1};

// With 40 words and 5 kinds, categories() names 200 keys before it has to append a round number.
constexpr std::array<const char *, 40> kCategoryWords{
    "MAKANAN RINGAN", "MINUMAN", "SEMBAKO", "BUMBU DAPUR", "PERLENGKAPAN MANDI", "KEBERSIHAN RUMAH", "ROKOK",
    "SUSU DAN OLAHAN", "MAKANAN KALENG", "KOSMETIK", "OBAT BEBAS", "ALAT TULIS", "PERALATAN DAPUR", "ELEKTRONIK KECIL",
    "MAINAN", "PERLENGKAPAN BAYI", "ROTI DAN KUE", "MAKANAN BEKU", "BUAH", "SAYUR", "DAGING", "IKAN", "TELUR",
    "MIE DAN PASTA", "KOPI DAN TEH", "GULA DAN PEMANIS", "MINYAK DAN LEMAK", "TEPUNG", "SAOS DAN KECAP",
    "PERMEN DAN COKLAT", "BISKUIT", "KERUPUK", "AIR MINERAL", "MINUMAN SERBUK", "DETERJEN", "TISU DAN KAPAS",
    "PLASTIK", "BATERAI DAN LAMPU", "OBAT NYAMUK", "PAKAN HEWAN"};
constexpr std::array<const char *, 5> kCategoryKinds{"ECERAN", "GROSIR", "LOKAL", "IMPOR", "PROMO"};

// Kinds of goods with the sizes they come in.
enum SizeClass { Weight, Volume, Count, Sticks };
struct GoodsKind {
    const char *name;
    SizeClass sizes;
};
// Each kind of goods names its SizeClass, which selects one list of kSizes for the item's name.
constexpr std::array<GoodsKind, 60> kGoods{{
    {"KOPI BUBUK", Weight},      {"KOPI SACHET", Count},        {"KOPI SUSU", Count},
    {"TEH CELUP", Count},        {"TEH MELATI", Weight},        {"GULA PASIR", Weight},
    {"GULA MERAH", Weight},      {"BERAS", Weight},             {"MINYAK GORENG", Volume},
    {"MIE INSTAN", Count},       {"MIE TELOR", Weight},         {"SUSU KENTAL MANIS", Weight},
    {"SUSU BUBUK", Weight},      {"SUSU UHT", Volume},          {"KECAP MANIS", Volume},
    {"SAOS SAMBAL", Volume},     {"SAOS TOMAT", Volume},        {"TEPUNG TERIGU", Weight},
    {"TEPUNG BERAS", Weight},    {"BISKUIT", Weight},           {"WAFER", Weight},
    {"PERMEN", Count},           {"COKLAT BATANG", Weight},     {"KERUPUK UDANG", Weight},
    {"KACANG GORENG", Weight},   {"SARDEN", Weight},            {"KORNET", Weight},
    {"AIR MINERAL", Volume},     {"MINUMAN ISOTONIK", Volume},  {"SIRUP", Volume},
    {"JUS BUAH", Volume},        {"SABUN MANDI", Weight},       {"SABUN CUCI PIRING", Volume},
    {"DETERJEN BUBUK", Weight},  {"PEWANGI PAKAIAN", Volume},   {"SHAMPO", Volume},
    {"PASTA GIGI", Weight},      {"SIKAT GIGI", Count},         {"TISU WAJAH", Count},
    {"POPOK BAYI", Count},       {"PEMBALUT", Count},           {"MINYAK KAYU PUTIH", Volume},
    {"OBAT NYAMUK BAKAR", Count},{"KOREK API", Count},          {"BATERAI", Count},
    {"LAMPU LED", Count},        {"ROKOK KRETEK", Sticks},      {"ROKOK FILTER", Sticks},
    {"MARGARIN", Weight},        {"KEJU CHEDDAR", Weight},      {"SELAI", Weight},
    {"GARAM DAPUR", Weight},     {"MERICA BUBUK", Weight},      {"BUMBU INSTAN", Weight},
    {"KALDU BLOK", Count},       {"AGAR-AGAR", Weight},         {"YOGURT", Volume},
    {"ES KRIM", Volume},         {"SEREAL", Weight},            {"MADU", Volume},
}};
// Indexed by SizeClass, so the order of these four lists must follow the enum.
const std::array<QStringList, 4> kSizes{
    QStringList{"50GR", "100GR", "165GR", "200GR", "250GR", "500GR", "1KG", "2KG", "5KG", "25KG"},
    QStringList{"60ML", "100ML", "250ML", "330ML", "600ML", "1L", "1,5L", "2L", "5L"},
    QStringList{"ISI 5", "ISI 10", "ISI 12", "ISI 20", "ISI 50", "1 PCS"},
    QStringList{"12 BTG", "16 BTG", "20 BTG"}};
constexpr std::array<const char *, 12> kBrandFirst{"SARI",  "CAP",   "MEKAR", "SUMBER", "BINTANG", "SINAR",
                                                   "PUTRI", "RAJA",  "DEWI",  "TUNAS",  "PELANGI", "MERAK"};
constexpr std::array<const char *, 12> kBrandSecond{"MAS",  "JAYA",  "MURNI", "ABADI",   "SEGAR", "WANGI",
                                                    "AYU",  "MAWAR", "UTAMA", "KENCANA", "LESTARI", "PRIMA"};
constexpr std::array<const char *, 20> kVariants{"ORIGINAL", "MANIS",  "PEDAS",  "ASIN", "JERUK", "LEMON", "COKLAT",
                                                 "VANILA",   "STROBERI", "MOCCA", "GULA AREN", "MELON", "ANGGUR",
                                                 "MINT",     "JAHE",   "PANDAN", "KELAPA", "EXTRA", "LITE", "SUPER"};

// PT is listed twice, so half of the suppliers draw it.
constexpr std::array<const char *, 4> kSupplierForms{"PT", "CV", "UD", "PT"};
constexpr std::array<const char *, 12> kFirmFirst{"Sumber", "Sinar", "Mitra", "Karya",  "Cahaya", "Berkah",
                                                  "Maju",   "Anugerah", "Harapan", "Mulia", "Setia", "Surya"};
constexpr std::array<const char *, 10> kFirmSecond{"Makmur", "Abadi",   "Jaya",   "Sejahtera", "Utama",
                                                   "Mandiri", "Lestari", "Perkasa", "Sentosa",  "Baru"};
// Toko and Warung are listed twice, so each is drawn twice as often as the other forms.
constexpr std::array<const char *, 8> kShopForms{"Toko", "Warung", "UD", "Apotek", "Kios", "Minimarket", "Toko", "Warung"};
constexpr std::array<const char *, 20> kPeople{"Sri",  "Budi", "Agus",    "Wati", "Hendra", "Lestari", "Joko",
                                               "Rina", "Slamet", "Dewi",  "Yanto", "Ani",  "Bambang", "Siti",
                                               "Eko",  "Ratna", "Hadi",   "Nur",  "Tono", "Yuni"};
// The last entry is empty, so one shop in nine gets no suffix; partners() checks for that before
// adding the space.
constexpr std::array<const char *, 9> kShopSuffixes{"Jaya", "Makmur", "Barokah", "Sejahtera", "Abadi",
                                                    "Berkah", "Mandiri", "Sentosa", ""};
constexpr std::array<const char *, 12> kStreets{"Jl. Raya",   "Jl. Merdeka",  "Jl. Diponegoro", "Jl. Sudirman",
                                                "Jl. A. Yani", "Jl. Gajah Mada", "Jl. Pahlawan", "Jl. Veteran",
                                                "Jl. Kartini", "Jl. Pemuda",  "Jl. Kawi",      "Pasar Besar Blok"};
struct City {
    const char *name;
    const char *area;
};
// Each city carries its telephone area code, which phone() puts in front of the number.
constexpr std::array<City, 12> kCities{{{"Surabaya", "031"}, {"Sidoarjo", "031"}, {"Gresik", "031"},
                                        {"Malang", "0341"},  {"Mojokerto", "0321"}, {"Pasuruan", "0343"},
                                        {"Kediri", "0354"},  {"Jember", "0331"}, {"Madiun", "0351"},
                                        {"Semarang", "024"}, {"Surakarta", "0271"}, {"Denpasar", "0361"}}};

// A text of `count` random decimal digits; leading zeros are kept, which is why it is text and not
// a number.
QString digits(QRandomGenerator &rng, int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += QChar(u'0' + rng.bounded(10));
    return s;
}

// The street, a house number from 1 to 200, then the city on a second line.
QString address(QRandomGenerator &rng, const City &city)
{
    return QStringLiteral("%1 %2\n%3").arg(QLatin1String(pick(rng, kStreets))).arg(1 + rng.bounded(200))
        .arg(QLatin1String(city.name));
}

// The city's area code, a dash and seven random digits.
QString phone(QRandomGenerator &rng, const City &city)
{
    return QLatin1String(city.area) + QLatin1Char('-') + digits(rng, 7);
}

// Whole Rupiah rounded to a hundred, at least 100.
qint64 roundedPrice(qint64 rupiah)
{
    // Rounds half up to the hundred, then lifts anything below 100: 1,249 gives 1,200, 1,250 gives
    // 1,300 and 30 gives 100.
    return std::max<qint64>(100, (rupiah + 50) / 100 * 100);
}

QString kilograms(qint64 grams)
{
    // Writes grams as kilograms with three decimals padded with zeros: 2,350 gives 2.350 and 20
    // gives 0.020.
    return QStringLiteral("%1.%2").arg(grams / 1000).arg(grams % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace

// Only keeps the connection and the seed; nothing is read until a step runs.
BenchData::BenchData(const QSqlDatabase &db, quint32 seed)
    : m_db(db), m_seed(seed)
{
}

// Seeds a generator from the bench seed, the step and the low and high 32 bits of the step's first
// key. Rerunning a step on the same database state draws the same values, and a second call that
// starts after the first call's keys draws new ones.
QRandomGenerator BenchData::stream(Step step, qint64 firstKey) const
{
    const std::array<quint32, 4> seeds{m_seed, quint32(step), quint32(firstKey), quint32(quint64(firstKey) >> 32)};
    return QRandomGenerator(seeds.data(), qsizetype(seeds.size()));
}

// The smallest IDUser becomes the author of the generated notes. An empty MasterUser ends the
// step, and the error names the step.
bool BenchData::firstUser(const QString &step, QString *user)
{
    SqlStatement first(m_db, QStringLiteral("SELECT MIN(IDUser) FROM MasterUser"));
    if (!first.execFirst())
        return fail(first.errorText());
    if (first.query().value(0).isNull())
        return fail(step + QStringLiteral(" needs a user"));
    *user = first.query().value(0).toString();
    return true;
}

// Records the error text and answers false, so a step can end with return fail(...).
bool BenchData::fail(const QString &error)
{
    m_error = error;
    return false;
}

// Runs a query whose first column is the largest key in use and answers one more. Most callers
// wrap their MAX in IFNULL(..., 0), so an empty table starts at 1.
bool BenchData::nextKey(const QString &sql, qint64 *key)
{
    SqlStatement st(m_db, sql);
    if (!st.execFirst())
        return fail(st.errorText());
    *key = st.query().value(0).toLongLong() + 1;
    return true;
}

// Finds the next key for a kind of document: the larger of its NomorDokumen counter and the
// largest number in keys shaped as two capital letters and eight digits, plus one. With keys up to
// PJ00000420 and a counter at 400, it gives 421.
bool BenchData::nextDocumentKey(const char *jenis, const char *table, const char *column, qint64 *key)
{
    return nextKey(QStringLiteral("SELECT GREATEST((SELECT Nomor FROM NomorDokumen WHERE Jenis = '%1'), "
                                  "IFNULL((SELECT MAX(CAST(SUBSTRING(%3, 3) AS UNSIGNED)) FROM %2 "
                                  "WHERE %3 REGEXP '^[A-Z]{2}[0-9]{8}$'), 0))")
                       .arg(QLatin1String(jenis), QLatin1String(table), QLatin1String(column)),
                   key);
}

// Finds or makes each seeded unit by name, then each relation unless it is stored in either
// direction, all in one transaction. m_units is replaced only after the commit, so a failed call
// leaves it as it was.
bool BenchData::units()
{
    SqlTransaction transaction(m_db);
    if (!transaction.started())
        return fail(transaction.errorText());
    QList<Unit> found;
    for (const UnitSeed &seed : kUnits) {
        const QString name = QLatin1String(seed.name);
        SqlStatement find(m_db, QStringLiteral("SELECT IDSatuan FROM MasterSatuan WHERE Satuan=:Satuan"));
        find.bind(QStringLiteral("Satuan"), name);
        if (!find.exec())
            return fail(find.errorText());
        int id = 0;
        if (find.query().next()) {
            id = find.query().value(0).toInt();
        } else {
            SqlStatement add(m_db, QStringLiteral("INSERT INTO MasterSatuan VALUES (0, :Satuan)"));
            add.bind(QStringLiteral("Satuan"), name);
            if (!add.exec())
                return fail(add.errorText());
            // A unit made here takes the id the server reports for the insert.
            id = add.query().lastInsertId().toInt();
        }
        found.append({id, name, seed.pieces});
    }
    // Looks up a seeded name among the units found. Every relation names units listed in kUnits,
    // so for them this never falls through to 0.
    const auto idOf = [&found](const char *name) {
        for (const Unit &u : found)
            if (u.name == QLatin1String(name))
                return u.id;
        return 0;
    };
    for (const RelationSeed &r : kRelations) {
        SqlStatement related(m_db, QStringLiteral("SELECT 1 FROM RelasiSatuan WHERE (IDSatuanBesar=:A AND IDSatuanKecil=:B) "
                                                  "OR (IDSatuanBesar=:B AND IDSatuanKecil=:A)"));
        related.bind({{QStringLiteral("A"), idOf(r.besar)}, {QStringLiteral("B"), idOf(r.kecil)}});
        if (!related.exec())
            return fail(related.errorText());
        if (related.query().next())
            continue;
        QString error;
        if (!execSql(m_db, QStringLiteral("INSERT INTO RelasiSatuan VALUES (0, :Besar, :Kecil, :Konversi)"),
                     {{QStringLiteral("Besar"), idOf(r.besar)},
                      {QStringLiteral("Kecil"), idOf(r.kecil)},
                      {QStringLiteral("Konversi"), r.konversi}},
                     &error))
            return fail(error);
    }
    if (!transaction.commit())
        return fail(transaction.errorText());
    // Ordering by id fixes the order in which items() appends the units outside an item's family.
    std::sort(found.begin(), found.end(), [](const Unit &a, const Unit &b) { return a.id < b.id; });
    m_units = found;
    return true;
}

// Adds `count` categories keyed after the largest IDKategori. One in four gets diskonakhir 2.5 and
// a limitdiskon of 100,000 to 1,000,000; the rest get 0 for both.
bool BenchData::categories(int count)
{
    qint64 first = 0;
    if (!nextKey(QStringLiteral("SELECT IFNULL(MAX(IDKategori), 0) FROM MasterKategori"), &first))
        return false;
    QRandomGenerator rng = stream(Step::Categories, first);
    SqlTransaction transaction(m_db);
    if (!transaction.started())
        return fail(transaction.errorText());
    BatchInsert rows(m_db, QStringLiteral("MasterKategori"),
                     {QStringLiteral("IDKategori"), QStringLiteral("Kategori"), QStringLiteral("diskonakhir"),
                      QStringLiteral("limitdiskon")});
    QList<int> made;
    for (int i = 0; i < count; ++i) {
        // Named by key, so the names stay unique when a second call adds more.
        const qint64 key = first + i;
        // Names go by position from 0. Key 1 gives word 0 with kind 0, key 41 gives word 0 with
        // kind 1 (GROSIR), and key 201 starts round 1, so it is named MAKANAN RINGAN ECERAN 2.
        const qint64 n = key - 1;
        QString name = QLatin1String(kCategoryWords[n % kCategoryWords.size()]) + QLatin1Char(' ')
                       + QLatin1String(kCategoryKinds[(n / kCategoryWords.size()) % kCategoryKinds.size()]);
        const qint64 round = n / qint64(kCategoryWords.size() * kCategoryKinds.size());
        if (round > 0)
            name += QLatin1Char(' ') + QString::number(round + 1);
        const bool discounted = rng.bounded(4) == 0;
        if (!rows.add({key, name, discounted ? QStringLiteral("2.5") : QStringLiteral("0"),
                       discounted ? qint64(100000 * (1 + rng.bounded(10))) : qint64(0)}))
            return fail(rows.errorText());
        made.append(int(key));
    }
    if (!rows.flush())
        return fail(rows.errorText());
    if (!transaction.commit())
        return fail(transaction.errorText());
    // The new keys join m_categories only after the commit, where items() draws from them.
    m_categories += made;
    return true;
}

bool BenchData::suppliers(int count)
{
    return partners(Step::Suppliers, count);
}

bool BenchData::customers(int count)
{
    return partners(Step::Customers, count);
}

bool BenchData::agents(int count)
{
    return partners(Step::Agents, count);
}

// Shared body of suppliers(), customers() and agents(). The step picks the table, key column and
// column list, and each partner gets the next free five-digit key, padded with zeros.
bool BenchData::partners(Step step, int count)
{
    const bool suppliers = step == Step::Suppliers;
    const bool agents = step == Step::Agents;
    const QString table = suppliers ? QStringLiteral("MasterSupplier")
                          : agents  ? QStringLiteral("MasterAgen")
                                    : QStringLiteral("MasterCustomer");
    const QString keyColumn = suppliers ? QStringLiteral("IDSupplier")
                              : agents  ? QStringLiteral("IDAgen")
                                        : QStringLiteral("IDCustomer");
    qint64 first = 0;
    // Only keys of exactly five digits count, so keys of any other shape never move the start.
    if (!nextKey(QStringLiteral("SELECT IFNULL(MAX(CAST(%1 AS UNSIGNED)), 0) FROM %2 WHERE %1 REGEXP '^[0-9]{5}$'")
                     .arg(keyColumn, table),
                 &first))
        return false;
    // With keys up to 99990 stored, the first new key is 99991. Nine more keys fit, and a count of
    // ten fails here before anything is written.
    if (first + count - 1 > 99999)
        return fail(QStringLiteral("%1: no room for %2 more five-digit keys").arg(table).arg(count));
    QVariant branch; // customers belong to the first branch, or to none
    if (!suppliers && !agents) {
        SqlStatement st(m_db, QStringLiteral("SELECT MIN(idcabang) FROM MasterCabang"));
        if (!st.execFirst())
            return fail(st.errorText());
        // The branch is read once, and every customer of this call shares it.
        branch = st.query().value(0);
    }
    QRandomGenerator rng = stream(step, first);
    SqlTransaction transaction(m_db);
    if (!transaction.started())
        return fail(transaction.errorText());
    // Each list matches, position for position, the values its branch below passes to add().
    const QStringList columns =
        agents ? QStringList{"IDAgen", "NamaLengkap", "Alamat", "Bank", "Telp", "NPWP", "NamaKasir", "BatasPelunasan",
                             "Flag", "TambahanRupiah", "TambahanPersen"}
        : suppliers ? QStringList{"IDSupplier", "NamaLengkap", "Alamat", "Bank",  "Telp",   "NPWP",
                                "NamaKasir",  "BatasPelunasan", "Flag", "email", "kodepos"}
                  : QStringList{"IDCustomer", "NamaLengkap", "Alamat", "Telp", "KenaPajak", "BatasPelunasan",
                                "Flag", "idrutepengiriman", "lastclose", "idcabang"};
    BatchInsert rows(m_db, table, columns);
    QStringList made;
    for (int i = 0; i < count; ++i) {
        // Key 42 becomes 00042.
        const QString key = QStringLiteral("%1").arg(first + i, 5, 10, QLatin1Char('0'));
        const City &city = pick(rng, kCities);
        bool ok = false;
        if (agents) {
            const QString person = QLatin1String(pick(rng, kPeople));
            // One agent in ten gets TambahanPersen 5, one in ten 2.5 and the rest 0.
            // BatasPelunasan is 0, 7, 14, 21 or 28.
            const int markup = rng.bounded(10);
            ok = rows.add({key, QStringLiteral("Agen ") + person + QLatin1Char(' ') + QLatin1String(city.name),
                           address(rng, city), QStringLiteral("BCA ") + digits(rng, 10), phone(rng, city), QString(),
                           person, 7 * qint64(rng.bounded(5)), QStringLiteral("0"), 0,
                           markup == 0 ? QStringLiteral("5") : markup == 1 ? QStringLiteral("2.5") : QStringLiteral("0")});
        } else if (suppliers) {
            const QString firm = QLatin1String(pick(rng, kFirmFirst)) + QLatin1Char(' ') + QLatin1String(pick(rng, kFirmSecond));
            // Suppliers get a BatasPelunasan of 0, 30, 60 or 90, NamaKasir set to the firm's name
            // without its form, and a kodepos of 6 followed by four digits.
            ok = rows.add({key, QLatin1String(pick(rng, kSupplierForms)) + QLatin1Char(' ') + firm, address(rng, city),
                           QStringLiteral("BCA ") + digits(rng, 10), phone(rng, city), QString(), firm,
                           30 * qint64(rng.bounded(4)), QStringLiteral("0"), QString(),
                           QStringLiteral("6") + digits(rng, 4)});
        } else {
            QString name = QLatin1String(pick(rng, kShopForms)) + QLatin1Char(' ') + QLatin1String(pick(rng, kPeople));
            const QLatin1String suffix(pick(rng, kShopSuffixes));
            if (!suffix.isEmpty())
                name += QLatin1Char(' ') + suffix;
            // One customer in five has KenaPajak 1. Every customer has lastclose 00001 and
            // idrutepengiriman 0.
            ok = rows.add({key, name, address(rng, city), phone(rng, city),
                           rng.bounded(5) == 0 ? QStringLiteral("1") : QStringLiteral("0"), 7 * qint64(rng.bounded(5)),
                           QStringLiteral("0"), 0, QStringLiteral("00001"), branch});
        }
        if (!ok)
            return fail(rows.errorText());
        made.append(key);
    }
    if (!rows.flush())
        return fail(rows.errorText());
    QString error;
    // The procedure runs inside the same transaction, after every new row of this call is in.
    if (!execSql(m_db, QStringLiteral("CALL SelaraskanKodeMitra()"), {}, &error))
        return fail(error);
    if (!transaction.commit())
        return fail(transaction.errorText());
    (suppliers ? m_suppliers : agents ? m_agents : m_customers) += made;
    return true;
}

// Adds `count` items. Each has unitsPerItem DSatuan rows from one unit family, prices derived from
// one drawn price per piece, and a KartuStok opening row for every unit that starts with stock.
bool BenchData::items(int count, int unitsPerItem)
{
    if (m_units.isEmpty() || m_categories.isEmpty())
        return fail(QStringLiteral("items() needs units() and categories() first"));
    if (unitsPerItem < 1 || unitsPerItem > m_units.size())
        return fail(QStringLiteral("items(): %1 units per item, but there are %2 units").arg(unitsPerItem).arg(m_units.size()));
    qint64 first = 0;
    if (!nextKey(QStringLiteral("SELECT IFNULL(MAX(IDTypeBarang), 0) FROM MasterTypeBarang"), &first))
        return false;
    QRandomGenerator rng = stream(Step::Items, first);

    // Each family's units for one item: the family, then the other units.
    std::array<QList<Unit>, kFamilyWeight.size()> familyUnits;
    // For unitsPerItem 3, the first family yields PCS(1), LUSIN(12) and DUS(24). The third family
    // has only KG and SAK, so its third unit is the first other unit by id, counted as 1 piece.
    // resize() cuts each list to unitsPerItem, which the check above keeps within the number of
    // units.
    for (std::size_t f = 0; f < kFamilies.size(); ++f) {
        for (const QString &name : kFamilies[f])
            for (const Unit &u : m_units)
                if (u.name == name)
                    familyUnits[f].append(u);
        for (const Unit &u : m_units)
            if (!kFamilies[f].contains(u.name))
                familyUnits[f].append({u.id, u.name, 1});
        familyUnits[f].resize(unitsPerItem);
    }

    // The family weights sum to 10, the range of the family draw below.
    int familyWeights = 0;
    for (int w : kFamilyWeight)
        familyWeights += w;

    SqlTransaction transaction(m_db);
    if (!transaction.started())
        return fail(transaction.errorText());
    BatchInsert itemRows(m_db, QStringLiteral("MasterTypeBarang"),
                         {"IDTypeBarang", "IDKategori", "TypeBarang", "KodeBarang", "KenaPajak", "Merk", "KodeSupplier"});
    BatchInsert unitRows(m_db, QStringLiteral("DSatuan"),
                         {"IDTypeBarang", "IDSatuan", "Ket", "Berat", "Stok", "HargaBeli", "Harga", "Diskon",
                          "HargaGrosir", "Gantung", "Harga3", "stokminimal"});
    BatchInsert cardRows(m_db, QStringLiteral("KartuStok"),
                         {"IDTypeBarang", "IDSatuan", "Tanggal", "Jenis", "NoNota", "Keterangan", "Masuk", "Keluar",
                          "SisaStok"});
    // Every opening card row carries the same moment, kStartDate.
    const QString opening = QLatin1String(kStartDate);
    QStringList codes;
    QList<ItemUnit> made;
    made.reserve(qsizetype(count) * unitsPerItem);
    for (int i = 0; i < count; ++i) {
        const qint64 key = first + i;
        const GoodsKind &kind = pick(rng, kGoods);
        const QString brand = QLatin1String(pick(rng, kBrandFirst)) + QLatin1Char(' ') + QLatin1String(pick(rng, kBrandSecond));
        QString name = QLatin1String(kind.name) + QLatin1Char(' ') + brand;
        if (rng.bounded(10) < 7)
            name += QLatin1Char(' ') + QLatin1String(pick(rng, kVariants));
        const QStringList &sizes = kSizes[kind.sizes];
        name += QLatin1Char(' ') + sizes.at(rng.bounded(int(sizes.size())));

        // A code is 899 followed by ten random digits. Every fortieth item reuses an earlier
        // item's code and one in fifty gets none, so codes repeat. By item 39, codes already holds
        // 39 entries, so the reuse draw always has a choice.
        QString code = QStringLiteral("899") + digits(rng, 10);
        if (i % 40 == 39)
            code = codes.at(rng.bounded(int(codes.size())));
        else if (rng.bounded(50) == 0)
            code.clear();
        codes.append(code);

        const int category = m_categories.at(rng.bounded(int(m_categories.size())));
        // When suppliers exist, eight items in ten name one; the rest name none.
        const QString supplier = !m_suppliers.isEmpty() && rng.bounded(10) < 8
                                     ? m_suppliers.at(rng.bounded(int(m_suppliers.size())))
                                     : QString();
        // KenaPajak is 0 for one item in ten. Merk repeats the brand for seven items in ten.
        if (!itemRows.add({key, category, name, code, rng.bounded(10) == 0 ? QStringLiteral("0") : QStringLiteral("1"),
                           rng.bounded(10) < 7 ? brand : QString(), supplier}))
            return fail(itemRows.errorText());

        // The price of one piece of the family's smallest unit, whole Rupiah:
        // half below 5,000, a few above 100,000.
        static constexpr std::array<std::pair<int, int>, 4> kPriceRanges{{{500, 5000}, {5000, 25000}, {25000, 100000},
                                                                          {100000, 300000}}};
        // A draw of 0 to 9 takes the first range, 10 to 16 the second, 17 or 18 the third and 19
        // the last.
        const int priceDraw = rng.bounded(20);
        const auto &range = kPriceRanges[priceDraw < 10 ? 0 : priceDraw < 17 ? 1 : priceDraw < 19 ? 2 : 3];
        const qint64 piece = range.first + rng.bounded(range.second - range.first);
        // Walks down the weights: a draw of 7 passes the first family's 6, leaving 1, which falls
        // within the second family's 3.
        int draw = rng.bounded(familyWeights), family = 0;
        while (draw >= kFamilyWeight[family])
            draw -= kFamilyWeight[family++];
        if (family == 1 && piece >= 5000) // nothing dear is sold by the bale
            family = 0;
        // Goods sold by the kilogram weigh that; pieces 20 to 500 grams.
        const qint64 gramsPerPiece = family == 2 ? 1000 : 20 + rng.bounded(481);
        for (const Unit &unit : familyUnits[family]) {
            // Units of several pieces cost 3% less per piece. A piece at 2,340 in a DUS of 24
            // comes to 56,160, which less 3% is 54,475 and rounds to 54,500.
            const qint64 beli = roundedPrice(piece * unit.pieces * (unit.pieces > 1 ? 97 : 100) / 100);
            // Harga is 15% to 35% above HargaBeli, HargaGrosir 5% to 10% above it but never above
            // Harga, and Harga3 the rounded midpoint of the two.
            const qint64 harga = roundedPrice(beli * (115 + rng.bounded(21)) / 100);
            const qint64 grosir = std::min(harga, roundedPrice(beli * (105 + rng.bounded(6)) / 100));
            const qint64 harga3 = roundedPrice((harga + grosir) / 2);
            // Diskon draws 0 to 16 give 0, 17 or 18 give 2.5, and 19 gives 5.
            const int discountDraw = rng.bounded(20);
            const QString diskon = discountDraw < 17 ? QStringLiteral("0") : discountDraw < 19 ? QStringLiteral("2.5")
                                                                                              : QStringLiteral("5");
            // Stock runs 0 to 500 for single pieces, 0 to 100 for units of up to 24 pieces and 0
            // to 30 for larger ones, with one unit in ten forced to 0.
            const int stockRange = unit.pieces == 1 ? 500 : unit.pieces <= 24 ? 100 : 30;
            const qint64 stok = rng.bounded(10) == 0 ? 0 : rng.bounded(stockRange + 1);
            // One unit in twenty gets a Gantung of 1 to 10; the others get 0.
            const qint64 gantung = rng.bounded(20) == 0 ? 1 + rng.bounded(10) : 0;
            // stokminimal is 0 to 20 for single pieces and 0 to 5 for larger units.
            const int minimum = rng.bounded(unit.pieces == 1 ? 21 : 6);
            const QString note = unit.pieces > 1 ? QStringLiteral("isi %1").arg(unit.pieces) : QString();
            // Berat is the unit's whole weight: 250 grams a piece in a DUS of 24 gives 6.000.
            if (!unitRows.add({key, unit.id, note, kilograms(gramsPerPiece * unit.pieces), stok, beli, harga, diskon,
                               grosir, gantung, harga3, minimum}))
                return fail(unitRows.errorText());
            // Only units with stock get an opening card row, and its balance equals the quantity
            // that came in.
            if (stok > 0
                && !cardRows.add({key, unit.id, opening, int(StockKind::PenyesuaianStok), QString(),
                                  QStringLiteral("Stok awal"), stok, 0, stok}))
                return fail(cardRows.errorText());
            // The prices are kept in m_itemUnits so that purchases() can price lines without
            // reading DSatuan back.
            made.append({int(key), unit.id, Decimal(beli), Decimal(harga)});
        }
    }
    // The rows still queued in the three batches are written here, before the commit.
    for (BatchInsert *rows : {&itemRows, &unitRows, &cardRows})
        if (!rows->flush())
            return fail(rows->errorText());
    if (!transaction.commit())
        return fail(transaction.errorText());
    m_itemUnits += made;
    return true;
}

// Writes `notes` purchase notes through PurchaseStore::write. Each has linesPerNote distinct item
// units priced at the HargaBeli kept from items().
bool BenchData::purchases(int notes, int linesPerNote)
{
    if (m_suppliers.isEmpty() || m_itemUnits.isEmpty())
        return fail(QStringLiteral("purchases() needs suppliers() and items() first"));
    if (linesPerNote < 1 || linesPerNote > m_itemUnits.size())
        return fail(QStringLiteral("purchases(): %1 lines per note, but there are %2 item units")
                        .arg(linesPerNote)
                        .arg(m_itemUnits.size()));
    qint64 first = 0;
    // The Beli counter only seeds the random stream; the note keys come back from
    // PurchaseStore::write.
    if (!nextKey(QStringLiteral("SELECT IFNULL(MAX(Nomor), 0) FROM NomorDokumen WHERE Jenis = 'Beli'"), &first))
        return false;
    SqlStatement start(m_db, QStringLiteral("SELECT (SELECT MIN(IDUser) FROM MasterUser), (SELECT MAX(Tanggal) FROM HPembelian)"));
    if (!start.execFirst())
        return fail(start.errorText());
    if (start.query().value(0).isNull())
        return fail(QStringLiteral("purchases() needs a user"));
    const QString user = start.query().value(0).toString();
    // Notes continue on the day of the latest stored purchase. An empty table gives an invalid
    // date, and then the notes start the day after kStartDate.
    QDate day = start.query().value(1).toDate();
    if (!day.isValid())
        day = QDateTime::fromString(QLatin1String(kStartDate), QStringLiteral("yyyy-MM-dd HH:mm:ss")).date().addDays(1);
    QRandomGenerator rng = stream(Step::Purchases, first);

    const Decimal lineDiscounts[] = {*Decimal::fromDbText(QStringLiteral("2.5")), Decimal(5)};
    // Each note after the first moves to the next day with a chance of 1 in 10, so a day holds ten
    // notes on average.
    constexpr int kNotesPerDay = 10;

    SqlTransaction transaction(m_db);
    if (!transaction.started())
        return fail(transaction.errorText());
    QHash<QString, int> lastSpb; // the last "No. SPB" number of each "/MM/yy"
    QStringList made;
    for (int n = 0; n < notes; ++n) {
        if (n > 0 && rng.bounded(kNotesPerDay) == 0)
            day = day.addDays(1);
        PurchaseNote note;
        note.idUser = user;
        note.idSupplier = m_suppliers.at(rng.bounded(int(m_suppliers.size())));
        note.tanggal = day;

        const QString month = day.toString(QStringLiteral("/MM/yy"));
        // The first note of a month reads the largest four-digit number stored under the pattern
        // PB____/MM/yy, and later notes of that month count on in memory. With PB0041 stored, the
        // next note is PB0042.
        auto spb = lastSpb.find(month);
        if (spb == lastSpb.end()) {
            SqlStatement largest(m_db, QStringLiteral("SELECT IFNULL(MAX(CAST(SUBSTRING(NoBuktiToko, 3, 4) AS UNSIGNED)), 0) "
                                                      "FROM HPembelian WHERE NoBuktiToko LIKE :Pola"));
            largest.bind(QStringLiteral("Pola"), QStringLiteral("PB____") + month);
            if (!largest.execFirst())
                return fail(largest.errorText());
            spb = lastSpb.insert(month, largest.query().value(0).toInt());
        }
        ++*spb;
        note.noBuktiToko = QStringLiteral("PB%1").arg(*spb, 4, 10, QLatin1Char('0')) + month;
        // One note in five has no supplier document, two in five get SJ- and six digits, and two
        // in five get an invoice number with the year.
        const int docForm = rng.bounded(5);
        note.noBuktiSupplier = docForm == 0   ? QString()
                               : docForm < 3 ? QStringLiteral("SJ-") + digits(rng, 6)
                                             : QStringLiteral("INV/%1/").arg(day.year()) + digits(rng, 5);

        QSet<int> taken;
        // Redraws until the note has linesPerNote distinct units; the check above keeps that
        // number within the units there are.
        while (note.lines.size() < linesPerNote) {
            const int k = rng.bounded(int(m_itemUnits.size()));
            if (taken.contains(k))
                continue;
            taken.insert(k);
            const ItemUnit &unit = m_itemUnits.at(k);
            PurchaseLine line;
            line.idTypeBarang = unit.item;
            line.idSatuan = unit.unit;
            line.hargaSat = unit.hargaBeli;
            // As many as make the line worth about 50,000 to 2,000,000 Rupiah.
            const Decimal worth(qint64(50000) * (1 + rng.bounded(40)));
            // A worth of 150,000 at a HargaBeli of 54,500 gives 2.75, which rounds to 3. The clamp
            // keeps every line between 1 and 200.
            line.qty = std::clamp((worth / unit.hargaBeli).rounded(0), Decimal(1), Decimal(200));
            if (rng.bounded(10) == 0)
                line.diskonPersen = lineDiscounts[rng.bounded(2)];
            note.lines.append(line);
        }
        // Totals come first, so the note's discount can be taken from the total. The second
        // recompute then brings in the discount and the 11% tax that one note in five carries.
        note.recompute();
        if (rng.bounded(10) == 0) {
            note.diskonPersen = Decimal(1 + int(rng.bounded(2)));
            note.diskonRp = NoteMath::discountFromPercent(note.total, note.diskonPersen);
        }
        if (rng.bounded(5) == 0)
            note.pajakPersen = Decimal(11);
        note.recompute();
        // One note in eight goes on credit, with a down payment of 10% to 50% of the grand total
        // and a due date 30 days later.
        if (rng.bounded(8) == 0) {
            note.kredit = true;
            note.uangMuka = NoteMath::money(note.grandTotal * Decimal(10 + int(rng.bounded(41))) / Decimal(100));
            note.batasTanggal = day.addDays(30);
            note.keterangan = QStringLiteral("Tempo 30 hari");
        }
        const PurchaseStore::Result saved = PurchaseStore::write(m_db, note);
        if (!saved.ok)
            return fail(QStringLiteral("HPembelian: ") + saved.error);
        made.append(saved.idPembelian);
    }
    if (!transaction.commit())
        return fail(transaction.errorText());
    // m_purchases takes the keys PurchaseStore gave, only after the commit.
    m_purchases += made;
    return true;
}

// Writes credit sales notes without lines, their receivable payments and the payment lines in
// batches, keyed after the Jual and BayarPiutang counters or stored keys. Every note outside
// `open` ends paid in full.
bool BenchData::creditSales(int notes, int open)
{
    if (m_customers.isEmpty())
        return fail(QStringLiteral("creditSales() needs customers() first"));
    open = std::clamp(open, 0, notes);
    qint64 firstNote = 0;
    qint64 firstPayment = 0;
    if (!nextDocumentKey("Jual", "HPenjualan", "IDPenjualan", &firstNote)
        || !nextDocumentKey("BayarPiutang", "HBayarPiutang", "IDBayarPiutang", &firstPayment))
        return false;
    SqlStatement start(m_db, QStringLiteral("SELECT (SELECT MIN(IDUser) FROM MasterUser), (SELECT MAX(Tanggal) FROM HPenjualan)"));
    if (!start.execFirst())
        return fail(start.errorText());
    if (start.query().value(0).isNull())
        return fail(QStringLiteral("creditSales() needs a user"));
    const QString user = start.query().value(0).toString();
    // Starts the day after the latest stored sale. An empty table gives an invalid date, which
    // stays invalid after addDays, and then the notes start the day after kStartDate.
    QDate day = start.query().value(1).toDate().addDays(1);
    if (!day.isValid())
        day = QDateTime::fromString(QLatin1String(kStartDate), QStringLiteral("yyyy-MM-dd HH:mm:ss")).date().addDays(1);
    QRandomGenerator rng = stream(Step::CreditSales, firstNote);

    // Which notes stay open: `open` of the newest 2 x `open`.
    const int window = std::min(notes, 2 * open);
    QList<int> newest;
    for (int i = notes - window; i < notes; ++i)
        newest.append(i);
    std::shuffle(newest.begin(), newest.end(), rng);
    const QSet<int> stillOpen(newest.cbegin(), newest.cbegin() + open);

    constexpr int kNotesPerDay = 100;
    // Builds a key from a prefix and an eight-digit number: PJ and 42 give PJ00000042.
    const auto key = [](const char *prefix, qint64 n) {
        return QLatin1String(prefix) + QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
    };
    // Part of an amount, 10% to 70%, in whole hundreds; at least 100 and
    // less than the amount.
    const auto part = [&rng](const Decimal &amount, int fromPercent, int toPercent) {
        // A share of 23% of 250,000 is 57,500, already a whole hundred, and the clamp leaves it
        // alone. The clamp needs an amount of at least 200 to keep its bounds in order.
        const Decimal share = amount * Decimal(fromPercent + int(rng.bounded(toPercent - fromPercent + 1))) / Decimal(100);
        return std::clamp((share / Decimal(100)).rounded(0) * Decimal(100), Decimal(100), amount - Decimal(100));
    };

    SqlTransaction transaction(m_db);
    if (!transaction.started())
        return fail(transaction.errorText());
    BatchInsert headers(m_db, QStringLiteral("HPenjualan"),
                        {"IDPenjualan", "IDUser", "IDCustomer", "Tanggal", "JenisNota", "NoBuktiToko", "BayarKredit",
                         "UangMuka", "Sisa", "BatasTanggal", "Keterangan", "Total", "GrandTotal"});
    BatchInsert payments(m_db, QStringLiteral("HBayarPiutang"),
                         {"IDBayarPiutang", "IDCustomer", "IDUser", "Tanggal", "Keterangan"});
    // A payment line waits here until every header and payment header is written.
    struct Line {
        QString note;
        QString payment;
        Decimal uang;
    };
    QList<Line> lines;
    QHash<QString, int> lastNumber; // the shop's last number of each "/MM/yy"
    qint64 paymentKey = firstPayment;
    for (int n = 0; n < notes; ++n) {
        if (n > 0 && rng.bounded(kNotesPerDay) == 0)
            day = day.addDays(1);
        const QString id = key("PJ", firstNote + n);
        const QString customer = m_customers.at(rng.bounded(int(m_customers.size())));
        const QString month = day.toString(QStringLiteral("/MM/yy"));
        // Shop numbers count from 1 for each month within this call: PJB0001 followed by /MM/yy,
        // then PJB0002, and so on.
        const int number = ++lastNumber[month];
        // Grand totals run from 100,000 to 10,000,000 in steps of 500.
        const Decimal grandTotal(qint64(500) * (200 + rng.bounded(19801)));
        // One note in four has a down payment of 10% to 30% of the grand total, and the payments
        // settle the rest.
        const Decimal uangMuka = rng.bounded(4) == 0 ? part(grandTotal, 10, 30) : Decimal();
        const Decimal due = grandTotal - uangMuka;
        // Tanggal falls between 08:00 and 17:59:59 of the note's day. JenisNota is drawn from 0 to
        // 4, BayarKredit is 1, and the due date is 30 days later.
        if (!headers.add({id, user, customer, QDateTime(day, QTime(8, 0).addSecs(rng.bounded(36000))),
                          int(rng.bounded(5)), QStringLiteral("PJB%1").arg(number, 4, 10, QLatin1Char('0')) + month,
                          QStringLiteral("1"), uangMuka.toDb(), due.toDb(), day.addDays(30), QString(),
                          grandTotal.toDb(), grandTotal.toDb()}))
            return fail(QStringLiteral("HPenjualan: ") + headers.errorText());

        // An open note gets a partial payment one time in three. A closed note is paid in two
        // parts one time in three, the second part being the exact remainder; otherwise it is paid
        // at once.
        QList<Decimal> paid;
        if (stillOpen.contains(n)) {
            if (rng.bounded(3) == 0)
                paid << part(due, 10, 50);
        } else if (rng.bounded(3) == 0) {
            const Decimal first = part(due, 30, 70);
            paid << first << due - first;
        } else {
            paid << due;
        }
        QDate paidOn = day;
        for (const Decimal &amount : paid) {
            // A single payment comes 1 to 45 days after the note. With two, the draw is halved, so
            // each comes 1 to 23 days after the one before.
            paidOn = paidOn.addDays(1 + rng.bounded(45) / int(paid.size()));
            const QString payment = key("BP", paymentKey++);
            if (!payments.add({payment, customer, user, paidOn.startOfDay(), QString()}))
                return fail(QStringLiteral("HBayarPiutang: ") + payments.errorText());
            lines.append({id, payment, amount});
        }
    }
    if (!headers.flush())
        return fail(QStringLiteral("HPenjualan: ") + headers.errorText());
    if (!payments.flush())
        return fail(QStringLiteral("HBayarPiutang: ") + payments.errorText());
    // The lines last: their trigger takes each amount off its note.
    BatchInsert paymentLines(m_db, QStringLiteral("DBayarPiutang"), {"IDPenjualan", "IDBayarPiutang", "Uang", "Keterangan"});
    for (const Line &l : lines) {
        if (!paymentLines.add({l.note, l.payment, l.uang.toDb(), QString()}))
            return fail(QStringLiteral("DBayarPiutang: ") + paymentLines.errorText());
    }
    if (!paymentLines.flush())
        return fail(QStringLiteral("DBayarPiutang: ") + paymentLines.errorText());
    // The procedure runs once every row of this call is in, before the commit.
    SqlStatement counters(m_db, QStringLiteral("CALL SelaraskanNomorDokumen()"));
    if (!counters.exec())
        return fail(counters.errorText());
    if (!transaction.commit())
        return fail(transaction.errorText());
    return true;
}

// ---- sales() and history() ----

namespace {

// A unit the transaction steps trade in: what DSatuan holds for it when the
// step starts, and its stock as the step's notes move it.
struct MarketUnit {
    int item = 0;
    int unit = 0;
    Decimal hargaBeli;
    std::array<Decimal, 3> prices; // Harga, HargaGrosir, Harga3: the price levels
    Decimal stok;
    Decimal reorderAt;    // stokminimal, at least 1
    bool waiting = false; // in the reorder queue
    bool moved = false;   // stock changed by this step
};

// The item units of a transaction step with their stock, how popular their
// items are, and the units that sales took to their minimum stock.
class Market
{
public:
    // Reads DSatuan for `units` (one without a row is left out); `rank`
    // orders the items from the most popular down.
    bool load(const QSqlDatabase &db, const QList<BenchData::ItemUnit> &units, QRandomGenerator rank, QString *error)
    {
        // Reads all of DSatuan once into a hash by item and unit, then keeps only the rows of the
        // given units, in their given order.
        SqlStatement st(db, QStringLiteral("SELECT IDTypeBarang, IDSatuan, Stok, HargaBeli, Harga, HargaGrosir, Harga3, "
                                           "stokminimal FROM DSatuan"));
        if (!st.exec()) {
            *error = st.errorText();
            return false;
        }
        QHash<quint64, MarketUnit> stored;
        QSqlQuery &q = st.query();
        while (q.next()) {
            MarketUnit u;
            u.item = q.value(0).toInt();
            u.unit = q.value(1).toInt();
            u.stok = Decimal::fromDb(q.value(2));
            u.hargaBeli = Decimal::fromDb(q.value(3));
            u.prices = {Decimal::fromDb(q.value(4)), Decimal::fromDb(q.value(5)), Decimal::fromDb(q.value(6))};
            // A stokminimal below 1 counts as 1, so a unit joins the reorder queue at the latest
            // when its stock falls to 1.
            u.reorderAt = Decimal(std::max(1, q.value(7).toInt()));
            stored.insert(key(u.item, u.unit), u);
        }
        for (const BenchData::ItemUnit &iu : units) {
            const auto it = stored.constFind(key(iu.item, iu.unit));
            if (it == stored.cend())
                continue;
            // Units of the same item that follow each other form one entry of m_ranked, so an
            // item's units must come together, as items() appends them.
            if (m_units.isEmpty() || m_units.last().item != iu.item)
                m_ranked.append({int(m_units.size()), 0});
            ++m_ranked.last().second;
            m_units.append(*it);
        }
        // Shuffles the items with the generator passed by value. Callers pass
        // stream(Step::Popularity, 0), so for the same seed and units every step ranks the items
        // alike.
        for (qsizetype i = m_ranked.size() - 1; i > 0; --i)
            std::swap(m_ranked[i], m_ranked[rank.bounded(int(i + 1))]);
        return true;
    }

    qsizetype size() const { return m_units.size(); }
    MarketUnit &at(int k) { return m_units[k]; }
    const QList<MarketUnit> &units() const { return m_units; }

    // A unit of a popular item far more often than one of the rest: the
    // item of rank r (from 0) with the chance sqrt((r+1)/n) - sqrt(r/n),
    // about 1/sqrt(r); within it the first unit twice as often as the
    // second, the second twice as often as the third, and so on.
    int popular(QRandomGenerator &rng) const
    {
        // u squared over 2^48 is a number x in [0, 1) with P(x < t) = sqrt(t), and x times the
        // item count gives the rank. With 100 items and u = 2^23, the rank is (2^30 * 100) >> 32 =
        // 25.
        const quint64 u = rng.bounded(1u << 24);
        const qsizetype rank = qsizetype((((u * u) >> 16) * quint64(m_ranked.size())) >> 32);
        const auto [first, count] = m_ranked.at(rank);
        // Draws 0 to 2^count - 2 and walks down halving weights. For 3 units, draws 0 to 3 give
        // the first (4 in 7), 4 or 5 the second (2 in 7) and 6 the third.
        quint32 draw = rng.bounded((1u << count) - 1);
        int position = 0;
        for (quint32 weight = 1u << (count - 1); draw >= weight; weight >>= 1) {
            draw -= weight;
            ++position;
        }
        return first + position;
    }
    // Any unit, evenly.
    int even(QRandomGenerator &rng) const { return int(rng.bounded(quint32(m_units.size()))); }

    // Stock out; a unit that gets to its minimum or below joins the queue.
    void takeOut(int k, const Decimal &qty)
    {
        MarketUnit &u = m_units[k];
        u.stok -= qty;
        u.moved = true;
        // A unit already waiting is not queued again, so each unit is in the queue at most once.
        if (!u.waiting && u.stok <= u.reorderAt) {
            u.waiting = true;
            m_reorders.push_back(k);
        }
    }
    void bringIn(int k, const Decimal &qty)
    {
        // Stock coming in never takes a unit out of the queue; only nextReorder() clears waiting.
        m_units[k].stok += qty;
        m_units[k].moved = true;
    }
    // The unit that has waited longest to be bought, or -1.
    int nextReorder()
    {
        if (m_reorders.empty())
            return -1;
        const int k = m_reorders.front();
        m_reorders.pop_front();
        m_units[k].waiting = false;
        return k;
    }

private:
    // Puts the item in the high 32 bits and the unit in the low ones, giving one key per pair.
    static quint64 key(int item, int unit) { return (quint64(quint32(item)) << 32) | quint32(unit); }

    QList<MarketUnit> m_units;              // in the order of the units given
    QList<std::pair<int, int>> m_ranked;    // each item's first unit and count, most popular first
    std::deque<int> m_reorders;
};

const std::array<Decimal, 2> &lineDiscounts()
{
    // The 2.5% and 5% line discounts, built once on first use.
    static const std::array<Decimal, 2> discounts{*Decimal::fromDbText(QStringLiteral("2.5")), Decimal(5)};
    return discounts;
}

// The lines of one sales note, sold and taken back, at one price level for
// the whole note; moves the market's stock. Gives the units of the lines,
// the sold ones first, in the order of the note.
QList<int> saleLines(QRandomGenerator &rng, Market &market, int lines, SalesNote *note)
{
    // Draws 0 to 6 sell at Harga, 7 or 8 at HargaGrosir and 9 at Harga3.
    const int levelDraw = int(rng.bounded(10));
    const int level = levelDraw < 7 ? 0 : levelDraw < 9 ? 1 : 2;
    QList<int> units;
    QSet<int> taken;
    Decimal worthLeft; // what the sold lines are worth, less what is taken back
    while (note->lines.size() < lines) {
        const int k = market.popular(rng);
        if (taken.contains(k))
            continue;
        const MarketUnit &u = market.at(k);
        if (u.stok < Decimal(1) && rng.bounded(20) != 0)
            continue; // out of stock: mostly another unit instead
        taken.insert(k);
        SalesLine l;
        l.idTypeBarang = u.item;
        l.idSatuan = u.unit;
        l.hargaSat = u.prices[level];
        const Decimal worth(qint64(20000) * (1 + rng.bounded(25)));
        // A price of 0 sells one. Otherwise the quantity is a worth of 20,000 to 500,000 over the
        // price, rounded and held between 1 and 100: 100,000 at 3,300 gives 30.
        l.qty = l.hargaSat.isZero() ? Decimal(1) : std::clamp((worth / l.hargaSat).rounded(0), Decimal(1), Decimal(100));
        // Stock under 1 leaves the quantity as drawn, so a unit sold while out of stock goes below
        // zero.
        if (u.stok >= Decimal(1) && l.qty > u.stok)
            l.qty = u.stok; // quantities are whole: what the shelf holds
        if (rng.bounded(10) == 0)
            l.diskonPersen = lineDiscounts()[rng.bounded(2)];
        worthLeft += l.hargaSat * l.qty;
        market.takeOut(k, l.qty);
        note->lines.append(l);
        units.append(k);
    }
    // One note in twelve takes back one or two units, each a unit not already on the note, within
    // 20 tries.
    if (rng.bounded(12) == 0) {
        const int count = 1 + int(rng.bounded(2));
        // Never more than half of what is left, so that the note stays above 0.
        for (int tries = 0; tries < 20 && note->returned.size() < count; ++tries) {
            const int k = market.popular(rng);
            const MarketUnit &u = market.at(k);
            SalesLine l;
            l.idTypeBarang = u.item;
            l.idSatuan = u.unit;
            l.hargaSat = u.prices[level];
            l.qty = Decimal(1 + int(rng.bounded(3)));
            // With sold lines worth 100,000, taking back 1 at 30,000 passes (60,000 is at most
            // 100,000) and leaves 70,000. Then taking back 2 at 20,000 fails, since 80,000 is
            // above 70,000.
            if (taken.contains(k) || l.hargaSat * l.qty * Decimal(2) > worthLeft)
                continue;
            taken.insert(k);
            worthLeft -= l.hargaSat * l.qty;
            // A returned line puts its quantity back into the market's stock.
            market.bringIn(k, l.qty);
            note->returned.append(l);
            units.append(k);
        }
    }
    return units;
}

// A sales note's discount and terms (its lines written), and its totals.
void saleTerms(QRandomGenerator &rng, SalesNote *note)
{
    // Totals first, so the 1% or 2% discount that one note in ten gets has a total to take from.
    note->recompute();
    if (rng.bounded(10) == 0) {
        note->diskonPersen = Decimal(1 + int(rng.bounded(2)));
        note->diskonRp = NoteMath::discountFromPercent(note->total, note->diskonPersen);
        note->recompute();
    }
    // One note in five goes on credit, with a down payment of 0% to 50% of the grand total and a
    // due date 30 days after the note's date.
    if (rng.bounded(5) == 0) {
        note->kredit = true;
        note->uangMuka = NoteMath::money(note->grandTotal * Decimal(int(rng.bounded(51))) / Decimal(100));
        note->batasTanggal = note->tanggal.date().addDays(30);
        note->keterangan = QStringLiteral("Tempo 30 hari");
    }
}

// The lines of one purchase note: first the units waiting to be bought,
// lifted above their minimum, then units drawn evenly, each at its stored
// HargaBeli without discount; moves the market's stock. Gives the units of
// the lines in the order of the note.
QList<int> restockLines(QRandomGenerator &rng, Market &market, int lines, PurchaseNote *note)
{
    QList<int> units;
    QSet<int> taken;
    // Buys a worth of 50,000 to 2,000,000 at HargaBeli, plus whatever lifts a unit below its
    // minimum up to it. HargaBeli 5,000 and a worth of 100,000 give 20, and with stock at -3
    // against a minimum of 5 the line buys 28.
    const auto add = [&](int k) {
        const MarketUnit &u = market.at(k);
        PurchaseLine l;
        l.idTypeBarang = u.item;
        l.idSatuan = u.unit;
        l.hargaSat = u.hargaBeli;
        const Decimal worth(qint64(50000) * (1 + rng.bounded(40)));
        l.qty = u.hargaBeli.isZero() ? Decimal(1) : std::clamp((worth / u.hargaBeli).rounded(0), Decimal(1), Decimal(200));
        if (u.stok < u.reorderAt)
            l.qty += u.reorderAt - u.stok;
        market.bringIn(k, l.qty);
        note->lines.append(l);
        units.append(k);
        taken.insert(k);
    };
    // Takes queued units first, longest waiting first, until the queue empties or the note is
    // full; units still queued wait for a later note.
    while (units.size() < lines) {
        const int k = market.nextReorder();
        if (k < 0)
            break;
        if (!taken.contains(k))
            add(k);
    }
    // Then fills the note with distinct units drawn evenly; the caller's check that the market
    // holds at least linesPerNote units lets this end.
    while (units.size() < lines) {
        const int k = market.even(rng);
        if (!taken.contains(k))
            add(k);
    }
    return units;
}

// A purchase note's supplier document, discount, tax and terms as
// purchases() draws them, and its totals.
void purchaseTerms(QRandomGenerator &rng, PurchaseNote *note)
{
    // Makes the same draws, in the same order, that purchases() makes for one note, with the year
    // taken from the note's own date.
    const int docForm = int(rng.bounded(5));
    note->noBuktiSupplier = docForm == 0  ? QString()
                            : docForm < 3 ? QStringLiteral("SJ-") + digits(rng, 6)
                                          : QStringLiteral("INV/%1/").arg(note->tanggal.year()) + digits(rng, 5);
    note->recompute();
    if (rng.bounded(10) == 0) {
        note->diskonPersen = Decimal(1 + int(rng.bounded(2)));
        note->diskonRp = NoteMath::discountFromPercent(note->total, note->diskonPersen);
    }
    if (rng.bounded(5) == 0)
        note->pajakPersen = Decimal(11);
    note->recompute();
    if (rng.bounded(8) == 0) {
        note->kredit = true;
        note->uangMuka = NoteMath::money(note->grandTotal * Decimal(10 + int(rng.bounded(41))) / Decimal(100));
        note->batasTanggal = note->tanggal.addDays(30);
        note->keterangan = QStringLiteral("Tempo 30 hari");
    }
}

// The shop's own note numbers: `prefix`, four digits and "/MM/yy", running
// on per month after the largest stored in `table`.
class MonthlyNumbers
{
public:
    MonthlyNumbers(const QSqlDatabase &db, const QString &table, const QString &prefix)
        : m_db(db), m_table(table), m_prefix(prefix)
    {
    }

    // The first call for a month reads the largest number after the prefix in that month's stored
    // notes, and later calls count on in memory. For prefix PJB, the pattern is PJB____/MM/yy and
    // the four digits start at position 4.
    bool next(const QDate &day, QString *number, QString *error)
    {
        const QString month = day.toString(QStringLiteral("/MM/yy"));
        auto last = m_last.find(month);
        if (last == m_last.end()) {
            SqlStatement largest(m_db, QStringLiteral("SELECT IFNULL(MAX(CAST(SUBSTRING(NoBuktiToko, %1, 4) AS UNSIGNED)), 0) "
                                                      "FROM %2 WHERE NoBuktiToko LIKE :Pola")
                                           .arg(m_prefix.size() + 1)
                                           .arg(m_table));
            largest.bind(QStringLiteral("Pola"), m_prefix + QStringLiteral("____") + month);
            if (!largest.execFirst()) {
                *error = largest.errorText();
                return false;
            }
            last = m_last.insert(month, largest.query().value(0).toInt());
        }
        ++*last;
        *number = m_prefix + QStringLiteral("%1").arg(*last, 4, 10, QLatin1Char('0')) + month;
        return true;
    }

private:
    QSqlDatabase m_db;
    QString m_table;
    QString m_prefix;
    // The last number handed out, by the /MM/yy suffix.
    QHash<QString, int> m_last;
};

// `count` system numbers of one kind at once, as that many calls of its
// BuatNota... function inside the caller's transaction would take them:
// the prefix and the first number.
bool reserveNumbers(const QSqlDatabase &db, const QString &jenis, int count, QString *prefix, qint64 *first,
                    QString *error)
{
    // Raises the counter by `count` first, so the numbers are taken within the caller's
    // transaction, then reads the new value. With Nomor at 120 and count 30, it reads 150 and the
    // first number is 121; a count of 0 gives 121 as the first and takes nothing.
    if (!execSql(db, QStringLiteral("UPDATE NomorDokumen SET Nomor = Nomor + :Banyak WHERE Jenis = :Jenis"),
                 {{QStringLiteral("Banyak"), count}, {QStringLiteral("Jenis"), jenis}}, error))
        return false;
    SqlStatement st(db, QStringLiteral("SELECT Awalan, Nomor FROM NomorDokumen WHERE Jenis = :Jenis"));
    st.bind(QStringLiteral("Jenis"), jenis);
    if (!st.execFirst()) {
        *error = st.errorText().isEmpty() ? QStringLiteral("NomorDokumen: no counter ") + jenis : st.errorText();
        return false;
    }
    *prefix = st.query().value(0).toString();
    const qint64 last = st.query().value(1).toLongLong();
    // Prefix and number must fit in ten characters: a two-character prefix leaves room for eight
    // digits.
    if (QString::number(last).size() > 10 - prefix->size()) {
        *error = QStringLiteral("NomorDokumen: no room for %1 more numbers of %2").arg(count).arg(jenis);
        return false;
    }
    *first = last - count + 1;
    return true;
}

// Pads the number with zeros to fill ten characters after the prefix: a two-character prefix and
// 121 give the prefix followed by 00000121.
QString documentKey(const QString &prefix, qint64 number)
{
    return prefix + QString::number(number).rightJustified(10 - prefix.size(), QLatin1Char('0'));
}

// The names of a partner table by key.
bool partnerNames(const QSqlDatabase &db, const QString &table, const QString &keyColumn, QHash<QString, QString> *names,
                  QString *error)
{
    // Loads every row of the table, so steps can look names up by key without a query per note.
    SqlStatement st(db, QStringLiteral("SELECT %1, NamaLengkap FROM %2").arg(keyColumn, table));
    if (!st.exec()) {
        *error = st.errorText();
        return false;
    }
    while (st.query().next())
        names->insert(st.query().value(0).toString(), st.query().value(1).toString());
    return true;
}

// The latest of the dates `sql` gives in its columns (invalid for none).
bool latestMoment(const QSqlDatabase &db, const QString &sql, QDateTime *latest, QString *error)
{
    // Starts from the caller's *latest, so the result is the latest of that value and every valid
    // date in the row; null columns are skipped.
    SqlStatement st(db, sql);
    if (!st.execFirst()) {
        *error = st.errorText();
        return false;
    }
    for (int c = 0; c < st.query().record().count(); ++c) {
        const QDateTime t = st.query().value(c).toDateTime();
        if (t.isValid() && (!latest->isValid() || t > *latest))
            *latest = t;
    }
    return true;
}

// The session variable the line triggers obey (no stock moved, no card or
// report row written) for the life of this object.
class TriggersWriteNothing
{
public:
    explicit TriggersWriteNothing(const QSqlDatabase &db) : m_db(db)
    {
        // Sets the variable at once; on() tells whether that worked.
        m_on = execSql(m_db, QStringLiteral("SET @TanpaGerakStok = 1"), {}, &m_error);
    }
    ~TriggersWriteNothing()
    {
        // Clears the variable only if this object set it.
        if (m_on)
            execSql(m_db, QStringLiteral("SET @TanpaGerakStok = NULL"));
    }
    TriggersWriteNothing(const TriggersWriteNothing &) = delete;
    TriggersWriteNothing &operator=(const TriggersWriteNothing &) = delete;
    bool on() const { return m_on; }
    QString errorText() const { return m_error; }

private:
    QSqlDatabase m_db;
    bool m_on = false;
    QString m_error;
};

// Used both to parse kStartDate and to write the moments stored in Tanggal.
const QString kMoment = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString kDay = QStringLiteral("yyyy-MM-dd");

} // namespace

// Writes sales notes through SalesStore::write, three to ten minutes apart within shop hours. The
// lines are chosen from an in-memory Market whose stock moves with each note.
bool BenchData::sales(int notes, int linesPerNote)
{
    if (m_customers.isEmpty() || m_itemUnits.isEmpty())
        return fail(QStringLiteral("sales() needs customers() and items() first"));
    if (linesPerNote < 1 || linesPerNote > m_itemUnits.size())
        return fail(QStringLiteral("sales(): %1 lines per note, but there are %2 item units")
                        .arg(linesPerNote)
                        .arg(m_itemUnits.size()));
    qint64 first = 0;
    if (!nextKey(QStringLiteral("SELECT IFNULL(MAX(Nomor), 0) FROM NomorDokumen WHERE Jenis = 'Jual'"), &first))
        return false;
    QString user;
    if (!firstUser(QStringLiteral("sales()"), &user))
        return false;
    // Starts at midnight after kStartDate unless a stored sale or card row is later.
    QDateTime moment = QDateTime(QDateTime::fromString(QLatin1String(kStartDate), kMoment).date().addDays(1), QTime(0, 0));
    QString error;
    if (!latestMoment(m_db, QStringLiteral("SELECT (SELECT MAX(Tanggal) FROM HPenjualan), (SELECT MAX(Tanggal) FROM KartuStok)"),
                      &moment, &error))
        return fail(error);
    QRandomGenerator rng = stream(Step::Sales, first);

    SqlTransaction transaction(m_db);
    if (!transaction.started())
        return fail(transaction.errorText());
    Market market;
    // The Market reads the stock once; after that, notes move it only in memory, to choose units
    // and quantities.
    if (!market.load(m_db, m_itemUnits, stream(Step::Popularity, 0), &error))
        return fail(error);
    // Fails when fewer units than linesPerNote have DSatuan rows, since a note could then never be
    // filled.
    if (market.size() < linesPerNote)
        return fail(QStringLiteral("sales(): the item units have no DSatuan rows"));
    MonthlyNumbers numbers(m_db, QStringLiteral("HPenjualan"), QStringLiteral("PJB"));
    QStringList made;
    for (int n = 0; n < notes; ++n) {
        // Three to ten minutes after the note before, from 08:00 to 17:00.
        moment = moment.addSecs(180 + rng.bounded(421));
        // A note at 16:58 plus five minutes lands at 17:03, which moves it to the next day between
        // 08:00 and 08:09:59.
        if (moment.time() < QTime(8, 0))
            moment = QDateTime(moment.date(), QTime(8, 0));
        else if (moment.time() > QTime(17, 0))
            moment = QDateTime(moment.date().addDays(1), QTime(8, 0).addSecs(rng.bounded(600)));
        SalesNote note;
        note.idUser = user;
        note.idCustomer = m_customers.at(rng.bounded(int(m_customers.size())));
        note.tanggal = moment;
        if (!numbers.next(moment.date(), &note.noBuktiToko, &error))
            return fail(error);
        // Lines first, then terms, which need the totals of the lines.
        saleLines(rng, market, linesPerNote, &note);
        saleTerms(rng, &note);
        const SalesStore::Result saved = SalesStore::write(m_db, note);
        if (!saved.ok)
            return fail(QStringLiteral("HPenjualan: ") + saved.error);
        made.append(saved.idPenjualan);
    }
    if (!transaction.commit())
        return fail(transaction.errorText());
    m_sales += made;
    return true;
}

// Writes `days` days of purchases and sales straight into their tables with the line triggers
// silenced. Stock is kept in a Market, the card and report rows the triggers would write are
// written here, and at the end each moved unit's DSatuan stock is set to its final balance.
bool BenchData::history(int days, int salesNotes, int purchaseNotes, int linesPerNote)
{
    if (m_suppliers.isEmpty() || m_customers.isEmpty() || m_itemUnits.isEmpty())
        return fail(QStringLiteral("history() needs suppliers(), customers() and items() first"));
    if (days < 1 || salesNotes < 0 || purchaseNotes < 0)
        return fail(QStringLiteral("history(): %1 days, %2 sales and %3 purchase notes").arg(days).arg(salesNotes).arg(purchaseNotes));
    if (linesPerNote < 1 || linesPerNote > m_itemUnits.size())
        return fail(QStringLiteral("history(): %1 lines per note, but there are %2 item units")
                        .arg(linesPerNote)
                        .arg(m_itemUnits.size()));
    qint64 first = 0;
    // The Jual counter only seeds the random stream; the note keys come from reserveNumbers()
    // below.
    if (!nextKey(QStringLiteral("SELECT IFNULL(MAX(Nomor), 0) FROM NomorDokumen WHERE Jenis = 'Jual'"), &first))
        return false;
    QString user;
    if (!firstUser(QStringLiteral("history()"), &user))
        return false;
    QDateTime latest = QDateTime(QDateTime::fromString(QLatin1String(kStartDate), kMoment).date(), QTime(0, 0));
    QString error;
    if (!latestMoment(m_db, QStringLiteral("SELECT (SELECT MAX(Tanggal) FROM KartuStok), (SELECT MAX(Tanggal) FROM HPenjualan), "
                                           "(SELECT MAX(Tanggal) FROM HPembelian)"),
                      &latest, &error))
        return fail(error);
    // History begins the day after the latest stored card row, sale or purchase, or the day after
    // kStartDate.
    const QDate firstDay = latest.date().addDays(1);
    QRandomGenerator rng = stream(Step::History, first);

    SqlTransaction transaction(m_db);
    if (!transaction.started())
        return fail(transaction.errorText());
    // The triggers are silenced before any line row goes in and stay so until this function
    // returns.
    TriggersWriteNothing quiet(m_db);
    if (!quiet.on())
        return fail(quiet.errorText());
    Market market;
    if (!market.load(m_db, m_itemUnits, stream(Step::Popularity, 0), &error))
        return fail(error);
    if (market.size() < linesPerNote)
        return fail(QStringLiteral("history(): the item units have no DSatuan rows"));
    QHash<QString, QString> customerNames, supplierNames;
    if (!partnerNames(m_db, QStringLiteral("MasterCustomer"), QStringLiteral("IDCustomer"), &customerNames, &error)
        || !partnerNames(m_db, QStringLiteral("MasterSupplier"), QStringLiteral("IDSupplier"), &supplierNames, &error))
        return fail(error);
    QString salePrefix, purchasePrefix;
    qint64 saleNumber = 0, purchaseNumber = 0;
    // All keys of this call are reserved up front, so each note takes the next number without
    // touching the counter again.
    if (!reserveNumbers(m_db, QStringLiteral("Jual"), salesNotes, &salePrefix, &saleNumber, &error)
        || !reserveNumbers(m_db, QStringLiteral("Beli"), purchaseNotes, &purchasePrefix, &purchaseNumber, &error))
        return fail(error);

    BatchInsert saleHeaders(m_db, QStringLiteral("HPenjualan"),
                            {"IDPenjualan", "IDUser", "IDCustomer", "Tanggal", "JenisNota", "NoBuktiToko", "BayarKredit",
                             "UangMuka", "Sisa", "BatasTanggal", "Keterangan", "Total", "DiskonPersen", "DiskonRp",
                             "TotalPajak", "PajakPersen", "GrandTotal", "flag", "kaliexpedisi", "hargaexpedisiper",
                             "idrutepengiriman", "keteranganexpedisi", "totalexpedisi"});
    BatchInsert saleLineRows(m_db, QStringLiteral("DPenjualan"),
                             {"IDSatuan", "IDPenjualan", "IDTypeBarang", "HargaSat", "Tax", "Qty", "DiskonPersen", "DiskonRp",
                              "HargaStlhDiskon", "Subtotal", "SubTotalSblmPajak", "FlagBonus", "HargaBeli"});
    BatchInsert saleReport(m_db, QStringLiteral("LaporanPenjualanHarian"), {"NotaJual", "KodeTypeBarang", "KodeSatuan", "SisaStok"});
    BatchInsert purchaseHeaders(m_db, QStringLiteral("HPembelian"),
                                {"IDPembelian", "IDUser", "IDSupplier", "Tanggal", "NoBuktiToko", "NoBuktiSupplier",
                                 "BayarKredit", "UangMuka", "Sisa", "BatasTanggal", "Keterangan", "Total", "DiskonPersen",
                                 "DiskonRp", "TOTALPAJAK", "PajakPersen", "GrandTotal"});
    BatchInsert purchaseLineRows(m_db, QStringLiteral("DPembelian"),
                                 {"IDPembelian", "IDSatuan", "IDTypeBarang", "HargaSat", "Qty", "DiskonPersen", "DiskonRp",
                                  "HargaStlhDiskon", "Subtotal", "FlagBonus"});
    BatchInsert purchaseReport(m_db, QStringLiteral("LaporanPembelianHarian"),
                               {"NotaBeli", "KodeTypeBarang", "KodeSatuan", "SisaStok"});
    BatchInsert cardRows(m_db, QStringLiteral("KartuStok"),
                         {"IDTypeBarang", "IDSatuan", "Tanggal", "Jenis", "NoNota", "Keterangan", "Masuk", "Keluar",
                          "SisaStok"});
    MonthlyNumbers saleNumbers(m_db, QStringLiteral("HPenjualan"), QStringLiteral("PJB"));
    MonthlyNumbers purchaseNumbers(m_db, QStringLiteral("HPembelian"), QStringLiteral("PB"));

    int sale = 0, purchase = 0;
    for (int d = 0; d < days; ++d) {
        const QDate day = firstDay.addDays(d);
        const QString dayText = day.toString(kDay);
        const QString midnight = dayText + QStringLiteral(" 00:00:00");
        // The day's purchases, dated by the day (before every sale of it).
        for (const int end = int(qint64(purchaseNotes) * (d + 1) / days); purchase < end; ++purchase) {
            PurchaseNote note;
            note.idUser = user;
            note.idSupplier = m_suppliers.at(rng.bounded(int(m_suppliers.size())));
            note.tanggal = day;
            if (!purchaseNumbers.next(day, &note.noBuktiToko, &error))
                return fail(error);
            const QList<int> units = restockLines(rng, market, linesPerNote, &note);
            purchaseTerms(rng, &note);
            const QString id = documentKey(purchasePrefix, purchaseNumber++);
            const QString supplier = supplierNames.value(note.idSupplier);
            if (!purchaseHeaders.add({id, note.idUser, note.idSupplier, dayText, note.noBuktiToko, note.noBuktiSupplier,
                                      note.kredit ? QStringLiteral("1") : QStringLiteral("0"), note.storedUangMuka().toDb(),
                                      note.sisa().toDb(), note.storedBatasTanggal().toString(kDay), note.storedKeterangan(),
                                      note.total.toDb(), note.diskonPersen.toDb(), note.diskonRp.toDb(),
                                      note.totalPajak.toDb(), note.pajakPersen.toDb(), note.grandTotal.toDb()}))
                return fail(purchaseHeaders.errorText());
            // restockLines() returned the units in the note's order, so units.at(i) is line i's
            // unit. The market already holds the stock after the whole note, which is also this
            // line's balance because no unit appears twice in a note.
            for (qsizetype i = 0; i < note.lines.size(); ++i) {
                const PurchaseLine &l = note.lines.at(i);
                const QVariant sisa = market.at(units.at(i)).stok.toDb(); // each unit once a note
                if (!purchaseLineRows.add({id, l.idSatuan, l.idTypeBarang, l.hargaSat.toDb(), l.qty.toDb(),
                                           l.diskonPersen.toDb(), l.diskonRp.toDb(), l.hargaStlhDiskon.toDb(),
                                           l.subtotal.toDb(), QStringLiteral("0")}))
                    return fail(purchaseLineRows.errorText());
                // Purchases are carded at midnight of their day, so their card rows come before
                // the day's sales.
                if (!cardRows.add({l.idTypeBarang, l.idSatuan, midnight, int(StockKind::Beli), id, supplier, l.qty.toDb(),
                                   0, sisa}))
                    return fail(cardRows.errorText());
                if (!purchaseReport.add({id, l.idTypeBarang, l.idSatuan, sisa}))
                    return fail(purchaseReport.errorText());
            }
        }
        // Then its sales, spread from 08:00 to 17:00 in order.
        const int saleEnd = int(qint64(salesNotes) * (d + 1) / days);
        const int todays = saleEnd - sale;
        for (int j = 0; sale < saleEnd; ++sale, ++j) {
            SalesNote note;
            note.idUser = user;
            note.idCustomer = m_customers.at(rng.bounded(int(m_customers.size())));
            // Sale j of the day falls in the j-th of `todays` equal slices of the nine hours after
            // 08:00. With 3 sales, the second gets 10,800 to 21,599 seconds, that is 11:00 to
            // 13:59:59, so the day's times increase.
            const qint64 second = (qint64(j) * 32400 + rng.bounded(32400)) / todays;
            note.tanggal = QDateTime(day, QTime(8, 0).addSecs(int(second)));
            if (!saleNumbers.next(day, &note.noBuktiToko, &error))
                return fail(error);
            const QList<int> units = saleLines(rng, market, linesPerNote, &note);
            saleTerms(rng, &note);
            const QString id = documentKey(salePrefix, saleNumber++);
            const QString moment = note.tanggal.toString(kMoment);
            const QString name = customerNames.value(note.idCustomer);
            // A customer without a stored name is carded as Cash.
            const QString customer = name.isEmpty() ? QStringLiteral("Cash") : name;
            if (!saleHeaders.add({id, note.idUser, note.idCustomer, moment, note.jenisNota, note.noBuktiToko,
                                  note.kredit ? QStringLiteral("1") : QStringLiteral("0"), note.storedUangMuka().toDb(),
                                  note.sisa().toDb(), note.storedBatasTanggal().toString(kDay), note.storedKeterangan(),
                                  note.total.toDb(), note.diskonPersen.toDb(), note.diskonRp.toDb(), note.totalPajak.toDb(),
                                  note.pajakPersen.toDb(), note.grandTotal.toDb(), QStringLiteral("0"),
                                  note.kaliExpedisi.toDb(), note.hargaExpedisiPer.toDb(), note.idRutePengiriman,
                                  note.keteranganExpedisi.toUpper(), note.totalExpedisi.toDb()}))
                return fail(saleHeaders.errorText());
            const qsizetype sold = note.lines.size();
            // saleLines() returned sold lines first and returned lines after them, so an index
            // past the sold count points into note.returned.
            for (qsizetype i = 0; i < units.size(); ++i) {
                const bool back = i >= sold;
                const SalesLine &l = back ? note.returned.at(i - sold) : note.lines.at(i);
                const MarketUnit &u = market.at(units.at(i));
                const QVariant sisa = u.stok.toDb(); // each unit once a note
                if (!saleLineRows.add({l.idSatuan, id, l.idTypeBarang, l.hargaSat.toDb(), l.tax.toDb(), l.qty.toDb(),
                                       l.diskonPersen.toDb(), l.diskonRp.toDb(), l.hargaStlhDiskon.toDb(),
                                       l.subtotal.toDb(), l.subtotalSblmPajak.toDb(),
                                       back ? QStringLiteral("1") : QStringLiteral("0"), u.hargaBeli.toDb()}))
                    return fail(saleLineRows.errorText());
                // A sale is carded in Keluar and a return in Masuk, each with the unit's balance
                // after the note.
                if (!cardRows.add({l.idTypeBarang, l.idSatuan, moment,
                                   int(back ? StockKind::ReturJual : StockKind::Jual), id, customer,
                                   back ? l.qty.toDb() : QVariant(0), back ? QVariant(0) : l.qty.toDb(), sisa}))
                    return fail(cardRows.errorText());
                if (!saleReport.add({id, l.idTypeBarang, l.idSatuan, sisa}))
                    return fail(saleReport.errorText());
            }
        }
    }
    // Rows still queued in every batch are written now.
    for (BatchInsert *rows : {&purchaseHeaders, &purchaseLineRows, &purchaseReport, &saleHeaders, &saleLineRows,
                              &saleReport, &cardRows})
        if (!rows->flush())
            return fail(rows->errorText());

    // Each unit's stock ends at its last card balance.
    if (!execSql(m_db, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS BenchStokAkhir"), {}, &error)
        || !execSql(m_db, QStringLiteral("CREATE TEMPORARY TABLE BenchStokAkhir (IDTypeBarang INT NOT NULL, "
                                         "IDSatuan INT NOT NULL, Stok DECIMAL(18,2) NOT NULL, "
                                         "PRIMARY KEY (IDTypeBarang, IDSatuan))"),
                    {}, &error))
        return fail(error);
    // Only units that a note moved are written back. The UPDATE joins on item and unit and sets
    // DSatuan.Stok in one statement.
    BatchInsert ends(m_db, QStringLiteral("BenchStokAkhir"), {"IDTypeBarang", "IDSatuan", "Stok"});
    for (const MarketUnit &u : market.units())
        if (u.moved && !ends.add({u.item, u.unit, u.stok.toDb()}))
            return fail(ends.errorText());
    if (!ends.flush())
        return fail(ends.errorText());
    if (!execSql(m_db, QStringLiteral("UPDATE DSatuan d JOIN BenchStokAkhir b ON b.IDTypeBarang = d.IDTypeBarang "
                                      "AND b.IDSatuan = d.IDSatuan SET d.Stok = b.Stok"),
                 {}, &error)
        || !execSql(m_db, QStringLiteral("DROP TEMPORARY TABLE BenchStokAkhir"), {}, &error))
        return fail(error);
    if (!transaction.commit())
        return fail(transaction.errorText());
    return true;
}

// ---- deliveries() ----

bool BenchData::deliveries(int notes, int linesPerNote)
{
    // Writes consignment notes to agents straight into HTitipan, DTitipan and KartuStok with the
    // triggers silenced. At the end it sets the final stock and adds what each agent received to
    // DSatuanAgen.
    if (m_agents.isEmpty() || m_itemUnits.isEmpty())
        return fail(QStringLiteral("deliveries() needs agents() and items() first"));
    if (notes < 0 || linesPerNote < 1 || linesPerNote > m_itemUnits.size())
        return fail(QStringLiteral("deliveries(): %1 notes of %2 lines, but there are %3 item units")
                        .arg(notes)
                        .arg(linesPerNote)
                        .arg(m_itemUnits.size()));
    qint64 first = 0;
    // The Titipan counter only seeds the random stream; the note keys come from reserveNumbers()
    // below.
    if (!nextKey(QStringLiteral("SELECT IFNULL(MAX(Nomor), 0) FROM NomorDokumen WHERE Jenis = 'Titipan'"), &first))
        return false;
    QString user;
    if (!firstUser(QStringLiteral("deliveries()"), &user))
        return false;
    QDateTime latest = QDateTime(QDateTime::fromString(QLatin1String(kStartDate), kMoment).date(), QTime(0, 0));
    QString error;
    if (!latestMoment(m_db, QStringLiteral("SELECT (SELECT MAX(Tanggal) FROM KartuStok), (SELECT MAX(Tanggal) FROM HTitipan)"),
                      &latest, &error))
        return fail(error);
    const QDate firstDay = latest.date().addDays(1);
    QRandomGenerator rng = stream(Step::Deliveries, first);

    SqlTransaction transaction(m_db);
    if (!transaction.started())
        return fail(transaction.errorText());
    TriggersWriteNothing quiet(m_db);
    if (!quiet.on())
        return fail(quiet.errorText());
    Market market;
    if (!market.load(m_db, m_itemUnits, stream(Step::Popularity, 0), &error))
        return fail(error);
    if (market.size() < linesPerNote)
        return fail(QStringLiteral("deliveries(): the item units have no DSatuan rows"));
    QHash<QString, QString> agentNames;
    if (!partnerNames(m_db, QStringLiteral("MasterAgen"), QStringLiteral("IDAgen"), &agentNames, &error))
        return fail(error);
    QString prefix;
    qint64 number = 0;
    if (!reserveNumbers(m_db, QStringLiteral("Titipan"), notes, &prefix, &number, &error))
        return fail(error);

    // Each agent's assortment (market units), share, the position of its
    // next first delivery, and the cumulative weights notes are drawn by.
    struct Agent {
        QList<int> assortment;
        qsizetype next = 0;
        Decimal persenBagi;
        QString name;
    };
    // Each agent draws one of these shares, and every line of its notes carries it.
    static const std::array<Decimal, 4> kShares{Decimal(5), *Decimal::fromDbText(QStringLiteral("7.5")), Decimal(10),
                                                Decimal(15)};
    const int units = int(market.size());
    QList<Agent> agents(m_agents.size());
    QList<qint64> weights;
    qint64 weightSum = 0;
    for (qsizetype a = 0; a < agents.size(); ++a) {
        Agent &agent = agents[a];
        agent.name = agentNames.value(m_agents.at(a));
        agent.persenBagi = kShares[rng.bounded(int(kShares.size()))];
        // Every fortieth agent, counting from the first, carries up to 5,000 units and the others
        // 200 to 500, never fewer than linesPerNote and never more than the market holds.
        const int wanted = a % 40 == 0 ? 5000 : 200 + int(rng.bounded(301));
        const int size = std::min(units, std::max(linesPerNote, wanted));
        QSet<int> taken;
        // By popularity while that finds new units readily, then evenly.
        for (int tries = 0; agent.assortment.size() < size && tries < 8 * size; ++tries) {
            const int k = market.popular(rng);
            if (!taken.contains(k)) {
                taken.insert(k);
                agent.assortment.append(k);
            }
        }
        while (agent.assortment.size() < size) {
            int k = market.even(rng);
            // Steps to the next free unit, wrapping at the end; since size is at most the unit
            // count, a free one exists.
            while (taken.contains(k))
                k = (k + 1) % units;
            taken.insert(k);
            agent.assortment.append(k);
        }
        // Weights are cumulative sizes: assortments of 300, 200 and 5,000 give 300, 500 and 5,500.
        weightSum += size;
        weights.append(weightSum);
    }

    BatchInsert headers(m_db, QStringLiteral("HTitipan"),
                        {"IDTitipan", "IDUser", "IDAgen", "Tanggal", "NoBuktiToko", "NoBuktiAgen", "Total", "DiskonRp",
                         "DiskonPersen", "GrandTotal"});
    BatchInsert lineRows(m_db, QStringLiteral("DTitipan"),
                         {"IDTitipan", "IDSatuan", "IDTypeBarang", "HargaSat", "Qty", "PersenBagi", "Subtotal"});
    BatchInsert cardRows(m_db, QStringLiteral("KartuStok"),
                         {"IDTypeBarang", "IDSatuan", "Tanggal", "Jenis", "NoNota", "Keterangan", "Masuk", "Keluar",
                          "SisaStok"});
    MonthlyNumbers noteNumbers(m_db, QStringLiteral("HTitipan"), QStringLiteral("TTP"));

    // What each agent comes to hold, by agent and market unit.
    struct Holding {
        Decimal stok;
        Decimal harga;
        Decimal persenBagi;
    };
    QHash<quint64, Holding> holdings;
    qint64 linesAdded = 0;
    // Forty notes a day, so note 85 falls on the third day.
    const int perDay = 40;
    for (int n = 0; n < notes; ++n) {
        const QDate day = firstDay.addDays(n / perDay);
        const qint64 draw = qint64(rng.bounded(quint32(weightSum)));
        // upper_bound finds the first weight above the draw: 420 against 300, 500 and 5,500 picks
        // the second agent. Agents are therefore drawn in proportion to the size of their
        // assortment.
        const int a = int(std::upper_bound(weights.cbegin(), weights.cend(), draw) - weights.cbegin());
        Agent &agent = agents[a];
        ConsignmentNote note;
        note.idUser = user;
        note.idAgen = m_agents.at(a);
        note.tanggal = QDateTime(day, QTime(0, 0));
        if (!noteNumbers.next(day, &note.noBuktiToko, &error))
            return fail(error);
        QList<int> lineUnits;
        QSet<int> taken;
        // An agent first runs through its assortment in order, so every unit is delivered once
        // before any repeats; after that, it draws distinct units from its assortment at random.
        while (lineUnits.size() < linesPerNote && agent.next < agent.assortment.size()) {
            const int k = agent.assortment.at(agent.next++);
            taken.insert(k);
            lineUnits.append(k);
        }
        while (lineUnits.size() < linesPerNote) {
            const int k = agent.assortment.at(rng.bounded(int(agent.assortment.size())));
            if (taken.contains(k))
                continue;
            taken.insert(k);
            lineUnits.append(k);
        }
        for (const int k : lineUnits) {
            const MarketUnit &u = market.at(k);
            ConsignmentLine l;
            l.idTypeBarang = u.item;
            l.idSatuan = u.unit;
            // Lines are priced at HargaGrosir, and one line in eight at 98% to 105% of it, rounded
            // to whole Rupiah.
            l.hargaSat = u.prices[1];
            if (rng.bounded(8) == 0)
                l.hargaSat = (l.hargaSat * Decimal(98 + int(rng.bounded(8))) / Decimal(100)).rounded(0);
            const Decimal worth(qint64(100000) * (1 + rng.bounded(10)));
            // The quantity is a worth of 100,000 to 1,000,000 over the price, rounded and held
            // between 1 and 50; a price of 0 gives 1.
            l.qty = l.hargaSat.isZero() ? Decimal(1) : std::clamp((worth / l.hargaSat).rounded(0), Decimal(1), Decimal(50));
            l.persenBagi = agent.persenBagi;
            note.lines.append(l);
        }
        // One note in ten gets a discount of 1% or 2% of its total.
        if (rng.bounded(10) == 0)
            note.diskonRp = NoteMath::discountFromPercent(note.total(), Decimal(1 + int(rng.bounded(2))));

        const QString id = documentKey(prefix, number++);
        const QString dayText = note.tanggal.toString(kMoment);
        // Total and DiskonPersen are stored as 0; the header keeps DiskonRp and the grand total.
        if (!headers.add({id, note.idUser, note.idAgen, dayText, note.noBuktiToko, note.noBuktiAgen, 0,
                          NoteMath::money(note.diskonRp).toDb(), 0, note.grandTotal().toDb()}))
            return fail(headers.errorText());
        // A line needs its note stored (the trigger checks): the headers go
        // first whenever the lines' batch is written during this note.
        if (linesAdded % BatchInsert::kRows + note.lines.size() >= BatchInsert::kRows && !headers.flush())
            return fail(headers.errorText());
        for (qsizetype i = 0; i < note.lines.size(); ++i) {
            const ConsignmentLine &l = note.lines.at(i);
            const int k = lineUnits.at(i);
            // Stock leaves the market as the line is queued, so the card row below shows the
            // balance after this line.
            market.takeOut(k, l.qty);
            if (!lineRows.add({id, l.idSatuan, l.idTypeBarang, l.hargaSat.toDb(), l.qty.toDb(), l.persenBagi.toDb(),
                               l.subtotal().toDb()}))
                return fail(lineRows.errorText());
            if (!cardRows.add({l.idTypeBarang, l.idSatuan, dayText, int(StockKind::Titipan), id, agent.name, 0,
                               l.qty.toDb(), market.at(k).stok.toDb()}))
                return fail(cardRows.errorText());
            // Keyed by agent index and market unit. Quantities add up, while the latest line sets
            // the price and share.
            Holding &h = holdings[(quint64(quint32(a)) << 32) | quint32(k)];
            h.stok += l.qty;
            h.harga = l.hargaSat;
            h.persenBagi = l.persenBagi;
        }
        linesAdded += note.lines.size();
    }
    for (BatchInsert *rows : {&headers, &lineRows, &cardRows})
        if (!rows->flush())
            return fail(rows->errorText());

    // Each unit's stock ends at its last card balance; each holding takes
    // the quantities and its latest line's price and share.
    if (!execSql(m_db, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS BenchStokAkhir"), {}, &error)
        || !execSql(m_db, QStringLiteral("CREATE TEMPORARY TABLE BenchStokAkhir (IDTypeBarang INT NOT NULL, "
                                         "IDSatuan INT NOT NULL, Stok DECIMAL(18,2) NOT NULL, "
                                         "PRIMARY KEY (IDTypeBarang, IDSatuan))"),
                    {}, &error)
        || !execSql(m_db, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS BenchStokAgen"), {}, &error)
        || !execSql(m_db, QStringLiteral("CREATE TEMPORARY TABLE BenchStokAgen LIKE DSatuanAgen"), {}, &error))
        return fail(error);
    BatchInsert ends(m_db, QStringLiteral("BenchStokAkhir"), {"IDTypeBarang", "IDSatuan", "Stok"});
    for (const MarketUnit &u : market.units())
        if (u.moved && !ends.add({u.item, u.unit, u.stok.toDb()}))
            return fail(ends.errorText());
    if (!ends.flush())
        return fail(ends.errorText());
    BatchInsert held(m_db, QStringLiteral("BenchStokAgen"),
                     {"IDAgen", "IDTypeBarang", "IDSatuan", "Stok", "Harga", "PersenBagi"});
    // The keys are sorted so the rows go in a fixed order, since a hash's iteration order is not
    // fixed.
    QList<quint64> heldKeys = holdings.keys();
    std::sort(heldKeys.begin(), heldKeys.end());
    for (const quint64 key : heldKeys) {
        const Holding &h = holdings.value(key);
        const MarketUnit &u = market.at(int(quint32(key)));
        if (!held.add({m_agents.at(int(key >> 32)), u.item, u.unit, h.stok.toDb(), h.harga.toDb(), h.persenBagi.toDb()}))
            return fail(held.errorText());
    }
    if (!held.flush())
        return fail(held.errorText());
    // ON DUPLICATE KEY adds the delivered stock to a holding already stored and takes this call's
    // latest price and share.
    if (!execSql(m_db, QStringLiteral("UPDATE DSatuan d JOIN BenchStokAkhir b ON b.IDTypeBarang = d.IDTypeBarang "
                                      "AND b.IDSatuan = d.IDSatuan SET d.Stok = b.Stok"),
                 {}, &error)
        || !execSql(m_db, QStringLiteral("INSERT INTO DSatuanAgen (IDAgen, IDTypeBarang, IDSatuan, Stok, Harga, PersenBagi) "
                                         "SELECT IDAgen, IDTypeBarang, IDSatuan, Stok, Harga, PersenBagi FROM BenchStokAgen "
                                         "ON DUPLICATE KEY UPDATE Stok = DSatuanAgen.Stok + VALUES(Stok), "
                                         "Harga = VALUES(Harga), PersenBagi = VALUES(PersenBagi)"),
                    {}, &error)
        || !execSql(m_db, QStringLiteral("DROP TEMPORARY TABLE BenchStokAkhir"), {}, &error)
        || !execSql(m_db, QStringLiteral("DROP TEMPORARY TABLE BenchStokAgen"), {}, &error))
        return fail(error);
    if (!transaction.commit())
        return fail(transaction.errorText());
    return true;
}

// Answers the next stored delivery notes: first soldNotes with sold notes, then returnNotes with
// return notes. Headers and lines are copied from each delivery in set-based SQL, followed by the
// card rows and stock changes the silenced triggers would make.
bool BenchData::settlements(int soldNotes, int returnNotes)
{
    QDateTime latest;
    QString error;
    if (!latestMoment(m_db, QStringLiteral("SELECT (SELECT MAX(Tanggal) FROM KartuStok), (SELECT MAX(Tanggal) FROM HTitipan)"),
                      &latest, &error))
        return fail(error);
    // Without any card row or delivery, there is nothing to answer.
    if (!latest.isValid())
        return fail(QStringLiteral("settlements() needs deliveries() first"));
    const QDate firstDay = latest.date().addDays(1);
    SqlTransaction transaction(m_db);
    if (!transaction.started())
        return fail(transaction.errorText());
    TriggersWriteNothing quiet(m_db);
    if (!quiet.on())
        return fail(quiet.errorText());

    // The delivery notes answered already (one sold or return note each),
    // and the largest stored key number of each kind: this call's notes
    // come after both.
    SqlStatement done(m_db, QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM HTitipanTerjual) + (SELECT COUNT(*) FROM HKembaliTitipan), "
        "IFNULL((SELECT MAX(CAST(SUBSTRING(IDTitipanTerjual, 4) AS UNSIGNED)) FROM HTitipanTerjual "
        "WHERE IDTitipanTerjual LIKE 'TJB%'), 0), "
        "IFNULL((SELECT MAX(CAST(SUBSTRING(IDKembaliTitipan, 4) AS UNSIGNED)) FROM HKembaliTitipan "
        "WHERE IDKembaliTitipan LIKE 'TKB%'), 0)"));
    if (!done.execFirst())
        return fail(done.errorText());
    // Deliveries are answered in key order, so the count of stored answers is the rank of the last
    // one answered.
    const int answered = done.query().value(0).toInt();
    const qint64 soldBase = done.query().value(1).toLongLong();
    const qint64 returnBase = done.query().value(2).toLongLong();

    // Each kind: its tables, key prefix, the delivery notes it answers
    // (rank `from` < rn <= `to`), its largest stored key number, the
    // quantity of a line and its card kind.
    struct Kind { const char *header; const char *lines; const char *key; const char *prefix; int from; int to;
                  qint64 base; const char *qty; int jenis; };
    // Sold lines take half the delivered quantity, rounded up, and card kind 95. Return lines take
    // 1 and card kind 97.
    const Kind kinds[] = {
        {"HTitipanTerjual", "DTitipanTerjual", "IDTitipanTerjual", "TJB", answered, answered + soldNotes, soldBase,
         "CEIL(d.Qty / 2)", 95},
        {"HKembaliTitipan", "DKembaliTitipan", "IDKembaliTitipan", "TKB", answered + soldNotes,
         answered + soldNotes + returnNotes, returnBase, "1", 97},
    };
    QStringList steps{
        QStringLiteral("DROP TEMPORARY TABLE IF EXISTS bench_peta"),
        QStringLiteral("CREATE TEMPORARY TABLE bench_peta (rn INT NOT NULL PRIMARY KEY, IDTitipan VARCHAR(10) NOT NULL) "
                       "SELECT ROW_NUMBER() OVER (ORDER BY IDTitipan) AS rn, IDTitipan FROM HTitipan"),
    };
    for (const Kind &k : kinds) {
        const QString range = QStringLiteral("p.rn > %1 AND p.rn <= %2").arg(k.from).arg(k.to);
        // With 100 answered and 60 sold notes stored, from is 100, so rank 101 gives TJB and 101 -
        // 40 = 61, padded: TJB0000061, the key after the stored ones.
        const QString id = QStringLiteral("CONCAT('%1', LPAD(p.rn - %2, 7, '0'))").arg(QLatin1String(k.prefix)).arg(k.from - k.base);
        // The notes of this call: keys from the first after the stored ones.
        const QString firstKey = QLatin1String(k.prefix) + QString::number(k.base + 1).rightJustified(7, QLatin1Char('0'));
        // The keys this call makes are the prefix and seven digits, so comparing them as text
        // orders them as numbers.
        const QString fresh = QStringLiteral("h.%1 >= '%2'").arg(QLatin1String(k.key), firstKey);
        const QString discount = k.jenis == 95 ? QStringLiteral(", 0, 0, 0") : QString();
        // Answers run forty a day from firstDay. The return kind starts soldNotes / 40 days later,
        // so with 100 sold notes the first return falls on the third day.
        steps << QStringLiteral("INSERT INTO %1 SELECT %2, h.IDUser, h.IDAgen, DATE_ADD('%3', INTERVAL (p.rn - %4 - 1) DIV 40 DAY), "
                                "CONCAT('B', %2), '', 0%5 FROM bench_peta p JOIN HTitipan h ON h.IDTitipan = p.IDTitipan WHERE %6")
                     .arg(QLatin1String(k.header), id, firstDay.addDays((k.from - answered) / 40).toString(kDay)).arg(k.from)
                     .arg(discount, range);
        steps << QStringLiteral("INSERT INTO %1 SELECT %2, d.IDSatuan, d.IDTypeBarang, d.HargaSat, %3, d.PersenBagi, "
                                "ROUND(d.HargaSat * %3, 2) FROM bench_peta p JOIN DTitipan d ON d.IDTitipan = p.IDTitipan WHERE %4")
                     .arg(QLatin1String(k.lines), id, QLatin1String(k.qty), range);
        // A sold note's GrandTotal is set to the sum of its line subtotals.
        if (k.jenis == 95)
            steps << QStringLiteral("UPDATE %1 h JOIN (SELECT %2 AS id, SUM(Subtotal) AS total FROM %3 WHERE %2 >= '%4' "
                                    "GROUP BY %2) s ON s.id = h.%2 SET h.GrandTotal = s.total")
                         .arg(QLatin1String(k.header), QLatin1String(k.key), QLatin1String(k.lines), firstKey);
        // The card rows: a sale moves nothing and shows the stock as it is;
        // a return adds to it, the stock after each row running per unit.
        // A note's lines go in by item and unit, so that every run numbers
        // the rows alike.
        const QString sisa = k.jenis == 95
            ? QStringLiteral("ds.Stok")
            : QStringLiteral("ds.Stok + SUM(d.Qty) OVER (PARTITION BY d.IDTypeBarang, d.IDSatuan ORDER BY h.Tanggal, h.%1 "
                             "ROWS UNBOUNDED PRECEDING)").arg(QLatin1String(k.key));
        // A sold row's remark is the agent's name, the word terjual and the quantity as
        // TeksAngkaPolos gives it; a return's remark is the name alone.
        const QString remark = k.jenis == 95 ? QStringLiteral("CONCAT(a.NamaLengkap, ' terjual ', TeksAngkaPolos(d.Qty))")
                                             : QStringLiteral("a.NamaLengkap");
        // The ORDER BY sets the insertion order: by date, note, item and unit.
        steps << QStringLiteral("INSERT INTO KartuStok (IDTypeBarang, IDSatuan, Tanggal, Jenis, NoNota, Keterangan, Masuk, Keluar, "
                                "SisaStok) SELECT d.IDTypeBarang, d.IDSatuan, h.Tanggal, %1, h.%2, %3, %4, 0, %5 "
                                "FROM %6 h JOIN %7 d ON d.%2 = h.%2 JOIN DSatuan ds ON ds.IDTypeBarang = d.IDTypeBarang "
                                "AND ds.IDSatuan = d.IDSatuan LEFT JOIN MasterAgen a ON a.IDAgen = h.IDAgen WHERE %8 "
                                "ORDER BY h.Tanggal, h.%2, d.IDTypeBarang, d.IDSatuan")
                     .arg(k.jenis).arg(QLatin1String(k.key), remark, k.jenis == 95 ? QStringLiteral("0") : QStringLiteral("d.Qty"),
                                       sisa, QLatin1String(k.header), QLatin1String(k.lines), fresh);
        // Both kinds take the answered quantity off the agent's holding in DSatuanAgen.
        steps << QStringLiteral("UPDATE DSatuanAgen x JOIN (SELECT h.IDAgen, d.IDTypeBarang, d.IDSatuan, SUM(d.Qty) AS q FROM %1 h "
                                "JOIN %2 d ON d.%3 = h.%3 WHERE %4 GROUP BY h.IDAgen, d.IDTypeBarang, d.IDSatuan) s "
                                "ON s.IDAgen = x.IDAgen AND s.IDTypeBarang = x.IDTypeBarang AND s.IDSatuan = x.IDSatuan "
                                "SET x.Stok = x.Stok - s.q")
                     .arg(QLatin1String(k.header), QLatin1String(k.lines), QLatin1String(k.key), fresh);
        // Only returns add their quantity back to the shop's stock.
        if (k.jenis == 97)
            steps << QStringLiteral("UPDATE DSatuan x JOIN (SELECT d.IDTypeBarang, d.IDSatuan, SUM(d.Qty) AS q FROM %1 d "
                                    "WHERE d.%2 >= '%3' GROUP BY d.IDTypeBarang, d.IDSatuan) s ON s.IDTypeBarang = x.IDTypeBarang "
                                    "AND s.IDSatuan = x.IDSatuan SET x.Stok = x.Stok + s.q")
                         .arg(QLatin1String(k.lines), QLatin1String(k.key), firstKey);
    }
    steps << QStringLiteral("DROP TEMPORARY TABLE bench_peta");
    // A failing step ends the call with the error and the first 200 characters of its SQL.
    for (const QString &sql : std::as_const(steps))
        if (!execSql(m_db, sql, {}, &error))
            return fail(error + QStringLiteral("\n") + sql.left(200));
    if (!transaction.commit())
        return fail(transaction.errorText());
    // The procedure runs after the commit, outside the transaction.
    if (!execSql(m_db, QStringLiteral("CALL SelaraskanNomorDokumen()"), {}, &error))
        return fail(error);
    return true;
}

// ---- payables() ----

bool BenchData::payables(int notes, int open)
{
    // Works like creditSales() for purchases: credit purchase notes without lines, then supplier
    // payments, then payment lines whose trigger takes each amount off its note.
    if (m_suppliers.isEmpty())
        return fail(QStringLiteral("payables() needs suppliers() first"));
    open = std::clamp(open, 0, notes);
    qint64 firstNote = 0;
    qint64 firstPayment = 0;
    if (!nextDocumentKey("Beli", "HPembelian", "IDPembelian", &firstNote)
        || !nextDocumentKey("BayarHutang", "HBayarHutang", "IDBayarHutang", &firstPayment))
        return false;
    QString user;
    if (!firstUser(QStringLiteral("payables()"), &user))
        return false;
    SqlStatement start(m_db, QStringLiteral("SELECT MAX(Tanggal) FROM HPembelian"));
    if (!start.execFirst())
        return fail(start.errorText());
    // Starts the day after the latest stored purchase; an empty table gives an invalid date, and
    // then the notes start the day after kStartDate.
    QDate day = start.query().value(0).toDate().addDays(1);
    if (!day.isValid())
        day = QDateTime::fromString(QLatin1String(kStartDate), kMoment).date().addDays(1);
    QRandomGenerator rng = stream(Step::Payables, firstNote);

    // Which notes stay open: `open` of the newest 2 x `open`.
    const int window = std::min(notes, 2 * open);
    QList<int> newest;
    for (int i = notes - window; i < notes; ++i)
        newest.append(i);
    std::shuffle(newest.begin(), newest.end(), rng);
    const QSet<int> stillOpen(newest.cbegin(), newest.cbegin() + open);

    constexpr int kNotesPerDay = 100;
    const auto key = [](const char *prefix, qint64 n) {
        return QLatin1String(prefix) + QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
    };
    // Part of an amount, in whole hundreds; at least 100 and less than it.
    const auto part = [&rng](const Decimal &amount, int fromPercent, int toPercent) {
        const Decimal share = amount * Decimal(fromPercent + int(rng.bounded(toPercent - fromPercent + 1))) / Decimal(100);
        return std::clamp((share / Decimal(100)).rounded(0) * Decimal(100), Decimal(100), amount - Decimal(100));
    };

    SqlTransaction transaction(m_db);
    if (!transaction.started())
        return fail(transaction.errorText());
    BatchInsert headers(m_db, QStringLiteral("HPembelian"),
                        {"IDPembelian", "IDUser", "IDSupplier", "Tanggal", "NoBuktiToko", "NoBuktiSupplier", "BayarKredit",
                         "UangMuka", "Sisa", "BatasTanggal", "Keterangan", "Total", "GrandTotal"});
    BatchInsert payments(m_db, QStringLiteral("HBayarHutang"),
                         {"IDBayarHutang", "IDSupplier", "IDUser", "Tanggal", "Keterangan"});
    MonthlyNumbers numbers(m_db, QStringLiteral("HPembelian"), QStringLiteral("PB"));
    struct Line {
        QString note;
        QString payment;
        Decimal uang;
    };
    QList<Line> lines;
    qint64 paymentKey = firstPayment;
    QString error;
    for (int n = 0; n < notes; ++n) {
        if (n > 0 && rng.bounded(kNotesPerDay) == 0)
            day = day.addDays(1);
        const QString id = key("PB", firstNote + n);
        const QString supplier = m_suppliers.at(rng.bounded(int(m_suppliers.size())));
        QString number;
        // Shop numbers continue after the largest stored for the month, where creditSales() counts
        // from 1.
        if (!numbers.next(day, &number, &error))
            return fail(error);
        // Grand totals run from 1,000,000 to 50,000,000 in steps of 1,000.
        const Decimal grandTotal(qint64(1000) * (1000 + rng.bounded(49001)));
        const Decimal uangMuka = rng.bounded(4) == 0 ? part(grandTotal, 10, 30) : Decimal();
        const Decimal due = grandTotal - uangMuka;
        // Every note is on credit, due 30 days later, with an invoice number of the year and five
        // digits.
        if (!headers.add({id, user, supplier, day.toString(kDay), number,
                          QStringLiteral("INV/%1/").arg(day.year()) + digits(rng, 5), QStringLiteral("1"), uangMuka.toDb(),
                          due.toDb(), day.addDays(30).toString(kDay), QStringLiteral("Tempo 30 hari"), grandTotal.toDb(),
                          grandTotal.toDb()}))
            return fail(QStringLiteral("HPembelian: ") + headers.errorText());

        QList<Decimal> paid;
        if (stillOpen.contains(n)) {
            if (rng.bounded(3) == 0)
                paid << part(due, 10, 50);
        } else if (rng.bounded(3) == 0) {
            const Decimal first = part(due, 30, 70);
            paid << first << due - first;
        } else {
            paid << due;
        }
        QDate paidOn = day;
        for (const Decimal &amount : paid) {
            // One payment comes 1 to 45 days after the note; with two, each comes 1 to 23 days
            // after the one before.
            paidOn = paidOn.addDays(1 + rng.bounded(45) / int(paid.size()));
            const QString payment = key("BH", paymentKey++);
            if (!payments.add({payment, supplier, user, paidOn.startOfDay(), QString()}))
                return fail(QStringLiteral("HBayarHutang: ") + payments.errorText());
            lines.append({id, payment, amount});
        }
    }
    if (!headers.flush())
        return fail(QStringLiteral("HPembelian: ") + headers.errorText());
    if (!payments.flush())
        return fail(QStringLiteral("HBayarHutang: ") + payments.errorText());
    // The lines last: their trigger takes each amount off its note.
    BatchInsert paymentLines(m_db, QStringLiteral("DBayarHutang"), {"IDBayarHutang", "IDPembelian", "Uang", "Keterangan"});
    for (const Line &l : lines) {
        // DBayarHutang lists the payment before the note, the other way round from DBayarPiutang.
        if (!paymentLines.add({l.payment, l.note, l.uang.toDb(), QString()}))
            return fail(QStringLiteral("DBayarHutang: ") + paymentLines.errorText());
    }
    if (!paymentLines.flush())
        return fail(QStringLiteral("DBayarHutang: ") + paymentLines.errorText());
    SqlStatement counters(m_db, QStringLiteral("CALL SelaraskanNomorDokumen()"));
    if (!counters.exec())
        return fail(counters.errorText());
    if (!transaction.commit())
        return fail(transaction.errorText());
    return true;
}

// ---- books() ----

namespace {

// The chart of accounts books() keeps: its groups, then its accounts (the
// group's name, empty for one that stands alone, the balance-sheet place,
// whether it is an expense).
constexpr std::array<const char *, 7> kBookGroups{"KAS DAN BANK",  "PIUTANG USAHA",         "PERSEDIAAN",  "AKTIVA TETAP",
                                                  "HUTANG USAHA", "HUTANG JANGKA PANJANG", "LABA DITAHAN"};
struct AccountSeed {
    const char *number;
    const char *name;
    const char *group;
    char place;   // TampilNeraca
    bool expense; // TermasukBiaya
};
constexpr std::array<AccountSeed, 26> kAccounts{{
    {"1-1100", "Kas Toko", "KAS DAN BANK", '1', false},
    {"1-1200", "Bank BCA", "KAS DAN BANK", '1', false},
    {"1-1210", "Bank Mandiri", "KAS DAN BANK", '1', false},
    {"1-1300", "Piutang Dagang", "PIUTANG USAHA", '1', false},
    {"1-1310", "Piutang Agen", "PIUTANG USAHA", '1', false},
    {"1-1400", "Persediaan Barang Dagang", "PERSEDIAAN", '1', false},
    {"1-1500", "Uang Muka Pembelian", "", '1', false},
    {"1-2100", "Tanah dan Gedung", "AKTIVA TETAP", '2', false},
    {"1-2200", "Kendaraan", "AKTIVA TETAP", '2', false},
    {"1-2300", "Peralatan Toko", "AKTIVA TETAP", '2', false},
    {"2-1100", "Hutang Dagang", "HUTANG USAHA", '3', false},
    {"2-1200", "Hutang Pajak", "HUTANG USAHA", '3', false},
    {"2-2100", "Hutang Bank", "HUTANG JANGKA PANJANG", '3', false},
    {"3-1000", "Modal Pemilik", "", '3', false},
    {"3-2000", "Laba Ditahan", "LABA DITAHAN", '3', false},
    {"4-1000", "Penjualan Tunai", "", '0', false},
    {"4-2000", "Pendapatan Lain-lain", "", '0', false},
    {"6-1100", "Gaji Karyawan", "", '0', true},
    {"6-1200", "Listrik dan Air", "", '0', true},
    {"6-1300", "Sewa Gudang", "", '0', true},
    {"6-1400", "Transportasi dan Bensin", "", '0', true},
    {"6-1500", "Telepon dan Internet", "", '0', true},
    {"6-1600", "Alat Tulis Kantor", "", '0', true},
    {"6-1700", "Perawatan Kendaraan", "", '0', true},
    {"6-1800", "Konsumsi", "", '0', true},
    {"6-1900", "Retribusi dan Pajak Daerah", "", '0', true},
}};

// Whole Rupiah between `from` and `to`, rounded to a thousand.
Decimal rupiah(QRandomGenerator &rng, qint64 from, qint64 to)
{
    // Draws a whole number of thousands above `from`, then floors to the thousand. For 200,000 to
    // 2,500,000 that is one of 2,301 values, and when from equals to the result is always from.
    return Decimal((from + qint64(rng.bounded(quint32((to - from) / 1000 + 1))) * 1000) / 1000 * 1000);
}

} // namespace

// Adds `months` months of bookkeeping after the last month in LabaRugi, all in one transaction:
// the chart where missing; cash, expense, journal and ledger rows; the receivable and payable
// books; profit and loss; and a balance sheet whose sides are equal.
bool BenchData::books(int months)
{
    if (months < 1)
        return fail(QStringLiteral("books(): %1 months").arg(months));
    QString error;
    SqlStatement last(m_db, QStringLiteral("SELECT MAX(Tahun * 12 + Bulan - 1) FROM LabaRugi"));
    if (!last.execFirst())
        return fail(last.errorText());
    const QDate start = QDateTime::fromString(QLatin1String(kStartDate), kMoment).date();
    // Months are indexed as year * 12 + month - 1, so index 12·Y + 2 is March of year Y. Without
    // stored months, the first is kStartDate's month.
    const int firstIndex = last.query().value(0).isNull() ? start.year() * 12 + start.month() - 1
                                                          : last.query().value(0).toInt() + 1;
    // Turns an index back into the first day of its month, the inverse of the indexing above.
    const auto monthStart = [](int index) { return QDate(index / 12, index % 12 + 1, 1); };
    const QDate from = monthStart(firstIndex);
    const QDate to = monthStart(firstIndex + months);
    // Seeded by the first month's index, so books() for the same months draws the same figures.
    QRandomGenerator rng = stream(Step::Books, firstIndex);

    SqlTransaction transaction(m_db);
    if (!transaction.started())
        return fail(transaction.errorText());

    // The chart: groups and accounts made where missing, read back by name.
    QHash<QString, QString> groupIds;
    for (const char *name : kBookGroups) {
        // Inserts the group only when its name is missing, then reads its id either way.
        if (!execSql(m_db, QStringLiteral("INSERT INTO IndukNeraca (IDIndukNeraca, IndukNeraca, Flag) SELECT '0', :Nama, '0' "
                                          "FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM IndukNeraca WHERE IndukNeraca = :Nama)"),
                     {{QStringLiteral("Nama"), QLatin1String(name)}}, &error))
            return fail(error);
        SqlStatement id(m_db, QStringLiteral("SELECT IDIndukNeraca FROM IndukNeraca WHERE IndukNeraca = :Nama"));
        id.bind(QStringLiteral("Nama"), QLatin1String(name));
        if (!id.execFirst())
            return fail(id.errorText());
        groupIds.insert(QLatin1String(name), id.query().value(0).toString());
    }
    QHash<QString, int> accountIds; // by number
    for (const AccountSeed &a : kAccounts) {
        // An account with no group gets IdIndukNeraca 00000. Pilihan marks 1-1300 with 1, 2-1100
        // with 2 and every other account with 0.
        const QString group = *a.group ? groupIds.value(QLatin1String(a.group)) : QStringLiteral("00000");
        if (!execSql(m_db, QStringLiteral("INSERT INTO MasterPerkiraan (IDPerkiraan, IdIndukNeraca, NomorPerkiraan, NamaPerkiraan, "
                                          "TampilBukuBesar, Pilihan, TampilNeraca, TermasukBiaya, Keterangan) "
                                          "SELECT 0, :Induk, :Nomor, :Nama, '1', :Pilihan, :Tampil, :Biaya, '' FROM DUAL "
                                          "WHERE NOT EXISTS (SELECT 1 FROM MasterPerkiraan WHERE NomorPerkiraan = :Nomor)"),
                     {{QStringLiteral("Induk"), group},
                      {QStringLiteral("Nomor"), QLatin1String(a.number)},
                      {QStringLiteral("Nama"), QLatin1String(a.name)},
                      {QStringLiteral("Pilihan"), QLatin1String(a.number) == QLatin1String("1-1300")   ? QStringLiteral("1")
                                                  : QLatin1String(a.number) == QLatin1String("2-1100") ? QStringLiteral("2")
                                                                                                       : QStringLiteral("0")},
                      {QStringLiteral("Tampil"), QString(QLatin1Char(a.place))},
                      {QStringLiteral("Biaya"), a.expense ? QStringLiteral("1") : QStringLiteral("0")}},
                     &error))
            return fail(error);
        SqlStatement id(m_db, QStringLiteral("SELECT IDPerkiraan FROM MasterPerkiraan WHERE NomorPerkiraan = :Nomor"));
        id.bind(QStringLiteral("Nomor"), QLatin1String(a.number));
        if (!id.execFirst())
            return fail(id.errorText());
        accountIds.insert(QLatin1String(a.number), id.query().value(0).toInt());
    }
    const auto account = [&accountIds](const char *number) { return accountIds.value(QLatin1String(number)); };

    // The trade of each month (grand totals of its notes) and the stock's
    // worth at buying price to start from.
    QHash<int, Decimal> sales, purchases;
    // Sums the grand totals of each month in the range, by month index; a month without notes has
    // no entry and reads as zero below.
    for (auto [table, totals] : {std::pair{"HPenjualan", &sales}, std::pair{"HPembelian", &purchases}}) {
        SqlStatement st(m_db, QStringLiteral("SELECT YEAR(Tanggal) * 12 + MONTH(Tanggal) - 1, SUM(GrandTotal) FROM %1 "
                                             "WHERE Tanggal >= :Dari AND Tanggal < :Sampai GROUP BY 1")
                                  .arg(QLatin1String(table)));
        st.bind({{QStringLiteral("Dari"), from}, {QStringLiteral("Sampai"), to}});
        if (!st.exec())
            return fail(st.errorText());
        while (st.query().next())
            totals->insert(st.query().value(0).toInt(), Decimal::fromDb(st.query().value(1)));
    }
    SqlStatement worth(m_db, QStringLiteral("SELECT "
        "(SELECT PersediaanAkhir FROM LabaRugi ORDER BY Tahun DESC, Bulan DESC LIMIT 1), "
        "(SELECT IFNULL(SUM(GREATEST(Stok, 0) * HargaBeli), 0) FROM DSatuan)"));
    if (!worth.execFirst())
        return fail(worth.errorText());
    // The opening stock is the last stored PersediaanAkhir, or, with no month stored, the positive
    // stock valued at HargaBeli.
    Decimal stock = Decimal::fromDb(worth.query().value(worth.query().value(0).isNull() ? 1 : 0)).rounded(2);

    // The month's open credit notes go into the payables and receivables
    // books, with the partner's name and what was owed at the note.
    if (!execSql(m_db, QStringLiteral("INSERT INTO BukuPiutang (NoNota, Tanggal, NamaPelanggan, JumlahPiutang) "
                                      "SELECT h.NoBuktiToko, DATE(h.Tanggal), IFNULL(c.NamaLengkap, ''), h.GrandTotal - h.UangMuka "
                                      "FROM HPenjualan h LEFT JOIN MasterCustomer c ON c.IDCustomer = h.IDCustomer "
                                      "WHERE h.BayarKredit = '1' AND h.Tanggal >= :Dari AND h.Tanggal < :Sampai "
                                      "ORDER BY h.Tanggal, h.IDPenjualan"),
                 {{QStringLiteral("Dari"), from}, {QStringLiteral("Sampai"), to}}, &error)
        || !execSql(m_db, QStringLiteral("INSERT INTO BukuHutang (NoNota, Tanggal, NamaSupplier, JumlahHutang) "
                                         "SELECT h.NoBuktiToko, h.Tanggal, IFNULL(s.NamaLengkap, ''), h.GrandTotal - h.UangMuka "
                                         "FROM HPembelian h LEFT JOIN MasterSupplier s ON s.IDSupplier = h.IDSupplier "
                                         "WHERE h.BayarKredit = '1' AND h.Tanggal >= :Dari AND h.Tanggal < :Sampai "
                                         "ORDER BY h.Tanggal, h.IDPembelian"),
                    {{QStringLiteral("Dari"), from}, {QStringLiteral("Sampai"), to}}, &error))
        return fail(error);
    QHash<int, Decimal> owedBy, owedTo; // receivables and payables of each month
    for (auto [sql, totals] : {std::pair{"SELECT YEAR(Tanggal) * 12 + MONTH(Tanggal) - 1, SUM(JumlahPiutang) FROM BukuPiutang "
                                         "WHERE Tanggal >= :Dari AND Tanggal < :Sampai GROUP BY 1", &owedBy},
                               std::pair{"SELECT YEAR(Tanggal) * 12 + MONTH(Tanggal) - 1, SUM(JumlahHutang) FROM BukuHutang "
                                         "WHERE Tanggal >= :Dari AND Tanggal < :Sampai GROUP BY 1", &owedTo}}) {
        SqlStatement st(m_db, QLatin1String(sql));
        st.bind({{QStringLiteral("Dari"), from}, {QStringLiteral("Sampai"), to}});
        if (!st.exec())
            return fail(st.errorText());
        while (st.query().next())
            totals->insert(st.query().value(0).toInt(), Decimal::fromDb(st.query().value(1)));
    }

    BatchInsert cash(m_db, QStringLiteral("Kas"), {"NomorUrut", "IDPerkiraan", "Tanggal", "Keterangan", "Debet", "Kredit"});
    BatchInsert expenses(m_db, QStringLiteral("Biaya"), {"NomorUrut", "Nomor", "Tanggal", "Keterangan", "Debet", "Kredit"});
    BatchInsert journal(m_db, QStringLiteral("Jurnal"), {"NomorUrut", "Nomor", "Tanggal", "Keterangan", "Debet", "Kredit"});
    BatchInsert ledger(m_db, QStringLiteral("BukuBesar"),
                       {"IDPerkiraan", "Pilihan", "Kode", "Tanggal", "Keterangan", "Debet", "Kredit"});
    BatchInsert profit(m_db, QStringLiteral("LabaRugi"),
                       {"Bulan", "Tahun", "PersediaanAwal", "PersediaanBersih", "PersediaanAkhir", "Penjualan", "Biaya",
                        "LabaRugiBersih"});
    BatchInsert sheet(m_db, QStringLiteral("Neraca"), {"Grup", "ID", "Bulan", "Tahun", "Jenis", "Jumlah"});

    // Each expense account: how many payments a month and their range.
    struct Expense {
        const char *number;
        int count;
        qint64 from;
        qint64 to;
        int day; // 0: any working day
    };
    static constexpr std::array<Expense, 9> kExpenses{{{"6-1100", 1, 45000000, 60000000, 25}, {"6-1200", 1, 3000000, 6500000, 10},
                                                       {"6-1300", 1, 15000000, 15000000, 1}, {"6-1400", 12, 200000, 2500000, 0},
                                                       {"6-1500", 1, 1200000, 2000000, 15}, {"6-1600", 3, 100000, 900000, 0},
                                                       {"6-1700", 2, 300000, 3500000, 0},   {"6-1800", 8, 50000, 600000, 0},
                                                       {"6-1900", 1, 500000, 1500000, 20}}};
    // Cash kept at the start, 150,000,000 to 250,000,000, carried on from month to month.
    Decimal cashBalance = rupiah(rng, 150000000, 250000000);
    Decimal retained;
    // Fixed assets and the bank loan start here and shrink each month, by depreciation and by the
    // instalment.
    Decimal fixedAssets(qint64(1850000000));
    Decimal bankLoan(qint64(900000000));
    for (int m = 0; m < months; ++m) {
        const int index = firstIndex + m;
        const QDate first = monthStart(index);
        const int days = first.daysInMonth();
        // Gives day d of the month, with a day past the month's end falling on its last day: 31 in
        // a 30-day month gives the 30th.
        const auto onDay = [&first, days](int d) { return first.addDays(std::min(d, days) - 1); };
        // Redraws until the day is not a Sunday.
        const auto workingDay = [&](QRandomGenerator &r) {
            QDate d;
            do
                d = onDay(1 + int(r.bounded(days)));
            while (d.dayOfWeek() == Qt::Sunday);
            return d;
        };

        // The cash book: the opening balance, the takings of every working
        // day, then the month's expenses in date order.
        struct CashRow {
            QDate day;
            int account;
            QString text;
            Decimal debet;
            Decimal kredit;
        };
        QList<CashRow> rows;
        Decimal takings;
        // Every day except Sunday books takings of 5,000,000 to 40,000,000 in the Kredit column
        // against 4-1000.
        for (int d = 1; d <= days; ++d) {
            const QDate day = onDay(d);
            if (day.dayOfWeek() == Qt::Sunday)
                continue;
            const Decimal amount = rupiah(rng, 5000000, 40000000);
            takings += amount;
            rows.append({day, account("4-1000"), QStringLiteral("Penjualan tunai ") + day.toString(QStringLiteral("dd/MM/yyyy")),
                         Decimal(), amount});
        }
        Decimal spent;
        for (const Expense &e : kExpenses) {
            const QString name = [&] {
                for (const AccountSeed &a : kAccounts)
                    if (QLatin1String(a.number) == QLatin1String(e.number))
                        return QLatin1String(a.name);
                return QLatin1String();
            }();
            // Each expense account gets its count of payments in its range, on its fixed day or,
            // for day 0, on a working day.
            for (int i = 0; i < e.count; ++i) {
                const Decimal amount = rupiah(rng, e.from, e.to);
                spent += amount;
                rows.append({e.day ? onDay(e.day) : workingDay(rng), account(e.number),
                             name + QStringLiteral(" ") + first.toString(QStringLiteral("MM/yyyy")), amount, Decimal()});
            }
        }
        // stable_sort keeps a day's takings ahead of its expenses, as the takings were added
        // first.
        std::stable_sort(rows.begin(), rows.end(), [](const CashRow &a, const CashRow &b) { return a.day < b.day; });
        // The opening balance goes first, dated the 1st, after the sort.
        rows.prepend({first, account("1-1100"), QStringLiteral("Saldo awal"), cashBalance, Decimal()});
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const CashRow &r = rows.at(i);
            if (!cash.add({int(i + 1), r.account, r.day.toString(kDay), r.text, r.debet.toDb(), r.kredit.toDb()}))
                return fail(cash.errorText());
        }
        // Most takings go to the bank: the cash kept grows a little.
        cashBalance += rupiah(rng, 0, 10000000);

        // The expense book and the journal: entries of a debit and a credit.
        int order = 0, entry = 0;
        // Row 0, the opening balance, is skipped, and takings have no Debet. Each expense becomes
        // an entry line and a contra line numbered -1 against Kas Toko, with NomorUrut starting
        // again each month.
        for (qsizetype i = 1; i < rows.size(); ++i) {
            const CashRow &r = rows.at(i);
            if (r.debet.isZero())
                continue;
            ++entry;
            if (!expenses.add({++order, entry, r.day.toString(kDay), r.text, r.debet.toDb(), 0})
                || !expenses.add({++order, -1, r.day.toString(kDay), QStringLiteral("Kas Toko"), 0, r.debet.toDb()}))
                return fail(expenses.errorText());
        }
        // Fixed assets lose 0.5% a month: 1,850,000,000 gives 9,250,000 in the first month.
        const Decimal depreciation = (fixedAssets / Decimal(200)).rounded(0);
        fixedAssets -= depreciation;
        // The deposit is the month's takings less up to 10,000,000 kept back.
        const Decimal deposit = takings - rupiah(rng, 0, 10000000);
        const Decimal loanPayment(qint64(10000000));
        bankLoan -= loanPayment;
        const struct {
            const char *debit;
            const char *credit;
            Decimal amount;
        } entries[] = {{"Penyusutan aktiva tetap", "Akumulasi penyusutan", depreciation},
                       {"Setoran ke Bank BCA", "Kas Toko", deposit},
                       {"Angsuran Hutang Bank", "Bank BCA", loanPayment},
                       {"Pendapatan lain-lain (bunga bank)", "Bank BCA", rupiah(rng, 100000, 900000)}};
        order = 0;
        entry = 0;
        const QString endOfMonth = onDay(days).toString(kDay);
        for (const auto &e : entries) {
            ++entry;
            if (!journal.add({++order, entry, endOfMonth, QLatin1String(e.debit), e.amount.toDb(), 0})
                || !journal.add({++order, -1, endOfMonth, QLatin1String(e.credit), 0, e.amount.toDb()}))
                return fail(journal.errorText());
        }
        // The general ledger of the cash and the bank: the deposits, the
        // suppliers paid by transfer.
        for (int i = 0; i < 4; ++i) {
            // Deposits fall on days 7, 14, 21 and 28, a quarter of the month's deposit each, with
            // a transfer to suppliers from the bank on each of those days.
            const QDate day = onDay(7 * i + 7);
            const Decimal in = (deposit / Decimal(4)).rounded(0);
            if (!ledger.add({account("1-1100"), QStringLiteral("0"), QString(), day.toString(kDay),
                             QStringLiteral("Setoran ke Bank BCA"), 0, in.toDb()})
                || !ledger.add({account("1-1200"), QStringLiteral("0"), QString(), day.toString(kDay),
                                QStringLiteral("Setoran dari Kas Toko"), in.toDb(), 0})
                || !ledger.add({account("1-1200"), QStringLiteral("0"), QString(), day.toString(kDay),
                                QStringLiteral("Transfer ke pemasok"), 0, rupiah(rng, 20000000, 150000000).toDb()}))
                return fail(ledger.errorText());
        }

        // Profit and loss: what the month's notes say, the stock carried on.
        const Decimal bought = purchases.value(index);
        const Decimal sold = sales.value(index);
        const Decimal opening = stock;
        // Stock carries on as opening plus purchases less 85% of sales, never below a tenth of the
        // opening. An opening of 100,000,000 with 40,000,000 bought and 60,000,000 sold gives
        // 89,000,000 and a cost of 51,000,000.
        stock = std::max((opening / Decimal(10)).rounded(2),
                         (opening + bought - sold * Decimal(85) / Decimal(100)).rounded(2));
        const Decimal cost = opening + bought - stock;
        // Net profit is sales less cost less the month's expenses; it accumulates into retained.
        const Decimal net = sold - cost - spent;
        retained += net;
        if (!profit.add({first.month(), QString::number(first.year()), opening.toDb(), bought.toDb(), stock.toDb(), sold.toDb(),
                         spent.toDb(), net.toDb()}))
            return fail(profit.errorText());

        // The balance sheet: each line of the chart, the capital balancing.
        const Decimal bank = rupiah(rng, 300000000, 900000000);
        // Advances are 2% of the month's purchases, and taxes below are 1.1% of its sales.
        const Decimal advances = (bought * Decimal(2) / Decimal(100)).rounded(0);
        const Decimal assets = cashBalance + bank + owedBy.value(index) + stock + advances + fixedAssets;
        const Decimal taxes = (sold * Decimal(11) / Decimal(1000)).rounded(0);
        // Capital is whatever makes the sides equal: assets less payables, taxes, the loan and
        // retained profit. The second side therefore sums to the same figure as the first.
        const Decimal capital = assets - owedTo.value(index) - taxes - bankLoan - retained;
        const QString year = QString::number(first.year());
        const struct {
            bool group;
            QString id;
            char side;
            Decimal amount;
        } lines[] = {{true, groupIds.value(QStringLiteral("KAS DAN BANK")), '1', cashBalance + bank},
                     {true, groupIds.value(QStringLiteral("PIUTANG USAHA")), '1', owedBy.value(index)},
                     {true, groupIds.value(QStringLiteral("PERSEDIAAN")), '1', stock},
                     {false, QString::number(account("1-1500")), '1', advances},
                     {true, groupIds.value(QStringLiteral("AKTIVA TETAP")), '1', fixedAssets},
                     {true, groupIds.value(QStringLiteral("HUTANG USAHA")), '2', owedTo.value(index) + taxes},
                     {true, groupIds.value(QStringLiteral("HUTANG JANGKA PANJANG")), '2', bankLoan},
                     {false, QString::number(account("3-1000")), '2', capital},
                     {true, groupIds.value(QStringLiteral("LABA DITAHAN")), '2', retained}};
        // Writes one sheet row per line, with Grup 1 for a group and 0 for a single account, and
        // Jenis as the side.
        for (const auto &l : lines)
            if (!sheet.add({l.group ? QStringLiteral("1") : QStringLiteral("0"), l.id, first.month(), year,
                            QString(QLatin1Char(l.side)), l.amount.toDb()}))
                return fail(sheet.errorText());
    }
    for (BatchInsert *rows : {&cash, &expenses, &journal, &ledger, &profit, &sheet})
        if (!rows->flush())
            return fail(rows->errorText());
    // The procedure runs after every row of this call is in, before the commit.
    if (!execSql(m_db, QStringLiteral("CALL SelaraskanNomorDokumen()"), {}, &error))
        return fail(error);
    if (!transaction.commit())
        return fail(transaction.errorText());
    return true;
}
