#pragma once

#include "editdialog.h"
#include "mastervalues.h"

#include <optional>

class QSqlRecord;

// The edit dialog of a master list: the window's fields in a form, and
// "Simpan Perubahan [Enter]", which accepts only when the record passes the
// list's checks; "Batal [Esc]" and Esc cancel. The dialog yields the values to write; the
// list window writes them.
class MasterEditDialog : public EditDialog
{
    Q_OBJECT
public:
    // The checks of the list this dialog edits for (its name rule and other
    // unique values), set by the list window.
    void setChecks(const NameRule &name, const QList<UniqueCheck> &others);

    // Shows the dialog filled from `row`; the values to write on OK,
    // nothing when cancelled.
    std::optional<MasterValues> edit(const QSqlRecord &row);

protected:
    MasterEditDialog(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    // Fills the fields from the list's row (and focuses the first).
    virtual void load(const QSqlRecord &row) = 0;
    // The fields as values, texts trimmed as the list stores them.
    virtual MasterValues values() const = 0;

private:
    // The other unique values first, then the name's uniqueness, then its
    // length; each failure shows its message and keeps the dialog open.
    bool validate() override;

    NameRule m_name;
    QList<UniqueCheck> m_others;
    MasterValues m_remembered;
};
