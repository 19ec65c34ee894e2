/*
 * Edits the start-up settings stored in the settingawal table. The constructor builds one combo
 * box for each entry of settingChoices() and keeps it in m_choosers under that entry's column.
 * Loading and saving walk the same list, so an entry added there gets its control, its loading and
 * its saving. showEvent reloads the stored row every time the window appears, and
 * TombolSimpanClick writes the values back and closes the window. The Setting buttons open note
 * templates in TFormDesainLaporan.
 */
#include "formsettingawal.h"

#include "buttons.h"
#include "formdesainlaporan.h"
#include "formprinternota.h"
#include "messages.h"
#include "runstatement.h"
#include "numberedits.h"
#include "reporttemplate.h"
#include "session.h"
#include "settingawal.h"
#include "settingchoices.h"
#include "sharedwindow.h"
#include "sqlstatement.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormSettingAwal::TFormSettingAwal(QWidget *parent)
    : QDialog(parent), m_nama(new QLineEdit(this)), m_nota(new QLineEdit(this))
{
    setObjectName(QStringLiteral("TFormSettingAwal"));
    setWindowTitle(QStringLiteral("  Setting Awal"));
    m_nama->setObjectName(QStringLiteral("EditNama"));
    limitTyping(m_nama, 50);
    m_nota->setObjectName(QStringLiteral("EditNota"));
    limitTyping(m_nota, 50);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Nama"), m_nama);
    // Each choice's column name is both its key in m_choosers and the name of its placeholder in
    // the update, so the two must stay the same.
    for (const SettingChoice &c : settingChoices()) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(c.objectName);
        combo->addItems(c.values);
        m_choosers.insert(c.column, combo);
        // Only the sales-note chooser gets a Setting button beside it, and that button edits the
        // template named by the text the chooser shows.
        if (c.column == QLatin1String("notajualaktif")) {
            auto *setting = makeButton(this, QStringLiteral("TombolSettingNotaJual"), QStringLiteral("Setting"));
            connect(setting, &QPushButton::clicked, this, &TFormSettingAwal::TombolSettingNotaJualClick);
            auto *row = new QHBoxLayout;
            row->addWidget(combo, 1);
            row->addWidget(setting);
            form->addRow(c.label, row);
        } else {
            form->addRow(c.label, combo);
        }
    }
    auto *settingNota = makeButton(this, QStringLiteral("TombolSettingNota"), QStringLiteral("Setting"));
    connect(settingNota, &QPushButton::clicked, this, &TFormSettingAwal::TombolSettingNotaClick);
    auto *notaRow = new QHBoxLayout;
    notaRow->addWidget(m_nota, 1);
    notaRow->addWidget(settingNota);
    form->addRow(QStringLiteral("Nota"), notaRow);

    auto *save = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan"), ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolKeluar"), QStringLiteral("Keluar [Esc]"));
    connect(save, &QPushButton::clicked, this, &TFormSettingAwal::TombolSimpanClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // How this computer prints its notes: its own window, kept per workstation.
    auto *printer = makeButton(this, QStringLiteral("TombolPrinterNota"), QStringLiteral("Printer Nota"));
    // exec() runs the printer window modally, so this window waits until it is closed.
    connect(printer, &QPushButton::clicked, this, [] { sharedWindow<TFormPrinterNota>().exec(); });
    auto *buttons = buttonRow({printer}, {save, close});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void TFormSettingAwal::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QString error;
    // The row is read again on every show, so values saved elsewhere appear here. On a read
    // failure the message is shown and the controls keep whatever they held before.
    const auto row = SettingAwal::read(Session::db(), &error);
    if (!row) {
        messages().error(error);
        return;
    }
    m_nama->setText(row->nama);
    for (const SettingChoice &c : settingChoices()) {
        QComboBox *combo = m_choosers.value(c.column);
        const QVariant stored = row->column(c.column);
        // Position-stored choices hold the index as text. With five items, "2" selects the third
        // item, while "7" or "x" selects nothing (-1), and TombolSimpanClick then refuses to save.
        if (c.byPosition) {
            bool isNumber = false;
            const int position = stored.toString().toInt(&isNumber);
            combo->setCurrentIndex(isNumber && position >= 0 && position < combo->count() ? position : -1);
        } else {
            // Text-stored choices must match an item exactly, case included; otherwise findText
            // gives -1 and the chooser shows nothing.
            combo->setCurrentIndex(combo->findText(stored.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
    }
    m_nama->setFocus();
}

void TFormSettingAwal::TombolSimpanClick()
{
    // Only the listed values are stored: a chooser showing nothing (its
    // stored value was not one of them) must be chosen first.
    for (const SettingChoice &c : settingChoices()) {
        if (m_choosers.value(c.column)->currentIndex() < 0) {
            messages().error(QStringLiteral("%1 belum dipilih!!!").arg(c.label));
            m_choosers.value(c.column)->setFocus();
            return;
        }
    }
    // The statement has no condition, so it sets every row of settingawal. Its placeholders must
    // match the columns listed by settingChoices, because each one is bound by that name below.
    SqlStatement update(Session::db(), QStringLiteral(
        "update settingawal set nama=:nama, ubahhargajual=:ubahhargajual, notajualaktif=:notajualaktif, "
        "hargaaktif=:hargaaktif, barangsama=:barangsama, lastclose=:lastclose, "
        "pengurutannotajual=:pengurutannotajual, inputpembelian=:inputpembelian, barcodemode=:barcodemode"));
    update.bind(QStringLiteral("nama"), m_nama->text());
    for (const SettingChoice &c : settingChoices()) {
        const QComboBox *combo = m_choosers.value(c.column);
        // Position-stored choices are written as their index and the others as the shown text,
        // mirroring how showEvent reads them back.
        update.bind(c.column, c.byPosition ? QVariant(combo->currentIndex()) : QVariant(combo->currentText()));
    }
    // When the update fails the dialog stays open, so nothing typed is lost.
    if (!runOrShow(update))
        return;
    accept();
}

void TFormSettingAwal::TombolSettingNotaJualClick()
{
    const QString chosen = m_choosers.value(QStringLiteral("notajualaktif"))->currentText();
    // The template file is looked up by the chosen name inside the program folder.
    TFormDesainLaporan::edit(ReportTemplate::pathIn(Session::programFolder(), chosen));
}

void TFormSettingAwal::TombolSettingNotaClick()
{
    // The Nota field's text is used as the template path exactly as typed.
    TFormDesainLaporan::edit(m_nota->text());
}
