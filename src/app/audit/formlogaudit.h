#pragma once

#include "auditlog.h"

#include <QDialog>

class DataGrid;
class QComboBox;
class QDateEdit;
class QLineEdit;

// "Log Audit": the audit record of a date range, of one user name and one
// kind or all, as a list ("Tampilkan"), printed ("Cetak", through the
// preview) or saved as a spreadsheet ("Excel"). Reads only; the menu offers
// it to positions with the "Special" right.
class TFormLogAudit : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLogAudit(QWidget *parent = nullptr);

    AuditLog::Filter filter() const;
    DataGrid *list() const { return m_list; }

    // False (shown) on a server error, the list then emptied.
    bool tampilkan();
    void cetak();
    // Writes the list as shown, column titles first; false when not saved.
    bool excel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillKinds();

    QDateEdit *m_from;
    QDateEdit *m_to;
    QLineEdit *m_user;
    QComboBox *m_kind;
    DataGrid *m_list;
};
