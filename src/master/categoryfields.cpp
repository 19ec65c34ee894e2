/*
 * Builds the three category entries in a form and moves them between a stored row and the values
 * that get saved. load() turns the stored numbers into typed text, values() hands the entries back
 * as typed, and the static figureValues() must then run on those values before they are stored,
 * putting each figure's stored number in place of its text.
 */
#include "categoryfields.h"

#include "figureinput.h"
#include "numberedits.h"
#include "numbertext.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSqlRecord>

CategoryFields::CategoryFields(QWidget *parent)
    : QWidget(parent), m_name(new QLineEdit(this)), m_discount(new QLineEdit(QStringLiteral("0"), this)),
      m_limit(new QLineEdit(QStringLiteral("0"), this))
{
    m_name->setObjectName(QStringLiteral("EditKategori"));
    m_discount->setObjectName(QStringLiteral("EditDiscAkhir"));
    m_limit->setObjectName(QStringLiteral("EditLimit"));
    limitTyping(m_name, 30);
    // A percent below 10.000.000 and an amount of 16 digits, grouped.
    limitTyping(m_discount, 12);
    limitTyping(m_limit, 24);
    NumberEdits::attachQuantity(m_discount);
    NumberEdits::attachMoney(m_limit, NumberEdits::Keys::Unsigned);
    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("Kategori"), m_name);
    form->addRow(QStringLiteral("Disc Akhir %"), m_discount);
    form->addRow(QStringLiteral("Limit"), m_limit);
}

void CategoryFields::load(const QSqlRecord &row)
{
    m_name->setText(row.value(QStringLiteral("Kategori")).toString());
    // The stored numbers come back in the typed form, so values() returns text that figureValues()
    // can read again.
    m_discount->setText(NumberText::numberTextFromDb(row.value(QStringLiteral("diskonakhir"))));
    m_limit->setText(NumberText::moneyTextFromDb(row.value(QStringLiteral("limitdiskon"))));
}

MasterValues CategoryFields::values() const
{
    // Only the name is trimmed; the figures stay as typed, so a failing figure's message quotes
    // exactly what was typed.
    return {{QStringLiteral("Kategori"), m_name->text().trimmed()},
            {QStringLiteral("diskonakhir"), m_discount->text()},
            {QStringLiteral("limitdiskon"), m_limit->text()}};
}

bool CategoryFields::figureValues(MasterValues &values)
{
    // Stops at the first figure that fails, with its message shown; by then diskonakhir may
    // already hold its stored form when limitdiskon is the one that fails.
    for (const QString &field : {QStringLiteral("diskonakhir"), QStringLiteral("limitdiskon")}) {
        const std::optional<Decimal> figure = FigureInput::readOrShow(values.value(field).toString());
        if (!figure)
            return false;
        // The typed text is overwritten with Decimal::toDb(); a blank entry reaches here as 0
        // through FigureInput::read().
        values.insert(field, figure->toDb());
    }
    return true;
}
