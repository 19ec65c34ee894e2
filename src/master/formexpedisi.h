#pragma once

#include "masterlistwindow.h"

class QPlainTextEdit;
class QLineEdit;
class TFormEditExpedisi;

// "  Master Expedisi": the expedition companies with their notes. Its
// pop-up opens the route window on the current expedition.
class TFormExpedisi : public MasterListWindow
{
    Q_OBJECT
public:
    explicit TFormExpedisi(QWidget *parent = nullptr);

    TFormEditExpedisi *editDialog() const { return m_edit; }
    // Opens the route window modally with its expedition key word preset to
    // the current expedition, then reopens the list.
    void TambahRute();

protected:
    std::optional<MasterValues> checkAndInsert() override;
    void clearEntries() override;
    QWidget *firstEntry() const override;
    bool editRecord(const QSqlRecord &row) override;

private:
    QLineEdit *m_name;
    QPlainTextEdit *m_keterangan;
    TFormEditExpedisi *m_edit;
};
