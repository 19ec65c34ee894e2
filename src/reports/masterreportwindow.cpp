/*
 * Dialog for a printed partner list: one address field and a print button that previews the report
 * for this window's Partner. Each programmatic show clears the field and focuses it, and cetak
 * reads the field text at click time, so a new query is built on every press. The window stays
 * open, so the same text can be printed repeatedly.
 */
#include "masterreportwindow.h"

#include "buttons.h"
#include "entryfields.h"
#include "reportpreview.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

MasterReportWindow::MasterReportWindow(MasterReports::Partner partner, const QString &objectName,
                                       const QString &caption, const QString &addressLabel, QWidget *parent)
    : QDialog(parent), m_partner(partner), m_address(entryEdit(this, QStringLiteral("EditAlamat"), 512))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    resize(480, 130);
    // The Default role lets Enter in the address field trigger printing, as the button label says.
    auto *print = makeButton(this, QStringLiteral("TombolCetak"), QStringLiteral("Cetak [Enter]"), ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(print, &QPushButton::clicked, this, &MasterReportWindow::cetak);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *fields = new QFormLayout;
    fields->addRow(addressLabel, m_address);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch(1);
    layout->addLayout(buttonRow({print}, {close}));
}

void MasterReportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, such as the window system re-exposing the window, keeps the typed
    // address; only programmatic shows start empty.
    if (event->spontaneous())
        return;
    m_address->clear();
    m_address->setFocus();
}

void MasterReportWindow::cetak()
{
    // The template and the empty message are chosen from the same m_partner as the query, so the
    // three always describe the same kind of partner.
    showReport(prepareTemplateReport(MasterReports::templateName(m_partner),
                                     {.queries = {MasterReports::list(m_partner, m_address->text())},
                                      .emptyMessage = MasterReports::emptyMessage(m_partner)}));
}
