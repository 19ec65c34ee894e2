#pragma once

#include "transactionreports.h"
#include "webpage.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// "Export - View" of the detail reports: the "Print Grand" rows as a web
// page in the folder `export` below the program folder, named by the
// business name, the side and the period ("Toko-pj-20240301-20240331.html").
// Quantities are written as plain number text, amounts and stock grouped
// (FormatAngka); every name is escaped. No widgets.
namespace GrandExport {

struct Row {
    QString kode, nama, kategori, satuan;
    QVariant qty, qtyRetur, subTotal, subTotalRetur, stok; // as the server gives them
};

QString fileName(TradeSide side, const QString &businessName, const ReportPeriod &period);

// The page; `partnerName` is the chosen partner as the filter shows it,
// nullopt for every partner.
WebPage page(TradeSide side, const QString &businessName, const std::optional<QString> &partnerName,
             const ReportPeriod &period, const std::vector<Row> &rows);

struct Result {
    QString path;  // the file written (or meant)
    QString error; // empty when written: else the server's or the file's text
    bool ok() const { return error.isEmpty(); }
};

// Reads the rows (TransactionReports::grand) and writes the page below
// `programFolder`. A failed write leaves no file behind.
Result write(const QSqlDatabase &db, TradeSide side, const QString &programFolder, const QString &businessName,
             const ReportPeriod &period, const std::optional<QString> &partner,
             const std::optional<QString> &partnerName);

// What the window shows after a successful write.
QString successText(TradeSide side, const QString &path);

} // namespace GrandExport
