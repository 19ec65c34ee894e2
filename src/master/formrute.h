#pragma once

#include "masterlistwindow.h"

class RouteFields;
class TFormEditRute;

// "  Master Rute": the delivery routes, found by an expedition key word and
// a city key word (origin or destination). The entry row keeps the
// expedition and the origin after an add, ready for the next destination.
// Only Esc is bound; editing and deleting go through the pop-up menu.
class TFormRute : public MasterListWindow
{
    Q_OBJECT
public:
    explicit TFormRute(QWidget *parent = nullptr);

    RouteFields *fields() const { return m_fields; }
    TFormEditRute *editDialog() const { return m_edit; }

protected:
    std::optional<MasterValues> checkAndInsert() override;
    void afterAdd() override;
    void clearEntries() override;
    QWidget *firstEntry() const override;
    bool editRecord(const QSqlRecord &row) override;
    void prepareShow() override;

private:
    RouteFields *m_fields;
    TFormEditRute *m_edit;
};
