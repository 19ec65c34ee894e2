/*
 * Reads, writes and derives a month's profit-and-loss figures, stored in LabaRugi with one row per
 * Tahun and Bulan. derive() chains the figures as text: goods available, cost of goods sold, gross
 * profit and net profit. save() checks the five typed inputs, then deletes and reinserts the
 * month's row, storing the derived net profit with them. expensesFromCashBook() sums the month's
 * cash-book movements on accounts marked as expenses.
 */
#include "profitloss.h"

#include "numbertext.h"
#include "sqlstatement.h"

#include <QDate>

namespace ProfitLoss {

namespace {

QString money(const Decimal &value) { return NumberText::moneyText(value); }

// A shown figure read back.
Decimal shown(const QString &text) { return NumberText::parseOrZero(text.trimmed()); }

// Tahun is bound as text, while Bulan is bound as a number.
QString yearText(int year) { return QString::number(year); }

Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

} // namespace

Derived derive(const Inputs &in)
{
    Derived d;
    // Each result is formatted and then read back, so each later step uses the figure as shown.
    // For example, with awal 100, bersih 50, akhir 30, penjualan 200 and biaya 40: available 150,
    // cost of goods 120, gross 80, net 40.
    d.barangTersedia = money(shown(in.persediaanAwal) + shown(in.persediaanBersih));
    d.hpp = money(shown(d.barangTersedia) - shown(in.persediaanAkhir));
    d.labaKotor = money(shown(in.penjualan) - shown(d.hpp));
    d.labaBersih = money(shown(d.labaKotor) - shown(in.biaya));
    return d;
}

Loaded load(const QSqlDatabase &db, int year, int month)
{
    Loaded loaded;
    SqlStatement st(db, QStringLiteral("SELECT PersediaanAwal, PersediaanBersih, PersediaanAkhir, Penjualan, Biaya "
                                       "FROM LabaRugi WHERE Tahun = :tahun AND Bulan = :bulan"));
    st.bind({{QStringLiteral("tahun"), yearText(year)}, {QStringLiteral("bulan"), month}});
    if (!st.exec()) {
        loaded.error = st.errorText();
        return loaded;
    }
    // Success does not require a row. Without one the inputs keep their defaults.
    loaded.ok = true;
    if (st.query().next()) {
        const auto field = [&](int c) { return NumberText::moneyTextFromDb(st.query().value(c)); };
        loaded.inputs = Inputs{field(0), field(1), field(2), field(3), field(4)};
    }
    return loaded;
}

Result save(const QSqlDatabase &db, int year, int month, const Inputs &in)
{
    const struct { const QString &text; const char *label; } fields[] = {
        {in.persediaanAwal, "Persediaan Awal"}, {in.persediaanBersih, "Persediaan Bersih"},
        {in.persediaanAkhir, "Persediaan Akhir"}, {in.penjualan, "Penjualan"}, {in.biaya, "Biaya"}};
    QVariantList values{month, yearText(year)};
    for (const auto &f : fields) {
        const QString text = f.text.trimmed();
        Decimal value;
        // A blank field is stored as a default Decimal. Non-empty text that does not parse stops
        // the save, with its label in the message, before the database is touched.
        if (!text.isEmpty()) {
            const std::optional<Decimal> parsed = NumberText::parse(text);
            if (!parsed)
                return failed(QStringLiteral("%1 '%2' bukan angka.").arg(QLatin1String(f.label), f.text));
            value = *parsed;
        }
        values << value.toDb();
    }
    // Net profit is recomputed from the inputs rather than taken from the screen.
    values << NumberText::parseOrZero(derive(in).labaBersih).toDb();

    return inOneTransaction<Result>(db, [&] {
        // Deleting first means the save replaces any existing row for the month instead of adding
        // a second one.
        SqlStatement remove(db, QStringLiteral("DELETE FROM LabaRugi WHERE Tahun = :tahun AND Bulan = :bulan"));
        remove.bind({{QStringLiteral("tahun"), yearText(year)}, {QStringLiteral("bulan"), month}});
        if (!remove.exec())
            return failed(remove.errorText());
        // By position: Bulan, Tahun, the five figures, LabaRugiBersih.
        RowsInsert insert(db, QStringLiteral("LabaRugi"));
        insert.add(values);
        if (!insert.exec())
            return failed(insert.errorText());
        Result ok;
        ok.ok = true;
        return ok;
    });
}

Result remove(const QSqlDatabase &db, int year, int month)
{
    SqlStatement st(db, QStringLiteral("DELETE FROM LabaRugi WHERE Tahun = :tahun AND Bulan = :bulan"));
    st.bind({{QStringLiteral("tahun"), yearText(year)}, {QStringLiteral("bulan"), month}});
    // Deleting a month that has no row still reports success.
    if (!st.exec())
        return failed(st.errorText());
    Result ok;
    ok.ok = true;
    return ok;
}

std::optional<Decimal> expensesFromCashBook(const QSqlDatabase &db, int year, int month, QString *error)
{
    // The month as a range of Tanggal, so the month index serves it.
    SqlStatement st(db, QStringLiteral("SELECT IFNULL(SUM(k.Debet), 0) - IFNULL(SUM(k.Kredit), 0) FROM Kas k "
                                       "JOIN MasterPerkiraan m ON m.IDPerkiraan = k.IDPerkiraan "
                                       "WHERE k.Tanggal >= :dari AND k.Tanggal < :sampai AND m.TermasukBiaya = '1'"));
    const QDate first(year, month, 1);
    st.bind({{QStringLiteral("dari"), first}, {QStringLiteral("sampai"), first.addMonths(1)}});
    // On failure the error text is written only when the caller passed a pointer, and nullopt is
    // returned.
    if (!st.execFirst()) {
        if (error)
            *error = st.errorText();
        return std::nullopt;
    }
    return Decimal::fromDb(st.query().value(0));
}

} // namespace ProfitLoss
