#pragma once

#include "masterlistwindow.h"

class QComboBox;
class QLayout;
class QLineEdit;
class TFormEditMasterSatuan;
class TFormEditRelasiSatuan;

// "  Master Satuan": two panels, the unit names and the relations between
// units (1 larger unit = Isi x smaller unit), each with its list and its
// entry row. Enter adds in the panel whose entry has the focus. The units
// are the window's master list; the relations are a panel of its own.
class TFormSatuan : public MasterListWindow
{
    Q_OBJECT
public:
    explicit TFormSatuan(QWidget *parent = nullptr);

    DataGrid *unitList() const { return list(); }
    DataGrid *relationList() const { return m_relations; }
    TFormEditMasterSatuan *unitDialog() const { return m_unitDialog; }
    TFormEditRelasiSatuan *relationDialog() const { return m_relationDialog; }

    // The actions, public so that tests and menus can run them.
    void TombolTambahSatuanClick() { addRecord(); }
    void editUnit() { editCurrent(); }
    void deleteUnit() { deleteCurrent(); }
    void TombolTambahRelasiClick();
    void editRelation();
    void deleteRelation();

    bool editRecord(const QSqlRecord &row) override;

protected:
    QLineEdit *nameEdit() const override { return m_name; }
    void clearEntries() override;
    MasterValues entryValues() const override;
    // The unit list opened again: the relations panel refreshed, the
    // relation list back on its row number, both choosers refilled on
    // their first unit.
    void listOpened() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUnitPanel();
    QLayout *buildRelationPanel();
    bool openRelations();
    // Moves `grid` for a navigation key typed in an entry of its panel; the
    // focus goes to the list. True when the key was one of them.
    static bool moveFromEntry(DataGrid *grid, const QKeyEvent *key);

    QLineEdit *m_name;
    QComboBox *m_besar;
    QComboBox *m_kecil;
    QLineEdit *m_isi;
    DataGrid *m_relations;
    TFormEditMasterSatuan *m_unitDialog;
    TFormEditRelasiSatuan *m_relationDialog;
};
