#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QWidget;

// The credit terms of a purchase or sales note: the credit box, the down
// payment, the due date and the remark, with the rules both windows share.
// Ticking looks the partner up (the window's lookup): none gives the
// window's "enter a partner" message; the partner without name (flag not
// "0") is refused with its message; otherwise the down payment becomes
// "0,00" and the due date today plus the partner's term. Unticking clears
// down payment, due date and remark. The remark stays enabled either way.
//
// Controls (parented to `parent`): CheckBayar, EditUangMuka,
// EditBatasPelunasan, EditKeterangan.
class CreditTerms : public QObject
{
    Q_OBJECT
public:
    struct Partner {
        bool named = false;
        int termDays = 0;
    };
    struct Texts {
        QString checkbox;   // "&Pembayaran secara kredit?  [Alt+p / F5]"
        QString missing;    // "Masukkan kode/nama supplier untuk ..."
        QString nameless;   // "Supplier tanpa nama tidak bisa ..."
    };
    using Lookup = std::function<std::optional<Partner>()>;

    CreditTerms(QWidget *parent, const Texts &texts, Lookup lookup, int downPaymentLength = 12);

    bool credit() const;
    // Ticks or unticks with the rules above (F5 ticks).
    void setCredit(bool credit);
    // The window looked its partner up again: with credit ticked, the
    // partner without name (or none) unticks it with the message; a named
    // one gets its due date unless a save is running.
    void partnerChanged(const std::optional<Partner> &partner, bool saving);

    QCheckBox *box() const { return m_box; }
    QLineEdit *downPayment() const { return m_downPayment; }
    QDateEdit *dueDate() const { return m_dueDate; }
    QLineEdit *remark() const { return m_remark; }

Q_SIGNALS:
    // Credit was refused for want of a partner: the window focuses its code.
    void partnerMissing();

private:
    void toggled(bool checked);
    void setEmpty();

    Texts m_texts;
    Lookup m_lookup;
    QCheckBox *m_box;
    QLineEdit *m_downPayment;
    QDateEdit *m_dueDate;
    QLineEdit *m_remark;
    bool m_toggling = false;
};
