/*
 * Dialog for the note printer setting of this workstation. Each show requested by the program,
 * rather than given back by the window system, reloads the workstation name, the CUPS availability
 * text, the queue list and the stored setting. chosen() turns the widgets into a validated
 * NotePrinterSetting. Simpan writes that setting under the workstation name and closes. Cetak
 * Percobaan forces text mode, requires a queue and prints testForm, a numbered page as long as the
 * form with a header, a column ruler and a last-line marker.
 */
#include "formprinternota.h"

#include "buttons.h"
#include "keyfilters.h"
#include "messages.h"
#include "numberedits.h"
#include "rawprint.h"
#include "session.h"
#include "textnoteprint.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString kGraphic = QStringLiteral("Printer Grafis");
const QString kText = QStringLiteral("Printer Dot Matrix (teks)");

} // namespace

TFormPrinterNota::TFormPrinterNota(QWidget *parent)
    : QDialog(parent), m_computer(new QLabel(this)), m_cups(new QLabel(this)), m_mode(new QComboBox(this)),
      m_queue(new QComboBox(this)), m_length(new QLineEdit(this)), m_codePage(new QComboBox(this))
{
    setObjectName(QStringLiteral("TFormPrinterNota"));
    setWindowTitle(QStringLiteral("  Printer Nota"));
    m_computer->setObjectName(QStringLiteral("LabelKomputer"));
    m_computer->setWordWrap(true);
    m_cups->setObjectName(QStringLiteral("LabelCups"));
    m_cups->setWordWrap(true);
    m_mode->setObjectName(QStringLiteral("ComboMode"));
    // The index order matters: showSetting and chosen() both treat index 0 as graphic and index 1
    // as text mode.
    m_mode->addItems({kGraphic, kText});
    m_queue->setObjectName(QStringLiteral("ComboAntrean"));
    // The queue combo is editable, so a queue that is not listed can still be typed. NoInsert
    // keeps typed names out of the list.
    m_queue->setEditable(true);
    m_queue->setInsertPolicy(QComboBox::NoInsert);
    m_queue->lineEdit()->setMaxLength(NotePrinterSettings::MaxQueue);
    m_queue->lineEdit()->setObjectName(QStringLiteral("EditAntrean"));
    m_length->setObjectName(QStringLiteral("EditPanjangForm"));
    // Digits only and at most three characters allows 0 to 999 to be typed. chosen() enforces the
    // real range.
    digitsOnly(m_length);
    limitTyping(m_length, 3);
    m_codePage->setObjectName(QStringLiteral("ComboKodeHalaman"));
    // Index 0 is PC437 and index 1 is PC850; showSetting and chosen() depend on this order.
    m_codePage->addItems({escpCodePageName(EscpCodePage::PC437), escpCodePageName(EscpCodePage::PC850)});

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Cetak nota"), m_mode);
    form->addRow(QStringLiteral("Antrean printer (CUPS)"), m_queue);
    form->addRow(QStringLiteral("Panjang form (baris, 6 per inci)"), m_length);
    form->addRow(QStringLiteral("Kode halaman printer"), m_codePage);

    auto *test = makeButton(this, QStringLiteral("TombolCetakPercobaan"), QStringLiteral("Cetak Percobaan"));
    auto *save = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan"), ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(test, &QPushButton::clicked, this, &TFormPrinterNota::TombolCetakPercobaanClick);
    connect(save, &QPushButton::clicked, this, &TFormPrinterNota::TombolSimpanClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_computer);
    layout->addLayout(form);
    layout->addWidget(m_cups);
    layout->addLayout(buttonRow({test}, {save, close}));
    resize(560, 280);
}

void TFormPrinterNota::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window given back by the window system keeps what was typed.
    if (event->spontaneous())
        return;
    m_workstation = NotePrinterSettings::thisWorkstation();
    m_computer->setText(QStringLiteral("Komputer ini: %1\nSetting ini berlaku untuk komputer ini saja, disimpan "
                                       "dengan nama komputernya (host name).")
                            .arg(m_workstation));
    const QString unavailable = rawPrintUnavailable();
    m_cups->setText(unavailable);
    m_cups->setVisible(!unavailable.isEmpty());
    // The list is cleared first so repeated shows do not duplicate the queues.
    m_queue->clear();
    m_queue->addItems(rawPrintQueues());
    QString error;
    const std::optional<NotePrinterSetting> setting =
        NotePrinterSettings::read(Session::db(), m_workstation, &error);
    // If the read fails, default values are shown. m_workstation is already set, so Simpan still
    // writes under this workstation.
    if (!setting) {
        messages().error(error);
        showSetting(NotePrinterSetting());
        return;
    }
    showSetting(*setting);
    m_mode->setFocus();
}

void TFormPrinterNota::showSetting(const NotePrinterSetting &setting)
{
    m_mode->setCurrentIndex(setting.textMode() ? 1 : 0);
    // On an editable combo this sets the text even when the stored queue is not among the listed
    // queues.
    m_queue->setCurrentText(setting.queue);
    m_length->setText(QString::number(setting.formLength));
    m_codePage->setCurrentIndex(setting.codePage == EscpCodePage::PC437 ? 0 : 1);
}

std::optional<NotePrinterSetting> TFormPrinterNota::chosen() const
{
    NotePrinterSetting setting;
    setting.mode = m_mode->currentIndex() == 1 ? NotePrinterSetting::Mode::Text : NotePrinterSetting::Mode::Graphic;
    setting.queue = m_queue->currentText().trimmed();
    setting.codePage = m_codePage->currentIndex() == 0 ? EscpCodePage::PC437 : EscpCodePage::PC850;
    bool number = false;
    const int length = m_length->text().trimmed().toInt(&number);
    // The length is checked first and NotePrinterSettings::problem second. Focus moves to the
    // field at fault. For example, "abc" fails the number check and "0" fails the lower bound.
    if (!number || length < 1 || length > TextForms::MaxFormLength) {
        messages().error(QStringLiteral("Panjang form harus angka 1 sampai %1 baris (33 untuk form 5,5 inci).")
                             .arg(TextForms::MaxFormLength));
        m_length->setFocus();
        return std::nullopt;
    }
    setting.formLength = length;
    const QString problem = NotePrinterSettings::problem(setting);
    if (!problem.isEmpty()) {
        messages().error(problem);
        m_queue->setFocus();
        return std::nullopt;
    }
    return setting;
}

void TFormPrinterNota::TombolSimpanClick()
{
    const std::optional<NotePrinterSetting> setting = chosen();
    if (!setting)
        return;
    QString error;
    if (!NotePrinterSettings::write(Session::db(), m_workstation, *setting, &error)) {
        messages().error(error);
        return;
    }
    accept();
}

void TFormPrinterNota::TombolCetakPercobaanClick()
{
    std::optional<NotePrinterSetting> setting = chosen();
    if (!setting)
        return;
    // The test print goes to the dot-matrix queue whatever the mode.
    setting->mode = NotePrinterSetting::Mode::Text;
    if (setting->queue.isEmpty()) {
        messages().error(QStringLiteral("Pilih antrean printer dot matrix untuk cetak percobaan."));
        m_queue->setFocus();
        return;
    }
    if (printTextNote(testForm(*setting, m_workstation), QStringLiteral("Cetak Percobaan"), *setting))
        messages().information(QStringLiteral("Cetak percobaan telah dikirim ke antrean \"%1\". Periksa apakah baris "
                                              "1 di atas form dan baris %2 di bawahnya, dan garis ukur sejajar.")
                                   .arg(setting->queue)
                                   .arg(setting->formLength));
}

TextForms TFormPrinterNota::testForm(const NotePrinterSetting &setting, const QString &workstation)
{
    TextForms forms(false, setting.formLength);
    auto numbered = [](int line, const QString &text) {
        return QStringLiteral("%1 %2").arg(line, 3, 10, QLatin1Char('0')).arg(text).left(TextForms::NormalWidth);
    };
    QString ruler;
    // The ruler has NormalWidth - 4 columns, so with the four-character number prefix it fills the
    // line exactly. Columns 1 to 10 read "....+....1": every tenth column shows its tens digit mod
    // 10, and every fifth shows '+'.
    for (int column = 1; column <= TextForms::NormalWidth - 4; ++column)
        ruler += column % 10 == 0 ? QString::number(column / 10 % 10) : column % 5 == 0 ? QStringLiteral("+")
                                                                                         : QStringLiteral(".");
    for (int line = 1; line <= setting.formLength; ++line) {
        QString text;
        if (line == 1)
            text = QStringLiteral("CETAK PERCOBAAN  %1  antrean %2").arg(workstation, setting.queue);
        else if (line == 2)
            text = ruler;
        else if (line == setting.formLength)
            text = QStringLiteral("baris terakhir form (%1 baris)").arg(setting.formLength);
        forms.addLine(TextLine{TextFormRun{numbered(line, text), line == 1}});
    }
    return forms;
}
