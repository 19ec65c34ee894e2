#pragma once

#include "formpembelian.h"

// "  Modul Koreksi Pembelian": a saved purchase note opened from the note
// picker, changed and saved again under its system number (F9), or deleted
// (F8). It is the purchase window with the correction's differences (see
// TFormPembelian::Kind); saving and deleting go through PurchaseCorrection,
// which works on the note as stored when the save starts.
class TFormKoreksiPembelian : public TFormPembelian
{
    Q_OBJECT
public:
    explicit TFormKoreksiPembelian(QWidget *parent = nullptr);

    // Loads the stored note into the window; false (the reason shown) when
    // it cannot be read.
    bool loadNote(const QString &idPembelian);
    // Loads the note and shows the window modally.
    void openNote(const QString &idPembelian);
    QString idPembelian() const { return m_id; }

protected:
    SaveResult storeNote() override;
    QString saveFailure(const QString &error) const override;
    void noteSaved(const QString &id) override;
    // F10: date today, numbers, supplier and item code emptied, cash, the
    // totals "0,00", the regular lines emptied; the returned goods stay.
    void clearNote() override;
    void deleteNote() override;

private:
    // Both lists emptied and the window closed (after a save or delete).
    void finish();

    QString m_id;
};
