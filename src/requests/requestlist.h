#pragma once

#include "requeststore.h"

#include <QWidget>

class DataGrid;
class QComboBox;
class QDateEdit;
class QLineEdit;

// The filter and the list both request windows show: keyword (name or
// request), status ("Semua" for all) and the two dates; every change reads
// the list again. Double-clicking a row calls the window's handler.
class RequestList : public QWidget
{
    Q_OBJECT
public:
    explicit RequestList(QWidget *parent = nullptr);

    // Both dates today, keyword cleared, status "Check"; then the list.
    void reset();
    void refresh();
    RequestStore::Filter filter() const;
    DataGrid *grid() const { return m_grid; }

Q_SIGNALS:
    void rowChosen();

private:
    QLineEdit *m_kataKunci;
    QComboBox *m_status;
    QDateEdit *m_tanggal1;
    QDateEdit *m_tanggal2;
    DataGrid *m_grid;
};
