#include "formpreviewnotajual.h"

#include "activeuser.h"
#include "buttons.h"
#include "messages.h"
#include "reportpagearea.h"
#include "reportpreview.h"
#include "session.h"
#include "settingawal.h"
#include "sharedwindow.h"
#include "windowkeys.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

TFormPreviewNotaJual::TFormPreviewNotaJual(QWidget *parent)
    : QDialog(parent),
      m_cetakNota(makeButton(this, QStringLiteral("TombolCetakNota"), QStringLiteral("Cetak Nota [Enter/F9]"),
                             ButtonRole::Default)),
      m_cetakSuratJalan(makeButton(this, QStringLiteral("TombolCetakSuratJalan"), QStringLiteral("Cetak Surat Jalan"))),
      m_area(new ReportPageArea(this))
{
    setObjectName(QStringLiteral("TFormPreviewNotaJual"));
    setWindowTitle(QStringLiteral("  Preview Nota Jual"));
    resize(960, 680);
    m_area->setObjectName(QStringLiteral("AreaPreview"));
    auto *pre = makeButton(this, QStringLiteral("TombolPre"), QStringLiteral("Pre"));
    auto *un = makeButton(this, QStringLiteral("TombolUn"), QStringLiteral("Un"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttonRow({m_cetakNota, m_cetakSuratJalan, pre, un}, {close}));
    layout->addWidget(m_area, 1);

    connect(m_cetakNota, &QPushButton::clicked, this, &TFormPreviewNotaJual::cetakNota);
    connect(m_cetakSuratJalan, &QPushButton::clicked, this, &TFormPreviewNotaJual::cetakSuratJalan);
    connect(pre, &QPushButton::clicked, this, &TFormPreviewNotaJual::previewInside);
    connect(un, &QPushButton::clicked, this, &TFormPreviewNotaJual::previewSeparate);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bindKey(this, QKeySequence(Qt::Key_F9), [this] { cetakNota(); });
}

void TFormPreviewNotaJual::showFor(const QString &idPenjualan)
{
    TFormPreviewNotaJual &window = sharedWindow<TFormPreviewNotaJual>();
    window.setIdPenjualan(idPenjualan);
    window.exec();
}

void TFormPreviewNotaJual::setIdPenjualan(const QString &idPenjualan)
{
    m_idPenjualan = idPenjualan;
}

void TFormPreviewNotaJual::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once the window stands, the separate preview opens over it. A window
    // given back by the window system (restored) shows what it showed.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] { prepare(); });
}

bool TFormPreviewNotaJual::prepare()
{
    // Nothing of a note shown before stays on the screen.
    m_shown.reset();
    m_area->setReport(nullptr);
    QString error;
    const std::optional<SettingAwal> settings = SettingAwal::read(Session::db(), &error);
    if (!settings) {
        m_cetakNota->setVisible(false);
        messages().error(error);
        return false;
    }
    m_noteTemplate = settings->notajualaktif;
    m_order = NotaJualDataset::lineOrderOf(*settings);
    const bool prices = activeUser().LihatHargaAktif == QLatin1String("Enable");
    m_cetakNota->setVisible(prices);
    std::optional<RenderedReport> report = render(prices ? m_noteTemplate : kSuratJalan);
    if (!report)
        return false;
    present(std::move(*report));
    return true;
}

bool TFormPreviewNotaJual::notePrintable() const
{
    return m_cetakNota->isVisibleTo(this);
}

bool TFormPreviewNotaJual::cetakNota()
{
    if (!notePrintable())
        return false;
    std::optional<RenderedReport> report = render(m_noteTemplate);
    if (!report)
        return false;
    // The note is already on the screen: this button prints it.
    printReport(*report);
    return true;
}

bool TFormPreviewNotaJual::cetakSuratJalan()
{
    std::optional<RenderedReport> report = render(kSuratJalan);
    if (!report)
        return false;
    present(std::move(*report));
    return true;
}

void TFormPreviewNotaJual::previewInside()
{
    m_inside = true;
    m_area->setReport(shownReport());
}

void TFormPreviewNotaJual::previewSeparate()
{
    m_inside = false;
    m_area->setReport(nullptr);
    if (m_shown)
        previewReport(*m_shown);
}

const RenderedReport *TFormPreviewNotaJual::areaReport() const
{
    return m_area->report();
}

std::optional<RenderedReport> TFormPreviewNotaJual::render(const QString &templateName)
{
    const ReportResult<Report> prepared = prepareTemplateReport(
        templateName, {.queries = {NotaJualDataset::query(m_idPenjualan, m_order)},
                       .emptyMessage = kEmptyNote.arg(m_idPenjualan)});
    if (!prepared) {
        messages().error(prepared.error());
        return std::nullopt;
    }
    ReportResult<RenderedReport> rendered = prepared->render();
    if (!rendered) {
        messages().error(rendered.error());
        return std::nullopt;
    }
    return std::move(*rendered);
}

void TFormPreviewNotaJual::present(RenderedReport report)
{
    // The area paints the kept report; it lets go of the old one first.
    m_area->setReport(nullptr);
    m_shown = std::move(report);
    if (m_inside)
        m_area->setReport(&*m_shown);
    else
        previewReport(*m_shown);
}
