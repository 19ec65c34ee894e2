#pragma once

#include "creditterms.h"
#include "linetable.h"
#include "notewindow.h"
#include "salesnote.h"
#include "salesqueries.h"

#include <functional>
#include <optional>

class ItemLineEntry;
class LineTable;
class LineTableView;
class NoteTotals;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct ItemUnit;

// "  Modul Penjualan": the counter's sales note: a customer, the sold lines
// (VDaftar), the lines taken back (VBonus, " Item Retur [Ctrl+O] "), the
// note discount, shipping, cash or credit. F9 saves through SalesStore in
// one transaction; F10 saves and shows the note for printing.
class TFormPenjualan : public NoteWindow
{
    Q_OBJECT
public:
    explicit TFormPenjualan(QWidget *parent = nullptr);

    // The note as the entries describe it.
    SalesNote note() const;
    int priceLevel() const { return m_priceLevel; }

    // "-> Titipan": what a sale hands over to the consignment delivery. The
    // handler takes the sold lines and the customer shown, empties this
    // window's lines through emptyLines() (both lists: nothing is saved,
    // the lines taken back are dropped) and shows its own window. Sales
    // knows no consignment: the consignment windows register the handler,
    // and the button is enabled only once one is registered.
    struct HandOver {
        QVector<NoteLine> lines;      // the sold lines as VDaftar holds them
        QString customerName;
        QString customerAddress;
        std::function<void()> emptyLines;
    };
    static void setHandOver(std::function<void(const HandOver &)> handler);

    ItemLineEntry *entry() const { return m_entry; }
    ItemLineEntry *returnEntry() const { return m_returnEntry; }
    LineTable *lines() const { return m_lines; }
    LineTable *returnedLines() const { return m_returned; }

protected:
    // The correction window (TFormKoreksiPenjualan) is this window with its
    // differences: the customer looked up on every change and no new note
    // number, units priced at the price level only (the customer's last
    // price in the line group's caption), the stock warning below 3, Enter
    // in the return quantity always adding, no F2.
    enum class Kind { Sale, Correction };
    TFormPenjualan(Kind kind, const QString &objectName, const QString &caption, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    bool checkNote() override;
    SaveResult storeNote() override;
    QString saveFailure(const QString &error) const override;
    void noteSaved(const QString &id) override;
    void clearNote() override;
    void linesChanged() override;
    bool aboutToClose() override;

    void buildLayout();
    void bindKeys();
    void chainEnter();
    void applySettings();
    void saveAndMaybePrint(bool print);
    void handOver();

    // The customer, the route and the note number (formpenjualan_customer.cpp).
    bool lookUpCustomer(bool saving = false);
    std::optional<CreditTerms::Partner> creditPartner();
    void showRoute(int idRute);
    void pickCustomer();
    void newCustomer();
    void pickRoute();
    void monthNumber();
    void branchNumber();
    void shippingChanged();

    // The entries (formpenjualan_entries.cpp).
    void lookUpCode();
    void pickItem();
    void priceUnit();
    void addLine();
    void lookUpReturnCode();
    void pickReturnItem();
    void addReturnLine();
    void editLine(LineTable *table, int row);
    void setOnePrice();
    void showPicture();
    void pickForFocus();
    bool raiseExisting(LineTable *table, ItemLineEntry *entry);
    // The entry row's wholesale price, stock and price figure cleared.
    void clearEntryInfo();
    // The line group's caption, with a price beside it when there is one.
    void showEntryFigure(const std::optional<Decimal> &figure);
    // What the note takes out of a unit's stock: its sold lines less the
    // lines taken back.
    Decimal noteTakes(int idTypeBarang, int idSatuan) const;
    // Says once that the note takes the unit below zero: when its take
    // passes the stock read with the unit.
    void sayShortage(const ItemUnit &unit, const Decimal &takenBefore, const Decimal &takenNow);

    // Header.
    QDateEdit *m_date;
    QLineEdit *m_noBukti;
    QLineEdit *m_customerCode;
    QLineEdit *m_customerName;
    QLineEdit *m_customerAddress;
    QLineEdit *m_user;
    QComboBox *m_noteType;
    QPushButton *m_finish;
    CreditTerms *m_credit;
    // Lines.
    ItemLineEntry *m_entry;
    QLabel *m_hjg;
    QLabel *m_stock;
    QGroupBox *m_entryBox;
    ItemLineEntry *m_returnEntry;
    LineTable *m_lines;
    LineTable *m_returned;
    LineTableView *m_grid;
    LineTableView *m_returnGrid;
    // Totals and shipping.
    NoteTotals *m_totals;
    QGroupBox *m_totalsBox;
    QLineEdit *m_shippingText;
    QLineEdit *m_shippingTimes;
    QLineEdit *m_shippingPrice;
    QLineEdit *m_shippingTotal;
    QLabel *m_qtyLabel;
    QPushButton *m_correction;
    QPushButton *m_costBook;
    QPushButton *m_consignment;

    std::optional<SalesQueries::Customer> m_customer;
    int m_priceLevel = 1;
    Decimal m_surchargePercent;
    Decimal m_surchargeAmount;
    int m_routeId = 0;
    bool m_printAfterSave = false;
    bool m_showPrices = true;
    bool m_addAtOnce = false;   // barcode mode "Input Langsung"
    bool m_priceEditable = true;
    bool m_lastPrice = false;
    Kind m_kind = Kind::Sale;
};
