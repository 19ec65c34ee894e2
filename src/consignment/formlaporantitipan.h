#pragma once

#include "consignmentkind.h"
#include "consignmentreport.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;

// The consignment report window: a range of days, one agent or
// "[ALL, Semua]", and the delivery, sold and return notes of that range
// printed on A4.
class TFormLaporanTitipan : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLaporanTitipan(QWidget *parent = nullptr);

    // Refills the agent list ("[ALL, Semua]" first) and puts the range back
    // to the 30 days before today through today.
    void reset();
    ConsignmentReport::Filter filter() const;
    void print(const ConsignmentKind &kind);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void agentChosen();

    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QComboBox *m_agents = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_address = nullptr;
};
