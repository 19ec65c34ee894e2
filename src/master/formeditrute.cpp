/*
 * Edits a delivery route through a RouteFields set. load refreshes the expedition list before
 * showing the route. validate keeps the entries read on acceptance in m_values, so values() is
 * meaningful only after the dialog is accepted.
 */
#include "formeditrute.h"

#include <QComboBox>
#include <QFormLayout>

TFormEditRute::TFormEditRute(QWidget *parent)
    : EditDialog(QStringLiteral("TFormEditRute"), QStringLiteral("  Edit Rute"),
                     QStringLiteral("Simpan Perubahan [Enter]"), QStringLiteral("Tutup Form [Esc]"), parent),
      m_fields(new RouteFields(this))
{
    form()->addRow(m_fields);
    resize(460, 360);
}

void TFormEditRute::load(const QSqlRecord &route)
{
    // Refilled before load so that, when the route's expedition is selected, the chooser already
    // holds the current expeditions.
    m_fields->refillExpeditions();
    m_fields->load(route);
    m_fields->expedition()->setFocus();
}

bool TFormEditRute::validate()
{
    const auto values = m_fields->read();
    // An empty result from read refuses the save and leaves m_values as the last accepted entries.
    if (!values)
        return false;
    m_values = *values;
    return true;
}
