#pragma once

#include "notajualdataset.h"
#include "noteprintersetting.h"
#include "renderedreport.h"
#include "reportresult.h"

#include <QDialog>

#include <optional>

class QPushButton;
class ReportPageArea;

// "  Preview Nota Jual": the print of one saved sales note. One instance
// (sharedWindow); the sales window calls showFor() after "Simpan Nota
// Print [F10]".
//
// At each showing the window reads the settings row: the note's template
// is `notajualaktif` below the program folder, the order of its lines
// `pengurutannotajual`. A user whose LihatHargaAktif is "Enable" gets the
// note, "Cetak Nota [Enter/F9]" prints it. Any other user gets the
// delivery letter (Laporan/SuratJalan.frf, no prices) and no "Cetak Nota".
// "Cetak Surat Jalan" shows the delivery letter. Each report is read from
// the database again when it is shown. A missing template, a template that
// does not fit the rows, or the server's error is shown through
// messages().error() and nothing is previewed.
//
// Where a report is shown: at first in the separate print preview
// (messages().preview(), from which it is printed or saved as PDF). "Pre"
// shows it, and every later report, in the window's own preview area
// (`AreaPreview`); "Un" goes back to the separate preview and shows the
// report there again. The choice holds for the rest of the run.
//
// A workstation whose note printer is a dot-matrix printer in text mode
// (NotePrinterSettings, read at each showing) gets the text templates
// instead: Laporan/NotaJual.txt and Laporan/SuratJalan.txt laid out on its
// form length, shown as the printer prints them (textFormsReport), and
// "Cetak Nota" and the preview's "Cetak" send them raw to its queue
// (printTextNote). In graphic mode nothing changes.
class TFormPreviewNotaJual : public QDialog
{
    Q_OBJECT
public:
    explicit TFormPreviewNotaJual(QWidget *parent = nullptr);

    // Shows the shared window modally for the note `idPenjualan` (its
    // system number, HPenjualan.IDPenjualan); returns when it is closed.
    static void showFor(const QString &idPenjualan);

    // The input: the note to print, set before the window is shown.
    void setIdPenjualan(const QString &idPenjualan);
    QString idPenjualan() const { return m_idPenjualan; }

    // What a showing does, without showing the window: reads the settings
    // row (a failure is shown and nothing is previewed), sets up the
    // buttons for the active user and shows the note or the delivery
    // letter. False when nothing could be shown.
    bool prepare();

    // "Cetak Nota [Enter/F9]": the note, read again, to the print dialog.
    // Does nothing while the button is hidden.
    bool cetakNota();
    // "Cetak Surat Jalan": the delivery letter, read again, shown.
    bool cetakSuratJalan();
    // "Pre" / "Un".
    void previewInside();
    void previewSeparate();
    bool previewsInside() const { return m_inside; }

    // The report shown last (inside or in the separate preview), for as
    // long as the window keeps it; null before the first.
    const RenderedReport *shownReport() const { return m_shown ? &*m_shown : nullptr; }
    // The report the preview area paints; null when it is empty.
    const RenderedReport *areaReport() const;

    static inline const QString kSuratJalan = QStringLiteral("SuratJalan.frf");
    static inline const QString kNotaJualText = QStringLiteral("NotaJual.txt");
    static inline const QString kSuratJalanText = QStringLiteral("SuratJalan.txt");
    static inline const QString kEmptyNote = QStringLiteral("Nota %1 tidak ditemukan!!!");

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Prepares `templateName` over the note's rows and renders it; the
    // failure is shown.
    std::optional<RenderedReport> render(const QString &templateName);
    // Shows `report` where previews go now and keeps it.
    void present(RenderedReport report);
    bool notePrintable() const;
    // Text mode: the text template over the note's rows on this
    // workstation's form length; the forms shown, kept for the preview.
    bool textMode() const { return m_printer.textMode(); }
    ReportResult<TextForms> textNote(const QString &templateName) const;
    bool presentText(const QString &templateName, const QString &title);

    QString m_idPenjualan;
    QString m_noteTemplate;
    NotaJualDataset::LineOrder m_order = NotaJualDataset::LineOrder::ByEntry;
    bool m_inside = false;
    std::optional<RenderedReport> m_shown;
    NotePrinterSetting m_printer;
    std::optional<TextForms> m_shownForms; // with m_shown in text mode

    QPushButton *m_cetakNota;
    QPushButton *m_cetakSuratJalan;
    ReportPageArea *m_area;
};
