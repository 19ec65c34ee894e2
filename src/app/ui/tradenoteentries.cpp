/*
 * Places the header widgets shared by the sale and purchase windows on a grid, and sums their line
 * tables into the note's total and quantity label. Columns are computed from the count of number
 * buttons, so either window gets the same shape however many buttons it passes.
 */
#include "tradenoteentries.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

void layOutTradeNoteHeader(QGridLayout *grid, QWidget *labelParent, const TradeNoteHeader &h)
{
    auto label = [labelParent](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, labelParent);
        l->setBuddy(buddy);
        return l;
    };
    // The partner's columns follow the number's buttons, the credit terms
    // the partner's.
    const int partner = 2 + int(h.numberButtons.size());
    const int credit = partner + 4;
    grid->addWidget(label(QStringLiteral("Tanggal"), h.date), 0, 0);
    grid->addWidget(h.date, 0, 1);
    grid->addWidget(label(h.numberLabel, h.number), 1, 0);
    grid->addWidget(h.number, 1, 1);
    for (int i = 0; i < h.numberButtons.size(); ++i)
        grid->addWidget(h.numberButtons.at(i), 1, 2 + i);
    grid->addWidget(label(h.thirdLabel, h.third), 2, 0);
    grid->addWidget(h.third, 2, 1);
    grid->addWidget(label(h.partnerLabel, h.partnerCode), 0, partner);
    grid->addWidget(h.partnerCode, 0, partner + 1);
    grid->addWidget(h.pickPartner, 0, partner + 2);
    grid->addWidget(h.newPartner, 0, partner + 3);
    grid->addWidget(h.partnerName, 1, partner, 1, 4);
    grid->addWidget(h.partnerAddress, 2, partner, 1, 4);
    grid->addWidget(label(QStringLiteral("User"), h.user), 3, 0);
    grid->addWidget(h.user, 3, 1);
    grid->addWidget(h.credit->box(), 0, credit, 1, 2);
    grid->addWidget(label(QStringLiteral("Uang Muka"), h.credit->downPayment()), 1, credit);
    grid->addWidget(h.credit->downPayment(), 1, credit + 1);
    grid->addWidget(label(QStringLiteral("Batas Pelunasan"), h.credit->dueDate()), 2, credit);
    grid->addWidget(h.credit->dueDate(), 2, credit + 1);
    grid->addWidget(label(QStringLiteral("Keterangan"), h.credit->remark()), 3, partner);
    grid->addWidget(h.credit->remark(), 3, partner + 1, 1, 5);
    // Only the partner code's column stretches; the name, address and remark span it, so they
    // widen with it.
    grid->setColumnStretch(partner + 1, 1);
}

void showTradeLineTotals(NoteTotals *totals, QLabel *qtyLabel, const LineTable *lines, LineTable::Field lineTotal,
                         const LineTable *returned)
{
    // Returned lines are subtracted by their value before tax, whatever field the lines' own total
    // uses.
    totals->setTotal(lines->sum(lineTotal) - returned->sum(LineTable::SubtotalSblmPajak));
    qtyLabel->setText(NumberText::numberText(lines->sum(LineTable::Qty)));
}
