#pragma once

#include "editdialog.h"

#include <QString>

#include <optional>
#include <utility>

class QLineEdit;

// A small two-value dialog: "Nilai" and "Nilai 2" (up to 20 characters
// each), "Save" (the default button) and "Tutup [Esc]". The caller fills
// both, shows it and reads them back on Save.
class TFormSmallEdit : public EditDialog
{
    Q_OBJECT
public:
    explicit TFormSmallEdit(QWidget *parent = nullptr);

    // Both values on "Save", nullopt on "Tutup [Esc]" or Esc.
    std::optional<std::pair<QString, QString>> edit(const QString &nilai, const QString &nilai2);

protected:
    bool validate() override { return true; }

private:
    QLineEdit *m_nilai;
    QLineEdit *m_nilai2;
};
