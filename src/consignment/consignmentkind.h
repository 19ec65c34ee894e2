#pragma once

#include <QString>

// The three kinds of consignment note (delivery, sold, returned) share one
// store, one entry window, one line dialog and one printed note; each kind
// states here, once, its tables, its number function and its texts. Names are code, never user text: the store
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
    // GrandTotal); without them it ends after Total (seven columns). The
    // entry window has the discount fields exactly when the note keeps them.
    bool discountColumns = true;

    // --- The entry window (what else each window does is stated by the
    // window itself: TFormTitipan, TFormTitipanTerjual, TFormKembaliTitipan) ---
    QString objectName;      // TFormTitipan
    QString caption;         // "  Modul Titipan"
    // Put before the server's text when a save fails.
    QString saveFailure;

    // --- The correction of a stored note and its picker ---
    QString correctionObjectName;   // TFormKoreksiTitipan
    QString correctionCaption;      // "  Modul Koreksi Titipan"
    QString correctionSaveFailure;
    QString pickerObjectName;       // TFormPilihNotaTitipan
    QString pickerCaption;          // "  Pilih Nota Titipan"
    QString pickerOpenCaption;      // "Koreksi Nota Titipan [Ctrl + Enter]"

    // --- The printed note ---
    QString printTitle;      // the preview's and the PDF's title
    // The text template of the note on the counter's dot-matrix forms, below
    // the program's Laporan folder; it reads ConsignmentPrint::dataSql's rows.
    QString textTemplate;    // NotaTitipan.txt

    static const ConsignmentKind &delivery();
    static const ConsignmentKind &sold();
    static const ConsignmentKind &returned();
};
