#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Receivables and payables are one pattern with two sides: a payment
// (header) of one partner on one date, spread over that partner's open
// credit notes (one line per note), whose amounts the server takes off the
// notes' Sisa. A side states here, once, its tables, statements, texts and
// rules; the store (paymentstore.h), the queries (paymentqueries.h) and
// the windows (PaymentWindow, PaymentCorrectionWindow, PaymentNoteDialog,
// PaymentPicker, PaymentListWindow) do the rest for both sides.
//
// Names and SQL fragments here are code, never user text. In fragments the
// note table is aliased `p`, the partner table `c`.

// A column of a list grid: the field of the statement, its title and
// width, and how it shows: text, an amount (FormatUang), or text the
// server formatted as a figure (right-aligned).
struct PaymentColumn {
    enum class Kind { Text, Money, Figure };
    QString field;
    QString title;
    int width = 100;
    Kind kind = Kind::Text;
};

// A read-only field of the per-note dialog: its control, its label and
// the column of the note statement it shows.
struct PaymentNoteField {
    enum class Kind { Text, Date, Money, Number };
    QString objectName;
    QString label;
    QString column;
    Kind kind = Kind::Text;
};

// A search of the payment picker on a column of the paid note: a text
// matched anywhere (LIKE, an empty text matches all), or, with `choices`,
// a chooser whose first entry means all and whose entry i means the value
// i - 1.
struct PaymentSearch {
    QString objectName;
    QString label;
    QString column;     // e.g. "p.NoBuktiToko"
    QStringList choices;
};

struct PaymentSide {
    // --- Tables (fixed names) ---
    QString headerTable;         // HBayarPiutang
    QString lineTable;           // DBayarPiutang
    QString paymentKey;          // IDBayarPiutang
    // The paid notes and their partners, read from the note side's
    // description (TradeTables, tradetables.h).
    QString noteTable;           // HPenjualan
    QString noteKey;             // IDPenjualan
    QString partnerTable;        // MasterCustomer
    QString partnerKey;          // IDCustomer
    QString numberFunction;      // BuatNotaBayarPiutang
    // The server's latest payment date of a note (CekBayarPiutangTerkahir);
    // the list reads the same text (TanggalPembayaran) without calling it.
    QString lastPaymentFunction;
    // The line table's column order: the note first (DBayarPiutang) or the
    // payment first (DBayarHutang); then Uang and Keterangan.
    bool lineNoteFirst = true;

    // --- The payment and correction windows ---
    QString paymentCaption;      // "  Modul Pembayaran Piutang"
    QString correctionCaption;
    QString partnerListName;     // objectName of the partner list
    QString namelessEntry;       // "[Customer tanpa nama]" (partner "00000")
    QString allPartnersEntry;    // " <Tampilkan Semua Customer>" (picker)
    QString totalLabelName;      // LabelSisaPiutang
    QString totalCaption;        // "Daftar Sisa Piutang :"
    QString saveButton;          // "Simpan Pembayaran Piutang [F9]"
    QString cancelButton;        // "Batalkan Pembayaran Piutang"
    QString deleteButton;        // "Hapus Pembayaran Piutang"
    QString cancelQuestion;      // asked by cancel and delete
    // The open notes: select list over `p` (the shared part adds the note
    // key as NoteKey and Sisa as SisaNota for the window), its columns, and
    // the order of the correction window (the payment window orders by
    // p.Tanggal first).
    QString openNotesSelect;
    QList<PaymentColumn> openNotesColumns;
    QString openNotesOrder;
    // The pending lines' fourth field (after Tanggal, NoSistem,
    // NoBuktiToko): its name, title and expression over `p`.
    QString lineField;           // JenisNota / NoBuktiSupplier
    QString lineFieldTitle;
    QString lineFieldSql;
    // The first "Dibayar" the dialog offers for a note not yet among the
    // lines of a new payment: the note's Sisa, or "0".
    bool newLineStartsAtZero = false;
    // The failure text of a new payment's save, followed by the error's
    // text: directly when it is a prefix ("Error Pesan: "), else on the
    // next line.
    QString saveFailure;
    bool saveFailureIsPrefix = false;

    // --- The per-note dialog ---
    QString noteDialogCaption;
    QString noteDialogButton;    // "Simpan Pembayaran Piutang  [Enter]"
    QString noteSelect;          // select list over `p` for one note by key
    QList<PaymentNoteField> noteFields;

    // --- The payment picker ---
    QString pickerCaption;
    QString pickerCorrectButton; // "Koreksi Nota Penjualan [Ctrl + Enter]"
    QList<PaymentSearch> pickerSearches;
    QString pickerOrder;         // after the payment key, e.g. "b.Tanggal, c.NamaLengkap, ..."
    QList<PaymentColumn> pickerColumns;

    // --- The list ---
    QString listCaption;         // "  Daftar Piutang"
    QStringList listOrders;      // the three order choices' texts
    // Select list over `p` and `c`; the shared part adds TanggalPembayaran.
    QString listSelect;
    QList<PaymentColumn> listColumns;
    // Which notes the list holds besides the open ones (SQL over `p`).
    QString listRule;
    // The label's total: of the rows listed, or of the open notes of the
    // period whatever the status choice.
    bool totalOfListedRows = true;
    QString listTemplate;        // DaftarPiutang.frf
    QString listDataset;         // DsLapPiutang
    QString printSelect;         // select list over `p` and `c`
    QString emptyListMessage;    // "Tidak ada data piutang yang dapat ditampilkan!!!"
    bool printWithF4 = false;
};
