#pragma once

#include "editdialog.h"

#include <QSqlRecord>

#include <optional>
#include <utility>

class QLineEdit;

// The answer to one request: its number, name, request and customer shown,
// the answerer and the answer asked.
class TFormUpdateBalasRequest : public EditDialog
{
    Q_OBJECT
public:
    explicit TFormUpdateBalasRequest(QWidget *parent = nullptr);

    // Answerer and answer on "Simpan [F2/F9]", nullopt on "Tutup Form [Esc]".
    std::optional<std::pair<QString, QString>> answer(const QSqlRecord &request);

protected:
    bool validate() override { return true; }

private:
    QLineEdit *m_id;
    QLineEdit *m_nama;
    QLineEdit *m_keterangan;
    QLineEdit *m_kodeCustomer;
    QLineEdit *m_pemberi;
    QLineEdit *m_balasan;
};
