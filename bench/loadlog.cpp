/*
 * Writes and reads the worker log format declared with LoadAction and LoadLog, and sorts failed
 * actions by cause. toLine flattens each free-text field with oneField, so a record stays one line
 * of exactly eight tab-separated fields, which fromLine demands back. readLoadLog reads a file
 * line by line: it takes the "#connection" and "#span" trailer lines apart, parses every other
 * line as an action, and stops at the first line it cannot read. failureOf sorts a failed action
 * into server lost, lock conflict or other by searching its error text.
 */
#include "loadlog.h"

#include "dbconnection.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace {

// Tabs and line breaks would split the record; the server's texts may hold both.
QString oneField(QString text)
{
    // Each of tab, CR and LF becomes one space, so the text keeps its length and only loses those
    // breaks.
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

QString LoadAction::toLine() const
{
    // The field order here is the order fromLine reads back; ms keeps three decimals, enough for
    // microseconds.
    return QStringList{oneField(kind),
                       oneField(id),
                       ok ? QStringLiteral("ok") : QStringLiteral("failed"),
                       QString::number(ms, 'f', 3),
                       QString::number(retries),
                       QString::number(lines),
                       oneField(ref),
                       oneField(error)}
        .join(QLatin1Char('\t'));
}

bool LoadAction::fromLine(const QString &line, LoadAction *action)
{
    // split keeps empty parts, so an empty id, ref or error still yields eight fields. A wrong
    // count or status word returns false before the action is touched.
    const QStringList f = line.split(QLatin1Char('\t'));
    if (f.size() != 8 || (f.at(2) != QLatin1String("ok") && f.at(2) != QLatin1String("failed")))
        return false;
    bool msOk = false, retriesOk = false, linesOk = false;
    action->kind = f.at(0);
    action->id = f.at(1);
    action->ok = f.at(2) == QLatin1String("ok");
    // The fields are assigned even when a number fails to parse, so on false the action holds
    // partial data and must not be used.
    action->ms = f.at(3).toDouble(&msOk);
    action->retries = f.at(4).toInt(&retriesOk);
    action->lines = f.at(5).toInt(&linesOk);
    action->ref = f.at(6);
    action->error = f.at(7);
    return msOk && retriesOk && linesOk;
}

namespace LoadKind {

QList<QString> all()
{
    // All thirteen kinds, in the same order as the workers' weighted mix.
    return {kSale,          kPurchase,         kReceivable, kPayable,    kSaleCorrection, kPurchaseCorrection, kSaleDeletion,
            kPurchaseDeletion, kSplit, kDelivery,   kSold,       kReturned,       kPriceTable};
}

bool savesNote(const QString &kind)
{
    // Eight kinds count as saving a note; corrections, deletions and the price-table save do not.
    return kind == kSale || kind == kPurchase || kind == kReceivable || kind == kPayable || kind == kSplit
           || kind == kDelivery || kind == kSold || kind == kReturned;
}

} // namespace LoadKind

LoadLog readLoadLog(const QString &path)
{
    LoadLog log;
    QFile file(path);
    // An unopenable file yields an empty log with only `error` set, and `complete` stays false.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        log.error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return log;
    }
    QTextStream in(&file);
    // Line numbers are 1-based and count trailer lines too, so an error points at the file's own
    // line.
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++number;
        // Any "#span" line marks the log complete, wherever it stands; the last one read sets
        // spanMs.
        if (line.startsWith(QLatin1String("#span "))) {
            log.spanMs = line.mid(6).toDouble();
            log.complete = true;
            continue;
        }
        if (line.startsWith(QLatin1String("#connection "))) {
            const QStringList f = line.mid(12).split(QLatin1Char(' '));
            bool retriesOk = false, reconnectsOk = false;
            // The trailer must hold exactly two integers; anything else leaves the ok flags false
            // and ends reading with an error.
            if (f.size() == 2) {
                log.retries = f.at(0).toLongLong(&retriesOk);
                log.reconnects = f.at(1).toLongLong(&reconnectsOk);
            }
            if (!retriesOk || !reconnectsOk) {
                log.error = QStringLiteral("%1:%2: unreadable line").arg(path).arg(number);
                return log;
            }
            continue;
        }
        LoadAction action;
        // A blank line also fails here, since it splits into one field. Reading stops, and the
        // actions read before it stay in the returned log.
        if (!LoadAction::fromLine(line, &action)) {
            log.error = QStringLiteral("%1:%2: unreadable line").arg(path).arg(number);
            return log;
        }
        log.actions.append(action);
    }
    return log;
}

LoadFailure failureOf(const LoadAction &action)
{
    if (action.ok)
        return LoadFailure::None;
    const QString &e = action.error;
    // The lost-connection message leads the text of every statement that
    // met a loss or could not reach its server (a node not yet synced
    // included); a conflict is told by the server's own text below the
    // store's sentence.
    if (e.contains(DbConnection::lostMessage()) || e.contains(QLatin1String("WSREP has not yet prepared node")))
        return LoadFailure::ServerLost;
    // Reached only when no lost-connection text matched, so a lost connection whose text also
    // mentions a deadlock counts as lost. The lost test is case-sensitive; these three are not.
    if (e.contains(QLatin1String("Deadlock"), Qt::CaseInsensitive)
        || e.contains(QLatin1String("Lock wait timeout"), Qt::CaseInsensitive)
        || e.contains(QLatin1String("auto-increment"), Qt::CaseInsensitive))
        return LoadFailure::Conflict;
    // Any other refusal, such as a failure whose error text is empty.
    return LoadFailure::Other;
}
