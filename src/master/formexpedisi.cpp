/*
 * Lists the expedition companies, filtered by a key word on the name, with a name and a note entry
 * for adding. New rows go through writeNew. Edits go through the dialog it owns and writeEdited,
 * keyed by idexpedisi. A pop-up entry opens the shared route window preset to the current
 * expedition and refilters the list after it closes.
 */
#include "formexpedisi.h"

#include "formeditexpedisi.h"
#include "formrute.h"
#include "messages.h"
#include "numberedits.h"
#include "regionstore.h"
#include "sharedwindow.h"
#include "textinput.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// The expedition field is marked unique, the edited row stays current after an edit, and Ctrl+Del
// deletes.
MasterListWindow::Definition definition()
{
    MasterListWindow::Definition d(RegionStore::expeditions());
    d.objectName = QStringLiteral("TFormExpedisi");
    d.caption = QStringLiteral("  Master Expedisi");
    d.listSql = QStringLiteral(" select * from masterexpedisi where expedisi like :expedisi order by expedisi ");
    d.keywords << MasterListWindow::Keyword{QStringLiteral("EditKataKunci"), QStringLiteral("Kata Kunci"),
                                             {QStringLiteral("expedisi")}};
    d.columns << GridColumn::text(QStringLiteral("expedisi"), QStringLiteral("Expedisi"), 300);
    d.name.unique.field = QStringLiteral("expedisi");
    d.addCaption = QStringLiteral("Tambah Expedisi [Enter]");
    d.menu = false;
    d.keepRowAfterEdit = true;
    d.deleteKey = MasterListWindow::DeleteKey::CtrlDel;
    return d;
}

} // namespace

TFormExpedisi::TFormExpedisi(QWidget *parent)
    : MasterListWindow(definition(), parent), m_name(new QLineEdit(this)),
      m_keterangan(memoEdit(this, QStringLiteral("EditKeterangan"), 512)), m_edit(new TFormEditExpedisi(this))
{
    m_name->setObjectName(QStringLiteral("EditExpedisi"));
    limitTyping(m_name, 30);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Expedisi"), m_name);
    form->addRow(QStringLiteral("Keterangan"), m_keterangan);
    entryLayout()->addLayout(form);
    // The pop-up entry calls TambahRute, which does nothing while the list is empty.
    addPopupEntry(QStringLiteral("MenuTambahRute"), QStringLiteral("Tambah Rute"), [this] { TambahRute(); });
}

void TFormExpedisi::clearEntries()
{
    m_name->clear();
    m_keterangan->clear();
}

QWidget *TFormExpedisi::firstEntry() const
{
    return m_name;
}

std::optional<MasterValues> TFormExpedisi::checkAndInsert()
{
    const QString name = m_name->text().trimmed();
    // A blank or all-space name is refused with a message before anything is written.
    if (name.isEmpty()) {
        messages().error(QStringLiteral("Expedisi Kosong"));
        return std::nullopt;
    }
    const MasterValues values{{QStringLiteral("expedisi"), name},
                              {QStringLiteral("keterangan"), m_keterangan->toPlainText()}};
    // A failed write returns nothing, so the window treats the add as not done.
    if (!writeNew(values))
        return std::nullopt;
    return values;
}

bool TFormExpedisi::editRecord(const QSqlRecord &row)
{
    // The dialog is filled from the current row before exec.
    m_edit->load(row.value(QStringLiteral("expedisi")).toString(), row.value(QStringLiteral("keterangan")).toString());
    if (m_edit->exec() != QDialog::Accepted)
        return false;
    // The row's own key chooses what to update. A dialog closed any other way than accepted writes
    // nothing.
    return writeEdited(row.value(QStringLiteral("idexpedisi")),
                       {{QStringLiteral("expedisi"), m_edit->expedisi()},
                        {QStringLiteral("keterangan"), m_edit->keterangan()}});
}

void TFormExpedisi::TambahRute()
{
    if (list()->isEmpty())
        return;
    // The route window is shared, not built here, so its state can stay from earlier openings. Its
    // key word is therefore set again before each exec.
    auto &rute = sharedWindow<TFormRute>();
    rute.presetKeyword(list()->currentValue(QStringLiteral("expedisi")).toString());
    rute.exec();
    // The list is refiltered after the modal route window closes.
    refilter();
}
