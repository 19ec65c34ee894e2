#pragma once

#include "editdialog.h"
#include "routefields.h"

class QSqlRecord;

// Edit dialog of a delivery route: the same entries as the route window,
// with city keys of its own. Saving holds the route to the window's checks.
class TFormEditRute : public EditDialog
{
    Q_OBJECT
public:
    explicit TFormEditRute(QWidget *parent = nullptr);

    RouteFields *fields() const { return m_fields; }
    // Refills the expedition chooser and shows the route.
    void load(const QSqlRecord &route);
    // The entries as read when the dialog was accepted.
    const RouteFields::Values &values() const { return m_values; }

protected:
    bool validate() override;

private:
    RouteFields *m_fields;
    RouteFields::Values m_values;
};
