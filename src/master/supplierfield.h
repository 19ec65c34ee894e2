#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// An item's usual supplier: the code (5 characters, typed in upper case),
// a browse button over the suppliers, and the supplier's name and address
// (read-only), filled whenever the code is exactly five characters and
// names a supplier.
class SupplierField : public QWidget
{
    Q_OBJECT
public:
    explicit SupplierField(QWidget *parent = nullptr);

    QLineEdit *codeEdit() const { return m_code; }
    QString code() const;
    void setCode(const QString &code);
    // A code that is filled in but names no supplier is not valid.
    bool isValid() const;

    // The pick list of the suppliers; puts the chosen code in (F3).
    void browse();

private:
    void lookUp();

    QLineEdit *m_code;
    QPushButton *m_browse;
    QLineEdit *m_name;
    QLineEdit *m_address;
    bool m_found = false;
};
