/*
 * Changes the price, quantity and discounts of one note line. edit() loads the line's texts,
 * applies the options and the settings price lock, runs modally and returns figures() on OK.
 * editLine() checks the row, edits it and writes the figures back with setFigures(). When Options
 * asks for it, validate() compares the net price with the unit's purchase price from DSatuan.
 */
#include "formedititembarang.h"

#include "enterkeys.h"
#include "messages.h"
#include "notemath.h"
#include "numberedits.h"
#include "runstatement.h"
#include "session.h"
#include "settingawal.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

QLineEdit *makeEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QLineEdit *makeReadOnly(QWidget *parent, const QString &name)
{
    QLineEdit *edit = makeEdit(parent, name);
    edit->setReadOnly(true);
    return edit;
}

// Whether the settings forbid changing prices; a row that cannot be read
// is shown and forbids it too.
bool priceLocked()
{
    // Settings are read on every call, so a change made elsewhere applies at the next showing. A
    // failed read shows its error and locks the price.
    QString error;
    const std::optional<SettingAwal> settings = SettingAwal::read(Session::db(), &error);
    if (!settings) {
        messages().error(error);
        return true;
    }
    return !settings->salesPriceEditable();
}

} // namespace

TFormEditItemBarang::TFormEditItemBarang(QWidget *parent)
    : EditDialog(QStringLiteral("TFormEditItemBarang"), QStringLiteral(" Edit Item Barang"),
                 QStringLiteral("Simpan Perubahan"), QStringLiteral("Tutup Form  [Esc]"), parent),
      m_enterKeys(new EnterKeys(this)), m_kode(makeReadOnly(this, QStringLiteral("EditKode"))),
      m_nama(makeReadOnly(this, QStringLiteral("EditNamaBarang"))),
      m_satuan(makeReadOnly(this, QStringLiteral("EditSatuan"))), m_harga(makeEdit(this, QStringLiteral("EditHarga"))),
      m_qty(makeEdit(this, QStringLiteral("EditQty"))), m_discPersen(makeEdit(this, QStringLiteral("EditDiscPersen"))),
      m_discRp(makeEdit(this, QStringLiteral("EditDiscRp")))
{
    // Price and amount discount take money keys; quantity and percent take quantity keys. This
    // matches the FormatUang and FormatAngka parsing in figures().
    NumberEdits::attachMoney(m_harga, NumberEdits::Keys::Unsigned);
    NumberEdits::attachQuantity(m_qty);
    NumberEdits::attachQuantity(m_discPersen);
    NumberEdits::attachQuantity(m_discRp);
    limitTyping(m_harga, 12);
    limitTyping(m_qty, 8);
    limitTyping(m_discPersen, 5);
    limitTyping(m_discRp, 12);
    for (QLineEdit *figure : {m_harga, m_qty, m_discPersen, m_discRp})
        limitDecimals(figure, NumberEdits::kNoteDecimals);
    form()->addRow(QStringLiteral("Kode"), m_kode);
    form()->addRow(QStringLiteral("Nama Barang"), m_nama);
    form()->addRow(QStringLiteral("Satuan"), m_satuan);
    form()->addRow(QStringLiteral("Harga"), m_harga);
    form()->addRow(QStringLiteral("Qty"), m_qty);
    form()->addRow(QStringLiteral("Disc (%)"), m_discPersen);
    form()->addRow(QStringLiteral("Disc (Rp)"), m_discRp);
    // Enter walks the four editable fields in order, and Enter in the last one saves. Shift+Enter
    // there steps back to the percent field.
    m_enterKeys->chain({m_harga, m_qty, m_discPersen, m_discRp});
    m_enterKeys->onEnter(m_discRp, [this] { TombolSimpanClick(); });
    m_enterKeys->shiftEnterTo(m_discRp, m_discPersen);
}

std::optional<LineFigures> TFormEditItemBarang::edit(const NoteLine &line, const Options &options)
{
    m_line = line;
    m_options = options;
    m_kode->setText(line.kode);
    m_nama->setText(line.namaBarang);
    m_satuan->setText(line.satuan);
    m_harga->setText(line.hargaSat);
    m_qty->setText(line.qty);
    m_discPersen->setText(line.discPersen);
    m_discRp->setText(line.discRp);
    // The settings lock applies whatever showPrices says. With showPrices false the price row is
    // hidden and the discounts are read-only, but the quantity stays editable.
    m_harga->setReadOnly(priceLocked());
    form()->setRowVisible(m_harga, options.showPrices);
    m_discPersen->setReadOnly(!options.showPrices);
    m_discRp->setReadOnly(!options.showPrices);
    // Focus starts in the first field the user can change: the price, or the quantity when prices
    // are hidden.
    EnterKeys::focus(options.showPrices ? m_harga : m_qty);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return figures();
}

bool TFormEditItemBarang::editLine(LineTable *table, int row, const Options &options)
{
    // An out-of-range row returns false without showing the dialog.
    if (row < 0 || row >= table->count())
        return false;
    const std::optional<LineFigures> edited = edit(table->line(row), options);
    if (!edited)
        return false;
    // The table is changed only after OK; a Cancel leaves the row untouched.
    table->setFigures(row, *edited);
    return true;
}

LineFigures TFormEditItemBarang::figures() const
{
    using NumberText::FormatAngka;
    using NumberText::FormatUang;
    using NumberText::parseOrZero;
    // Each text is normalised by its formatter and then parsed; text that does not parse becomes
    // zero.
    return {parseOrZero(FormatUang(m_harga->text())), parseOrZero(FormatAngka(m_qty->text())),
            parseOrZero(FormatAngka(m_discPersen->text())), parseOrZero(FormatUang(m_discRp->text()))};
}

bool TFormEditItemBarang::validate()
{
    // Without checkPurchasePrice every save passes; with it, only purchasePriceAccepted() decides.
    return !m_options.checkPurchasePrice || purchasePriceAccepted();
}

bool TFormEditItemBarang::purchasePriceAccepted()
{
    SqlStatement st(Session::db(), QStringLiteral("SELECT IFNULL(HargaBeli,0) AS HargaBeli FROM DSatuan "
                                                  "WHERE IDTypeBarang=:IDTypeBarang AND IDSatuan=:IDSatuan"));
    st.bind({{QStringLiteral("IDTypeBarang"), m_line.idTypeBarang}, {QStringLiteral("IDSatuan"), m_line.idSatuan}});
    bool failed = false;
    // No unit row: no purchase price to stay above.
    const Decimal cost = firstRowOrShow(st, &failed) ? Decimal::fromDb(st.value(QStringLiteral("HargaBeli"))) : Decimal();
    if (failed)
        return false;
    const LineFigures f = figures();
    // For example, a net price of 9000 against a cost of 9500 asks the user; a net price of 9500
    // or more passes at once.
    if (!(NoteMath::netPrice(f.hargaSat, f.discPersen, f.discRp) < cost))
        return true;
    // Answering No refuses the save.
    return messages().askYesNo(QStringLiteral("Harga dibawah harga beli, Apakah tetap akan dilanjutkan?"));
}
