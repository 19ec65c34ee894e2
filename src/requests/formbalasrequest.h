#pragma once

#include <QDialog>

class RequestList;

// "FormBalasRequest": the list of requests, each answered by a
// double-click.
class TFormBalasRequest : public QDialog
{
    Q_OBJECT
public:
    explicit TFormBalasRequest(QWidget *parent = nullptr);

    void DaftarDblClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    RequestList *m_list;
};
