#pragma once

#include <QDialog>

class DataGrid;
class QDateEdit;

// Lists the unit splits made on one day so a clerk can find a split done
// wrongly and take it back or correct it. The day starts as today each
// time the window is shown. Deleting a split asks first and undoes it in
// one transaction (its stock movements with it); correcting opens the
// split window on it. Either way the day is read again, so the list never
// shows a split that is gone or stale figures.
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
