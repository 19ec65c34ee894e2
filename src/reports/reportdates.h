#pragma once

#include <QDate>
#include <QString>
#include <QVariantHash>

class SqlStatement;

// The days a report covers: every moment of `from` through `to`. Statements
// compare `Tanggal` with two bounds, the first day at 00:00 (included) and
// the day after the last at 00:00 (excluded), so a note at 23:59 of the
// last day counts and the date indexes serve the range; the server
// functions take the two days as "dd/mm/yy" texts.
struct ReportPeriod {
    QDate from;
    QDate to;

    // The 30 days before `today` through `today`: what a period window
    // starts with.
    static ReportPeriod lastThirtyDays(const QDate &today = QDate::currentDate());
    static ReportPeriod day(const QDate &date);

    // The bounds of `Tanggal`: first day inclusive, day after exclusive.
    QDate startBound() const { return from; }
    QDate endBound() const { return to.addDays(1); }

    // The days as the server functions take them ("dd/mm/yy").
    QString fromFunctionText() const;
    QString toFunctionText() const;
    // The days as the windows and printed pages show them ("dd/mm/yyyy").
    QString fromText() const;
    QString toText() const;

    // Binds the placeholders a period statement uses: :Dari and
    // :SetelahSampai (the bounds), :TglAwal and :TglAkhir (the shown days,
    // which the templates read as columns), :DariFungsi and :SampaiFungsi
    // (the server functions' texts). Names a statement lacks are ignored.
    void bind(SqlStatement &statement) const;
    // The same values by name, for a ReportQuery's parameters.
    QVariantHash params() const;
};

// "Tanggal >= :Dari AND Tanggal < :SetelahSampai" for `column`.
QString periodCondition(const QString &column);
// The select-list columns TglAwal and TglAkhir (the shown days) a
// template reads. A bare parameter in the select list comes back without
// a length, which the client reports as a truncated row; the cast gives
// it one.
QString periodColumns();
