#pragma once

#include <QDialog>

class QLineEdit;

// "  Master Pajak": the one global sales-tax rate in percent, below 100.
class TFormPajak : public QDialog
{
    Q_OBJECT
public:
    explicit TFormPajak(QWidget *parent = nullptr);

    // Saves the rate and closes; a text that is not a number, or a rate of
    // 100 or more, is refused with its message and nothing is written.
    void TombolSimpanClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_pajak;
};
