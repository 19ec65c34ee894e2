#pragma once

#include <QDialog>
#include <QPointer>
#include <QVariant>

class DataGrid;
class QComboBox;
class QLineEdit;

// "FormCariBarang": finds an item by category and by name (matched against
// "category name"), and writes the chosen item's code into the caller's
// field. One instance (sharedWindow<TFormCariBarang>()).
class TFormCariBarang : public QDialog
{
    Q_OBJECT
public:
    explicit TFormCariBarang(QWidget *parent = nullptr);

    // Rows the list reads at first; more are read as the user reaches its
    // end.
    static constexpr int kFirstRows = 200;

    // The list's statement (:IDKategori, :Mode for all categories, :Barang
    // the LIKE pattern) for its first `rows` rows, also what the benchmarks
    // time. Over all categories the items are read in name order from the
    // name index and the server stops at `rows` found: a first letter that
    // most names hold costs a screenful, not a sort of all of them.
    static QString listSql(bool allCategories = true, int rows = kFirstRows);

    // Shows the dialog modally. True when an item was chosen: `target` (may
    // be null) then holds its KodeBarang and chosenItemId() its key. On
    // Cancel `target` is left as it was. The dialog keeps no reference to
    // `target` afterwards.
    bool choose(QLineEdit *target);
    // IDTypeBarang and KodeBarang of the item chosen at the last choose();
    // an invalid QVariant / empty text when it was cancelled.
    QVariant chosenItemId() const { return m_chosenId; }
    QString chosenCode() const { return m_chosenCode; }

    void search();
    // Chooses the current row (Enter, double click); nothing on an empty list.
    void chooseCurrent();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillCategories();
    bool allCategories() const;
    void open();
    // Reads four times the rows when every row asked for came and the user
    // reached the last one, keeping the current row and the scroll position.
    void readMore();

    QComboBox *m_category;
    QLineEdit *m_name;
    DataGrid *m_grid;
    QPointer<QLineEdit> m_target;
    int m_rows = kFirstRows;
    bool m_reading = false;
    QVariant m_chosenId;
    QString m_chosenCode;
};
