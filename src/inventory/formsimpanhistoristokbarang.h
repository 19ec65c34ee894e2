#pragma once

#include <QDialog>

class HistoryMonth;

// "Simpan Histori Stok Barang": asks the server to store the stock of the
// chosen month (SimpanHistoriStokBarang), after the user confirms, and
// closes. A failure shows the server's text and leaves the window open and
// the month as it was.
class TFormSimpanHistoriStokBarang : public QDialog
{
    Q_OBJECT
public:
    explicit TFormSimpanHistoriStokBarang(QWidget *parent = nullptr);

    HistoryMonth *month() const { return m_month; }
    // The confirmed store; true when the month was stored.
    bool store();

private:
    HistoryMonth *m_month;
};
