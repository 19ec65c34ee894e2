#pragma once

#include <QString>
#include <QStringList>

// One table of a trade side and its columns in table order, as an insert
// names or fills them: INVISIBLE columns are left out, and so is a key the
// server issues that no insert passes (DPenjualan's IDDPenjualan).
struct TradeTable {
    QString name;
    QStringList columns;

    // "A, B, C": for an insert by column list or a select.
    QString columnList() const { return columns.join(QStringLiteral(", ")); }
    // ":A, :B, :C": the placeholders of those columns, each named after it.
    QString valueList() const
    {
        QStringList marks;
        marks.reserve(columns.size());
        for (const QString &c : columns)
            marks << QLatin1Char(':') + c;
        return marks.join(QStringLiteral(", "));
    }
    // The insert of one row by column list, every value a placeholder named
    // after its column.
    QString insertStatement() const
    {
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(name, columnList(), valueList());
    }
};

// The tables of one side of trade, sales or purchases, as every piece that
// reads or writes them names them: the note header and its lines, the
// daily report rows the server writes for them, the returns on a note's
// lines, the tax invoices (sales only), the partner master and the
// function that numbers a new note. Each side states its value once,
// beside its store (salesTables() in src/sales, purchaseTables() in
// src/purchasing); the stores, the imports, the payments, the reports, the
// accounting picker and the deletion of old notes read it. Names here are
// code, never user text.
struct TradeTables {
    TradeTable header;        // HPenjualan / HPembelian
    QString key;              // the note's system number: IDPenjualan / IDPembelian
    TradeTable lines;         // DPenjualan / DPembelian
    QString lineKey;          // the lines' server-issued key (IDDPenjualan); empty when they have none
    QString numberFunction;   // the new note's number: BuatNotaJual / BuatNotaBeli
    QString partnerTable;     // MasterCustomer / MasterSupplier
    QString partnerKey;       // IDCustomer / IDSupplier
    TradeTable dailyReport;   // LaporanPenjualanHarian / LaporanPembelianHarian
    QString dailyReportNote;  // its note column: NotaJual / NotaBeli
    TradeTable returns;       // ReturJual / ReturBeli, keyed by the note's key
    TradeTable taxInvoices;   // FakturPajak, keyed by the note's key; no name for purchases

    // The statement that answers a new note's number.
    QString numberStatement() const { return QStringLiteral("SELECT %1()").arg(numberFunction); }
};
