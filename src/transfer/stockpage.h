#pragma once

#include "transferpaths.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The stock list as a web page ("Export Stok Barang "): every unit whose
// stock is not 0, by item code, item name and unit name, with its price,
// stock and minimum stock as money text.
namespace StockPage {

QString filePath(const QString &programFolder, const QString &nama, const QDate &date);

// Reads the units and writes the page as they come (whole or not at all:
// through a temporary file that replaces the page only when complete).
// Without a unit to show: "Tidak ada data stok barang yang dapat
// ditampilkan!!!" and no file.
TransferOutcome run(const QSqlDatabase &db, const QString &programFolder);

} // namespace StockPage
