#pragma once

#include "masterlistwindow.h"

class ItemFields;
class PicturePanel;
class QComboBox;

// "  Master Barang": the item catalogue. The list (filtered by category
// and a key word) on the left; the new item's entries (group "Main") and
// its picture (group "Gambar") on the right. F9 adds, F4 searches, F3
// picks the supplier. A window opened by the purchase window (Pemanggil
// "Pembelian") closes after an add with the new item's code in
// KodeBarangBaru; ItemWindow (itemwindow.h) is how callers open it.
class TFormBarang : public MasterListWindow
{
    Q_OBJECT
public:
    explicit TFormBarang(QWidget *parent = nullptr);

    // Set by the caller before showing: "Pembelian" or empty.
    QString Pemanggil;
    // The code of the item just added (its final code, brand step included).
    QString KodeBarangBaru;

    ItemFields *fields() const { return m_fields; }
    PicturePanel *picture() const { return m_picture; }
    QComboBox *categoryFilter() const { return m_filterCategory; }
    QLineEdit *keywordFilter() const { return m_filterKeyword; }

    bool editRecord(const QSqlRecord &row) override;
    // The category button: the category window, then the choosers again.
    void TombolKategoriClick();

protected:
    QLineEdit *nameEdit() const override;
    void clearEntries() override;
    void prepareShow() override;
    MasterValues entryValues() const override;
    void bindListParameters(SqlStatement &list) override;
    bool checkEntries(const MasterValues &values) override;
    bool findDuplicate(const MasterValues &values, QVariant *holder) override;
    bool confirmName(const MasterValues &values) override;
    bool completeValues(MasterValues &values, bool adding) override;
    bool insertRecord(MasterValues &values) override;
    void recordAdded(const MasterValues &values) override;

private:
    void fillChoosers();
    void showCurrentPicture();
    // The steps after an item was committed: the picture, the brand code,
    // the hand-back. Each failure says what it is; the item stays saved.
    void copyChosenPicture(const MasterValues &values);
    void giveBrandCode(const MasterValues &values);

    QComboBox *m_filterCategory;
    QLineEdit *m_filterKeyword;
    ItemFields *m_fields;
    PicturePanel *m_picture;
};
