/*
 * Shows and prints the tax invoice of one sales note. showFor() points the shared dialog at a note
 * and runs it modally. Each non-spontaneous showing schedules prepare(), which checks that the
 * note has a FakturPajak row, takes the text or graphic path from this workstation's note printer,
 * and keeps the result in m_shown, plus m_shownForms in text mode. cetak() prints only what
 * prepare() kept, so it relies on prepare() having run for the current note.
 */
#include "formpreviewfakturpajak.h"

#include "buttons.h"
#include "messages.h"
#include "reportpagearea.h"
#include "reportpreview.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "textformreport.h"
#include "textnote.h"
#include "textnoteprint.h"
#include "windowkeys.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace FakturPajakDataset {

// The invoice row joins every sold line; the free goods are not invoiced.
ReportQuery query(const QString &idPenjualan)
{
    // The inner join on FakturPajak yields no rows at all for a note without an invoice row.
    // DasarPengenaanPajak is derived as the note total minus its rupiah discount.
    return {kName,
            QStringLiteral(
                "select f.Tanggal as TanggalFakturPajak, f.NomorSeri, f.NPPKP, h.IDPenjualan, h.NoBuktiToko, h.Tanggal, "
                "ifnull(c.NamaLengkap, '') as NamaLengkap, AmbilAlamatPertama(c.Alamat) as Alamat, "
                "ifnull(c.NPWP, '') as NPWP, ifnull(b.KodeBarang, '') as KodeBarang, ifnull(b.TypeBarang, '') as TypeBarang, "
                "ifnull(s.Satuan, '') as Satuan, d.HargaSat, d.Qty, d.DiskonPersen as DiskonItemPersen, "
                "ROUND(d.DiskonRp+(d.DiskonPersen*d.HargaSat/100),2) as DetailDiskonRp, d.Subtotal, d.SubTotalSblmPajak "
                "as SubtotalSblmPajak, h.Total, h.DiskonPersen, h.DiskonRp, h.UangMuka, h.TotalPajak, h.GrandTotal, "
                "h.Total - h.DiskonRp as DasarPengenaanPajak, f.Jenis as JenisFaktur "
                "from DPenjualan d join HPenjualan h on h.IDPenjualan = d.IDPenjualan "
                "join FakturPajak f on f.IDPenjualan = h.IDPenjualan "
                "left join MasterTypeBarang b on b.IDTypeBarang = d.IDTypeBarang "
                "left join MasterSatuan s on s.IDSatuan = d.IDSatuan "
                "left join MasterCustomer c on c.IDCustomer = h.IDCustomer "
                "where d.IDPenjualan = :IDPenjualan and d.FlagBonus <> '1' "
                "order by d.FlagBonus, b.TypeBarang, d.IDDPenjualan"),
            {{QStringLiteral("IDPenjualan"), idPenjualan}}};
}

} // namespace FakturPajakDataset

TFormPreviewFakturPajak::TFormPreviewFakturPajak(QWidget *parent)
    : QDialog(parent),
      m_print(makeButton(this, QStringLiteral("TombolCetakNota"), QStringLiteral("Cetak Nota [Enter]"), ButtonRole::Default)),
      m_area(new ReportPageArea(this))
{
    setObjectName(QStringLiteral("TFormPreviewFakturPajak"));
    setWindowTitle(QStringLiteral("  Preview Faktur Pajak"));
    resize(960, 680);
    m_area->setObjectName(QStringLiteral("AreaPreview"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(m_print, &QPushButton::clicked, this, &TFormPreviewFakturPajak::cetak);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttonRow({m_print}, {close}));
    layout->addWidget(m_area, 1);
}

void TFormPreviewFakturPajak::showFor(const QString &idPenjualan)
{
    TFormPreviewFakturPajak &window = sharedWindow<TFormPreviewFakturPajak>();
    window.setIdPenjualan(idPenjualan);
    window.exec();
}

void TFormPreviewFakturPajak::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Deferring prepare() to the event loop lets the dialog appear first. A spontaneous show, one
    // restored by the window system, keeps what it already showed.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] { prepare(); });
}

bool TFormPreviewFakturPajak::prepare()
{
    // The area lets go of the report before m_shown is reset, so it never paints a destroyed
    // report. The forms are dropped too, so cetak() cannot print the previous note's text.
    m_area->setReport(nullptr);
    m_shown.reset();
    m_shownForms.reset();
    SqlStatement kind(Session::db(), QStringLiteral("SELECT Jenis FROM FakturPajak WHERE IDPenjualan=:IDPenjualan"));
    kind.bind(QStringLiteral("IDPenjualan"), m_id);
    // Whether the invoice row exists decides if the print button and the area are visible. When
    // the query itself fails, its error text is shown in place of kNoInvoice.
    const bool found = kind.execFirst();
    m_print->setVisible(found);
    m_area->setVisible(found);
    if (!found) {
        messages().error(kind.errorText().isEmpty() ? kNoInvoice : kind.errorText());
        return false;
    }
    const std::optional<NotePrinterSetting> printer = thisWorkstationPrinter();
    // Without a printer setting the print button is hidden and nothing is prepared, so the area
    // stays visible but empty.
    if (!printer) {
        m_print->setVisible(false);
        return false;
    }
    m_printer = *printer;
    if (m_printer.textMode()) {
        ReportResult<TextForms> forms = prepareTextNote(
            kTextTemplate, {.query = FakturPajakDataset::query(m_id), .emptyMessage = kNoInvoice,
                            .formLength = m_printer.formLength});
        if (!forms) {
            m_print->setVisible(false);
            messages().error(forms.error());
            return false;
        }
        m_shown = textFormsReport(*forms, QStringLiteral("Faktur Pajak %1").arg(m_id), m_printer.codePage);
        m_shownForms = std::move(*forms);
        m_area->setReport(&*m_shown);
        return true;
    }
    // Jenis "2" selects the simplified invoice template; any other Jenis, including "1", uses the
    // full one.
    const QString templateName = kind.query().value(0).toString() == QLatin1String("2")
        ? QStringLiteral("FakturPajakSederhana.frf")
        : QStringLiteral("FakturPajak.frf");
    const ReportResult<Report> prepared =
        prepareTemplateReport(templateName, {.queries = {FakturPajakDataset::query(m_id)}, .emptyMessage = kNoInvoice});
    // A preparation failure is carried into the rendered result, so both kinds of failure take the
    // single error path below.
    ReportResult<RenderedReport> rendered = prepared ? prepared->render() : ReportResult<RenderedReport>::failure(prepared.error());
    if (!rendered) {
        m_print->setVisible(false);
        messages().error(rendered.error());
        return false;
    }
    m_shown = std::move(*rendered);
    m_area->setReport(&*m_shown);
    return true;
}

bool TFormPreviewFakturPajak::cetak()
{
    // Printing needs a kept report and a visible print button. isVisibleTo() checks the button
    // relative to the dialog, so it also answers while the dialog itself is hidden.
    if (!m_shown || !m_print->isVisibleTo(this))
        return false;
    // In text mode the kept forms go raw to the printer's queue; otherwise the rendered report
    // goes to the print dialog.
    if (m_shownForms)
        return printTextNote(*m_shownForms, m_shown->title(), m_printer);
    return printReport(*m_shown);
}
