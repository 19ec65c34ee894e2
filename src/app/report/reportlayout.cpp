/*
 * Lays a report template out into pages over bound datasets. LayoutEngine walks the template from
 * the top: the title band, each dataset block with its groups, detail rows and child blocks, then
 * the summary. It keeps a stack of Frames for the blocks and groups being printed and a y position
 * on the current page. Bands are built relative to their own top, then placed at that y. When a
 * body band would pass the bottom, the page gets its footer and goes to the sink, and a new page
 * starts with the page header and the repeated headers of open frames. LayoutEnvironment answers
 * expressions from the frames up to the evaluating band's depth.
 */
#include "reportlayout.h"

#include "textmeasure.h"

#include <limits>
#include <memory>

// The first bound dataset whose name matches, ignoring case, wins; the result is null when none
// matches.
const ReportDataset *ReportInput::dataset(const QString &name) const
{
    for (const Dataset &d : datasets)
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return d.data;
    return nullptr;
}

QString ReportInput::primaryName() const
{
    // The primary dataset is the one named by the template's first dataset block, or else the
    // first bound dataset; the name is empty when there is neither.
    if (layout && !layout->datasets.empty())
        return layout->datasets.front().dataset;
    return datasets.empty() ? QString() : datasets.front().name;
}

const ReportDataset *ReportInput::primary() const
{
    return dataset(primaryName());
}

namespace {

// A tolerance in mm, so rounding in summed heights does not push a band that exactly fits onto the
// next page.
constexpr qreal kEpsilon = 0.001;

using Rows = std::shared_ptr<const std::vector<int>>;

// A dataset block or a group being printed, innermost last.
struct Frame {
    const ReportDataBlock *block = nullptr;
    const ReportGroup *group = nullptr; // null for a block
    const ReportDataset *data = nullptr;
    QString datasetName;
    // Shared, so the frame copies made by groups and by measureGroup do not copy the row list.
    Rows rows;
    int current = -1; // blocks: the dataset row being printed
    int line = 0;     // detail rows printed so far inside this frame
    // Set once this frame's column or group header has printed; startPage() repeats headers only
    // for frames where this is set.
    bool headerPrinted = false;
};

// A band whose expressions have been evaluated but which is not yet placed. Its height is the
// larger of minHeight and the lowest item bottom.
struct BuiltBand {
    qreal height = 0;
    std::vector<TextRun> texts; // y relative to the band's top
    std::vector<LineRun> lines;
};

class LayoutEngine;

// Answers one band's expressions. A row set with setRow() is tried first, then the engine's frames
// up to m_depth. m_kind makes aggregates in a page footer read the current page's rows.
class LayoutEnvironment : public ExpressionEnvironment
{
public:
    LayoutEnvironment(const LayoutEngine &engine, BandKind kind, int depth)
        : m_engine(engine), m_kind(kind), m_depth(depth)
    {
    }
    // Makes unqualified fields of `data` (and [name.Field]) read `row`.
    void setRow(const ReportDataset *data, const QString &name, int row)
    {
        m_rowData = data;
        m_rowName = name;
        m_row = row;
    }

    ReportValue field(const QString &dataset, const QString &name) const override;
    ReportValue variable(const QString &name) const override;
    ReportValue builtin(Expression::Builtin which) const override;
    ReportValue aggregate(Expression::Aggregate function, const Expression &argument) const override;

private:
    const LayoutEngine &m_engine;
    BandKind m_kind;
    int m_depth;
    const ReportDataset *m_rowData = nullptr;
    QString m_rowName;
    int m_row = -1;
};

class LayoutEngine
{
public:
    // Every bound dataset's cursor starts at row 0, so a field read before any block runs sees the
    // first row.
    LayoutEngine(const ReportInput &input, int pageCount, const PageSink &sink)
        : m_in(input), m_t(*input.layout), m_pageCount(pageCount), m_sink(sink)
    {
        for (const ReportInput::Dataset &d : m_in.datasets)
            m_cursor.insert(d.data, 0);
    }

    LayoutEnd run()
    {
        LayoutEnd out;
        try {
            // A page is started before the title, so the title band lands on page 1.
            ensurePage();
            if (m_t.titleBand)
                emitBand(*m_t.titleBand, -1);
            for (const ReportDataBlock &block : m_t.datasets) {
                const ReportDataset *data = m_in.dataset(block.dataset);
                // A block whose dataset was not bound prints nothing.
                if (!data)
                    continue;
                auto rows = std::make_shared<std::vector<int>>();
                for (int r = 0; r < data->rowCount(); ++r)
                    rows->push_back(r);
                layOutBlock(block, data, block.dataset, rows);
            }
            if (m_t.summary)
                emitBand(*m_t.summary, -1);
            // Only the last page is finished and delivered here; startPage() delivers each earlier
            // page as the next one begins.
            finishPage();
            deliverPage();
        } catch (const Stopped &) {
            // deliverPage() throws Stopped when the sink refuses a page; pages then holds the
            // number of the refused page.
            out.stopped = true;
        }
        out.pages = m_pageNumber;
        // For a roll, the paper length is where the content ended plus the bottom margin; for
        // example, content ending at 180 mm with a 10 mm margin gives 190 mm.
        out.rollLengthMm = m_y + m_t.page.marginsMm.bottom();
        return out;
    }

    // --- what expressions read -------------------------------------------

    ReportValue fieldValue(const QString &dataset, const QString &name, int depth) const
    {
        // A qualified field reads the current row of the innermost block frame for that dataset
        // within depth. Failing that, it reads the dataset's cursor, which holds the last row set
        // for it.
        if (!dataset.isEmpty()) {
            const ReportDataset *data = m_in.dataset(dataset);
            if (!data)
                return {};
            for (int i = depth; i >= 0; --i)
                if (m_frames[size_t(i)].data == data && !m_frames[size_t(i)].group)
                    return ReportValue::fromVariant(data->value(m_frames[size_t(i)].current, name));
            return ReportValue::fromVariant(data->value(m_cursor.value(data), name));
        }
        // An unqualified field takes the first block frame, searching outward, whose dataset has
        // the column. It then tries the primary dataset and then each bound dataset, each at its
        // cursor.
        for (int i = depth; i >= 0; --i) {
            const Frame &f = m_frames[size_t(i)];
            if (f.group)
                continue;
            if (const int column = f.data->columnIndex(name); column >= 0)
                return ReportValue::fromVariant(f.data->value(f.current, column));
        }
        if (const ReportDataset *primary = m_in.primary()) {
            if (const int column = primary->columnIndex(name); column >= 0)
                return ReportValue::fromVariant(primary->value(m_cursor.value(primary), column));
        }
        for (const ReportInput::Dataset &d : m_in.datasets)
            if (const int column = d.data->columnIndex(name); column >= 0)
                return ReportValue::fromVariant(d.data->value(m_cursor.value(d.data), column));
        return {};
    }

    ReportValue variable(const QString &name) const
    {
        return ReportValue::fromVariant(m_in.variables.value(name.toLower()));
    }

    ReportValue builtin(Expression::Builtin which, int depth) const
    {
        switch (which) {
        case Expression::Builtin::Page:
            // Never below 1, even before the first page has started.
            return ReportValue::number(Decimal(qMax(1, m_pageNumber)));
        case Expression::Builtin::Pages:
            // Reads 0 during the counting pass that render() runs first.
            return ReportValue::number(Decimal(m_pageCount));
        case Expression::Builtin::Date:
            return ReportValue::date(m_in.printDate.date());
        case Expression::Builtin::Time:
            return ReportValue::time(m_in.printDate.time());
        case Expression::Builtin::Line:
        case Expression::Builtin::GroupLine:
            // Line reads the innermost block frame's count, GroupLine the innermost group frame's;
            // both read 0 outside any such frame.
            for (int i = depth; i >= 0; --i) {
                const Frame &f = m_frames[size_t(i)];
                if (which == Expression::Builtin::Line ? !f.group : bool(f.group))
                    return ReportValue::number(Decimal(f.line));
            }
            return ReportValue::number(Decimal(0));
        }
        return {};
    }

    ReportValue aggregate(Expression::Aggregate function, const Expression &argument, BandKind kind, int depth) const
    {
        // The rows come from the dataset the argument names, or else from
        // the band's own dataset.
        QString targetName;
        for (const Expression::FieldUse &use : argument.fields())
            if (!use.dataset.isEmpty()) {
                targetName = use.dataset;
                break;
            }
        // The target is the named dataset, else the band's own frame's dataset, else the primary
        // dataset for bands outside any block (depth -1).
        const ReportDataset *target = nullptr;
        if (!targetName.isEmpty()) {
            target = m_in.dataset(targetName);
        } else if (depth >= 0) {
            target = m_frames[size_t(depth)].data;
            targetName = m_frames[size_t(depth)].datasetName;
        } else {
            target = m_in.primary();
            targetName = m_in.primaryName();
        }
        if (!target)
            return function == Expression::Aggregate::Count ? ReportValue::number(Decimal()) : ReportValue();

        std::vector<int> all;
        const std::vector<int> *rows = nullptr;
        // A page footer aggregates only the rows whose details were placed on the current page, or
        // an empty list when that dataset placed none.
        if (kind == BandKind::PageFooter) {
            rows = &m_pageRowsEmpty;
            if (auto it = m_pageRows.find(target); it != m_pageRows.end())
                rows = &it.value();
        } else {
            // Other bands use the rows of the innermost frame over the target, such as a group's
            // run, and otherwise every row of the dataset.
            for (int i = depth; i >= 0 && !rows; --i)
                if (m_frames[size_t(i)].data == target)
                    rows = m_frames[size_t(i)].rows.get();
        }
        if (!rows) {
            for (int r = 0; r < target->rowCount(); ++r)
                all.push_back(r);
            rows = &all;
        }

        LayoutEnvironment rowEnv(*this, kind, depth);
        Decimal sum;
        int count = 0;
        ReportValue best;
        for (int r : *rows) {
            // An empty argument counts every row without evaluating anything.
            if (argument.isEmpty()) {
                ++count;
                continue;
            }
            rowEnv.setRow(target, targetName, r);
            const ReportValue v = argument.evaluate(rowEnv);
            // Blank values are skipped by every function, so Count(x) counts the rows where x is
            // not blank.
            if (v.isBlank())
                continue;
            ++count;
            if (function == Expression::Aggregate::Sum) {
                sum += v.toNumberOrZero();
            } else if (function == Expression::Aggregate::Min || function == Expression::Aggregate::Max) {
                // The first non-blank value seeds best; on ties, the earlier value stays.
                const int c = best.isNull() ? 0 : ReportValue::compare(v, best);
                if (best.isNull() || (function == Expression::Aggregate::Min ? c < 0 : c > 0))
                    best = v;
            }
        }
        switch (function) {
        case Expression::Aggregate::Sum:
            return ReportValue::number(sum);
        case Expression::Aggregate::Count:
            return ReportValue::number(Decimal(count));
        default:
            return best;
        }
    }

private:
    // --- pages -----------------------------------------------------------

    qreal paperBottom() const
    {
        // A roll never breaks a page. Using a quarter of the largest value keeps sums built on it
        // finite.
        if (m_t.page.isRoll())
            return std::numeric_limits<qreal>::max() / 4;
        return m_t.page.heightMm - m_t.page.marginsMm.bottom();
    }

    struct Stopped {};

    void ensurePage()
    {
        if (m_pageNumber == 0)
            startPage();
    }

    // Hands the finished page to the sink; the page is not touched again.
    void deliverPage()
    {
        // Before the first page starts there is nothing to deliver.
        if (m_pageNumber == 0)
            return;
        // The page is moved out and then reset, so the next page starts empty.
        if (!m_sink(std::move(m_page)))
            throw Stopped{};
        m_page = RenderedPage();
    }

    void startPage()
    {
        // Hands over the previous page first. On the very first call the page number is still 0,
        // so nothing is sent.
        deliverPage();
        ++m_pageNumber;
        m_pageRows.clear();
        m_bodyOnPage = false;
        m_y = m_t.page.marginsMm.top();
        m_bottom = paperBottom();
        // The footer's height is reserved by lowering m_bottom; it is built here only to measure
        // it. A roll reserves nothing, because its footer simply follows the content.
        if (m_t.pageFooter && !m_t.page.isRoll() && printed(*m_t.pageFooter, BandKind::PageFooter, -1))
            m_bottom -= build(*m_t.pageFooter, -1).height;
        if (m_t.pageHeader && printed(*m_t.pageHeader, BandKind::PageHeader, -1))
            place(build(*m_t.pageHeader, -1));
        // The headers of what runs on from the previous page.
        for (int i = 0; i < int(m_frames.size()); ++i) {
            const Frame &f = m_frames[size_t(i)];
            if (!f.headerPrinted)
                continue;
            const std::optional<ReportBand> *band = &f.block->columnHeader;
            // A block frame always repeats its column header; a group frame repeats its header
            // only when repeatHeader is set. Each header is evaluated at its own frame's depth i.
            if (f.group)
                band = f.group->repeatHeader ? &f.group->header : nullptr;
            if (band && band->has_value() && printed(**band, (*band)->kind, i))
                place(build(**band, i));
        }
        // Marks where the body begins after the headers. keepTogether uses it as the usable height
        // of a fresh page.
        m_bodyStart = m_y;
    }

    void finishPage()
    {
        if (!m_t.pageFooter || !printed(*m_t.pageFooter, BandKind::PageFooter, -1))
            return;
        // Rebuilt at the end of the page, so page-footer aggregates see every row placed on it.
        BuiltBand footer = build(*m_t.pageFooter, -1);
        // On sheet paper the footer is pinned to the bottom margin; on a roll it comes straight
        // after the content.
        if (!m_t.page.isRoll())
            m_y = paperBottom() - footer.height;
        place(footer);
    }

    void breakPage()
    {
        finishPage();
        startPage();
    }

    // --- bands -----------------------------------------------------------

    bool printed(const ReportBand &band, BandKind kind, int depth) const
    {
        if (band.printWhen.isEmpty())
            return true;
        // Evaluated at the band's depth, so the condition sees the same rows as the band's items.
        return band.printWhen.evaluate(LayoutEnvironment(*this, kind, depth)).toBool();
    }

    // Places a body band, breaking the page first when it (and
    // `keepWithNext` mm after it) does not fit. Returns false when the
    // band's condition left it out.
    bool emitBand(const ReportBand &band, int depth, qreal keepWithNext = 0)
    {
        if (!printed(band, band.kind, depth))
            return false;
        placeBody(band, depth, keepWithNext);
        return true;
    }

    // As emitBand, the band's condition already checked.
    void placeBody(const ReportBand &band, int depth, qreal keepWithNext = 0)
    {
        // While measuring, bands only add height: nothing is placed and no page breaks. Passing
        // the limit throws TooTall, which measureGroup() catches.
        if (m_measuring) {
            m_y += build(band, depth).height;
            if (m_y > m_measureLimit)
                throw TooTall{};
            return;
        }
        ensurePage();
        BuiltBand built = build(band, depth);
        // Breaks only when some body band is already on the page, so a band taller than the page
        // is placed anyway instead of breaking again and again. keepWithNext: for example, an 8 mm
        // header with 5 mm of detail must find 13 mm free, or it moves to the next page.
        if (m_bodyOnPage && m_y + built.height + keepWithNext > m_bottom + kEpsilon) {
            breakPage();
            built = build(band, depth); // Page may be printed in it
        }
        place(built);
        m_bodyOnPage = true;
    }

    void place(const BuiltBand &band)
    {
        RenderedPage &page = m_page;
        // The runs are copied and shifted by m_y, which leaves the built band unchanged.
        for (TextRun run : band.texts) {
            run.rectMm.translate(0, m_y);
            page.texts.push_back(std::move(run));
        }
        for (LineRun run : band.lines) {
            run.lineMm.translate(0, m_y);
            page.lines.push_back(run);
        }
        m_y += band.height;
    }

    BuiltBand build(const ReportBand &band, int depth) const
    {
        const LayoutEnvironment env(*this, band.kind, depth);
        const qreal left = m_t.page.marginsMm.left();
        const qreal contentWidth = m_t.page.contentWidthMm();
        BuiltBand out;
        out.height = band.minHeight;
        for (const ReportItem &item : band.items) {
            qreal bottom = item.y;
            if (item.kind == ReportItem::Kind::Text) {
                const QString text = item.format.apply(item.expression.evaluate(env));
                TextRun run;
                run.fontFamily = item.fontFamily.isEmpty() ? m_t.fontFamily : item.fontFamily;
                run.fontSize = item.fontSize > 0 ? item.fontSize : m_t.fontSize;
                run.bold = item.bold;
                run.italic = item.italic;
                run.underline = item.underline;
                run.alignment = item.alignment;
                const qreal lineHeight = TextMeasure::lineHeightMm(run.fontSize);
                const qreal height = item.height > 0 ? item.height : lineHeight;
                // A width that is not set runs from the item's x to the right edge of the content,
                // and is never negative.
                const qreal width = item.width > 0 ? item.width : qMax<qreal>(0, contentWidth - item.x);
                const QStringList lines = item.wrap
                    ? TextMeasure::wrap(text, width, run.fontFamily, run.fontSize, run.bold, run.italic)
                    : text.split(QLatin1Char('\n'));
                // A single line keeps the item's own height. Several lines are stacked, one line
                // height each.
                if (lines.size() <= 1) {
                    run.rectMm = QRectF(left + item.x, item.y, width, height);
                    run.text = text;
                    out.texts.push_back(run);
                    bottom = item.y + height;
                } else {
                    for (int k = 0; k < lines.size(); ++k) {
                        run.rectMm = QRectF(left + item.x, item.y + k * lineHeight, width, lineHeight);
                        run.text = lines.at(k);
                        out.texts.push_back(run);
                    }
                    // For example, 3 lines of 4 mm in an item 10 mm tall bring the bottom to y +
                    // 12.
                    bottom = item.y + qMax(height, lines.size() * lineHeight);
                }
            } else {
                const qreal height = qMax<qreal>(0, item.height);
                qreal width = item.width;
                // A negative width gives a line with height a width of 0, making it vertical;
                // other items stretch to the content's right edge.
                if (width < 0)
                    width = item.kind == ReportItem::Kind::Line && height > 0 ? 0 : qMax<qreal>(0, contentWidth - item.x);
                const qreal x = left + item.x;
                if (item.kind == ReportItem::Kind::Line) {
                    out.lines.push_back({QLineF(x, item.y, x + width, item.y + height), item.penWidth});
                } else {
                    const QRectF r(x, item.y, width, height);
                    out.lines.push_back({QLineF(r.topLeft(), r.topRight()), item.penWidth});
                    out.lines.push_back({QLineF(r.topRight(), r.bottomRight()), item.penWidth});
                    out.lines.push_back({QLineF(r.bottomRight(), r.bottomLeft()), item.penWidth});
                    out.lines.push_back({QLineF(r.bottomLeft(), r.topLeft()), item.penWidth});
                }
                // Adds half the pen width, converted from points to mm, so the lower half of the
                // stroke falls inside the band; a 0.5 pt pen adds about 0.088 mm.
                bottom = item.y + height + item.penWidth * 25.4 / 72 / 2;
            }
            out.height = qMax(out.height, bottom);
        }
        return out;
    }

    // --- data ------------------------------------------------------------

    void setCurrent(int blockDepth, int row)
    {
        Frame &f = m_frames[size_t(blockDepth)];
        f.current = row;
        // The cursor keeps the last row set for each dataset, and field lookups outside that
        // dataset's frames read it.
        m_cursor.insert(f.data, row);
    }

    qreal detailHeight(int depth) const
    {
        // A block without a detail band gives 0, so its headers need no extra room after them.
        const ReportBand *detail = m_frames[size_t(depth)].block->detail ? &*m_frames[size_t(depth)].block->detail : nullptr;
        return detail ? build(*detail, depth).height : 0;
    }

    void layOutBlock(const ReportDataBlock &block, const ReportDataset *data, const QString &name, const Rows &rows)
    {
        // An empty row list prints nothing, not even the block's header and footer.
        if (rows->empty())
            return;
        Frame frame;
        frame.block = &block;
        frame.data = data;
        frame.datasetName = name;
        frame.rows = rows;
        m_frames.push_back(frame);
        const int depth = int(m_frames.size()) - 1;
        // The header reads the first row's fields; the footer, further down, reads the last row's.
        setCurrent(depth, rows->front());
        if (block.columnHeader) {
            // The next detail's height is passed as keepWithNext, so a header is not left alone at
            // the foot of a page.
            emitBand(*block.columnHeader, depth, m_measuring ? 0 : detailHeight(depth));
            m_frames[size_t(depth)].headerPrinted = true;
        }
        layOutLevel(depth, 0, *rows);
        if (block.footer) {
            setCurrent(depth, rows->back());
            emitBand(*block.footer, depth);
        }
        m_frames.pop_back();
    }

    void layOutLevel(int blockDepth, size_t level, const std::vector<int> &rows)
    {
        const ReportDataBlock &block = *m_frames[size_t(blockDepth)].block;
        // Past the last group level, the rows go to the detail band.
        if (level == block.groups.size()) {
            layOutRows(blockDepth, rows);
            return;
        }
        const ReportGroup &group = block.groups[level];
        const std::vector<Rows> runs = splitIntoGroups(blockDepth, group, rows);
        for (size_t k = 0; k < runs.size(); ++k) {
            if (!m_measuring) {
                ensurePage();
                // newPage breaks before every group except the first, and only when the page
                // already has body content.
                if (group.newPage && k > 0 && m_bodyOnPage)
                    breakPage();
                if (group.keepTogether && m_bodyOnPage) {
                    // Breaks only when the group fits on an empty page but not in the space left.
                    // For example, with 250 mm of body and 20 mm left, a 40 mm group breaks the
                    // page, while a 300 mm group flows on from here.
                    const qreal height = measureGroup(blockDepth, level, runs[k], m_bottom - m_bodyStart + kEpsilon);
                    if (m_y + height > m_bottom + kEpsilon && height <= m_bottom - m_bodyStart + kEpsilon)
                        breakPage();
                }
            }
            layOutGroup(blockDepth, level, runs[k]);
        }
    }

    void layOutGroup(int blockDepth, size_t level, const Rows &run)
    {
        const ReportGroup &group = m_frames[size_t(blockDepth)].block->groups[level];
        // The group frame copies its block frame, including data and current row, so fields and
        // aggregates reach the block's dataset through it.
        Frame frame = m_frames[size_t(blockDepth)];
        frame.group = &group;
        frame.rows = run;
        frame.line = 0;
        frame.headerPrinted = false;
        m_frames.push_back(frame);
        const int depth = int(m_frames.size()) - 1;
        // Moves the block frame's row; field lookups skip group frames, so their copied current
        // row is never read.
        setCurrent(blockDepth, run->front());
        if (group.header) {
            emitBand(*group.header, depth, m_measuring ? 0 : detailHeight(depth));
            m_frames[size_t(depth)].headerPrinted = true;
        }
        layOutLevel(blockDepth, level + 1, *run);
        if (group.footer) {
            setCurrent(blockDepth, run->back());
            emitBand(*group.footer, depth);
        }
        m_frames.pop_back();
    }

    void layOutRows(int blockDepth, const std::vector<int> &rows)
    {
        const ReportDataBlock &block = *m_frames[size_t(blockDepth)].block;
        const ReportDataset *data = m_frames[size_t(blockDepth)].data;
        const int depth = int(m_frames.size()) - 1;
        for (int row : rows) {
            setCurrent(blockDepth, row);
            // Line numbers count the rows printed, so a row that `when`
            // leaves out leaves no gap in them.
            const bool shown = !block.detail || printed(*block.detail, BandKind::Detail, depth);
            if (shown) {
                // Counts the shown row in the block frame and in every open group frame of this
                // block.
                for (size_t i = size_t(blockDepth); i < m_frames.size(); ++i)
                    ++m_frames[i].line;
                if (block.detail)
                    placeBody(*block.detail, depth);
                // Rows are recorded only in real layout, for the page-footer aggregates;
                // startPage() clears the list.
                if (!m_measuring)
                    m_pageRows[data].push_back(row);
            }
            // Child blocks follow each master row, whether or not its detail band printed.
            for (const ReportDataBlock &child : block.children) {
                const ReportDataset *childData = m_in.dataset(child.dataset);
                if (childData)
                    layOutBlock(child, childData, child.dataset, childRows(child, childData, blockDepth));
            }
        }
    }

    std::vector<Rows> splitIntoGroups(int blockDepth, const ReportGroup &group, const std::vector<int> &rows) const
    {
        const Frame &f = m_frames[size_t(blockDepth)];
        LayoutEnvironment env(*this, BandKind::GroupHeader, blockDepth);
        std::vector<Rows> runs;
        std::shared_ptr<std::vector<int>> current;
        ReportValue previous;
        for (int row : rows) {
            env.setRow(f.data, f.datasetName, row);
            const ReportValue key = group.key.evaluate(env);
            // Groups are runs of consecutive equal keys, and the rows are not sorted here. For
            // example, keys A, A, B, A give three groups.
            if (!current || ReportValue::compare(key, previous) != 0) {
                current = std::make_shared<std::vector<int>>();
                runs.push_back(current);
                previous = key;
            }
            current->push_back(row);
        }
        return runs;
    }

    Rows childRows(const ReportDataBlock &child, const ReportDataset *childData, int masterDepth)
    {
        auto rows = std::make_shared<std::vector<int>>();
        // With no link field, every child row prints under every master row.
        if (child.linkField.isEmpty()) {
            for (int r = 0; r < childData->rowCount(); ++r)
                rows->push_back(r);
            return rows;
        }
        // The index is built once per child block, keyed by the link value as text, and reused for
        // every master row.
        auto it = m_childIndex.find(&child);
        if (it == m_childIndex.end()) {
            QHash<QString, std::vector<int>> index;
            for (int r = 0; r < childData->rowCount(); ++r)
                index[ReportValue::fromVariant(childData->value(r, child.linkField)).toText()].push_back(r);
            it = m_childIndex.insert(&child, index);
        }
        const Frame &master = m_frames[size_t(masterDepth)];
        // The master field defaults to the link field's name.
        const QString masterField = child.masterField.isEmpty() ? child.linkField : child.masterField;
        // A key with no match gives an empty list, and layOutBlock() then prints nothing for it.
        const QString key = ReportValue::fromVariant(master.data->value(master.current, masterField)).toText();
        *rows = it.value().value(key);
        return rows;
    }

    // The height a group takes when laid out without page breaks. A group
    // taller than `limit` cannot be kept on one page whatever its height:
    // measuring stops there (a group of a thousand rows is not laid out
    // twice) and answers more than the limit.
    struct TooTall {};
    qreal measureGroup(int blockDepth, size_t level, const Rows &run, qreal limit)
    {
        const qreal y = m_y;
        // Layout run while measuring changes the frames' rows and line counts and the cursors;
        // these copies restore them afterwards.
        const std::vector<Frame> frames = m_frames;
        const QHash<const ReportDataset *, int> cursor = m_cursor;
        m_measuring = true;
        m_measureLimit = limit;
        // Starting from 0 makes the y reached afterwards equal to the group's height.
        m_y = 0;
        try {
            layOutGroup(blockDepth, level, run);
        } catch (const TooTall &) {
        }
        const qreal height = m_y;
        m_measuring = false;
        m_y = y;
        m_frames = frames;
        m_cursor = cursor;
        return height;
    }

    const ReportInput &m_in;
    const ReportTemplate &m_t;
    const int m_pageCount;
    const PageSink &m_sink;
    RenderedPage m_page; // the page being filled, number m_pageNumber
    int m_pageNumber = 0;
    qreal m_y = 0;
    // The lowest y a body band may reach: the paper bottom less its margin and the reserved footer
    // height.
    qreal m_bottom = 0;
    qreal m_bodyStart = 0;
    bool m_bodyOnPage = false;
    bool m_measuring = false;
    qreal m_measureLimit = 0;
    std::vector<Frame> m_frames;
    QHash<const ReportDataset *, int> m_cursor;
    // For each dataset, the rows whose details went on this page, cleared at each new page.
    QHash<const ReportDataset *, std::vector<int>> m_pageRows;
    const std::vector<int> m_pageRowsEmpty;
    // Per child block, the row lists keyed by link value, built on first use.
    QHash<const ReportDataBlock *, QHash<QString, std::vector<int>>> m_childIndex;
};

ReportValue LayoutEnvironment::field(const QString &dataset, const QString &name) const
{
    // A row set with setRow() comes first. Unqualified fields try that row's dataset, and
    // qualified ones use it only when the name matches; otherwise the engine looks the field up.
    if (m_rowData) {
        if (dataset.isEmpty()) {
            if (const int column = m_rowData->columnIndex(name); column >= 0)
                return ReportValue::fromVariant(m_rowData->value(m_row, column));
        } else if (dataset.compare(m_rowName, Qt::CaseInsensitive) == 0) {
            return ReportValue::fromVariant(m_rowData->value(m_row, name));
        }
    }
    return m_engine.fieldValue(dataset, name, m_depth);
}

ReportValue LayoutEnvironment::variable(const QString &name) const
{
    return m_engine.variable(name);
}

ReportValue LayoutEnvironment::builtin(Expression::Builtin which) const
{
    return m_engine.builtin(which, m_depth);
}

ReportValue LayoutEnvironment::aggregate(Expression::Aggregate function, const Expression &argument) const
{
    return m_engine.aggregate(function, argument, m_kind, m_depth);
}

} // namespace

LayoutEnd layOutReport(const ReportInput &input, int pageCount, const PageSink &sink)
{
    // The engine exists only during run(); input and sink must outlive the call.
    return LayoutEngine(input, pageCount, sink).run();
}

LaidOutReport layOutReport(const ReportInput &input, int pageCount)
{
    LaidOutReport out;
    // Keeps every page; its sink always returns true, so layout runs to the end.
    const LayoutEnd end = layOutReport(input, pageCount, [&out](RenderedPage &&page) {
        out.pages.push_back(std::move(page));
        return true;
    });
    out.rollLengthMm = end.rollLengthMm;
    return out;
}
