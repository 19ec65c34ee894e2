#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

// The settings row, read in this one place by every window that needs it
// (the login's business name, the reports' heading, the settings window,
// the sales and purchase windows). The sales-note template is
// `notajualaktif` below the program folder (ReportTemplate::pathIn). Each switch
// is compared exactly as stored; a two-valued switch tests its one named
// value and takes anything else for the other choice, except the purchase
// input, which tests both names and leaves the window as designed when the
// value is neither.
struct SettingAwal {
    QString nama;
    int ubahhargajual = 0;
    QString notajualaktif;
    QString hargaaktif;
    QString barangsama;
    QString lastclose;
    QString pengurutannotajual;
    QString inputpembelian;
    QString barcodemode;

    // Reads the first row; nullopt with the server's text (or the missing
    // row) in *error.
    static std::optional<SettingAwal> read(const QSqlDatabase &db, QString *error = nullptr);

    // Each tests the value the sales window names; any other stored value
    // is the other choice.
    // ubahhargajual 1: sales prices are read-only.
    bool salesPriceEditable() const { return ubahhargajual != 1; }
    // hargaaktif "HargaSistem": prices from the unit's price list; any other
    // value: from the customer's last purchase of the item in that unit.
    bool lastSalePrice() const { return hargaaktif != QLatin1String("HargaSistem"); }
    bool uniqueLines() const { return barangsama == QLatin1String("Tidak Sama"); }
    bool showFinishButton() const { return lastclose == QLatin1String("Tampil"); }
    // barcodemode "Input Langsung": a line is added as soon as its code is found.
    bool barcodeAddsAtOnce() const { return barcodemode == QLatin1String("Input Langsung"); }
    // pengurutannotajual: "Urut Kategori", "Urut Pemasukan", or anything
    // else for no order of its own.
    enum class NoteOrder { ByCategory, ByEntry, None };
    NoteOrder noteOrder() const
    {
        if (pengurutannotajual == QLatin1String("Urut Kategori"))
            return NoteOrder::ByCategory;
        if (pengurutannotajual == QLatin1String("Urut Pemasukan"))
            return NoteOrder::ByEntry;
        return NoteOrder::None;
    }
    bool noteByCategory() const { return noteOrder() == NoteOrder::ByCategory; }

    enum class PurchasePrices { Editable, ReadOnly, AsDesigned };
    PurchasePrices purchasePrices() const;

    // A column by its name as the settings window lists them; an invalid
    // QVariant for a name the row does not have.
    QVariant column(const QString &name) const;
};
