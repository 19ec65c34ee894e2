#pragma once

#include "loadlog.h"
#include "purchasenote.h"
#include "salesnote.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct PaymentSide;

// One workstation of the load run: logged in on its own connection, it
// saves a random mix of documents through the stores the windows call
// (never SQL of its own for a save) and logs each action (loadlog.h).
//
// Partners, item units and split pairs are read once at start. Corrections
// and deletions touch only the notes this worker saved, so its log alone
// says what each of them must hold at the end; payments and the agents'
// sold and returned notes take whatever is open on the server at the time,
// so they meet the other workers' documents.
class LoadWorker
{
public:
    struct Options {
        int index = 0;       // 1..N, part of every mark the worker stores
        QString runMark = QStringLiteral("L"); // the run's own, leading every mark
        quint32 seed = 1;
        double seconds = 0;  // run this long, or
        int count = 0;       // this many actions
        QString logPath;
        QString user = QStringLiteral("admin");
        QString password = QStringLiteral("admin");
    };

    LoadWorker(const QSqlDatabase &db, const Options &options);

    // Logs in and reads the base data; false with *error when it cannot.
    bool start(QString *error);
    // Runs the mix until the time or the count is reached.
    bool run(QString *error);

private:
    struct UnitRow {
        int item = 0;
        int unit = 0;
        Decimal hargaBeli, harga, hargaGrosir;
        QString kode;
    };
    struct SplitPair {
        int item = 0;
        int besar = 0;
        int kecil = 0;
        Decimal konversi;
    };

    LoadAction sale();
    LoadAction purchase();
    LoadAction payment(const PaymentSide &side, const QString &kind);
    LoadAction correctSale();
    LoadAction correctPurchase();
    LoadAction deleteSale();
    LoadAction deletePurchase();
    LoadAction split();
    LoadAction delivery();
    LoadAction fromHolding(bool sold);
    LoadAction priceTable();

    LoadAction act(const QString &kind);
    QString nextRef();
    int bounded(int high) { return int(m_rng.bounded(high)); }
    const UnitRow &anyUnit() { return m_units.at(bounded(int(m_units.size()))); }
    // Distinct units for a note's lines, none of `taken`.
    QList<int> distinctUnits(int count, QSet<int> *taken);
    void fillSaleLine(SalesLine *line, const UnitRow &u, int qtyHigh);
    void fillPurchaseLine(PurchaseLine *line, const UnitRow &u);

    QSqlDatabase m_db;
    Options m_options;
    QRandomGenerator m_rng;
    QFile m_log;
    QElapsedTimer m_saveTimer;
    int m_seq = 0;

    QString m_user; // IDUser of the login
    QStringList m_customers, m_suppliers, m_agents;
    QList<UnitRow> m_units;
    QList<SplitPair> m_splits;

    // This worker's notes as last saved, by system number.
    QHash<QString, SalesNote> m_sales;
    QHash<QString, PurchaseNote> m_purchases;
};
