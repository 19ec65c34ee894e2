/*
 * Manages the accounting accounts through MasterListWindow, with an AccountFields block beside the
 * list for new accounts and an edit dialog for existing ones. For an add, checkEntries requires
 * both the number and the name, and findDuplicate then refuses when another account holds either
 * of them. Before showing, the group choosers of the block and of the edit dialog are filled. The
 * "..." button opens the shared group window modally and refills the choosers once it closes.
 */
#include "formperkiraanakuntansi.h"

#include "accountfields.h"
#include "buttons.h"
#include "formeditperkiraanakuntansi.h"
#include "formindukneraca.h"
#include "messages.h"
#include "runstatement.h"
#include "session.h"
#include "sharedwindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

MasterListWindow::Definition definition()
{
    MasterListWindow::Definition s;
    s.objectName = QStringLiteral("TFormPerkiraanAkuntansi");
    s.caption = QStringLiteral("  Master Perkiraan Akuntansi");
    // The list is ordered by account number, while the search lists by name.
    s.listSql = QStringLiteral("Select * From MasterPerkiraan Order By NomorPerkiraan asc");
    s.columns << GridColumn::text(QStringLiteral("NomorPerkiraan"), QStringLiteral("Nomor"), 120)
              << GridColumn::text(QStringLiteral("NamaPerkiraan"), QStringLiteral("Nama Perkiraan"), 320);
    s.keyField = QStringLiteral("IDPerkiraan");
    // The add path checks number and name together (findDuplicate), the
    // edit dialog likewise (its own check); the rule names the field the
    // list is positioned on after an add.
    s.name.unique = {QStringLiteral("NamaPerkiraan"),
                     QStringLiteral("Select IDPerkiraan From MasterPerkiraan Where NamaPerkiraan=trim(:NamaPerkiraan)"),
                     QStringLiteral("Nomor / nama perkiraan akuntansi sudah ada!!!"),
                     QStringLiteral("Nomor / nama Perkiraan akuntansi sudah ada !!!")};
    s.name.minLength = 1;
    s.name.shortMessage = QStringLiteral("Nomor & nama perkiraan tidak boleh kosong!!!");
    s.name.shortEditMessage = QStringLiteral("Nomor / Nama Perkiraan tidak boleh kosong !!!");
    // The named placeholders are filled from the keys of AccountFields::values(), so those keys
    // must match these names.
    s.insertSql = QStringLiteral("Insert Into MasterPerkiraan Values(0, :IdIndukNeraca, :NomorPerkiraan, "
                                 ":NamaPerkiraan, :TampilBukuBesar, :Pilihan, :TampilNeraca, :TermasukBiaya, "
                                 ":Keterangan)");
    s.updateSql = QStringLiteral("Update MasterPerkiraan Set IdIndukNeraca=:IdIndukNeraca, "
                                 "NomorPerkiraan=:NomorPerkiraan, NamaPerkiraan=:NamaPerkiraan, "
                                 "TampilBukuBesar=:TampilBukuBesar, Pilihan=:Pilihan, TampilNeraca=:TampilNeraca, "
                                 "TermasukBiaya=:TermasukBiaya, Keterangan=:Keterangan Where IDPerkiraan=:IDPerkiraan");
    s.addCaption = QStringLiteral("Tambah Perkiraan [Enter]");
    s.clearButton = true;
    // The entry fields sit beside the list rather than below it.
    s.entriesBesideList = true;
    s.deleteSql = QStringLiteral("Delete From MasterPerkiraan Where IDPerkiraan=:IDPerkiraan");
    // The search matches the name only, not the number.
    s.search.refreshSql = QStringLiteral("Select * From MasterPerkiraan Where (NamaPerkiraan like :KataKunci) "
                                         "Order By NamaPerkiraan asc");
    s.search.column = GridColumn::text(QStringLiteral("NamaPerkiraan"), QStringLiteral("Nama Perkiraan Akuntansi"));
    s.search.mode = QStringLiteral("Perkiraan");
    s.search.keyField = s.keyField;
    s.search.deleteSql = s.deleteSql;
    return s;
}

} // namespace

TFormPerkiraanAkuntansi::TFormPerkiraanAkuntansi(QWidget *parent)
    : MasterListWindow(definition(), parent), m_fields(new AccountFields(this)),
      m_edit(new TFormEditPerkiraanAkuntansi(this))
{
    resize(900, 560);
    // The group chooser with its button.
    auto *groups = makeButton(this, QStringLiteral("TombolIndukNeraca"), QStringLiteral("..."));
    groups->setToolTip(QStringLiteral("Input Master Induk Neraca"));
    groups->setFixedWidth(32);
    connect(groups, &QPushButton::clicked, this, &TFormPerkiraanAkuntansi::TombolIndukNeracaClick);
    // The chooser's row is taken out of the form and put back at the same index inside an HBox
    // with the button. takeRow removes the row from the layout without deleting the chooser.
    int row = -1;
    QFormLayout::ItemRole role;
    m_fields->form()->getWidgetPosition(m_fields->groupChooser(), &row, &role);
    m_fields->form()->takeRow(row);
    auto *groupRow = new QHBoxLayout;
    groupRow->addWidget(m_fields->groupChooser(), 1);
    groupRow->addWidget(groups);
    m_fields->form()->insertRow(row, QStringLiteral("Induk Neraca"), groupRow);
    entryLayout()->addWidget(m_fields);
    entryLayout()->addStretch();
    for (const QString &hint : {QStringLiteral("Double Click pada daftar untuk update"),
                                QStringLiteral("Tekan DEL pada daftar untuk menghapus")})
        listLayout()->addWidget(new QLabel(hint, this));
    setEditDialog(m_edit);
}

QLineEdit *TFormPerkiraanAkuntansi::nameEdit() const
{
    // The field that takes the focus: the number comes first.
    return m_fields->numberEdit();
}

void TFormPerkiraanAkuntansi::clearEntries()
{
    m_fields->clearTexts();
}

MasterValues TFormPerkiraanAkuntansi::entryValues() const
{
    return m_fields->values();
}

void TFormPerkiraanAkuntansi::prepareShow()
{
    // Runs before each showing, so groups added elsewhere appear in the choosers.
    fillGroups();
}

void TFormPerkiraanAkuntansi::fillGroups()
{
    // The edit dialog's chooser is refilled only when the block's own fill returns true.
    if (m_fields->fillGroups())
        m_edit->fields()->fillGroups();
}

bool TFormPerkiraanAkuntansi::checkEntries(const MasterValues &values)
{
    // Both fields must be non-empty. Number "1-100" with an empty name is refused, with the focus
    // put on the number.
    if (!values.value(QStringLiteral("NomorPerkiraan")).toString().isEmpty()
        && !values.value(QStringLiteral("NamaPerkiraan")).toString().isEmpty())
        return true;
    m_fields->numberEdit()->setFocus();
    messages().error(QStringLiteral("Nomor & nama perkiraan tidak boleh kosong!!!"));
    return false;
}

// Returns false only when the query fails. *holder carries the key of a matching account, or an
// invalid QVariant when none matches.
bool TFormPerkiraanAkuntansi::findDuplicate(const MasterValues &values, QVariant *holder)
{
    // One account holding either the number or the name refuses the add.
    SqlStatement st(Session::db(), QStringLiteral("Select IDPerkiraan From MasterPerkiraan "
                                                  "Where NamaPerkiraan=:NamaPerkiraan or NomorPerkiraan=:NomorPerkiraan "
                                                  "Order By NomorPerkiraan Limit 1"));
    // If "Kas" already exists under number "1-101", adding number "1-100" with the name "Kas"
    // matches through the name and yields that account's key.
    st.bind(QStringLiteral("NamaPerkiraan"), values.value(QStringLiteral("NamaPerkiraan")));
    st.bind(QStringLiteral("NomorPerkiraan"), values.value(QStringLiteral("NomorPerkiraan")));
    bool failed = false;
    *holder = firstRowOrShow(st, &failed) ? st.value(QStringLiteral("IDPerkiraan")) : QVariant();
    if (holder->isValid() || failed)
        m_fields->numberEdit()->setFocus();
    return !failed;
}

void TFormPerkiraanAkuntansi::TombolIndukNeracaClick()
{
    // exec blocks until the group window closes, so the refill that follows already sees the
    // groups added in it.
    sharedWindow<TFormIndukNeraca>().exec();
    fillGroups();
}
