#pragma once

#include "editdialog.h"

class QPlainTextEdit;
class QLineEdit;

// Edit dialog of an expedition: its name and notes.
class TFormEditExpedisi : public EditDialog
{
    Q_OBJECT
public:
    explicit TFormEditExpedisi(QWidget *parent = nullptr);

    void load(const QString &expedisi, const QString &keterangan);
    QString expedisi() const; // trimmed
    QString keterangan() const;

protected:
    bool validate() override;

private:
    QLineEdit *m_name;
    QPlainTextEdit *m_keterangan;
};
