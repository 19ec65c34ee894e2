#pragma once

#include "editdialog.h"

#include <QString>

#include <optional>

class QPlainTextEdit;

// "Update Keterangan Kartu Stok": edits the remark of one stock-card row.
// The dialog only edits the text; the stock-card window writes it.
class TFormUpdateKartuStok : public EditDialog
{
    Q_OBJECT
public:
    explicit TFormUpdateKartuStok(QWidget *parent = nullptr);

    // Shows `keterangan` modally; the edited text on "Update", nothing on
    // "Cancel" or Esc.
    std::optional<QString> edit(const QString &keterangan);

protected:
    bool validate() override { return true; }

private:
    QPlainTextEdit *m_keterangan;
};
