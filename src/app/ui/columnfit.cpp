/*
 * Attaches to a table view a helper object that keeps each column at least as wide as its header
 * hint and its widest cell among the first 1000 rows. Where there is room, a column is widened to
 * the width its window stated or the user dragged. When the total exceeds the viewport, spare room
 * is taken first and then from the widest column. The helper is a child of the grid, so it lives
 * as long as the grid does, and a property on the grid stops a second call from attaching another.
 * Fits run after the grid is shown, after viewport resizes, after model changes and after resizes
 * made by code, queued through fitLater().
 */
#include "columnfit.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace {

// The widest text of a column among its first rows, as the delegate draws it.
int contentWidth(const QTableView *grid, int column)
{
    const QAbstractItemModel *model = grid->model();
    // At most 1000 rows are measured, so a long list costs a bounded number of size hints per
    // column; a wider text further down may be cut.
    const int rows = std::min(model->rowCount(), 1000);
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.font = grid->font();
    option.features = QStyleOptionViewItem::HasDisplay;
    int widest = 0;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, column);
        widest = std::max(widest, grid->itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    // One pixel more for the grid line when grid lines are drawn.
    return widest + (grid->showGrid() ? 1 : 0);
}

class ColumnFitter : public QObject
{
public:
    explicit ColumnFitter(QTableView *grid) : QObject(grid), m_grid(grid)
    {
        QHeaderView *header = grid->horizontalHeader();
        header->setSectionResizeMode(QHeaderView::Interactive);
        // The widths at attach time are the stated ones that each column returns to when room
        // allows.
        for (int i = 0; i < header->count(); ++i)
            m_stated.insert(i, header->sectionSize(i));
        // Every width not set here is what the window states or the user
        // chose; hiding a section reports 0 and changes nothing.
        // A width set by the window is fitted again at once; one the user
        // drags (a mouse button down) is left as dragged.
        connect(header, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
            // m_fitting screens out the resizes that fit() itself makes, so they are not taken as
            // stated widths; a size of 0 comes from hiding a section.
            if (m_fitting || size <= 0)
                return;
            m_stated.insert(logical, size);
            // While a mouse button is down the user is dragging: the new width is stored as
            // stated, but no refit runs, so the column follows the drag.
            if (QApplication::mouseButtons() == Qt::NoButton)
                fitLater();
        });
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A viewport resize also covers a scroll bar appearing or vanishing after a fit, which
        // changes the width available.
        if ((watched == m_grid && event->type() == QEvent::Show)
            || (watched == m_grid->viewport() && event->type() == QEvent::Resize))
            fitLater();
        return QObject::eventFilter(watched, event);
    }

private:
    struct Column {
        int logical;
        int width;
        int need;
    };

    // Follows the grid's model (a grid may get its model after attaching).
    void follow()
    {
        QAbstractItemModel *model = m_grid->model();
        // fit() calls this each time, so a model set after attaching is picked up at the next fit
        // and the old model's signals are dropped.
        if (model == m_model)
            return;
        if (m_model)
            disconnect(m_model, nullptr, this, nullptr);
        m_model = model;
        if (!model)
            return;
        connect(model, &QAbstractItemModel::modelReset, this, &ColumnFitter::fit);
        connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnFitter::fit);
        connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFitter::fit);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ColumnFitter::fit);
        connect(model, &QAbstractItemModel::columnsInserted, this, &ColumnFitter::fit);
    }

    // After the events in hand: a resize caused by fitting itself (a
    // scroll bar coming or going) is fitted again too.
    void fitLater()
    {
        // m_queued folds every trigger within one round of events into a single fit.
        if (m_queued)
            return;
        m_queued = true;
        QTimer::singleShot(0, this, [this] {
            m_queued = false;
            fit();
        });
    }

    void fit()
    {
        follow();
        // A hidden grid has no width to fit to; the Show event queues a fit later.
        if (m_fitting || !m_grid->isVisible())
            return;
        QHeaderView *header = m_grid->horizontalHeader();
        QList<Column> columns;
        int total = 0;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const int need = std::max(header->sectionSizeHint(i), contentWidth(m_grid, i));
            // Example: stated 80 with need 120 gives 120; stated 200 with need 120 gives 200,
            // keeping the 80 above need as spare room.
            const int width = std::max(m_stated.value(i, header->sectionSize(i)), need);
            columns.append({i, width, need});
            total += width;
        }
        // Example: columns of width/need 200/120 and 150/150 in a 300-pixel viewport give an
        // excess of 50; the first column gives min(80, 50) = 50 and ends at 150, leaving no
        // excess.
        int excess = total - m_grid->viewport()->width();
        for (Column &c : columns) {
            if (excess <= 0)
                break;
            const int take = std::min(c.width - c.need, excess);
            c.width -= take;
            excess -= take;
        }
        // The widest column may give up at most its width minus its caption hint; every other
        // column keeps its need, and whatever excess is left makes the grid scroll.
        if (excess > 0 && !columns.isEmpty()) {
            Column &widest = *std::max_element(columns.begin(), columns.end(),
                                               [](const Column &a, const Column &b) { return a.width < b.width; });
            const int take = std::min(widest.width - header->sectionSizeHint(widest.logical), excess);
            if (take > 0)
                widest.width -= take;
        }
        // The resizes below emit sectionResized, which m_fitting makes the handler ignore.
        m_fitting = true;
        for (const Column &c : std::as_const(columns))
            if (header->sectionSize(c.logical) != c.width)
                header->resizeSection(c.logical, c.width);
        m_fitting = false;
    }

    QTableView *m_grid;
    QPointer<QAbstractItemModel> m_model;
    QHash<int, int> m_stated;
    bool m_fitting = false;
    bool m_queued = false;
};

} // namespace

void fitColumnsToGrid(QTableView *grid)
{
    static const char *const attached = "dagangColumnFitter";
    // The property marks a grid already fitted, so a repeated call adds no second fitter.
    if (grid->property(attached).toBool())
        return;
    grid->setProperty(attached, true);
    new ColumnFitter(grid);
}
