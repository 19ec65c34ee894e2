/*
 * Shows the request list maximised. A double-click on a row asks the answer dialog for answerer
 * and answer, stores them through RequestStore::answer under the row's IDANTRIAN, then reads the
 * list again. Each time the window is shown, the list's filter is reset and the list is read.
 */
#include "formbalasrequest.h"

#include "datagrid.h"
#include "formupdatebalasrequest.h"
#include "messages.h"
#include "requestlist.h"
#include "session.h"
#include "sharedwindow.h"

#include <QVBoxLayout>

TFormBalasRequest::TFormBalasRequest(QWidget *parent) : QDialog(parent), m_list(new RequestList(this))
{
    setObjectName(QStringLiteral("TFormBalasRequest"));
    setWindowTitle(QStringLiteral("FormBalasRequest"));
    setWindowState(Qt::WindowMaximized);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    connect(m_list, &RequestList::rowChosen, this, &TFormBalasRequest::DaftarDblClick);
}

void TFormBalasRequest::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_list->reset();
}

void TFormBalasRequest::DaftarDblClick()
{
    // rowChosen is emitted only when the grid has rows, so a current record is there to read.
    const QSqlRecord row = m_list->grid()->currentRecord();
    const auto answer = sharedWindow<TFormUpdateBalasRequest>().answer(row);
    if (!answer)
        return;
    QString error;
    if (!RequestStore::answer(Session::db(), row.value(QStringLiteral("IDANTRIAN")).toString(), answer->first,
                              answer->second, &error))
        messages().error(error);
    // The list is read again after a failed store as well; only a closed dialog leaves the list as
    // it was.
    m_list->refresh();
}
