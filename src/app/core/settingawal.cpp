/*
 * Reads the settings row into a SettingAwal and answers its switches and columns from the stored
 * values.
 */
#include "settingawal.h"

#include "sqlstatement.h"

std::optional<SettingAwal> SettingAwal::read(const QSqlDatabase &db, QString *error)
{
    SqlStatement st(db, QStringLiteral("select * from settingawal"));
    // execFirst is false both when the query fails and when it returns no row; only the latter
    // leaves errorText empty, hence the empty-table message.
    if (!st.execFirst()) {
        if (error)
            *error = st.errorText().isEmpty() ? QStringLiteral("Tabel settingawal kosong") : st.errorText();
        return std::nullopt;
    }
    SettingAwal s;
    s.nama = st.value(QStringLiteral("nama")).toString();
    s.ubahhargajual = st.value(QStringLiteral("ubahhargajual")).toInt();
    s.notajualaktif = st.value(QStringLiteral("notajualaktif")).toString();
    s.hargaaktif = st.value(QStringLiteral("hargaaktif")).toString();
    s.barangsama = st.value(QStringLiteral("barangsama")).toString();
    s.lastclose = st.value(QStringLiteral("lastclose")).toString();
    s.pengurutannotajual = st.value(QStringLiteral("pengurutannotajual")).toString();
    s.inputpembelian = st.value(QStringLiteral("inputpembelian")).toString();
    s.barcodemode = st.value(QStringLiteral("barcodemode")).toString();
    return s;
}

SettingAwal::PurchasePrices SettingAwal::purchasePrices() const
{
    // Compared exactly, so a value in another case or with a trailing space falls to AsDesigned.
    if (inputpembelian == QLatin1String("Normal"))
        return PurchasePrices::Editable;
    if (inputpembelian == QLatin1String("Tanpa Set Harga"))
        return PurchasePrices::ReadOnly;
    return PurchasePrices::AsDesigned;
}

QVariant SettingAwal::column(const QString &name) const
{
    // Names match whatever their case, since the lookup lowercases them. nama and ubahhargajual
    // are tested on their own because the table below holds only text fields, and ubahhargajual
    // comes back as an int.
    const QString n = name.toLower();
    if (n == QLatin1String("nama"))
        return nama;
    if (n == QLatin1String("ubahhargajual"))
        return ubahhargajual;
    const std::pair<const char *, const QString *> texts[] = {
        {"notajualaktif", &notajualaktif}, {"hargaaktif", &hargaaktif}, {"barangsama", &barangsama},
        {"lastclose", &lastclose}, {"pengurutannotajual", &pengurutannotajual},
        {"inputpembelian", &inputpembelian}, {"barcodemode", &barcodemode}};
    for (const auto &[column, value] : texts)
        if (n == QLatin1String(column))
            return *value;
    return {};
}
