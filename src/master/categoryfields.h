#pragma once

#include "mastervalues.h"

#include <QWidget>

class QLineEdit;
class QSqlRecord;

// The entries of a category, in the category window and its edit dialog:
// "Kategori" (30 characters), "Disc Akhir" % and "Limit" (Rupiah). The
// values carry the figures as typed; figureValues() turns them into what
// is stored.
class CategoryFields : public QWidget
{
    Q_OBJECT
public:
    explicit CategoryFields(QWidget *parent = nullptr);

    QLineEdit *nameEdit() const { return m_name; }
    void load(const QSqlRecord &row);
    // Kategori (trimmed), diskonakhir and limitdiskon as typed.
    MasterValues values() const;

    // Reads the two figures of `values` into stored numbers; false (with the
    // message shown) when one is not a number.
    static bool figureValues(MasterValues &values);

private:
    QLineEdit *m_name;
    QLineEdit *m_discount;
    QLineEdit *m_limit;
};
