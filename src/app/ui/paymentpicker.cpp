/*
 * Lists a side's saved payments, filtered by partner, period and the side's searches, and hands a
 * chosen row to the correction window. All the filter widgets feed filter(), and showList fills
 * the grid from PaymentQueries::payments using it. correctCurrent passes the current row's payment
 * to the correction window through setPayment, runs that window modally and then lists again.
 */
#include "paymentpicker.h"

#include "buttons.h"
#include "datagrid.h"
#include "entryfields.h"
#include "numberedits.h"
#include "paymentcorrectionwindow.h"
#include "paymentwidgets.h"
#include "windowkeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

PaymentPicker::PaymentPicker(const PaymentSide &side, PaymentCorrectionWindow *correction, QWidget *parent)
    : QDialog(parent), m_side(side), m_correction(correction), m_partners(new QListWidget(this)),
      m_from(dateEdit(this, QStringLiteral("EditTanggalAwal"))), m_to(dateEdit(this, QStringLiteral("EditTanggalAkhir"))),
      m_allDates(new QCheckBox(QStringLiteral("Tampilkan Semua Tanggal"), this)), m_grid(new DataGrid(this))
{
    setWindowTitle(side.pickerCaption);
    resize(900, 560);
    m_partners->setObjectName(side.partnerListName);
    m_allDates->setObjectName(QStringLiteral("CheckSemuaTanggal"));
    m_grid->setObjectName(QStringLiteral("Daftar"));
    m_grid->setColumns(paymentGridColumns(side.pickerColumns));

    auto *filters = new QFormLayout;
    auto *period = new QHBoxLayout;
    period->addWidget(m_from);
    period->addWidget(new QLabel(QStringLiteral("s/d"), this));
    period->addWidget(m_to);
    period->addWidget(m_allDates);
    period->addStretch(1);
    filters->addRow(QStringLiteral("Tanggal"), period);
    // Each side search gets one field: a line edit when the search has no choices, otherwise a
    // combo of its choices. m_searches keeps them in the side's order, and filter and the query
    // pair them up by index.
    for (const PaymentSearch &s : side.pickerSearches) {
        QWidget *field = nullptr;
        if (s.choices.isEmpty()) {
            auto *edit = new QLineEdit(this);
            limitTyping(edit, 20);
            field = edit;
        } else {
            auto *combo = new QComboBox(this);
            combo->addItems(s.choices);
            field = combo;
        }
        field->setObjectName(s.objectName);
        filters->addRow(s.label, field);
        m_searches << field;
    }

    auto *show = makeButton(this, QStringLiteral("TombolTampilkan"), QStringLiteral("Tampilkan"), ButtonRole::Default);
    auto *correct = makeButton(this, QStringLiteral("TombolKoreksi"), side.pickerCorrectButton);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(show, &QPushButton::clicked, this, [this] { showList(); });
    connect(correct, &QPushButton::clicked, this, &PaymentPicker::correctCurrent);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Both signals trigger a listing. A click lists even on the current item, which raises no row
    // change, and moving with the keys lists without any click.
    connect(m_partners, &QListWidget::itemClicked, this, [this] { showList(); });
    connect(m_partners, &QListWidget::currentRowChanged, this, [this] { showList(); });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &PaymentPicker::correctCurrent);
    // Ctrl with either Return or the keypad's Enter opens the correction.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        bindKey(this, QKeySequence(Qt::CTRL | key), [this] { correctCurrent(); });
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Delete), [] {});

    auto *right = new QVBoxLayout;
    right->addLayout(filters);
    right->addWidget(m_grid, 1);
    auto *body = new QHBoxLayout;
    body->addWidget(m_partners, 1);
    body->addLayout(right, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttonRow({show, correct}, {close}));
}

void PaymentPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Two entries come before the named partners. The all-partners entry carries a null value,
    // which filter reads as no partner condition; the nameless entry carries "00000" as its
    // partner key.
    fillPartnerList(m_partners, m_side, {{m_side.allPartnersEntry, QVariant()}, {m_side.namelessEntry, QStringLiteral("00000")}});
    // The period is set to the last 30 days, but the all-dates box is checked, so the first list
    // is not limited by date.
    m_from->setDate(QDate::currentDate().addDays(-30));
    m_to->setDate(QDate::currentDate());
    m_allDates->setChecked(true);
    showList();
}

PaymentPickerFilter PaymentPicker::filter() const
{
    PaymentPickerFilter f;
    const QVariant partner = chosenPartner(m_partners);
    // Only a valid value limits the list to one partner; the all-partners entry leaves f.partner
    // empty.
    if (partner.isValid())
        f.partner = partner.toString();
    f.allDates = m_allDates->isChecked();
    f.from = m_from->date();
    f.to = m_to->date();
    for (QWidget *w : m_searches) {
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            f.searches << edit->text();
        else
            f.searches << qobject_cast<QComboBox *>(w)->currentIndex();
    }
    return f;
}

bool PaymentPicker::showList()
{
    return openPaymentQuery(m_grid, PaymentQueries::payments(m_side, filter()));
}

void PaymentPicker::correctCurrent()
{
    if (m_grid->isEmpty() || m_grid->currentRow() < 0)
        return;
    // The row position is saved before exec because showList reads the grid anew. It is restored
    // by position, so if the list changed, the cursor may land on a different payment.
    const int row = m_grid->currentRow();
    const QSqlRecord r = m_grid->currentRecord();
    // The date passed is TanggalBayar, the raw date column, because Tanggal holds the formatted
    // text.
    m_correction->setPayment(r.value(m_side.paymentKey).toString(), r.value(QStringLiteral("IDPartner")).toString(),
                             r.value(QStringLiteral("TanggalBayar")).toDate(), r.value(QStringLiteral("Keterangan")).toString());
    m_correction->exec();
    showList();
    m_grid->setCurrentRow(row);
}
