/*
 * A small dialog for printing the report of items bought and sold. It holds two date fields and
 * the "Print Grand" button. The button passes the chosen dates to ItemTotalReport::prepare and
 * hands what that returns to showReport. Every time the dialog is shown, the period is set again
 * to the last 30 days.
 */
#include "formlaporanbarangtotal.h"

#include "buttons.h"
#include "entryfields.h"
#include "itemtotalreport.h"
#include "reportpreview.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormLaporanBarangTotal::TFormLaporanBarangTotal(QWidget *parent)
    : QDialog(parent), m_from(dateEdit(this, QStringLiteral("t1"), QDate::currentDate())), m_to(dateEdit(this, QStringLiteral("t2"), QDate::currentDate()))
{
    setObjectName(QStringLiteral("TFormLaporanBarangTotal"));
    setWindowTitle(QStringLiteral("FormLaporanBarangTotal - PerSatuan"));

    auto *print = makeButton(this, QStringLiteral("TombolPrintGrand"), QStringLiteral("Print Grand"),
                             ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(print, &QPushButton::clicked, this, &TFormLaporanBarangTotal::printGrand);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *period = new QHBoxLayout;
    period->addWidget(m_from);
    period->addWidget(new QLabel(QStringLiteral("s/d"), this));
    period->addWidget(m_to);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Periode"), period);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttonRow({print}, {close}));
}

void TFormLaporanBarangTotal::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The constructor's today-to-today period is replaced on every showing. If the window opens on
    // day D, the period runs from D minus 30 days to D, whatever dates were left from an earlier
    // run.
    m_from->setDate(QDate::currentDate().addDays(-30));
    m_to->setDate(QDate::currentDate());
}

void TFormLaporanBarangTotal::printGrand()
{
    // Both dates go to prepare exactly as they stand in the fields. showReport presents whatever
    // prepare returns.
    showReport(ItemTotalReport::prepare(m_from->date(), m_to->date()));
}
