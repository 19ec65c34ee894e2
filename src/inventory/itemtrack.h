#pragma once

#include <QDate>
#include <QString>

class SqlStatement;

// Where one item in one unit went: its sales lines (customer) and
// consignment lines (agent) dated within a period, together by date.
// Widget-free, so the window and a benchmark run the same statement.
namespace ItemTrack {

// Columns: tanggal, nobuktitoko, qty, h1 (net price), h22 (line amount),
// subtotal, nama, and jumlah (the sum of subtotal over all rows). Amounts
// are formatted by the server without decimals, "." grouping. Every line
// shows, even two alike, and both days of the period count whole.
QString sql();
void bind(SqlStatement &statement, int idTypeBarang, int idSatuan, const QDate &from, const QDate &to);

// The total field's text: FormatUang of the sum cut by its last three
// characters ("," and the decimals, not rounded): 1234,56 gives "1.234".
QString totalText(const QString &plainSum);

} // namespace ItemTrack
