// The price and stock table over every unit of the scale data (150,000):
//
// - the list read whole as PriceTable::read reads it (the printed list and
//   the load driver still read it so), against the bare list statement;
// - the window shown again after being hidden, to its first screen painted
//   (the categories, the keys of every unit, the first page of rows);
// - the grid scrolled to its last row and painted there (one more page);
// - a walk over the whole list as "Cari" for a word no row holds does it
//   (every page read once);
// - the memory the window holds: shown with the list, and hidden again,
//   beside the rows PriceTable::read gives, held.
// Each timed case runs against the bare SELECT of the whole list with its
// names and figures. Nothing is written.

#include "formhargabarang.h"
#include "pricegrid.h"
#include "pricetable.h"
#include "scalebench.h"
#include "session.h"

#include <QApplication>
#include <QScrollBar>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

void trim()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Paints what the grid shows now, as the screen would.
void paint(PriceGrid *grid)
{
    QApplication::processEvents();
    grid->viewport()->repaint();
}

const ScaleCases cases(QStringLiteral("pricetable"), [](Bench &bench, const ScalePeriods &) {
    const QString listSql = PriceTable::listSql(false, PriceTable::Order::NamaBarang);
    const QVariantHash all{{QStringLiteral("katakunci"), QStringLiteral("%")}};
    const auto bare = [&](QString *error) { return readAll(listSql, all, error); };

    bench.pair(QStringLiteral("harga: all units read whole (PriceTable::read)"),
               [](QString *error) {
                   const PriceTable::Listing listing =
                       PriceTable::read(Session::db(), QString(), std::nullopt, PriceTable::Order::NamaBarang);
                   *error = listing.error;
                   return listing.error.isEmpty() ? int(listing.rows.size()) : -1;
               },
               bare);

    if (!bench.wanted(QStringLiteral("harga: window")))
        return;
    trim();
    const double before = residentMb();
    auto *window = new TFormHargaBarang;
    auto *grid = window->findChild<PriceGrid *>(QStringLiteral("Grid"));
    window->show();
    paint(grid);
    window->hide();
    trim();
    const double created = residentMb();

    bench.pair(QStringLiteral("harga: window shown to its first screen"),
               [&](QString *error) {
                   window->hide();
                   window->show();
                   paint(grid);
                   if (grid->cells()->pagesKept() == 0) {
                       *error = QStringLiteral("nothing painted");
                       return -1;
                   }
                   return grid->rowCount();
               },
               bare);
    bench.pair(QStringLiteral("harga: window scrolled to the last unit"),
               [&](QString *error) {
                   grid->scrollToTop();
                   paint(grid);
                   grid->setCurrentCell(grid->rowCount() - 1, 7);
                   grid->scrollToBottom();
                   paint(grid);
                   if (grid->verticalScrollBar()->value() != grid->verticalScrollBar()->maximum()
                       || grid->text(grid->rowCount() - 1, 2).isEmpty()) {
                       *error = QStringLiteral("not at the last row");
                       return -1;
                   }
                   return grid->rowCount();
               },
               bare);
    bench.pair(QStringLiteral("harga: window's walk over every unit (Cari, none found)"),
               [&](QString *error) {
                   window->hide();
                   window->show();
                   paint(grid);
                   // As "Cari" walks: the first pages one by one, the rest at once.
                   PriceGridModel *cells = grid->cells();
                   const int near = PriceGridModel::kPageRows * 8;
                   if (!cells->load(0, near) || !cells->hold(near, cells->keyCount() - near)) {
                       *error = QStringLiteral("a read failed");
                       return -1;
                   }
                   int rows = 0;
                   for (int r = 0; r < cells->keyCount(); ++r)
                       rows += grid->text(r, 2).contains(QStringLiteral("\x01")) ? 0 : 1;
                   cells->dropHeld();
                   return rows;
               },
               bare, 3);

    window->hide();
    window->show();
    paint(grid);
    grid->scrollToBottom();
    paint(grid);
    trim();
    const double shown = residentMb();
    const int pages = grid->cells()->pagesKept();
    window->hide();
    trim();
    const double hidden = residentMb();
    bench.figure(QStringLiteral("harga: MB held by the window, shown (all units)"), shown - created,
                 QStringLiteral("RSS over the window hidden, %1 pages").arg(pages));
    bench.figure(QStringLiteral("harga: MB held by the window, hidden again"), hidden - created,
                 QStringLiteral("RSS over the window hidden after its first showing"));
    bench.figure(QStringLiteral("harga: MB of the window made, shown once, hidden"), created - before,
                 QStringLiteral("RSS over before it was made"));
    delete window;

    trim();
    const double bareBefore = residentMb();
    {
        const PriceTable::Listing listing =
            PriceTable::read(Session::db(), QString(), std::nullopt, PriceTable::Order::NamaBarang);
        bench.figure(QStringLiteral("harga: MB of the rows PriceTable::read gives"), residentMb() - bareBefore,
                     QStringLiteral("%1 rows held").arg(listing.rows.size()));
    }
});

} // namespace
