#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Raw jobs for the counter's dot-matrix printers: bytes handed to a CUPS
// queue unchanged (already ESC/P), through CUPS's own command-line clients
// lp and lpstat. The program never links CUPS, so it starts and prints
// graphically on a computer without it; only the text mode needs it.
//
// The clients run in the program's environment, so CUPS_SERVER (and
// client.conf) choose the server as for any other CUPS client. Each call
// blocks at most a few seconds (the clients are stopped after their
// timeout).

struct RawPrintResult {
    QString error;  // Indonesian, naming the queue and what to do; empty when the job was handed over
    QString job;    // CUPS's job id ("dotmatrix-12") when handed over
    bool ok() const { return error.isEmpty(); }
};

// Why this computer cannot send raw jobs (CUPS's lp/lpstat not installed); empty when it can.
QString rawPrintUnavailable();

// Checks the queue (it exists, is not stopped, accepts jobs) and hands `bytes` to it as raw data
// (`lp -d queue -o raw -t title`, the bytes on standard input), never rasterised. Honours the
// environment's CUPS_SERVER (the tests' private CUPS). Blocks at most a few seconds.
//
// A stopped queue is refused before anything is sent: CUPS would keep the
// job waiting without a word while the counter takes the note as printed.
// ok() only with the job id CUPS gave back; when CUPS did not answer in
// time the job may or may not be queued, and the error says to look at the
// queue before printing again.
RawPrintResult printRaw(const QString &queue, const QByteArray &bytes, const QString &title);

// A name CUPS can give a queue (at most 127 characters, no space, control
// character, "/", "#", "\\" or quote) and no client could read as an
// option (a leading "-"). printRaw refuses any other; the setting window
// refuses to keep one.
bool isQueueName(const QString &queue);

// The queues CUPS knows here, for the setting window's list (empty when none or no CUPS).
QStringList rawPrintQueues();
