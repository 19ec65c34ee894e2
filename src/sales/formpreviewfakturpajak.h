#pragma once

#include "noteprintersetting.h"
#include "renderedreport.h"
#include "templatereport.h"

#include <QDialog>

#include <optional>

class QPushButton;
class ReportPageArea;

// The tax invoice of a tax note: the dataset DbDsLapFakturPajak (its sold
// lines with the header, the customer's first address line and NPWP, and
// the note's FakturPajak row) and the window "  Preview Faktur Pajak".
namespace FakturPajakDataset {
inline const QString kName = QStringLiteral("DbDsLapFakturPajak");
ReportQuery query(const QString &idPenjualan);
} // namespace FakturPajakDataset

// Shown modally by the note chooser for a tax note. Without an invoice row
// the print button and the preview area are hidden and "Tidak ada faktur
// pajak dalam nota ini!!" is shown; otherwise the invoice is prepared into
// the window's preview area with Laporan/FakturPajak.frf (Jenis "1") or
// Laporan/FakturPajakSederhana.frf (Jenis "2"), and "Cetak Nota [Enter]"
// prints it through the print dialog. On a workstation whose note printer
// is in text mode (NotePrinterSettings, read at each showing) the invoice
// is Laporan/FakturPajak.txt on its form length, shown as the dot-matrix
// printer prints it, and "Cetak Nota" sends it raw to its queue.
class TFormPreviewFakturPajak : public QDialog
{
    Q_OBJECT
public:
    explicit TFormPreviewFakturPajak(QWidget *parent = nullptr);

    static void showFor(const QString &idPenjualan);
    void setIdPenjualan(const QString &idPenjualan) { m_id = idPenjualan; }

    // What a showing does; false when there is nothing to show.
    bool prepare();
    bool cetak();
    const RenderedReport *shownReport() const { return m_shown ? &*m_shown : nullptr; }

    static inline const QString kNoInvoice = QStringLiteral("Tidak ada faktur pajak dalam nota ini!!");
    static inline const QString kTextTemplate = QStringLiteral("FakturPajak.txt");

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_id;
    QPushButton *m_print;
    ReportPageArea *m_area;
    std::optional<RenderedReport> m_shown;
    NotePrinterSetting m_printer;
    std::optional<TextForms> m_shownForms; // the text forms shown, in text mode
};
