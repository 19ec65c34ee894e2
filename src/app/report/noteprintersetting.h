#pragma once

#include "escp.h"
#include "textform.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// How this workstation prints its notes: as graphics through the print
// dialog (the default), or as text forms sent raw to the CUPS queue of the
// counter's dot-matrix printer. Kept per workstation on the server (table
// PrinterNota), keyed by the computer's host name, so that every counter
// keeps its own printer whoever logs in there.
struct NotePrinterSetting {
    enum class Mode { Graphic, Text };
    Mode mode = Mode::Graphic;
    QString queue;                           // the CUPS queue of the dot-matrix printer
    int formLength = TextForms::HalfLetterLines;
    EscpCodePage codePage = EscpCodePage::PC850;
    bool textMode() const { return mode == Mode::Text; }
};

namespace NotePrinterSettings {

// The longest workstation key and queue name the table holds.
constexpr int MaxWorkstation = 64;
constexpr int MaxQueue = 127;

// The key: the computer's host name (QSysInfo::machineHostName()).
QString thisWorkstation();

// The workstation's setting; the graphic default when it has no row.
// nullopt with the server's text in *error when it cannot be read.
std::optional<NotePrinterSetting> read(QSqlDatabase db, const QString &workstation, QString *error);

// Why the setting cannot be kept (Indonesian); empty when it can. Text
// mode needs a queue; a queue name is one printRaw takes (isQueueName(),
// at most MaxQueue characters); the form length is 1 to 127 lines.
QString problem(const NotePrinterSetting &setting);

// Replaces the workstation's row. False with the reason in *error: a
// problem() of the setting, an empty or too long key, the server's text.
bool write(QSqlDatabase db, const QString &workstation, const NotePrinterSetting &setting, QString *error);

} // namespace NotePrinterSettings
