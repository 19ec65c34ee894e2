#include "formlaporanbarangtotal.h"

#include "buttons.h"
#include "itemtotalreport.h"
#include "reportpreview.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDateEdit *dateField(QWidget *parent, const QString &name)
{
    auto *edit = new QDateEdit(QDate::currentDate(), parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

TFormLaporanBarangTotal::TFormLaporanBarangTotal(QWidget *parent)
    : QDialog(parent), m_from(dateField(this, QStringLiteral("t1"))), m_to(dateField(this, QStringLiteral("t2")))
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
    m_from->setDate(QDate::currentDate().addDays(-30));
    m_to->setDate(QDate::currentDate());
}

void TFormLaporanBarangTotal::printGrand()
{
    showReport(ItemTotalReport::prepare(m_from->date(), m_to->date()));
}
