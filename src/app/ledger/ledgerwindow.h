#pragma once

#include "ledgersheet.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace Ledger {

class LedgerSheetView;

// The window every ledger book is: month and year, the sheet, its totals,
// search, Insert/Delete Record, save, "Excel" and close. A book derives
// from it and adds only its store (how a month is read and replaced), its
// own controls (account list, partner box) and the few texts and choices
// below.
class LedgerWindow : public QDialog
{
    Q_OBJECT
public:
    // When the month is read.
    enum class Loading {
        OnShowAndMonthChange, // cash, expense, journal, payables, receivables
        OnTampilkanOnly,      // general ledger, agent costs ("Tampilkan")
    };

    // What a book's store answers for a month replace.
    struct SaveOutcome
    {
        bool saved = false;
        QString message;             // shown when not saved
        std::optional<CellPos> cell; // made current when not saved
    };

    static QString failedSaveText() { return QStringLiteral("Gagal disimpan, terdapat kesalahan!!!"); }

    LedgerSheet &sheet() { return m_sheet; }
    LedgerSheetView *view() const { return m_view; }
    int year() const;
    int month() const;
    void setPeriod(int year, int month); // loads when the book loads on a change
    bool savedSuccessfully() const { return m_saved; }

    // The operations behind the buttons and keys.
    bool saveMonth();
    bool loadMonth();
    void insertRecord();
    void deleteRecord(); // asks first
    void search();       // "Cari": from row 1
    void searchNext();   // "Berikutnya [F3]": from the row after the current one
    void exportToExcel();

protected:
    LedgerWindow(const Book &book, Loading loading, QWidget *parent = nullptr);

    // The book's store: replace the month with the rows in one transaction
    // (the delete scope is the book's), read it back in the book's order.
    virtual SaveOutcome storeMonth(const QList<StoredRow> &rows) = 0;
    virtual std::optional<QList<StoredRow>> readMonth(QString *error) = 0;
    // The fonts of the export: the session's FontJudul and FontIsi (their
    // start-up values when no session is open).
    virtual Spreadsheet::SheetFonts exportFonts() const;

    // Shown after a save; empty shows nothing (default "Tersimpan").
    virtual QString savedMessage() const;
    // A save reloads the month (default: the books that load on a month
    // change).
    virtual bool reloadsAfterSave() const;
    // The title lines of the export: the book's title, then the headings
    // (default: month name, " ", year).
    virtual QStringList exportTitles() const;
    // Just before the export writes (the agent costs put their totals row).
    virtual void prepareExport() {}
    // F3 outside the grid's own use (a code field's pick list): true when
    // taken.
    virtual bool f3Taken() { return false; }
    // On showing, before any load (the cash book returns to today's month).
    virtual void aboutToShow() {}

    // Where a book puts its own controls: above the sheet, left of month
    // and year.
    QHBoxLayout *topBar() const { return m_topBar; }

    void showEvent(QShowEvent *event) override;

private:
    void periodChanged();
    void refreshTotals();

    const Book &m_book;
    Loading m_loading;
    LedgerSheet m_sheet;
    LedgerSheetView *m_view = nullptr;
    QHBoxLayout *m_topBar = nullptr;
    QComboBox *m_month = nullptr;
    QSpinBox *m_year = nullptr;
    QLineEdit *m_searchText = nullptr;
    QList<QLabel *> m_totals;
    bool m_saved = false;
    bool m_settingPeriod = false;
    bool m_showing = false;
};

// The fonts of the spreadsheet exports of the books and the balance sheet:
// the session's FontJudul and FontIsi (their start-up values when no
// session is open).
Spreadsheet::SheetFonts sessionExportFonts();

} // namespace Ledger
