#pragma once

#include "notewindow.h"
#include "purchasenote.h"

class ItemLineEntry;
class LineTable;
class LineTableView;
class NoteTotals;
class PurchaseHeaderFields;
class QLabel;
class QLineEdit;
class QPushButton;

// "  Modul Pembelian": a purchase note with its regular lines (VDaftar) and
// its returned-goods lines (VBonus, "Item Retur Bonus"). Entering a regular
// line writes the unit's selling prices at once; F9 saves the note through
// PurchaseStore in one transaction; "Export" writes the transfer file.
// "Cetak Nota [F4]" prints the note saved last in this window (disabled
// until a save) from Laporan/NotaBeli.txt: sent raw to the workstation's
// dot-matrix queue in text mode, shown in the print preview in graphic
// mode (there is no graphic layout of the purchase note).
class TFormPembelian : public NoteWindow
{
    Q_OBJECT
public:
    explicit TFormPembelian(QWidget *parent = nullptr);

    // The note as the entries describe it (lines, totals, header).
    PurchaseNote note() const;

    // "Cetak Nota [F4]"; false when nothing was printed or shown.
    bool printNote();
    QString lastSaved() const { return m_lastSaved; }

    PurchaseHeaderFields *header() const { return m_header; }
    ItemLineEntry *entry() const { return m_entry; }
    ItemLineEntry *returnEntry() const { return m_returnEntry; }
    LineTable *lines() const { return m_lines; }
    LineTable *returnedLines() const { return m_returned; }
    NoteTotals *totals() const { return m_totals; }

protected:
    // The correction window (TFormKoreksiPembelian) is this window with its
    // differences: F8 deletes, F10 clears, no selling-price fields (Enter in
    // the amount discount adds the line and no selling price is written),
    // no "No. SPB" generation, no supplier, correction or Ctrl+O keys, and
    // "Item Baru" opens the item window without taking its code.
    enum class Kind { Purchase, Correction };
    TFormPembelian(const QString &objectName, const QString &caption, Kind kind, QWidget *parent = nullptr);
    bool isCorrection() const { return m_kind == Kind::Correction; }
    // The correction's F8 (nothing in the purchase window).
    virtual void deleteNote() {}

    void showEvent(QShowEvent *event) override;

    bool checkNote() override;
    SaveResult storeNote() override;
    QString saveFailure(const QString &error) const override;
    void noteSaved(const QString &id) override;
    void clearNote() override;
    void linesChanged() override;

private:
    void buildLayout();
    void bindKeys();
    void chainEnter();
    void applySettings();

    // The regular entry (formpembelian_entries.cpp).
    void lookUpCode();
    void pickItem();
    void showSellingPrices();
    void addLine();
    // The returned-goods entry.
    void lookUpReturnCode();
    void pickReturnItem();
    void addReturnLine();
    void addReturnedAtOnce();
    // The supplier.
    void pickSupplier();
    void newSupplier();
    void proposeHangingGoods();
    void openItemWindow();
    void editLine(LineTable *table, int row);
    void pickForFocus();
    void exportNote();

    Kind m_kind;
    PurchaseHeaderFields *m_header;
    ItemLineEntry *m_entry;
    QLineEdit *m_hje;
    QLineEdit *m_hjg;
    QLineEdit *m_pd;
    ItemLineEntry *m_returnEntry;
    LineTable *m_lines;
    LineTable *m_returned;
    LineTableView *m_grid;
    LineTableView *m_returnGrid;
    NoteTotals *m_totals;
    QLabel *m_qtyLabel;
    QPushButton *m_correction;
    QPushButton *m_printNote;
    QString m_lastSaved;
    bool m_sellingPricesEditable = true;
    bool m_showPrices = true;
};
