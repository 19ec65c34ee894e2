#pragma once

#include "mastervalues.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

class QFormLayout;
class QLineEdit;
class QSqlRecord;

// Where a partner's fields are shown: the list window's entry panel (a new
// partner), its edit dialog, or the edit dialog of the search dialog, which
// shows and writes fewer of them.
namespace PartnerUse {
enum : int { Entry = 1, Edit = 2, Search = 4 };
}

// One field of a customer, supplier or agent, stated once for the list
// window, its edit dialog and the search dialog's editor:
//   PartnerField("Bank", "EditKodePos", "Kode Pos", Kind::Digits, 30).startsColumn()
struct PartnerField {
    enum class Kind {
        Key,       // the partner's key, read-only
        Text,      // one line
        Memo,      // several lines
        Digits,    // one line of the digits 0 to 9; every other key is swallowed, Backspace too
        Days,      // a whole number of days from 0 to 365
        Amount,    // Rupiah or percent: the number key filter, plain on entering, FormatUang on leaving
        TaxChoice, // "Kena pajak" ("1") or "Tidak kena pajak" ("0")
    };

    // `width`: typing stops there, the column's width.
    PartnerField(const QString &name, const QString &objectName, const QString &label, Kind kind = Kind::Text,
                 int width = 0)
        : name(name), objectName(objectName), label(label), kind(kind), width(width)
    {
    }

    // The list's column, when it is not the placeholder's name.
    PartnerField &fromColumn(const QString &c) { column = c; return *this; }
    PartnerField &storedAsTyped() { trimmed = false; return *this; }
    // What "Bersihkan Form" (and a new window) shows.
    PartnerField &cleared(const QString &text) { clearedText = text; return *this; }
    // "Bersihkan Form" leaves the text as it is.
    PartnerField &keptOnClear() { kept = true; return *this; }
    // Starts the right-hand column of the entry panel and the edit dialog.
    PartnerField &startsColumn() { newColumn = true; return *this; }
    PartnerField &shownIn(int where) { uses = where; return *this; }

    QString name;        // the statements' placeholder
    QString objectName;  // "EditNamaLengkap"
    QString label;       // "Nama Customer"
    Kind kind;
    int width;
    QString column;
    bool trimmed = true;
    QString clearedText;
    bool kept = false;
    bool newColumn = false;
    int uses = PartnerUse::Entry | PartnerUse::Edit;
};

// The fields of one partner as a form. A field not shown in this use is
// carried instead: it takes the row's value on load and its cleared text on
// clear, and values() hands that on (a customer's hidden "KenaPajak").
class PartnerFields : public QWidget
{
    Q_OBJECT
public:
    PartnerFields(const QList<PartnerField> &fields, int use, QWidget *parent = nullptr);

    int use() const { return m_use; }

    // Every field by its placeholder name: texts trimmed where stored so,
    // days as a whole number, amounts as exact decimal text with two
    // decimals (as the field shows them once left). A key the use does not
    // show is left out: a new partner gets its key from the server.
    virtual MasterValues values() const;
    // Fills the fields from a row of the list (or the search dialog).
    virtual void load(const QSqlRecord &row);
    // "Bersihkan Form": each field back to its cleared text, unless kept.
    virtual void clear();

    // A shown one-line field by its placeholder name (nullptr otherwise).
    QLineEdit *lineEdit(const QString &name) const;
    QWidget *widget(const QString &name) const;

protected:
    // A row of the owner's own below the last column's fields.
    void addRow(const QString &label, QWidget *field);

private:
    struct Entry {
        PartnerField field;
        QWidget *widget = nullptr; // nullptr: carried
        QVariant carried;
    };
    QWidget *makeWidget(const PartnerField &field);
    void setText(const Entry &entry, const QVariant &value);
    QVariant valueOf(const Entry &entry) const;

    int m_use;
    QList<Entry> m_entries;
    QList<QFormLayout *> m_columns;
};
