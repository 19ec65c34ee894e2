/*
 * Asks whether a note uses a tax invoice and, if so, collects its data. The first dialog returns
 * the chosen button's Choice as its result. For Standard or Simplified, a second dialog is
 * pre-filled from the stored invoice (or today's date). On acceptance it becomes an Invoice of
 * kind "1" or "2". Answer.proceed keeps cancelling apart from choosing no invoice at all.
 */
#include "fakturpajakdialogs.h"

#include "buttons.h"
#include "entryfields.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace FakturPajakDialogs {

namespace {

// The question's three answers as dialog results.
enum Choice { Cancelled = 0, Standard = 1, Simplified = 2, None = 3 };

// Each button ends the dialog with its own Choice value. Escape or closing the window gives
// reject's result 0, which is Cancelled.
Choice askKind()
{
    QDialog box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("TanyaFakturPajak"));
    box.setWindowTitle(QStringLiteral("Faktur Pajak"));
    auto *standard = makeButton(&box, QStringLiteral("TombolStandart"), QStringLiteral("Faktur Standart"));
    auto *simplified = makeButton(&box, QStringLiteral("TombolSederhana"), QStringLiteral("Faktur Sederhana"));
    auto *none = makeButton(&box, QStringLiteral("TombolTidakPakai"), QStringLiteral("Tidak Pakai"));
    QObject::connect(standard, &QPushButton::clicked, &box, [&box] { box.done(Standard); });
    QObject::connect(simplified, &QPushButton::clicked, &box, [&box] { box.done(Simplified); });
    QObject::connect(none, &QPushButton::clicked, &box, [&box] { box.done(None); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(standard);
    buttons->addWidget(simplified);
    buttons->addWidget(none);
    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(QStringLiteral("Apakah Menggunakan faktur pajak?"), &box));
    layout->addLayout(buttons);
    standard->setFocus();
    // exec's int is cast straight to Choice, so the enum values must match what done() receives,
    // and 0 must stay Cancelled.
    return Choice(box.exec());
}

std::optional<SalesStore::Invoice> askData(bool simplified, const std::optional<SalesStore::Invoice> &stored)
{
    QDialog box(QApplication::activeWindow());
    // The object name and title depend on the kind; the simplified form has no mask and no NPPKP
    // row.
    box.setObjectName(simplified ? QStringLiteral("TFormIsiFakturPajakSederhana") : QStringLiteral("TFormIsiFakturPajak"));
    box.setWindowTitle(simplified ? QStringLiteral("Isi Data Faktur Pajak Sederhana") : QStringLiteral("Isi Data Faktur Pajak"));
    QDateEdit *date = dateEdit(&box, QStringLiteral("EditTanggal"));
    // A stored invoice with an invalid date falls back to today.
    date->setDate(stored && stored->tanggal.isValid() ? stored->tanggal : QDate::currentDate());
    QLineEdit *serial = entryEdit(&box, QStringLiteral("EditNomorSeri"), 19);
    // Only the standard serial gets the input mask; the simplified serial is free text up to 19
    // characters.
    if (!simplified)
        serial->setInputMask(kSerialMask);
    QLineEdit *nppkp = entryEdit(&box, QStringLiteral("EditNPPKP"), 25);
    if (stored) {
        serial->setText(stored->nomorSeri);
        nppkp->setText(stored->nppkp);
    }
    auto *ok = makeButton(&box, QStringLiteral("TombolOK"), QStringLiteral("OK [Enter]"), ButtonRole::Default);
    auto *cancel = makeButton(&box, QStringLiteral("TombolBatal"), QStringLiteral("Batal [Esc]"));
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &box, &QDialog::reject);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Tanggal"), date);
    form->addRow(QStringLiteral("Nomor Seri"), serial);
    // For the simplified kind the NPPKP edit is still created and filled, but it is hidden, and
    // the returned NPPKP is empty.
    if (simplified)
        nppkp->hide();
    else
        form->addRow(QStringLiteral("NPPKP"), nppkp);
    auto *layout = new QVBoxLayout(&box);
    layout->addLayout(form);
    layout->addLayout(buttonRow({ok}, {cancel}));
    serial->setFocus();
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    // The mask's blanks are not part of the serial.
    return SalesStore::Invoice{date->date(), serial->text().trimmed(), simplified ? QString() : nppkp->text().trimmed(),
                               simplified ? QStringLiteral("2") : QStringLiteral("1")};
}

} // namespace

// Cancelled gives proceed false and no invoice. None gives proceed true with no invoice. Otherwise
// proceed follows whether the data dialog was accepted, so cancelling that dialog also stops the
// save.
Answer ask(const std::optional<SalesStore::Invoice> &stored)
{
    Answer answer;
    const Choice choice = askKind();
    if (choice == Cancelled)
        return answer;
    if (choice == None) {
        answer.proceed = true;
        return answer;
    }
    answer.invoice = askData(choice == Simplified, stored);
    answer.proceed = answer.invoice.has_value();
    return answer;
}

} // namespace FakturPajakDialogs
