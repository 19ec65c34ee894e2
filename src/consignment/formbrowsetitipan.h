#pragma once

#include "decimal.h"

#include <QDialog>
#include <QSqlRecord>
#include <QString>

#include <optional>

class DataGrid;
class QLineEdit;

// One row of what an agent holds, as the agent-stock pick list yields it.
struct AgentHolding {
    QString idAgen;
    int idTypeBarang = 0;
    int idSatuan = 0;
    QString kode;
    QString kategori;
    QString typeBarang;
    QString satuan;
    Decimal stok;
    Decimal harga;
    Decimal persenBagi;

    static AgentHolding fromRecord(const QSqlRecord &row);
};

// "  Modul Browse Titipan": the agent-stock pick list. It lists what the
// agent in its agent field holds (DSatuanAgen with item code, category,
// name and unit), names like "%" + "Kata Kunci" + "%", by name; every
// change of the keyword reads it again. Up and Down move one row, PgUp
// and PgDn ten; Enter, a double click or "Pilih [Enter]" choose the
// current row when the list has one; Esc and "Tutup Form  [Esc]" cancel.
// The sold, return and correction windows pick their lines here.
class TFormBrowseTitipan : public QDialog
{
    Q_OBJECT
public:
    explicit TFormBrowseTitipan(QWidget *parent = nullptr);

    // The agent whose holding the next showing lists.
    void setAgent(const QString &idAgen);
    QString agent() const;

    // Shows the list for `idAgen` modally; the chosen row, or nothing on
    // Cancel.
    std::optional<AgentHolding> choose(const QString &idAgen);

    // The current row with every DSatuanAgen column, the code, category,
    // name and unit.
    QSqlRecord currentRecord() const;

    void search();
    void pick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLineEdit *m_agent;
    QLineEdit *m_keyword;
    DataGrid *m_grid;
};
