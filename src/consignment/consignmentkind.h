#pragma once

#include <QString>

// The three kinds of consignment note (delivery, sold, returned) share one
// store, one entry window, one line dialog and one printed note; each kind
// states here, once, its tables, its number function, its texts and which
// controls its windows have. Names are code, never user text: the store
// and the print build their statements from them.
struct ConsignmentKind {
    enum class Id { Delivery, Sold, Returned };
    Id id = Id::Delivery;

    // --- Tables ---
    QString headerTable;     // HTitipan
    QString keyColumn;       // IDTitipan
    QString lineTable;       // DTitipan
    QString numberFunction;  // BuatNotaTitipan
    // The header has DiskonRp, DiskonPersen and GrandTotal (ten columns:
    // key, user, agent, date, two numbers, Total, DiskonRp, DiskonPersen,
    // GrandTotal); without them it ends after Total (seven columns).
    bool discountColumns = true;

    // --- The entry window ---
    QString objectName;      // TFormTitipan
    QString caption;         // "  Modul Titipan"
    // Put before the server's text when a save fails.
    QString saveFailure;
    // The agent is looked up only when its code has exactly five
    // characters; otherwise on every change whatever its length.
    bool agentCodeOfFive = false;
    // Shown with the agent pick list besides the name: the agent's markups.
    bool agentMarkups = false;
    // "No. Bukti Supp", saved as NoBuktiAgen; hidden (and saved empty)
    // where the window has no input for it.
    bool agentNumberShown = false;
    // Total, "Diskon (%)", the rupiah discount and "Grand Total".
    bool discountFields = true;
    // "Set 1 Harga".
    bool onePrice = false;
    // "Simpan Nota Print" stores the date with the time of day (otherwise
    // every save stores the date alone) and writes the lines in item-name
    // order.
    bool printSavesTime = false;
    bool printSortsByName = false;
    // The line dialog starts in the quantity instead of the price.
    bool editStartsInQty = false;

    // --- Notes of the agent's holding (sold, returned) ---
    // The entry's lines come only from the agent-stock pick list; the
    // entry's code and unit are read-only (a correction types codes).
    bool linesFromHolding = false;
    // The pick list was asked for while "Kode Agen" is empty.
    QString noAgentForPick;
    // A new line picked from the holding proposes the whole holding as its
    // quantity (otherwise "0").
    bool pickProposesStock = false;
    // "Balik Inputan Barang Sisa dan yang tidak diiputkan".
    bool reverseInput = false;
    // The line dialog's name (a twin of TFormEditItemBarangTitipan).
    QString editDialogName;

    // --- The correction of a stored note and its picker ---
    QString correctionObjectName;   // TFormKoreksiTitipan
    QString correctionCaption;      // "  Modul Koreksi Titipan"
    QString correctionSaveFailure;
    QString pickerObjectName;       // TFormPilihNotaTitipan
    QString pickerCaption;          // "  Pilih Nota Titipan"
    QString pickerOpenCaption;      // "Koreksi Nota Titipan [Ctrl + Enter]"

    // --- The printed note ---
    QString printTitle;      // the preview's and the PDF's title

    static const ConsignmentKind &delivery();
    static const ConsignmentKind &sold();
    static const ConsignmentKind &returned();
};
