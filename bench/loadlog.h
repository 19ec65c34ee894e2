#pragma once

#include <QList>
#include <QString>

// One action of a load worker as its log file holds it: one line per action,
// tab-separated, written as the action ends, so that a worker cut off still
// leaves every finished action behind.
//
//   kind  id  ok|failed  ms  retries  lines  ref  error
//
// `kind` names the action (LoadKind below); `id` is the system number the
// store returned or acted on (empty when a save failed); `lines` the line
// count the note has after the action (a save or correction) or the rows a
// price-table save wrote; `ref` the worker's own mark stored with the note
// (NoBuktiToko, or a payment's Keterangan), unique per action, by which the
// checks find the rows a failed save must not have left.
struct LoadAction {
    QString kind;
    QString id;
    bool ok = false;
    double ms = 0;
    int retries = 0;
    int lines = 0;
    QString ref;
    QString error;

    QString toLine() const;
    static bool fromLine(const QString &line, LoadAction *action);
};

// The kinds of action, in the order the workers' mix was built.
namespace LoadKind {
inline const QString kSale = QStringLiteral("jual");
inline const QString kPurchase = QStringLiteral("beli");
inline const QString kReceivable = QStringLiteral("bayarpiutang");
inline const QString kPayable = QStringLiteral("bayarhutang");
inline const QString kSaleCorrection = QStringLiteral("koreksijual");
inline const QString kPurchaseCorrection = QStringLiteral("koreksibeli");
inline const QString kSaleDeletion = QStringLiteral("hapusjual");
inline const QString kPurchaseDeletion = QStringLiteral("hapusbeli");
inline const QString kSplit = QStringLiteral("pecah");
inline const QString kDelivery = QStringLiteral("titipan");
inline const QString kSold = QStringLiteral("terjual");
inline const QString kReturned = QStringLiteral("kembali");
inline const QString kPriceTable = QStringLiteral("hargastok");

// Every kind, for the figures.
QList<QString> all();
// Whether the kind saves a new note (counted in the notes per second).
bool savesNote(const QString &kind);
} // namespace LoadKind

// What a worker's log holds besides its actions: the last line
// "#span <ms>", the time from its first action to its last, after
// "#connection <retries> <reconnects>": the saves its process began again
// after a lock conflict and the connections it opened again after a loss.
struct LoadLog {
    QList<LoadAction> actions;
    double spanMs = 0;
    qint64 retries = 0;
    qint64 reconnects = 0;
    bool complete = false; // the span line was there
    QString error;         // the file could not be read
};
LoadLog readLoadLog(const QString &path);

// Why an action failed, as the figures count it: a lock conflict (a
// deadlock, on a cluster also a transaction that lost certification
// against another node's, a lock wait timed out, a deadlock at a table's
// auto-increment lock) after the store's retries ran out; the server lost
// (the connection cut, the server not reachable, a cluster node not ready
// to take work); or any other refusal (a payment above what is open, a
// deletion of a paid note).
enum class LoadFailure { None, Conflict, ServerLost, Other };
LoadFailure failureOf(const LoadAction &action);
