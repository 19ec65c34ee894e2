#pragma once

#include "masterlistwindow.h"

class QLineEdit;
class TFormEditMasterProvinsi;

// "  Master Provinsi": the provinces with their number of cities. Its
// pop-up opens the city window on the current province.
class TFormProvinsi : public MasterListWindow
{
    Q_OBJECT
public:
    explicit TFormProvinsi(QWidget *parent = nullptr);

    TFormEditMasterProvinsi *editDialog() const { return m_edit; }
    // Opens the city window modally with its key word preset to the
    // current province, then reopens the list so the counts are current.
    void TambahKotaLangsung();

protected:
    std::optional<MasterValues> checkAndInsert() override;
    void clearEntries() override;
    QWidget *firstEntry() const override;
    bool editRecord(const QSqlRecord &row) override;

private:
    QLineEdit *m_name;
    TFormEditMasterProvinsi *m_edit;
};
