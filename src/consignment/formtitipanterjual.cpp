/*
 * The sold-goods note, a HoldingNoteWindow of the sold kind. It adds a button at the end of the
 * entry row that reads the agent's holding and replaces the typed lines with what BalikInputan
 * works out as sold. Like the other holding notes, its line dialog opens on the price.
 */
#include "formtitipanterjual.h"

#include "balikinputan.h"
#include "buttons.h"
#include "consignmentlines.h"
#include "enterkeys.h"
#include "formedititembarangtitipanterjual.h"
#include "messages.h"
#include "numbertext.h"
#include "session.h"
#include "sharedwindow.h"

#include <QLineEdit>
#include <QPushButton>

TFormTitipanTerjual::TFormTitipanTerjual(QWidget *parent) : TFormTitipanTerjual(false, parent) {}

// The correction subclass passes true; the public constructor passes false.
TFormTitipanTerjual::TFormTitipanTerjual(bool correction, QWidget *parent)
    : HoldingNoteWindow(ConsignmentKind::sold(), correction, parent)
{
    auto *reverse = makeButton(this, QStringLiteral("TombolBalikInputan"),
                               QStringLiteral("Balik Inputan Barang Sisa dan yang tidak diiputkan"));
    connect(reverse, &QPushButton::clicked, this, &TFormTitipanTerjual::reverseInput);
    addEntryButton(reverse);
}

void TFormTitipanTerjual::editLine(int row)
{
    sharedWindow<TFormEditItemBarangTitipanTerjual>().editLine(lines(), row,
                                                               TFormEditItemBarangTitipan::FirstFocus::Price);
}

void TFormTitipanTerjual::reverseInput()
{
    // The holding is read per agent, so nothing can be worked out without an agent code.
    if (agentCode().isEmpty()) {
        messages().error(QStringLiteral("Kode Agen Belum Dipilih"));
        EnterKeys::focus(agentField());
        return;
    }
    QVector<ConsignmentQueries::NoteRow> rows;
    QString error;
    // A correction reverses from the holding as it is without the note
    // being corrected: that note's sales go back with it on saving.
    if (!ConsignmentQueries::holding(Session::db(), agentCode(), isCorrection() ? noteId() : QString(), &rows,
                                     &error)) {
        messages().error(error);
        return;
    }
    // Holding rows are put into the same line form as typed lines, with their figures written as
    // money and number texts.
    QVector<ConsignmentLines::Line> holding;
    for (const ConsignmentQueries::NoteRow &r : rows)
        holding.append({r.idTypeBarang, r.kode, r.namaBarang, r.idSatuan, r.satuan, NumberText::moneyText(r.hargaSat),
                         NumberText::numberText(r.qty), NumberText::numberText(r.persenBagi)});
    QVector<ConsignmentLines::Line> typed;
    for (int i = 0; i < lines()->count(); ++i)
        typed.append(lines()->line(i));
    const QVector<ConsignmentLines::Line> sold = BalikInputan::soldFromRemaining(typed, holding);
    // The typed lines are replaced, not merged. An empty result leaves the note without lines.
    lines()->clear();
    for (const ConsignmentLines::Line &l : sold)
        lines()->append(l);
}
