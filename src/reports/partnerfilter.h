#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QComboBox;
class QLineEdit;

// The partner filter of the transaction reports: a drop-down whose first
// entry is every partner ("[ALL, Semua]" for customers, "[All, Semua]" for
// suppliers), the second the partner without name ("[Customer tanpa nama]"
// / "[Supplier tanpa nama]", code "00000"), then the named partners (Flag
// '0') by name. Choosing an entry shows its code and address beside it
// ("00000" and "-" for the one without name, both empty for all).
class PartnerFilter : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Customer, Supplier };

    explicit PartnerFilter(Kind kind, QWidget *parent = nullptr);

    // Reads the partners again, keeping the chosen one while it is listed
    // (else every partner). False on a server error, which is shown.
    bool reload();

    // The chosen partner's code; nullopt for every partner.
    std::optional<QString> partner() const;
    // The chosen entry's text (the partner's name); nullopt for every partner.
    std::optional<QString> partnerName() const;
    // Chooses the partner with this code, or every partner when it is not
    // listed.
    void choose(const QString &code);

    QComboBox *combo() const { return m_combo; }

private:
    void showChosen();

    Kind m_kind;
    QComboBox *m_combo;
    QLineEdit *m_code;
    QLineEdit *m_address;
};
