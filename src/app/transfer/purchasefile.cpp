/*
 * Turns a PurchaseFile into its transfer lines and back. fileLines writes the 8 header lines and
 * then 13 lines per item line. read takes them in the same order through a TransferReader, so a
 * field moved in one must move to the same place in the other.
 */
#include "purchasefile.h"

#include "numbertext.h"
#include "transferfile.h"
#include "transferreader.h"

namespace {

QString money(const Decimal &value)
{
    return NumberText::moneyText(value);
}

QString number(const Decimal &value)
{
    return NumberText::numberText(value);
}

} // namespace

QStringList PurchaseFile::fileLines() const
{
    QStringList out;
    out << TransferFile::purchaseDateText(tanggal) << noBuktiToko << noBuktiSupplier << idSupplier
        << money(diskonPersen) << money(diskonRp) << money(grandTotal) << QString::number(lines.size());
    for (const PurchaseFileLine &l : lines)
        out << QString::number(l.idTypeBarang) << l.kodeBarang << l.namaBarang << QString::number(l.idSatuan)
            << l.satuan << money(l.hargaSat) << number(l.qty) << number(l.diskonPersen) << money(l.diskonRp)
            << money(l.hargaStlhDiskon) << money(l.subtotal) << QString::number(l.idKategori)
            << NumberText::plain(l.harga);
    return out;
}

std::optional<PurchaseFile> PurchaseFile::read(const QStringList &lines, QString *error)
{
    TransferReader r(lines);
    PurchaseFile f;
    f.tanggal = r.date(TransferFile::purchaseDateFormat());
    f.noBuktiToko = r.text();
    f.noBuktiSupplier = r.text();
    f.idSupplier = r.text();
    f.diskonPersen = r.number();
    f.diskonRp = r.number();
    f.grandTotal = r.number();
    const qint64 count = r.whole();
    // Stops at the first reader failure, so a wrong count does not keep reading past the error; a
    // count of 0 or less reads no lines.
    for (qint64 i = 0; i < count && !r.failed(); ++i) {
        PurchaseFileLine l;
        l.firstLine = r.nextLine();
        l.idTypeBarang = r.whole();
        l.kodeBarang = r.text();
        l.namaBarang = r.text();
        l.idSatuan = int(r.whole());
        l.satuan = r.text();
        l.hargaSat = r.number();
        l.qty = r.number();
        l.diskonPersen = r.number();
        l.diskonRp = r.number();
        l.hargaStlhDiskon = r.number();
        l.subtotal = r.number();
        l.idKategori = int(r.whole());
        // Read with false: this is the one field written with plain instead of money text, so a
        // '.' in it is kept.
        l.harga = r.number(false);
        f.lines << l;
    }
    r.expectEnd();
    if (r.failed()) {
        if (error)
            *error = r.error();
        return std::nullopt;
    }
    return f;
}
