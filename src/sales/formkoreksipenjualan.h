#pragma once

#include "formpenjualan.h"

// "  Modul Koreksi Penjualan": a saved note with flag "0" opened from the
// note chooser, changed and written again under its system number (F9, F10
// with the note print), or deleted (F8). It is the sales window with the
// correction's differences (TFormPenjualan::Kind); saving and deleting go
// through SalesCorrection::correct and SalesCorrection::remove. Prev and Next move
// the chooser's list; a tax note there opens the tax correction instead.
class TFormKoreksiPenjualan : public TFormPenjualan
{
    Q_OBJECT
public:
    explicit TFormKoreksiPenjualan(QWidget *parent = nullptr);

    // Loads the stored note into the window; false (the reason shown) when
    // it cannot be read.
    bool loadNote(const QString &idPenjualan);
    // Loads the note and shows the window modally.
    void openNote(const QString &idPenjualan);
    QString idPenjualan() const { return m_id; }

protected:
    void showEvent(QShowEvent *event) override;
    SaveResult storeNote() override;
    QString saveFailure(const QString &error) const override;
    void noteSaved(const QString &id) override;
    // F7: date today, number, customer and both codes emptied, cash, the
    // totals "0,00", both lists emptied.
    void clearNote() override;
    bool aboutToClose() override;

private:
    void deleteNote();
    void stepNote(int step);

    QString m_id;
    int m_jenisNota = 0; // the loaded note's kind, written back unchanged
    bool m_deleted = false;
};
