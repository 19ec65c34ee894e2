/*
 * Fits partner fields into a master list window and tracks the calling window and the key of the
 * partner added from it. addForCaller() runs the window and returns that key, while recordAdded()
 * looks the key up after each add.
 */
#include "partnerlistwindow.h"

#include "partnereditdialog.h"
#include "partnerfields.h"
#include "runstatement.h"
#include "session.h"

#include <QLineEdit>
#include <QVBoxLayout>

PartnerListWindow::PartnerListWindow(const Definition &definition, const QString &closingCaller, QWidget *parent)
    : MasterListWindow(definition, parent), m_name(definition.name.unique), m_closingCaller(closingCaller)
{
}

void PartnerListWindow::setFields(PartnerFields *entries, PartnerEditDialog *dialog)
{
    m_fields = entries;
    entryLayout()->addWidget(entries);
    setEditDialog(dialog);
}

QLineEdit *PartnerListWindow::nameEdit() const
{
    return m_fields->lineEdit(m_name.field);
}

void PartnerListWindow::clearEntries()
{
    m_fields->clear();
}

MasterValues PartnerListWindow::entryValues() const
{
    return m_fields->values();
}

QString PartnerListWindow::addForCaller(const QString &caller)
{
    m_pemanggil = caller;
    m_newKey.clear();
    // exec() blocks until the window closes, so the key read next is whatever recordAdded() set in
    // the meantime.
    exec();
    const QString key = m_newKey;
    m_pemanggil.clear();
    m_newKey.clear();
    return key;
}

void PartnerListWindow::recordAdded(const MasterValues &values)
{
    // The new row's own key, found by the name just checked to be unique:
    // the list's current row is another one whenever "Posisi Otomatis" is
    // off.
    m_newKey.clear();
    SqlStatement find(Session::db(), m_name.sql);
    find.bindAll(values.value(m_name.field));
    if (!firstRowOrShow(find))
        return;
    m_newKey = find.query().value(0).toString();
    // The non-empty check stops a window without a closing word from closing when no caller is
    // set.
    if (!m_closingCaller.isEmpty() && m_pemanggil == m_closingCaller)
        accept();
}
