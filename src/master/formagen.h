#pragma once

#include "partnerfields.h"
#include "partnerlistwindow.h"

class TFormEditMasterAgen;

// "  Master Agen": the agents who hold goods on consignment, with the
// amounts added to their prices.
class TFormAgen : public PartnerListWindow
{
    Q_OBJECT
public:
    explicit TFormAgen(QWidget *parent = nullptr);

    static Definition definition();
    static QList<PartnerField> fieldList();

    TFormEditMasterAgen *editDialog() const { return m_edit; }

private:
    TFormEditMasterAgen *m_edit = nullptr;
};
