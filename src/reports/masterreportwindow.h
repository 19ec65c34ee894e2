#pragma once

#include "masterreports.h"

#include <QDialog>

class QLineEdit;

// The printed partner list: an address text, "Cetak [Enter]" (the default
// button) previews the partners whose address holds it, "Tutup Form [Esc]".
// The window stays open after printing.
class MasterReportWindow : public QDialog
{
    Q_OBJECT
public:
    MasterReportWindow(MasterReports::Partner partner, const QString &objectName, const QString &caption,
                       const QString &addressLabel, QWidget *parent = nullptr);

    void cetak();
    QLineEdit *addressEdit() const { return m_address; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    MasterReports::Partner m_partner;
    QLineEdit *m_address;
};
