#include "datagen.h"

#include "notemath.h"
#include "purchasestore.h"
#include "sqlstatement.h"
#include "stockkind.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlError>

#include <algorithm>
#include <array>

// ---- BatchInsert ----

BatchInsert::BatchInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns)
    : m_db(db), m_table(table), m_columns(columns), m_full(db)
{
    m_values.reserve(kRows * columns.size());
}

QString BatchInsert::statement(int rows) const
{
    QString row = QStringLiteral("(?");
    for (qsizetype c = 1; c < m_columns.size(); ++c)
        row += QStringLiteral(",?");
    row += QLatin1Char(')');
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_table, m_columns.join(QStringLiteral(", ")));
    sql.reserve(sql.size() + rows * (row.size() + 1));
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            sql += QLatin1Char(',');
        sql += row;
    }
    return sql;
}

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
    if (m_values.size() < kRows * m_columns.size())
        return true;
    if (!m_fullPrepared) {
        if (!m_full.prepare(statement(kRows))) {
            m_error = m_table + QStringLiteral(": ") + m_full.lastError().text();
            return false;
        }
        m_fullPrepared = true;
    }
    return write(m_full, kRows);
}

bool BatchInsert::flush()
{
    if (m_values.isEmpty())
        return true;
    const int rows = int(m_values.size() / m_columns.size());
    QSqlQuery rest(m_db);
    if (!rest.prepare(statement(rows))) {
        m_error = m_table + QStringLiteral(": ") + rest.lastError().text();
        return false;
    }
    return write(rest, rows);
}

bool BatchInsert::write(QSqlQuery &query, int rows)
{
    for (qsizetype i = 0; i < m_values.size(); ++i)
        query.bindValue(int(i), m_values.at(i));
    if (!query.exec()) {
        m_error = m_table + QStringLiteral(": ") + query.lastError().text();
        return false;
    }
    m_written += rows;
    m_values.clear(); // the capacity stays for the next batch
    return true;
}

// ---- BenchData ----

namespace {

template <class T, std::size_t N>
const T &pick(QRandomGenerator &rng, const std::array<T, N> &pool)
{
    return pool[rng.bounded(quint32(N))];
}

// How many of its family's smallest unit one unit holds; the relations say
// the same in the server's terms.
struct UnitSpec {
    const char *name;
    int pieces;
};
constexpr std::array<UnitSpec, 8> kUnits{{{"PCS", 1}, {"LUSIN", 12}, {"DUS", 24}, {"KARTON", 96},
                                          {"PAK", 10}, {"BAL", 200}, {"KG", 1}, {"SAK", 25}}};
struct RelationSpec {
    const char *besar;
    const char *kecil;
    int konversi;
};
constexpr std::array<RelationSpec, 6> kRelations{{{"LUSIN", "PCS", 12}, {"DUS", "PCS", 24}, {"KARTON", "DUS", 4},
                                                  {"PAK", "PCS", 10}, {"BAL", "PAK", 20}, {"SAK", "KG", 25}}};
// The unit families of an item, the smallest unit first, and how often each
// is drawn (out of 10).
const std::array<QStringList, 3> kFamilies{QStringList{"PCS", "LUSIN", "DUS", "KARTON"}, QStringList{"PCS", "PAK", "BAL"},
                                           QStringList{"KG", "SAK"}};
constexpr std::array<int, 3> kFamilyWeight{6, 3, 1};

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

constexpr std::array<const char *, 4> kSupplierForms{"PT", "CV", "UD", "PT"};
constexpr std::array<const char *, 12> kFirmFirst{"Sumber", "Sinar", "Mitra", "Karya",  "Cahaya", "Berkah",
                                                  "Maju",   "Anugerah", "Harapan", "Mulia", "Setia", "Surya"};
constexpr std::array<const char *, 10> kFirmSecond{"Makmur", "Abadi",   "Jaya",   "Sejahtera", "Utama",
                                                   "Mandiri", "Lestari", "Perkasa", "Sentosa",  "Baru"};
constexpr std::array<const char *, 8> kShopForms{"Toko", "Warung", "UD", "Apotek", "Kios", "Minimarket", "Toko", "Warung"};
constexpr std::array<const char *, 20> kPeople{"Sri",  "Budi", "Agus",    "Wati", "Hendra", "Lestari", "Joko",
                                               "Rina", "Slamet", "Dewi",  "Yanto", "Ani",  "Bambang", "Siti",
                                               "Eko",  "Ratna", "Hadi",   "Nur",  "Tono", "Yuni"};
constexpr std::array<const char *, 9> kShopSuffixes{"Jaya", "Makmur", "Barokah", "Sejahtera", "Abadi",
                                                    "Berkah", "Mandiri", "Sentosa", ""};
constexpr std::array<const char *, 12> kStreets{"Jl. Raya",   "Jl. Merdeka",  "Jl. Diponegoro", "Jl. Sudirman",
                                                "Jl. A. Yani", "Jl. Gajah Mada", "Jl. Pahlawan", "Jl. Veteran",
                                                "Jl. Kartini", "Jl. Pemuda",  "Jl. Kawi",      "Pasar Besar Blok"};
struct City {
    const char *name;
    const char *area;
};
constexpr std::array<City, 12> kCities{{{"Surabaya", "031"}, {"Sidoarjo", "031"}, {"Gresik", "031"},
                                        {"Malang", "0341"},  {"Mojokerto", "0321"}, {"Pasuruan", "0343"},
                                        {"Kediri", "0354"},  {"Jember", "0331"}, {"Madiun", "0351"},
                                        {"Semarang", "024"}, {"Surakarta", "0271"}, {"Denpasar", "0361"}}};

QString digits(QRandomGenerator &rng, int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += QChar(u'0' + rng.bounded(10));
    return s;
}

QString address(QRandomGenerator &rng, const City &city)
{
    return QStringLiteral("%1 %2\n%3").arg(QLatin1String(pick(rng, kStreets))).arg(1 + rng.bounded(200))
        .arg(QLatin1String(city.name));
}

QString phone(QRandomGenerator &rng, const City &city)
{
    return QLatin1String(city.area) + QLatin1Char('-') + digits(rng, 7);
}

// Whole Rupiah rounded to a hundred, at least 100.
qint64 roundedPrice(qint64 rupiah)
{
    return std::max<qint64>(100, (rupiah + 50) / 100 * 100);
}

QString kilograms(qint64 grams)
{
    return QStringLiteral("%1.%2").arg(grams / 1000).arg(grams % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace

BenchData::BenchData(const QSqlDatabase &db, quint32 seed)
    : m_db(db), m_seed(seed)
{
}

QRandomGenerator BenchData::stream(Step step, qint64 firstKey) const
{
    const std::array<quint32, 4> seeds{m_seed, quint32(step), quint32(firstKey), quint32(quint64(firstKey) >> 32)};
    return QRandomGenerator(seeds.data(), qsizetype(seeds.size()));
}

bool BenchData::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool BenchData::nextKey(const QString &sql, qint64 *key)
{
    SqlStatement st(m_db, sql);
    if (!st.execFirst())
        return fail(st.errorText());
    *key = st.query().value(0).toLongLong() + 1;
    return true;
}

bool BenchData::units()
{
    SqlTransaction transaction(m_db);
    if (!transaction.started())
        return fail(transaction.errorText());
    QList<Unit> found;
    for (const UnitSpec &spec : kUnits) {
        const QString name = QLatin1String(spec.name);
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
            id = add.query().lastInsertId().toInt();
        }
        found.append({id, name, spec.pieces});
    }
    const auto idOf = [&found](const char *name) {
        for (const Unit &u : found)
            if (u.name == QLatin1String(name))
                return u.id;
        return 0;
    };
    for (const RelationSpec &r : kRelations) {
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
    std::sort(found.begin(), found.end(), [](const Unit &a, const Unit &b) { return a.id < b.id; });
    m_units = found;
    return true;
}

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

bool BenchData::partners(Step step, int count)
{
    const bool suppliers = step == Step::Suppliers;
    const QString table = suppliers ? QStringLiteral("MasterSupplier") : QStringLiteral("MasterCustomer");
    const QString keyColumn = suppliers ? QStringLiteral("IDSupplier") : QStringLiteral("IDCustomer");
    qint64 first = 0;
    if (!nextKey(QStringLiteral("SELECT IFNULL(MAX(CAST(%1 AS UNSIGNED)), 0) FROM %2 WHERE %1 REGEXP '^[0-9]{5}$'")
                     .arg(keyColumn, table),
                 &first))
        return false;
    if (first + count - 1 > 99999)
        return fail(QStringLiteral("%1: no room for %2 more five-digit keys").arg(table).arg(count));
    QVariant branch; // customers belong to the first branch, or to none
    if (!suppliers) {
        SqlStatement st(m_db, QStringLiteral("SELECT MIN(idcabang) FROM MasterCabang"));
        if (!st.execFirst())
            return fail(st.errorText());
        branch = st.query().value(0);
    }
    QRandomGenerator rng = stream(step, first);
    SqlTransaction transaction(m_db);
    if (!transaction.started())
        return fail(transaction.errorText());
    const QStringList columns =
        suppliers ? QStringList{"IDSupplier", "NamaLengkap", "Alamat", "Bank",  "Telp",   "NPWP",
                                "NamaKasir",  "BatasPelunasan", "Flag", "email", "kodepos"}
                  : QStringList{"IDCustomer", "NamaLengkap", "Alamat", "Telp", "KenaPajak", "BatasPelunasan",
                                "Flag", "idrutepengiriman", "lastclose", "idcabang"};
    BatchInsert rows(m_db, table, columns);
    QStringList made;
    for (int i = 0; i < count; ++i) {
        const QString key = QStringLiteral("%1").arg(first + i, 5, 10, QLatin1Char('0'));
        const City &city = pick(rng, kCities);
        bool ok = false;
        if (suppliers) {
            const QString firm = QLatin1String(pick(rng, kFirmFirst)) + QLatin1Char(' ') + QLatin1String(pick(rng, kFirmSecond));
            ok = rows.add({key, QLatin1String(pick(rng, kSupplierForms)) + QLatin1Char(' ') + firm, address(rng, city),
                           QStringLiteral("BCA ") + digits(rng, 10), phone(rng, city), QString(), firm,
                           30 * qint64(rng.bounded(4)), QStringLiteral("0"), QString(),
                           QStringLiteral("6") + digits(rng, 4)});
        } else {
            QString name = QLatin1String(pick(rng, kShopForms)) + QLatin1Char(' ') + QLatin1String(pick(rng, kPeople));
            const QLatin1String suffix(pick(rng, kShopSuffixes));
            if (!suffix.isEmpty())
                name += QLatin1Char(' ') + suffix;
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
    if (!execSql(m_db, QStringLiteral("CALL SelaraskanKodeMitra()"), {}, &error))
        return fail(error);
    if (!transaction.commit())
        return fail(transaction.errorText());
    (suppliers ? m_suppliers : m_customers) += made;
    return true;
}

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

        QString code = QStringLiteral("899") + digits(rng, 10);
        if (i % 40 == 39)
            code = codes.at(rng.bounded(int(codes.size())));
        else if (rng.bounded(50) == 0)
            code.clear();
        codes.append(code);

        const int category = m_categories.at(rng.bounded(int(m_categories.size())));
        const QString supplier = !m_suppliers.isEmpty() && rng.bounded(10) < 8
                                     ? m_suppliers.at(rng.bounded(int(m_suppliers.size())))
                                     : QString();
        if (!itemRows.add({key, category, name, code, rng.bounded(10) == 0 ? QStringLiteral("0") : QStringLiteral("1"),
                           rng.bounded(10) < 7 ? brand : QString(), supplier}))
            return fail(itemRows.errorText());

        // The price of one piece of the family's smallest unit, whole Rupiah:
        // half below 5,000, a few above 100,000.
        static constexpr std::array<std::pair<int, int>, 4> kPriceRanges{{{500, 5000}, {5000, 25000}, {25000, 100000},
                                                                          {100000, 300000}}};
        const int priceDraw = rng.bounded(20);
        const auto &range = kPriceRanges[priceDraw < 10 ? 0 : priceDraw < 17 ? 1 : priceDraw < 19 ? 2 : 3];
        const qint64 piece = range.first + rng.bounded(range.second - range.first);
        int draw = rng.bounded(familyWeights), family = 0;
        while (draw >= kFamilyWeight[family])
            draw -= kFamilyWeight[family++];
        if (family == 1 && piece >= 5000) // nothing dear is sold by the bale
            family = 0;
        // Goods sold by the kilogram weigh that; pieces 20 to 500 grams.
        const qint64 gramsPerPiece = family == 2 ? 1000 : 20 + rng.bounded(481);
        for (const Unit &unit : familyUnits[family]) {
            const qint64 beli = roundedPrice(piece * unit.pieces * (unit.pieces > 1 ? 97 : 100) / 100);
            const qint64 harga = roundedPrice(beli * (115 + rng.bounded(21)) / 100);
            const qint64 grosir = std::min(harga, roundedPrice(beli * (105 + rng.bounded(6)) / 100));
            const qint64 harga3 = roundedPrice((harga + grosir) / 2);
            const int discountDraw = rng.bounded(20);
            const QString diskon = discountDraw < 17 ? QStringLiteral("0") : discountDraw < 19 ? QStringLiteral("2.5")
                                                                                              : QStringLiteral("5");
            const int stockRange = unit.pieces == 1 ? 500 : unit.pieces <= 24 ? 100 : 30;
            const qint64 stok = rng.bounded(10) == 0 ? 0 : rng.bounded(stockRange + 1);
            const qint64 gantung = rng.bounded(20) == 0 ? 1 + rng.bounded(10) : 0;
            const int minimum = rng.bounded(unit.pieces == 1 ? 21 : 6);
            const QString note = unit.pieces > 1 ? QStringLiteral("isi %1").arg(unit.pieces) : QString();
            if (!unitRows.add({key, unit.id, note, kilograms(gramsPerPiece * unit.pieces), stok, beli, harga, diskon,
                               grosir, gantung, harga3, minimum}))
                return fail(unitRows.errorText());
            if (stok > 0
                && !cardRows.add({key, unit.id, opening, int(StockKind::PenyesuaianStok), QString(),
                                  QStringLiteral("Stok awal"), stok, 0, stok}))
                return fail(cardRows.errorText());
            made.append({int(key), unit.id, Decimal(beli), Decimal(harga)});
        }
    }
    for (BatchInsert *rows : {&itemRows, &unitRows, &cardRows})
        if (!rows->flush())
            return fail(rows->errorText());
    if (!transaction.commit())
        return fail(transaction.errorText());
    m_itemUnits += made;
    return true;
}

bool BenchData::purchases(int notes, int linesPerNote)
{
    if (m_suppliers.isEmpty() || m_itemUnits.isEmpty())
        return fail(QStringLiteral("purchases() needs suppliers() and items() first"));
    if (linesPerNote < 1 || linesPerNote > m_itemUnits.size())
        return fail(QStringLiteral("purchases(): %1 lines per note, but there are %2 item units")
                        .arg(linesPerNote)
                        .arg(m_itemUnits.size()));
    qint64 first = 0;
    if (!nextKey(QStringLiteral("SELECT IFNULL(MAX(Nomor), 0) FROM NomorDokumen WHERE Jenis = 'Beli'"), &first))
        return false;
    SqlStatement start(m_db, QStringLiteral("SELECT (SELECT MIN(IDUser) FROM MasterUser), (SELECT MAX(Tanggal) FROM HPembelian)"));
    if (!start.execFirst())
        return fail(start.errorText());
    if (start.query().value(0).isNull())
        return fail(QStringLiteral("purchases() needs a user"));
    const QString user = start.query().value(0).toString();
    QDate day = start.query().value(1).toDate();
    if (!day.isValid())
        day = QDateTime::fromString(QLatin1String(kStartDate), QStringLiteral("yyyy-MM-dd HH:mm:ss")).date().addDays(1);
    QRandomGenerator rng = stream(Step::Purchases, first);

    const Decimal lineDiscounts[] = {*Decimal::fromDbText(QStringLiteral("2.5")), Decimal(5)};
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
        const int docForm = rng.bounded(5);
        note.noBuktiSupplier = docForm == 0   ? QString()
                               : docForm < 3 ? QStringLiteral("SJ-") + digits(rng, 6)
                                             : QStringLiteral("INV/%1/").arg(day.year()) + digits(rng, 5);

        QSet<int> taken;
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
            line.qty = std::clamp((worth / unit.hargaBeli).rounded(0), Decimal(1), Decimal(200));
            if (rng.bounded(10) == 0)
                line.diskonPersen = lineDiscounts[rng.bounded(2)];
            note.lines.append(line);
        }
        note.recompute();
        if (rng.bounded(10) == 0) {
            note.diskonPersen = Decimal(1 + int(rng.bounded(2)));
            note.diskonRp = NoteMath::discountFromPercent(note.total, note.diskonPersen);
        }
        if (rng.bounded(5) == 0)
            note.pajakPersen = Decimal(11);
        note.recompute();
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
    m_purchases += made;
    return true;
}
