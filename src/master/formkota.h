#pragma once

#include "masterlistwindow.h"

class QComboBox;
class QLineEdit;
class TFormEditMasterKota;

// "  Master Kota": the cities with their provinces, found by a key word over
// city and province. The province window opens it on one province.
class TFormKota : public MasterListWindow
{
    Q_OBJECT
public:
    explicit TFormKota(QWidget *parent = nullptr);

    TFormEditMasterKota *editDialog() const { return m_edit; }

protected:
    std::optional<MasterValues> checkAndInsert() override;
    void clearEntries() override;
    QWidget *firstEntry() const override;
    bool editRecord(const QSqlRecord &row) override;
    void prepareShow() override;

private:
    QLineEdit *m_name;
    QComboBox *m_provinsi;
    TFormEditMasterKota *m_edit;
};

// The key of the province named `provinsi`; invalid when there is none
// (a server error is shown).
QVariant provinceKey(const QString &provinsi);
