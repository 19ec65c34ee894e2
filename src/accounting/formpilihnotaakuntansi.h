#pragma once

#include "tradetables.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class DataGrid;
class QCheckBox;
class QComboBox;
class QLineEdit;

// A note a picker hands to a row of the payables or receivables book.
struct PickedNote
{
    QString noteNumber;  // the supplier's NoBuktiSupplier / the shop's NoBuktiToko
    QDate date;          // the note's day
    QString partnerName; // NamaLengkap ("" for the partner without name)
    QString sisa;        // the open amount as plain number text ("1500,5")
};

// What tells the purchase-note picker from the sales-note picker; every
// name and fragment here is code, never user text. In the fragments the
// note table is `p`.
struct NotePickerSide
{
    QString objectName;       // TFormPilihNotaPembelianAkuntansi
    QString caption;          // "  Pilih Nota Pembelian"
    QString pickButton;       // "Pilih Nota Pembelian [Ctrl + Enter]"
    TradeTables notes;        // the notes' side: HPembelian, MasterSupplier and their keys
    QString partnerListName;  // ComboSupplier
    QString allPartnersEntry; // " <Tampilkan Semua Supplier>"
    QString namelessEntry;    // "[Supplier tanpa nama]" (partner "00000")
    QString copiedNumber;     // the note number a book row gets: p.NoBuktiSupplier
    QString fourthTitle;      // "No. Bukti Supplier" / "Jenis Nota"
    QString fourthSql;        // its value over `p`
    QString sisaTitle;        // "Sisa Hutang"
    bool supplierNumberSearch = false; // "No. Bukti Supp" on p.NoBuktiSupplier
    QStringList kinds;        // "Jenis Nota": entry i > 0 is the stored JenisNota i - 1
};

const NotePickerSide &purchaseNotePicker();
const NotePickerSide &salesNotePicker();

// The picker's choices.
struct NotePickerFilter
{
    int year = 2000;
    int month = 1;
    int day = 1;
    bool wholeMonth = false;     // "&Tampilkan semua dlm 1 bulan"
    std::optional<QString> partner; // none: every partner
    QString noBuktiToko;         // matched anywhere; empty matches all
    QString noBuktiSupplier;     // purchases only
    int kind = 0;                // sales only: 0 every kind, i the stored JenisNota i - 1
};

// The open notes (Sisa > 0) of the day or the month, as the picker lists
// them: NoSistem, TanggalNota, NoBuktiToko, Keempat, Sisa, NamaPartner,
// NoNota. Every value bound.
struct NotePickerQuery
{
    QString sql;
    QVariantMap params;
};
NotePickerQuery openNotesQuery(const NotePickerSide &side, const NotePickerFilter &filter);

// Picks an open purchase or sales note of a month for a book's row: the day
// list (1 to the month's last day, today's day preselected, the month's
// last when today is beyond it), month and year read-only, the partner
// list (all, the partner without name, the named partners by name), the
// note-number filters and, for sales, the kind. "Tampilkan [Enter]" (Enter
// anywhere) lists; Ctrl+Enter, the pick button or a double click picks the
// current note when there is one; Esc closes without picking.
class FormPilihNotaAkuntansi : public QDialog
{
    Q_OBJECT
public:
    // Shows the picker modally for the month; the note picked, if any.
    std::optional<PickedNote> pick(int year, int month);

    // The steps of pick(), for the window's callers and tests: prepare the
    // lists for the month and list the notes; pick the current note.
    void prepare(int year, int month);
    bool showList();
    void pickCurrent();
    std::optional<PickedNote> picked() const { return m_picked; }

    NotePickerFilter filter() const;
    DataGrid *list() const { return m_grid; }
    const NotePickerSide &side() const { return m_side; }

protected:
    FormPilihNotaAkuntansi(const NotePickerSide &side, QWidget *parent = nullptr);

private:
    void fillPartners();

    const NotePickerSide &m_side;
    int m_year = 2000;
    int m_month = 1;
    QComboBox *m_day;
    QLineEdit *m_monthName;
    QLineEdit *m_yearText;
    QComboBox *m_partners;
    QLineEdit *m_noBuktiToko;
    QLineEdit *m_noBuktiSupplier = nullptr;
    QComboBox *m_kind = nullptr;
    QCheckBox *m_wholeMonth;
    DataGrid *m_grid;
    std::optional<PickedNote> m_picked;
};
