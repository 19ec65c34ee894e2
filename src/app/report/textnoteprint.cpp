#include "textnoteprint.h"

#include "escp.h"
#include "messages.h"
#include "rawprint.h"
#include "reportpreview.h"
#include "session.h"
#include "textformreport.h"

#include <QPrinter>

namespace {

QString codePageName(EscpCodePage page)
{
    return page == EscpCodePage::PC437 ? QStringLiteral("PC437") : QStringLiteral("PC850");
}

// The text forms in the preview: the pages as the printer prints them, and
// "Cetak" sent to the workstation's queue in text mode.
class PrintableTextNote : public Printable
{
public:
    PrintableTextNote(const TextForms &forms, const QString &title, const NotePrinterSetting &setting)
        : m_forms(forms), m_setting(setting), m_rendered(textFormsReport(forms, title, setting.codePage))
    {
    }

    QString title() const override { return m_rendered.title(); }
    QPageLayout pageLayout() const override { return m_rendered.pageLayout(); }
    void print(QPrinter *printer) const override { m_rendered.print(printer); }
    QString text() const override { return m_rendered.text(); }
    int pagesReady() const override { return m_rendered.pageCount(); }
    QSizeF paperSizeMm() const override { return m_rendered.paperSizeMm(); }
    void paintPage(QPainter &painter, int index, qreal dotsPerMm) const override
    {
        m_rendered.paintPage(painter, index, dotsPerMm);
    }
    bool savePdf(const QString &path, QString *error) const override { return m_rendered.savePdf(path, error); }
    bool printsSelf() const override { return m_setting.textMode(); }
    bool printSelf() const override { return printTextNote(m_forms, m_rendered.title(), m_setting); }

private:
    const TextForms &m_forms;
    const NotePrinterSetting &m_setting;
    RenderedReport m_rendered;
};

} // namespace

bool previewTextNote(const ReportResult<TextForms> &forms, const QString &title, const NotePrinterSetting &setting)
{
    if (!forms) {
        messages().error(forms.error());
        return false;
    }
    messages().preview(PrintableTextNote(*forms, title, setting));
    return true;
}

bool printTextNote(const TextForms &forms, const QString &title, const NotePrinterSetting &setting)
{
    if (!setting.textMode())
        return printReport(textFormsReport(forms, title, setting.codePage));
    const QString unavailable = rawPrintUnavailable();
    if (!unavailable.isEmpty()) {
        messages().error(unavailable);
        return false;
    }
    if (setting.queue.isEmpty()) {
        messages().error(QStringLiteral("Nota tidak dicetak: antrean printer dot matrix komputer ini belum dipilih. "
                                        "Pilih di Setting Awal > Printer Nota."));
        return false;
    }
    const EscpOutput out = encodeEscp(forms, setting.codePage);
    if (!out.ok()) {
        messages().error(QStringLiteral("Nota tidak dicetak: %1").arg(out.error));
        return false;
    }
    if (out.replaced > 0
        && !messages().askYesNo(QStringLiteral("%1 karakter pada nota tidak ada di kode halaman %2 printer dan akan "
                                               "tercetak sebagai \"?\".\nTetap cetak?")
                                    .arg(out.replaced)
                                    .arg(codePageName(setting.codePage))))
        return false;
    const RawPrintResult sent = printRaw(setting.queue, out.bytes, title);
    if (!sent.ok()) {
        messages().error(sent.error);
        return false;
    }
    return true;
}

std::optional<NotePrinterSetting> thisWorkstationPrinter()
{
    QString error;
    std::optional<NotePrinterSetting> setting =
        NotePrinterSettings::read(Session::db(), NotePrinterSettings::thisWorkstation(), &error);
    if (!setting)
        messages().error(error);
    return setting;
}
