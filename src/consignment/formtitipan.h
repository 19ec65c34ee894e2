#pragma once

#include "consignmentwindow.h"
#include "linetable.h"

#include <QVector>

class ItemLineEntry;
class QGroupBox;
class QLabel;

// "  Modul Titipan": one delivery of goods to an agent. The entry row takes
// an item by its code (looked up as soon as it has five characters, or on
// Enter) or from the item list (F3, only once an agent code is typed),
// offers its units and proposes a unit's price: the unit's selling price,
// or with `hargaaktif` other than "HargaSistem" the price last charged to
// the agent for that item in that unit, then the markups of the agent last
// chosen from the agent list on top. The unit's wholesale price and shop
// stock are shown ("Stok barang kurang dari 1" warns, nothing more).
// Leaving the unit list on an item and unit already listed opens that line
// in the line dialog instead of adding a second one; Enter in Qty adds the
// line (share "0"; a line's share is set in the dialog), Shift+Enter goes
// back to the price. "Set 1 Harga" asks one price for every line. The line
// dialog starts in the price. "Simpan Nota [F9]" stores the date alone,
// "Simpan Nota Print" the date with the time of day, the lines in item-name
// order, and shows the printed note.
class TFormTitipan : public ConsignmentWindow
{
    Q_OBJECT
public:
    explicit TFormTitipan(QWidget *parent = nullptr);

    ItemLineEntry *entry() const { return m_entry; }
    // The markups of the agent last chosen from the agent list (kept by
    // typing another code, by clearing and by saving).
    Decimal markupAmount() const { return m_markupAmount; }
    Decimal markupPercent() const { return m_markupPercent; }

    // "-> Titipan": the agent, and these lines in place of those listed,
    // each with share "0".
    void takeOver(const QString &idAgen, const QVector<NoteLine> &lines);

protected:
    // The correction (TFormKoreksiTitipan): the price proposal is the
    // unit's selling price with the markups of the agent of every lookup,
    // typed or picked; the last price to the agent is not used.
    TFormTitipan(bool correction, QWidget *parent);
    void agentFound(const ConsignmentQueries::Agent &agent) override;
    void showEvent(QShowEvent *event) override;
    void clearEntry() override;
    void pickForEntry() override;
    void agentPicked(const QSqlRecord &row) override;
    void editLine(int row) override;
    bool agentListShowsMarkups() const override { return true; }
    bool printedSaveKeepsTimeAndNameOrder() const override { return true; }

private:
    void codeChanged(const QString &code);
    void lookUpCode();
    void priceUnit();
    void addLine();
    void setOnePrice();

    ItemLineEntry *m_entry;
    QGroupBox *m_entryBox;
    QLineEdit *m_share;
    QLabel *m_hje; // the unit's list price
    QLabel *m_hjg;
    QLabel *m_stock;
    Decimal m_markupAmount;
    Decimal m_markupPercent;
    // The code lookup: on once the window is shown, off while a pick-list
    // choice is written into the code.
    bool m_lookUp = false;
};
