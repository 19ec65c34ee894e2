#pragma once

#include <QDialog>

class DataGrid;
class QComboBox;
class QLayout;
class QLineEdit;
class TFormEditMasterSatuan;
class TFormEditRelasiSatuan;

// "  Master Satuan": two panels, the unit names and the relations between
// units (1 larger unit = Isi x smaller unit), each with its list and its
// entry row. Enter adds in the panel whose entry has the focus.
class TFormSatuan : public QDialog
{
    Q_OBJECT
public:
    explicit TFormSatuan(QWidget *parent = nullptr);

    DataGrid *unitList() const { return m_units; }
    DataGrid *relationList() const { return m_relations; }
    TFormEditMasterSatuan *unitDialog() const { return m_unitDialog; }
    TFormEditRelasiSatuan *relationDialog() const { return m_relationDialog; }

    // The actions, public so that tests and menus can run them.
    void TombolTambahSatuanClick();
    void editUnit();
    void deleteUnit();
    void TombolTambahRelasiClick();
    void editRelation();
    void deleteRelation();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLayout *buildUnitPanel();
    QLayout *buildRelationPanel();
    // Reopens the unit list, then refreshes the relations panel: the
    // relation list back on its row number, both choosers refilled on
    // their first unit.
    bool openUnits();
    bool openRelations();
    // Moves `grid` for a navigation key typed in an entry of its panel; the
    // focus goes to the list. True when the key was one of them.
    static bool moveFromEntry(DataGrid *grid, const QKeyEvent *key);

    QLineEdit *m_name;
    DataGrid *m_units;
    QComboBox *m_besar;
    QComboBox *m_kecil;
    QLineEdit *m_isi;
    DataGrid *m_relations;
    TFormEditMasterSatuan *m_unitDialog;
    TFormEditRelasiSatuan *m_relationDialog;
};
