#pragma once

#include "transferpaths.h"
#include "webpage.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The stock list as a web page ("Export Stok Barang "): every unit whose
// stock is not 0, by item code, item name and unit name, with its price,
// stock and minimum stock as money text.
namespace StockPage {

QString filePath(const QString &programFolder, const QString &nama, const QDate &date);

// The page; nullopt with the reason in *error: the server's text, or
// "Tidak ada data stok barang yang dapat ditampilkan!!!" without rows.
std::optional<WebPage> page(const QSqlDatabase &db, const QString &nama, const QDate &date, QString *error = nullptr);

// Reads, builds and writes the page (whole or not at all).
TransferOutcome run(const QSqlDatabase &db, const QString &programFolder);

} // namespace StockPage
