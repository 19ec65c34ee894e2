/*
 * Previews and prints one saved sales note or its delivery letter. prepare() runs after each
 * non-spontaneous showing: it reads the settings row and this workstation's printer and fills
 * m_printer, m_noteTemplate and m_order, which render(), textNote() and cetakNota() rely on. Every
 * shown report is kept in m_shown, with m_shownForms in text mode, so Pre and Un can move it
 * between the area and the separate preview. m_inside decides where present() and presentText()
 * put each new report.
 */
#include "formpreviewnotajual.h"

#include "activeuser.h"
#include "buttons.h"
#include "messages.h"
#include "reportpagearea.h"
#include "reportpreview.h"
#include "session.h"
#include "settingawal.h"
#include "sharedwindow.h"
#include "textformreport.h"
#include "textnote.h"
#include "textnoteprint.h"
#include "windowkeys.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

TFormPreviewNotaJual::TFormPreviewNotaJual(QWidget *parent)
    : QDialog(parent),
      m_cetakNota(makeButton(this, QStringLiteral("TombolCetakNota"), QStringLiteral("Cetak Nota [Enter/F9]"),
                             ButtonRole::Default)),
      m_cetakSuratJalan(makeButton(this, QStringLiteral("TombolCetakSuratJalan"), QStringLiteral("Cetak Surat Jalan"))),
      m_area(new ReportPageArea(this))
{
    setObjectName(QStringLiteral("TFormPreviewNotaJual"));
    setWindowTitle(QStringLiteral("  Preview Nota Jual"));
    resize(960, 680);
    m_area->setObjectName(QStringLiteral("AreaPreview"));
    auto *pre = makeButton(this, QStringLiteral("TombolPre"), QStringLiteral("Pre"));
    auto *un = makeButton(this, QStringLiteral("TombolUn"), QStringLiteral("Un"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttonRow({m_cetakNota, m_cetakSuratJalan, pre, un}, {close}));
    layout->addWidget(m_area, 1);

    connect(m_cetakNota, &QPushButton::clicked, this, &TFormPreviewNotaJual::cetakNota);
    connect(m_cetakSuratJalan, &QPushButton::clicked, this, &TFormPreviewNotaJual::cetakSuratJalan);
    connect(pre, &QPushButton::clicked, this, &TFormPreviewNotaJual::previewInside);
    connect(un, &QPushButton::clicked, this, &TFormPreviewNotaJual::previewSeparate);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // F9 calls cetakNota() directly, and cetakNota() still refuses while the button is hidden.
    bindKey(this, QKeySequence(Qt::Key_F9), [this] { cetakNota(); });
}

void TFormPreviewNotaJual::showFor(const QString &idPenjualan)
{
    TFormPreviewNotaJual &window = sharedWindow<TFormPreviewNotaJual>();
    window.setIdPenjualan(idPenjualan);
    window.exec();
}

void TFormPreviewNotaJual::setIdPenjualan(const QString &idPenjualan)
{
    m_idPenjualan = idPenjualan;
}

void TFormPreviewNotaJual::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once the window stands, the separate preview opens over it. A window
    // given back by the window system (restored) shows what it showed.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] { prepare(); });
}

bool TFormPreviewNotaJual::prepare()
{
    // Nothing of a note shown before stays on the screen.
    m_shown.reset();
    m_shownForms.reset();
    m_area->setReport(nullptr);
    QString error;
    const std::optional<SettingAwal> settings = SettingAwal::read(Session::db(), &error);
    // The printer is looked up only after the settings were read. A missing printer hides Cetak
    // Nota without an error message from this method.
    const std::optional<NotePrinterSetting> printer = settings ? thisWorkstationPrinter() : std::nullopt;
    if (!settings || !printer) {
        m_cetakNota->setVisible(false);
        if (!settings)
            messages().error(error);
        return false;
    }
    m_printer = *printer;
    m_noteTemplate = settings->notajualaktif;
    m_order = NotaJualDataset::lineOrderOf(*settings);
    // Only the exact value "Enable" shows prices. Any other value, including an empty one, gets
    // the delivery letter and no Cetak Nota.
    const bool prices = activeUser().LihatHargaAktif == QLatin1String("Enable");
    m_cetakNota->setVisible(prices);
    if (textMode())
        return prices ? presentText(kNotaJualText, QStringLiteral("Nota Jual %1").arg(m_idPenjualan))
                      : presentText(kSuratJalanText, QStringLiteral("Surat Jalan %1").arg(m_idPenjualan));
    // A user without prices gets SuratJalan.frf instead of the active note template.
    std::optional<RenderedReport> report = render(prices ? m_noteTemplate : kSuratJalan);
    if (!report)
        return false;
    present(std::move(*report));
    return true;
}

bool TFormPreviewNotaJual::notePrintable() const
{
    // Button visibility, set in prepare(), is the only gate for printing. isVisibleTo() also
    // answers while the dialog itself is hidden.
    return m_cetakNota->isVisibleTo(this);
}

bool TFormPreviewNotaJual::cetakNota()
{
    if (!notePrintable())
        return false;
    if (textMode()) {
        // Read again, as the graphic note is: what goes to the printer is
        // the note as it is now.
        const ReportResult<TextForms> forms = textNote(kNotaJualText);
        if (!forms) {
            messages().error(forms.error());
            return false;
        }
        return printTextNote(*forms, QStringLiteral("Nota Jual %1").arg(m_idPenjualan), m_printer);
    }
    // The note is rendered again rather than m_shown being printed. So even when Cetak Surat Jalan
    // has put the delivery letter on screen, this button still prints the note.
    std::optional<RenderedReport> report = render(m_noteTemplate);
    if (!report)
        return false;
    // The note is already on the screen: this button prints it.
    printReport(*report);
    return true;
}

bool TFormPreviewNotaJual::cetakSuratJalan()
{
    // Cetak Surat Jalan shows the letter rather than printing it, and it is not gated by the price
    // right.
    if (textMode())
        return presentText(kSuratJalanText, QStringLiteral("Surat Jalan %1").arg(m_idPenjualan));
    std::optional<RenderedReport> report = render(kSuratJalan);
    if (!report)
        return false;
    present(std::move(*report));
    return true;
}

void TFormPreviewNotaJual::previewInside()
{
    // Attaches the kept report to the area; with nothing kept, shownReport() is null and the area
    // is cleared.
    m_inside = true;
    m_area->setReport(shownReport());
}

void TFormPreviewNotaJual::previewSeparate()
{
    m_inside = false;
    // The area is cleared, then the kept report reopens in the separate preview, text forms taking
    // precedence. With nothing kept, only the area is cleared.
    m_area->setReport(nullptr);
    if (m_shownForms)
        previewTextNote(*m_shownForms, m_shown->title(), m_printer);
    else if (m_shown)
        previewReport(*m_shown);
}

const RenderedReport *TFormPreviewNotaJual::areaReport() const
{
    return m_area->report();
}

std::optional<RenderedReport> TFormPreviewNotaJual::render(const QString &templateName)
{
    // The note's rows, in the line order read from the settings, feed the template. When there are
    // no rows, the error carries kEmptyNote with the note's number.
    const ReportResult<Report> prepared = prepareTemplateReport(
        templateName, {.queries = {NotaJualDataset::query(m_idPenjualan, m_order)},
                       .emptyMessage = kEmptyNote.arg(m_idPenjualan)});
    if (!prepared) {
        messages().error(prepared.error());
        return std::nullopt;
    }
    ReportResult<RenderedReport> rendered = prepared->render();
    if (!rendered) {
        messages().error(rendered.error());
        return std::nullopt;
    }
    return std::move(*rendered);
}

void TFormPreviewNotaJual::present(RenderedReport report)
{
    // The area paints the kept report; it lets go of the old one first.
    m_area->setReport(nullptr);
    // The forms are dropped so that a graphic report is never paired with earlier text forms;
    // otherwise previewSeparate() would reopen the stale text.
    m_shownForms.reset();
    m_shown = std::move(report);
    if (m_inside)
        m_area->setReport(&*m_shown);
    else
        previewReport(*m_shown);
}

ReportResult<TextForms> TFormPreviewNotaJual::textNote(const QString &templateName) const
{
    return prepareTextNote(templateName, {.query = NotaJualDataset::query(m_idPenjualan, m_order),
                                          .emptyMessage = kEmptyNote.arg(m_idPenjualan),
                                          .formLength = m_printer.formLength});
}

bool TFormPreviewNotaJual::presentText(const QString &templateName, const QString &title)
{
    ReportResult<TextForms> forms = textNote(templateName);
    if (!forms) {
        messages().error(forms.error());
        return false;
    }
    // As in present(), the area lets go before m_shown is replaced. The forms are kept together
    // with the report so that previewSeparate() takes the text path.
    m_area->setReport(nullptr);
    m_shown = textFormsReport(*forms, title, m_printer.codePage);
    m_shownForms = std::move(*forms);
    if (m_inside)
        m_area->setReport(&*m_shown);
    else
        previewTextNote(*m_shownForms, m_shown->title(), m_printer);
    return true;
}
