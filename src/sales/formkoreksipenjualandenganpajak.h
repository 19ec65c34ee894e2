#pragma once

#include "formpenjualandenganpajak.h"

// "  Modul Koreksi Penjualan Dengan Pajak": a saved tax note (flag not "0")
// opened from the note chooser, changed and written again under its system
// number with its invoice row (F9; the invoice question shows the stored
// values), or deleted ("Hapus [F8]"). The tax window with the correction's
// differences; Prev and Next move the chooser's list, a plain note there
// opens the sales correction instead.
class TFormKoreksiPenjualanDenganPajak : public TFormPenjualanDenganPajak
{
    Q_OBJECT
public:
    explicit TFormKoreksiPenjualanDenganPajak(QWidget *parent = nullptr);

    bool loadNote(const QString &idPenjualan);
    // Modal, from the chooser.
    void openNote(const QString &idPenjualan);
    // Not modal, from the sales correction's Prev and Next.
    void showNote(const QString &idPenjualan);
    QString idPenjualan() const { return m_id; }

protected:
    void showEvent(QShowEvent *event) override;
    std::optional<SalesStore::Invoice> storedInvoice() const override { return m_stored; }
    SalesStore::Result write(const SalesNote &note, const std::optional<SalesStore::Invoice> &invoice) override;
    void noteSaved(const QString &id) override;
    bool aboutToClose() override;

private:
    void stepNote(int step);

    QString m_id;
    int m_jenisNota = 0; // the loaded note's kind, written back unchanged
    std::optional<SalesStore::Invoice> m_stored;
    bool m_deleted = false;
};
