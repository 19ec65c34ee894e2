#pragma once

#include "decimal.h"

#include <QVariant>
#include <QWidget>

#include <optional>

class CityField;
class QPlainTextEdit;
class QComboBox;
class QLineEdit;
class QSqlRecord;

// The entries of one delivery route, shared by the route window (a new
// route) and its edit dialog: the expedition chooser, origin and destination
// city, price per kilogram, special price, the shortest and longest delivery
// time in days and the notes. Each instance keeps its own city keys.
class RouteFields : public QWidget
{
    Q_OBJECT
public:
    struct Values {
        QVariant idexpedisi;
        int idkotaasal = 0;
        int idkotatujuan = 0;
        Decimal hargaperkilo;  // Rupiah
        Decimal hargakhusus;   // Rupiah
        int lamapengiriman1 = 0; // days
        int lamapengiriman2 = 0; // days
        QString keterangan;
    };

    explicit RouteFields(QWidget *parent = nullptr);

    QComboBox *expedition() const { return m_expedisi; }
    CityField *origin() const { return m_asal; }
    CityField *destination() const { return m_tujuan; }

    // Refills the expedition chooser, keeping the chosen expedition.
    bool refillExpeditions();
    void selectExpedition(const QString &name);

    // The entries as a route, checked in order: the expedition, the origin,
    // the destination, then the numbers. A refused entry shows its message,
    // takes the focus, and gives nullopt.
    std::optional<Values> read() const;

    // A stored route, as RouteList::sql() lists it. The prices are shown as
    // amounts with two decimals.
    void load(const QSqlRecord &route);
    // Ready for the next route from the same city: the expedition and the
    // origin stay, the destination and its key go, the numbers become "0"
    // and the notes are cleared. The destination takes the focus.
    void clearForNextRoute();

private:
    QComboBox *m_expedisi;
    CityField *m_asal;
    CityField *m_tujuan;
    QLineEdit *m_hargaPerKilo;
    QLineEdit *m_hargaKhusus;
    QLineEdit *m_lama1;
    QLineEdit *m_lama2;
    QPlainTextEdit *m_keterangan;
};
