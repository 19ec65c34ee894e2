/*
 * Shows a prepared note in the print preview or sends it raw to the workstation's dot-matrix
 * queue, and reads that queue's setting. previewTextNote turns a failed ReportResult into an error
 * message. Otherwise it renders the forms as report pages. In text mode it also gives the preview
 * an action that calls printTextNote with the same forms, title and setting. printTextNote checks
 * raw printing support, then the queue, the ESC/P encoding and any unprintable characters, in that
 * order, reporting each failure through messages().
 */
#include "textnoteprint.h"

#include "escp.h"
#include "messages.h"
#include "rawprint.h"
#include "reportpreview.h"
#include "session.h"
#include "textformreport.h"


bool previewTextNote(const ReportResult<TextForms> &forms, const QString &title, const NotePrinterSetting &setting)
{
    if (!forms) {
        messages().error(forms.error());
        return false;
    }
    // Rendered in both modes: the preview shows these pages, and in graphic mode they are also
    // what gets printed.
    const RenderedReport pages = textFormsReport(*forms, title, setting.codePage);
    if (setting.textMode())
        previewReport(pages, [&] { return printTextNote(*forms, title, setting); });
    else
        previewReport(pages);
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
    // Declining the question returns false with no message, since the user chose not to print.
    if (out.replaced > 0
        && !messages().askYesNo(QStringLiteral("%1 karakter pada nota tidak ada di kode halaman %2 printer dan akan "
                                               "tercetak sebagai \"?\".\nTetap cetak?")
                                    .arg(out.replaced)
                                    .arg(escpCodePageName(setting.codePage))))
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
