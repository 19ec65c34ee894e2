/*
 * A print preview dialog: a toolbar for paging, zoom, printing and PDF saving above PageView, a
 * scroll area that paints the document's pages one under the other. A 100 ms timer calls refresh,
 * which asks the document how many pages are ready and for its revision, laying the view out again
 * when the count changed and only repainting when just the revision moved. All page geometry comes
 * from the paper size and dotsPerMm, so a scroll position maps to a page by dividing by pitch.
 * updateControls keeps the page spin box and the total label in step after each scroll, refresh or
 * jump.
 */
#include "printpreview.h"

#include "messages.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kGap = 16; // pixels around and between pages

// The zoom choices; a positive value is a percentage of the paper's size.
constexpr int kFitWidth = -1;
constexpr int kFitPage = -2;

} // namespace

// The pages one under the other on a dark ground, painted from the
// document as they scroll into view. Positions are computed, not held in
// widgets, so the number of pages costs nothing.
class PrintPreviewDialog::PageView : public QAbstractScrollArea
{
public:
    PageView(const Printable &document, QWidget *parent) : QAbstractScrollArea(parent), m_document(document)
    {
        setBackgroundRole(QPalette::Dark);
        viewport()->setBackgroundRole(QPalette::Dark);
        viewport()->setAutoFillBackground(true);
        setFocusPolicy(Qt::StrongFocus);
    }

    // pages is set by the dialog's refresh; painted lists the pages drawn by the last paint, which
    // paintedPages hands out.
    int pages = 0;
    int zoom = kFitWidth;
    std::vector<int> painted;

    // Device pixels per millimetre of paper at the chosen zoom.
    qreal dotsPerMm() const
    {
        const QSizeF paper = m_document.paperSizeMm();
        const qreal screen = logicalDpiX() / 25.4;
        if (paper.width() <= 0 || paper.height() <= 0)
            return screen;
        const qreal width = qMax(1, viewport()->width() - 2 * kGap) / paper.width();
        // whole takes the smaller of the width and height fits, so one entire page shows; both fit
        // modes are floored at 0.5 px/mm.
        const qreal whole = qMin(width, qMax(1, viewport()->height() - 2 * kGap) / paper.height());
        switch (zoom) {
        case kFitWidth:
            return qMax<qreal>(0.5, width);
        case kFitPage:
            return qMax<qreal>(0.5, whole);
        default:
            return screen * zoom / 100.0;
        }
    }

    QSize pagePixels() const
    {
        const QSizeF paper = m_document.paperSizeMm() * dotsPerMm();
        // Each side is rounded and kept at least 1 px, so pitch is never zero and currentPage can
        // divide by it.
        return QSize(qMax(1, qRound(paper.width())), qMax(1, qRound(paper.height())));
    }
    int pitch() const { return pagePixels().height() + kGap; }

    void relayout()
    {
        const QSize page = pagePixels();
        // Each page has a gap above it and one more follows the last: three pages of 1100 px give
        // 3 * 1116 + 16 = 3364.
        const int height = pages * pitch() + kGap;
        verticalScrollBar()->setRange(0, qMax(0, height - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
        verticalScrollBar()->setSingleStep(qMax(1, page.height() / 20));
        const int width = page.width() + 2 * kGap;
        horizontalScrollBar()->setRange(0, qMax(0, width - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        horizontalScrollBar()->setSingleStep(qMax(1, page.width() / 20));
        viewport()->update();
    }

    int currentPage() const
    {
        if (pages == 0)
            return 0;
        // The page that holds the upper third of the view.
        const int y = verticalScrollBar()->value() + viewport()->height() / 3;
        // Example: pitch 1116, scroll 2000 and a 900 px view give y = 2300, so 2300 / 1116 = 2,
        // the third page.
        return qBound(0, y / pitch(), pages - 1);
    }

    void goToPage(int index)
    {
        // Out-of-range indexes are clamped, and with no pages the view goes to the top.
        index = qBound(0, index, qMax(0, pages - 1));
        verticalScrollBar()->setValue(index * pitch());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Cleared first, so a document without pages reports none painted.
        painted.clear();
        if (pages == 0)
            return;
        QPainter painter(viewport());
        const QSize page = pagePixels();
        const int step = pitch();
        const int scrollY = verticalScrollBar()->value();
        const int free = viewport()->width() - page.width() - 2 * kGap;
        // A page narrower than the view is centred; a wider one follows the horizontal scroll.
        // Example: view 1000, page 800 gives free 168 and left 16 + 84 = 100.
        const int left = kGap + (free > 0 ? free / 2 : -horizontalScrollBar()->value());
        // Fonts are in points, so pages are painted at the screen's own
        // resolution and scaled to the zoom as a whole.
        const qreal screen = logicalDpiX() / 25.4;
        // Example: fit width at 4 px/mm on a 3.78 px/mm screen paints at the screen's resolution
        // and scales by about 1.06.
        const qreal scale = dotsPerMm() / screen;
        // The loop starts at the first page that can reach the view and stops at the first one
        // whose top is below it: scroll 2300 with pitch 1116 starts at (2300 - 16) / 1116 = 2.
        for (int i = qMax(0, (scrollY - kGap) / step); i < pages; ++i) {
            const int top = kGap + i * step - scrollY;
            if (top >= viewport()->height())
                break;
            const QRect paper(left, top, page.width(), page.height());
            // A translucent shadow 3 px down and right of the white sheet.
            painter.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 90));
            painter.fillRect(paper, Qt::white);
            // save and restore keep each page's clip, translation and scale from carrying over to
            // the next page.
            painter.save();
            painter.setClipRect(paper);
            painter.translate(paper.topLeft());
            painter.scale(scale, scale);
            m_document.paintPage(painter, i, screen);
            painter.restore();
            painted.push_back(i);
        }
    }

    void resizeEvent(QResizeEvent *event) override
    {
        // The page is taken before the base resize changes the viewport, so it is the page that
        // was on screen.
        const int current = currentPage();
        QAbstractScrollArea::resizeEvent(event);
        relayout();
        // In fit modes the page size follows the viewport, so the view returns to the same page's
        // top; a fixed zoom keeps its scroll value, clamped by relayout.
        if (zoom < 0)
            goToPage(current);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Home) {
            goToPage(0);
            return;
        }
        if (event->key() == Qt::Key_End) {
            // goToPage clamps, so End with no pages goes to the top.
            goToPage(pages - 1);
            return;
        }
        QAbstractScrollArea::keyPressEvent(event);
    }

private:
    const Printable &m_document;
};

PrintPreviewDialog::PrintPreviewDialog(const Printable &document, QWidget *parent)
    : QDialog(parent), m_document(document), m_view(new PageView(document, this)), m_pageNumber(new QSpinBox(this)),
      m_pageTotal(new QLabel(this)), m_zoom(new QComboBox(this)), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("PratinjauCetak"));
    setWindowTitle(document.title());
    auto *toolbar = new QToolBar(this);
    // A shortcut is set only when a key is given; each action's triggered signal runs its lambda
    // with this as context.
    auto add = [&](const QString &text, const QString &name, const QKeySequence &key, auto slot) {
        QAction *action = toolbar->addAction(text);
        action->setObjectName(name);
        if (!key.isEmpty())
            action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(QStringLiteral("Awal"), QStringLiteral("TombolHalamanAwal"), QKeySequence(Qt::CTRL | Qt::Key_Home),
        [this] { goToPage(0); });
    add(QStringLiteral("Sebelumnya"), QStringLiteral("TombolHalamanSebelumnya"), QKeySequence(),
        [this] { goToPage(currentPage() - 1); });
    m_pageNumber->setObjectName(QStringLiteral("NomorHalaman"));
    m_pageNumber->setRange(1, 1);
    // Without keyboard tracking, valueChanged fires when the typing is confirmed, not on each
    // digit.
    m_pageNumber->setKeyboardTracking(false);
    toolbar->addWidget(m_pageNumber);
    m_pageTotal->setObjectName(QStringLiteral("JumlahHalaman"));
    toolbar->addWidget(m_pageTotal);
    add(QStringLiteral("Berikutnya"), QStringLiteral("TombolHalamanBerikutnya"), QKeySequence(),
        [this] { goToPage(currentPage() + 1); });
    add(QStringLiteral("Akhir"), QStringLiteral("TombolHalamanAkhir"), QKeySequence(Qt::CTRL | Qt::Key_End),
        [this] { goToPage(pagesShown() - 1); });
    toolbar->addSeparator();
    m_zoom->setObjectName(QStringLiteral("PilihanZoom"));
    m_zoom->addItem(QStringLiteral("Lebar halaman"), kFitWidth);
    m_zoom->addItem(QStringLiteral("Satu halaman"), kFitPage);
    for (int percent : {50, 75, 100, 125, 150, 200})
        m_zoom->addItem(QStringLiteral("%1%").arg(percent), percent);
    toolbar->addWidget(m_zoom);
    // The page on screen is kept across the zoom change by relayout and a jump back to its top.
    auto zoomTo = [this](int value) {
        const int current = currentPage();
        m_view->zoom = value;
        m_view->relayout();
        m_view->goToPage(current);
    };
    connect(m_zoom, &QComboBox::currentIndexChanged, this, [this, zoomTo](int i) { zoomTo(m_zoom->itemData(i).toInt()); });
    auto stepZoom = [this](int direction) {
        // From the zoom in force to the next percentage up or down.
        const int now = qRound(m_view->dotsPerMm() / (m_view->logicalDpiX() / 25.4) * 100);
        int target = m_zoom->currentIndex();
        // Entries from index 2 are the percentages. Stepping up takes the first one above now (106
        // to 125); stepping down keeps the last one below (106 to 100).
        for (int i = 2; i < m_zoom->count(); ++i) {
            const int percent = m_zoom->itemData(i).toInt();
            if (direction > 0 ? percent > now : percent < now) {
                target = i;
                if (direction > 0)
                    break;
            }
        }
        // When no percentage lies that way, target stays the current index and the zoom does not
        // change.
        m_zoom->setCurrentIndex(target);
    };
    add(QStringLiteral("Perkecil"), QStringLiteral("TombolPerkecil"), QKeySequence(QKeySequence::ZoomOut),
        [stepZoom] { stepZoom(-1); });
    add(QStringLiteral("Perbesar"), QStringLiteral("TombolPerbesar"), QKeySequence(QKeySequence::ZoomIn),
        [stepZoom] { stepZoom(1); });
    toolbar->addSeparator();
    add(QStringLiteral("Cetak"), QStringLiteral("TombolCetak"), QKeySequence(QKeySequence::Print),
        [this] { printDocument(); });
    add(QStringLiteral("Simpan PDF"), QStringLiteral("TombolSimpanPdf"), QKeySequence(), [this] { savePdf(); });
    toolbar->addSeparator();
    add(QStringLiteral("Tutup"), QStringLiteral("TombolTutup"), QKeySequence(), [this] { reject(); });

    // The jump happens only when the typed page differs from the one on screen, so confirming the
    // page shown does not snap the view to its top.
    connect(m_pageNumber, &QSpinBox::valueChanged, this, [this](int page) {
        if (page - 1 != currentPage())
            goToPage(page - 1);
    });
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateControls(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(m_view, 1);

    // A document still being laid out is asked for its new pages on a
    // short tick; that costs one question while nothing changes.
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, [this] { refresh(); });
    // The timer runs as long as the dialog exists; the direct refresh fills the view before the
    // first tick.
    m_timer->start();
    refresh();
    m_view->setFocus();
}

void PrintPreviewDialog::refresh()
{
    // The last revision is kept in the dialog's "revision" property, which reads 0 before the
    // first refresh.
    const int revision = m_document.revision();
    const int pages = qMax(0, m_document.pagesReady());
    // A new page count lays the view out again, which also repaints; an unchanged count with a new
    // revision only repaints.
    if (pages != m_view->pages) {
        m_view->pages = pages;
        m_view->relayout();
    } else if (revision != property("revision").toInt()) {
        m_view->viewport()->update(); // pages laid out again: the same places, new text
    }
    setProperty("revision", revision);
    updateControls();
}

int PrintPreviewDialog::currentPage() const
{
    return m_view->currentPage();
}

int PrintPreviewDialog::pagesShown() const
{
    return m_view->pages;
}

void PrintPreviewDialog::goToPage(int index)
{
    m_view->goToPage(index);
    updateControls();
}

std::vector<int> PrintPreviewDialog::paintedPages() const
{
    return m_view->painted;
}

void PrintPreviewDialog::updateControls()
{
    // A negative pageCount means the total is not known yet: with 12 pages ready the label reads "
    // dari ... (menyusun, 12 halaman) ".
    const int count = m_document.pageCount();
    // Blocking keeps setValue from reaching the spin box's handler and moving the view.
    const QSignalBlocker block(m_pageNumber);
    // The range stays at least 1 to 1 while there are no pages.
    m_pageNumber->setRange(1, qMax(1, m_view->pages));
    m_pageNumber->setValue(currentPage() + 1);
    m_pageTotal->setText(count >= 0 ? QStringLiteral(" dari %1 ").arg(count)
                                    : QStringLiteral(" dari ... (menyusun, %1 halaman) ").arg(m_view->pages));
}

void PrintPreviewDialog::printDocument()
{
    // A document that prints itself does so; any other goes through messages().print.
    if (m_document.printsSelf())
        m_document.printSelf();
    else
        messages().print(m_document);
}

void PrintPreviewDialog::savePdf()
{
    QString path = messages().saveFile(QStringLiteral("Simpan PDF"), m_document.title() + QStringLiteral(".pdf"),
                                       QStringLiteral("PDF (*.pdf)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // The check ignores case, so "Report.PDF" is kept as it is and "Report" becomes "Report.pdf".
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    // The wait cursor is restored before any error message is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool saved = m_document.savePdf(path, &error);
    QApplication::restoreOverrideCursor();
    if (!saved)
        messages().error(error.isEmpty() ? QStringLiteral("File PDF tidak dapat disimpan: %1").arg(path) : error);
}
