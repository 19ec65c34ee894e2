#pragma once

#include "decimal.h"
#include "reportdates.h"
#include "transactionreports.h"

#include <QDialog>

class DataGrid;
class QLineEdit;

// The notes behind an item and unit's lowest and highest price in a
// period: the item's category, name and unit, both prices, and two grids
// ("Harga Ter-Murah :", "Harga Ter-Mahal :") of the notes whose regular
// line went at that price.
class PriceDetailDialog : public QDialog
{
    Q_OBJECT
public:
    struct Item {
        int idTypeBarang = 0;
        int idSatuan = 0;
        QString kategori;
        QString typeBarang;
        QString satuan;
        Decimal terMurah;
        Decimal terMahal;
    };

    PriceDetailDialog(TradeSide side, const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    // Fills the fields and both grids; false (shown) on a server error.
    bool load(const Item &item, const ReportPeriod &period);

    DataGrid *cheapest() const { return m_cheapest; }
    DataGrid *dearest() const { return m_dearest; }

private:
    TradeSide m_side;
    QLineEdit *m_kategori;
    QLineEdit *m_typeBarang;
    QLineEdit *m_satuan;
    QLineEdit *m_terMurah;
    QLineEdit *m_terMahal;
    DataGrid *m_cheapest;
    DataGrid *m_dearest;
};
