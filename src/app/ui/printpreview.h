#pragma once

#include <QDialog>

#include <vector>

class Printable;
class QAction;
class QComboBox;
class QLabel;
class QSpinBox;
class QTimer;

// The print preview of a document that hands out its pages one at a time
// (Printable::pagesReady() >= 0): it paints only the pages in view, so a
// report of thousands of pages shows its first page at once and holds no
// picture of the others. Pages still being laid out join as they come; the
// count shows when it is known. The user pages through (first, previous,
// the page number, next, last, the scroll bar, PgUp/PgDn, Home/End),
// zooms (page width, whole page, a percentage), prints ("Cetak": the
// print dialog through messages().print(), then every page to the printer
// one after the other; a document that prints itself, Printable::
// printsSelf(), goes to its own printer with no dialog), saves a PDF
// ("Simpan PDF") and closes ("Tutup").
class PrintPreviewDialog : public QDialog
{
public:
    explicit PrintPreviewDialog(const Printable &document, QWidget *parent = nullptr);

    // The page at the top of the view (0 for the first) and the pages known.
    int currentPage() const;
    int pagesShown() const;
    void goToPage(int index);
    // The pages the last paint painted, in order (what the user saw).
    std::vector<int> paintedPages() const;
    // Looks for new pages now instead of at the next tick.
    void refresh();

private:
    class PageView;
    void savePdf();
    void printDocument();
    void updateControls();

    const Printable &m_document;
    PageView *m_view;
    QSpinBox *m_pageNumber;
    QLabel *m_pageTotal;
    QComboBox *m_zoom;
    QTimer *m_timer;
};
