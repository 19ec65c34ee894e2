#pragma once

#include "noteprintersetting.h"
#include "reportresult.h"
#include "textform.h"

#include <QString>

#include <optional>

// What the note windows call to print a note as text forms.

// Shows the note's text forms in the print preview (textFormsReport():
// the forms as the printer prints them), or the failure the forms carry
// through messages().error(). In text mode the preview's "Cetak" sends the
// forms raw to the workstation's queue (printTextNote(), no print dialog);
// in graphic mode it prints the same pages through the print dialog.
// "Simpan PDF" as for every report. True when the preview was shown.
bool previewTextNote(const ReportResult<TextForms> &forms, const QString &title, const NotePrinterSetting &setting);

// Sends the forms raw to the workstation's queue (encodeEscp + printRaw).
// Every failure is shown through messages(): no CUPS on this computer, no
// queue chosen, a stopped or refusing queue, a refused job. Characters the
// code page cannot print ask first whether to print them as "?". True only
// when CUPS took the job. In graphic mode the forms' pages go through the
// print dialog instead.
bool printTextNote(const TextForms &forms, const QString &title, const NotePrinterSetting &setting);

// The workstation's setting, read now; the failure shown through
// messages().error() and nullopt.
std::optional<NotePrinterSetting> thisWorkstationPrinter();
