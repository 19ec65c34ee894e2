#pragma once

#include <QDialog>

class DataGrid;
class QDateEdit;

// The split notes of one day ("Tanggal Transaksi Pecah Barang", today on
// showing): the notes by time (DBGrid1, "Jam"), the lines of the current
// one (DBGrid2). Del on a note deletes it after "Apakah yakin Nota akan
// dihapus?" in one transaction; a double click opens TFormEditPecahBarang
// for it; either way the day is read again afterwards.
class TFormPrintUlangHapusPecahBarang : public QDialog
{
    Q_OBJECT
public:
    explicit TFormPrintUlangHapusPecahBarang(QWidget *parent = nullptr);

    DataGrid *notes() const { return m_notes; }
    DataGrid *lines() const { return m_lines; }

    // Reads the notes of the chosen day (the first becomes current).
    void readDay();
    // The lines of the current note; none without one.
    void showLines();
    void deleteCurrentNote();
    void editCurrentNote();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString currentNote() const;

    QDateEdit *m_date;
    DataGrid *m_notes;
    DataGrid *m_lines;
};
