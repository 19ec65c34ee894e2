#pragma once

#include "activeuser.h"
#include "creditterms.h"
#include "linetable.h"
#include "notetotals.h"
#include "numbertext.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QList>
#include <QString>

class QGridLayout;
class QLabel;

// What the sale and the purchase note windows have alike in their header
// and their two line lists (the lines and the returned lines); each window
// states its own fields beside these.

// The header's widgets as both windows lay them out: the date and the
// store's number (with its buttons) above a third field of the window's own,
// the partner's code with its pick and new buttons above its name and
// address, the user, the credit terms and the remark.
struct TradeNoteHeader {
    QDateEdit *date;
    QString numberLabel;
    QLineEdit *number;
    QList<QWidget *> numberButtons;
    QString thirdLabel;
    QWidget *third;
    QString partnerLabel;
    QLineEdit *partnerCode;
    QWidget *pickPartner;
    QWidget *newPartner;
    QWidget *partnerName;
    QWidget *partnerAddress;
    QLineEdit *user;
    CreditTerms *credit;
};

// Lays `header` out on `grid`, its labels children of `labelParent`.
void layOutTradeNoteHeader(QGridLayout *grid, QWidget *labelParent, const TradeNoteHeader &header);

// After a change of lines: the total is the lines' `lineTotal` less the
// returned lines' value before tax, and the label shows the lines' quantity.
void showTradeLineTotals(NoteTotals *totals, QLabel *qtyLabel, const LineTable *lines, LineTable::Field lineTotal,
                         const LineTable *returned);

// Reads into `note` the entries both windows store alike: the active user,
// the store's number, credit with its down payment, due date and remark,
// the discounts and both line lists. The window then sets its partner, date
// and own fields and recomputes. `Note` is a SalesNote or a PurchaseNote.
template <class Note>
void readTradeNoteEntries(Note &note, const QLineEdit *number, const CreditTerms &credit, const NoteTotals &totals,
                          const LineTable *lines, const LineTable *returned)
{
    using Line = typename decltype(note.lines)::value_type;
    auto toLines = [](const LineTable *table) {
        decltype(note.lines) read;
        for (int row = 0; row < table->count(); ++row)
            read << Line(table->value(row));
        return read;
    };
    note.idUser = activeUser().IDUserAktif;
    note.noBuktiToko = number->text();
    note.kredit = credit.credit();
    note.uangMuka = NumberText::parseOrZero(credit.downPayment()->text());
    note.batasTanggal = credit.dueDate()->date();
    note.keterangan = credit.remark()->text();
    note.diskonPersen = totals.discountPercent();
    note.diskonRp = totals.discountAmount();
    note.lines = toLines(lines);
    note.returned = toLines(returned);
}
