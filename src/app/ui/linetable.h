#pragma once

#include "decimal.h"
#include "notemath.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QTableView>
#include <QVector>

#include <array>

// The lines of a note while it is entered (a window's VDaftar, VBonus):
// every field held as the text the window shows (number text of the
// numbers' own kind), the derived fields recomputed from the others each
// time a line is stored ("posted").
//
// Amounts are in rupiah per the line's unit; quantities in the line's unit.

// The text of one line as a window hands it over. Price and amount
// discount are usually FormatUang, quantity and percent FormatAngka; the
// table keeps them exactly as given. `tax` is a percent followed by "%"
// ("0%" when empty).
struct NoteLine {
    int idTypeBarang = 0;
    QString kode;
    QString namaBarang;
    int idSatuan = 0;
    QString satuan;
    QString hargaSat;
    QString qty;
    QString discPersen;
    QString discRp;
    QString tax = QStringLiteral("0%");
};

// Whether a saved line shows its stored tax percent ("11%", a tax note's
// sold lines) or "0%" (every other list).
enum class SavedTax { Hidden, Shown };

// A saved line as the entry lists show it again (a correction or return
// window loading a note): price and amount discount as money text,
// quantity and percent as number text of their stored value.
NoteLine entryLine(const NoteLineValue &saved, SavedTax tax = SavedTax::Hidden);

// The editable figures of a line, exact: what the line edit dialog yields.
struct LineFigures {
    Decimal hargaSat;
    Decimal qty;
    Decimal discPersen;
    Decimal discRp;
};

class LineTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The fields, one column each, in this order.
    enum Field {
        IDTypeBarang,
        Kode,
        NamaBarang,
        IDSatuan,
        Satuan,
        HargaSat,
        Qty,
        DiscPersen,
        DiscRp,
        Tax,
        HargaStlhDiskon,
        Subtotal,
        SubtotalSblmPajak,
        FieldCount
    };
    // The header's field name ("HargaSat") under this role, so a reader of
    // the grid finds a field by name whatever the grid shows.
    static constexpr int FieldNameRole = Qt::UserRole;
    static QString fieldName(Field field);

    // Computed: posting recomputes HargaStlhDiskon, Subtotal and
    // SubtotalSblmPajak by the line arithmetic (NoteMath::line) and shows
    // them through FormatUang. NotComputed: a list whose lines carry no
    // amounts (free bonus items); the derived fields read "0,00".
    enum class Posting { Computed, NotComputed };

    explicit LineTable(QObject *parent = nullptr, Posting posting = Posting::Computed);

    // Appends and posts a line; returns its row.
    int append(const NoteLine &line);
    // Replaces one field of a line and posts it again (a price set for all
    // lines, a quantity raised by one). A derived field cannot be set.
    void setText(int row, Field field, const QString &text);
    // Replaces the editable figures (price and amount discount through
    // FormatUang, quantity and percent through FormatAngka) and posts.
    void setFigures(int row, const LineFigures &figures);
    void removeLine(int row);
    void clear();

    int count() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    QString text(int row, Field field) const;
    // The field read as a number (HapusTitik, "," as decimal sign; Tax
    // without its "%"); 0 when it is not a number.
    Decimal decimal(int row, Field field) const;
    int id(int row, Field field) const { return text(row, field).toInt(); }
    NoteLine line(int row) const;
    LineFigures figures(int row) const;
    // The line as a note value: ids, code and names, and its figures read
    // exactly (Tax without its "%").
    NoteLineValue value(int row) const;

    // The row that holds this item in this unit; -1 when none.
    int findLine(int idTypeBarang, int idSatuan) const;
    // The sum of a numeric field over all lines: the values the lines hold
    // (the derived amounts are two-decimal), exact.
    Decimal sum(Field field) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Column titles (DisplayRole), set by the grid's column choice.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override;

    // A field holding a figure (amount, quantity or percent).
    static bool isNumeric(Field field);

Q_SIGNALS:
    // After every append, change, removal and clear: the window recomputes
    // its totals.
    void changed();

private:
    using Line = std::array<QString, FieldCount>;
    void post(Line &line) const;

    Posting m_posting;
    QVector<Line> m_lines;
    std::array<QString, FieldCount> m_titles;
};

// The grid over a line table: the window chooses the columns and titles,
// whole rows are selected, one wheel notch moves one line. Double-click and
// Ctrl+Enter ask the window to edit the current line (editRequested);
// Ctrl+Del asks the window's question and deletes the current line on Yes.
// The same two keys work from the companion fields (the entry code field)
// as from the grid.
class LineTableView : public QTableView
{
    Q_OBJECT
public:
    struct Column {
        LineTable::Field field;
        QString title;
        int width = 80;
    };

    explicit LineTableView(LineTable *table, QWidget *parent = nullptr);

    // The columns of a note's line list: "Kode", "Nama Barang", "Satuan",
    // "Harga Sat.", "Qty", "Disc(%)", "Disc(Rp)" and `last` as "Subtotal".
    static QList<Column> noteColumns(LineTable::Field last);

    LineTable *table() const { return m_table; }
    // Shows these columns in this order with these titles; the other fields
    // are hidden.
    void setColumns(const QList<Column> &columns);
    // Hides or shows again the chosen columns among `fields` (the prices of
    // a user who may not see them); fields not chosen stay hidden.
    void setFieldsVisible(const QList<LineTable::Field> &fields, bool visible);

    // The question Ctrl+Del asks ("Apakah yakin akan dihapus?").
    void setDeleteQuestion(const QString &question) { m_deleteQuestion = question; }
    // Ctrl+Enter and Ctrl+Del in `field` act on this grid.
    void addCompanion(QWidget *field);

    int currentLine() const;
    void setCurrentLine(int row); // clamped; nothing on an empty table
    void moveBy(int rows);

    // Emits editRequested for the current line, when there is one.
    void requestEdit();
    // Asks the delete question when there is a current line and removes it
    // on Yes; true when removed.
    bool deleteCurrentAsked();

Q_SIGNALS:
    void editRequested(int row);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when the key is Ctrl+Enter or Ctrl+Del and was acted on.
    bool lineKey(const QKeyEvent *key);

    LineTable *m_table;
    QList<Column> m_columns;
    QString m_deleteQuestion = QStringLiteral("Apakah yakin akan dihapus?");
};
