#include "formcabang.h"

#include "branchstore.h"
#include "buttons.h"
#include "datagrid.h"
#include "mastervalues.h"
#include "messages.h"
#include "numberedits.h"
#include "runstatement.h"
#include "session.h"
#include "sqlstatement.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormCabang::TFormCabang(QWidget *parent)
    : QDialog(parent), m_keyword(new QLineEdit(this)), m_grid(new DataGrid(this)), m_cabang(new QLineEdit(this)),
      m_alamat(new QLineEdit(this)), m_lastClose(new QLineEdit(this))
{
    setObjectName(QStringLiteral("TFormCabang"));
    setWindowTitle(QStringLiteral("  Master Cabang"));
    resize(560, 480);
    m_keyword->setObjectName(QStringLiteral("EditKataKunci"));
    limitTyping(m_keyword, 30);
    m_grid->setObjectName(QStringLiteral("Daftar"));
    m_grid->setColumns({GridColumn::text(QStringLiteral("IDCABANG"), QStringLiteral("ID Auto"), 60),
                        GridColumn::text(QStringLiteral("namacabang"), QStringLiteral("Nama Cabang"), 220),
                        GridColumn::text(QStringLiteral("ALAMAT"), QStringLiteral("ALAMAT"), 220)});
    onDeleteKey(m_grid, [this] { deleteCurrent(); });
    m_cabang->setObjectName(QStringLiteral("EditCabang"));
    limitTyping(m_cabang, 30);
    m_alamat->setObjectName(QStringLiteral("EditAlamat"));
    limitTyping(m_alamat, 30);
    m_lastClose->setObjectName(QStringLiteral("EditLastClose"));
    limitTyping(m_lastClose, 5);
    m_lastClose->setText(QStringLiteral("00001"));

    auto *save = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan"), ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form  [Esc]"));

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Kata Kunci"), this));
    search->addWidget(m_keyword, 1);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Cabang"), m_cabang);
    form->addRow(QStringLiteral("Alamat"), m_alamat);
    form->addRow(QStringLiteral("Last Close"), m_lastClose);
    auto *buttons = buttonRow({}, {save, close});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(m_grid, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(m_keyword, &QLineEdit::textChanged, this, &TFormCabang::reopenList);
    connect(m_grid, &DataGrid::currentRowChanged, this, &TFormCabang::copyRowToFields);
    connect(save, &QPushButton::clicked, this, &TFormCabang::TombolSimpanClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormCabang::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    reopenList();
}

void TFormCabang::reopenList()
{
    SqlStatement st(Session::db(), QStringLiteral("Select * from mastercabang where namacabang like :katakunci"));
    st.bind(QStringLiteral("katakunci"), likeContaining(m_keyword->text()));
    openOrShow(m_grid, st);
}

void TFormCabang::copyRowToFields()
{
    if (m_grid->isEmpty())
        return;
    m_cabang->setText(m_grid->currentValue(QStringLiteral("namacabang")).toString());
    m_alamat->setText(m_grid->currentValue(QStringLiteral("alamat")).toString());
    m_lastClose->setText(m_grid->currentValue(QStringLiteral("lastclose")).toString());
}

void TFormCabang::TombolSimpanClick()
{
    const QString name = m_cabang->text();
    SqlStatement find(Session::db(), QStringLiteral(" select * from mastercabang where namacabang=:namacabang "));
    find.bind(QStringLiteral("namacabang"), name);
    if (!runOrShow(find))
        return;
    MasterValues values{{QStringLiteral("namacabang"), name},
                        {QStringLiteral("alamat"), m_alamat->text()},
                        {QStringLiteral("lastclose"), m_lastClose->text()}};
    const MasterTable branches = BranchStore::branches();
    if (find.query().first()) {
        if (!messages().askOkCancel(QStringLiteral("Menyimpan perubahan pada Cabang ") + name + QStringLiteral(" ?")))
            return;
        // The branch just found by its name.
        values.insert(branches.keyField, find.value(QStringLiteral("idcabang")));
        if (!writtenOrShow(MasterStore::run(Session::db(), branches.updateSql, values)))
            return;
    } else if (!writtenOrShow(MasterStore::insert(Session::db(), branches, values))) {
        return;
    }
    reopenList();
}

void TFormCabang::deleteCurrent()
{
    if (m_grid->isEmpty())
        return;
    // The question names the row that is deleted: the current one of the list.
    const QString name = m_grid->currentValue(QStringLiteral("namacabang")).toString();
    if (!messages().askOkCancel(QStringLiteral("Menghapus data cabang dengan nama ") + name + QStringLiteral(" ?")))
        return;
    if (!writtenOrShow(MasterStore::remove(Session::db(), BranchStore::branches(),
                                           m_grid->currentValue(QStringLiteral("idcabang")))))
        return;
    reopenList();
}

