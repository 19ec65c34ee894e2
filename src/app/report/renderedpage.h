#pragma once

#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// One laid-out page: text runs and lines at their places on the paper, in
// millimetres from the paper's top-left corner. Painting and the text
// output both read it; neither lays anything out again.
struct TextRun {
    QRectF rectMm;
    QString text; // one printed line
    QString fontFamily;
    qreal fontSize = 9; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    // Continues the run to its left as one text (a bold word inside a line
    // of a text form): textLines() joins the two without a cell break.
    bool joined = false;
};

struct LineRun {
    QLineF lineMm;
    qreal penWidth = 0.5; // points
};

struct RenderedPage {
    std::vector<TextRun> texts;
    std::vector<LineRun> lines;

    // The page's text in reading order: runs whose tops lie within half a
    // line of each other form one printed line; their texts are joined left
    // to right with a tab, an empty item giving an empty cell so that
    // columns stay countable (a joined run is appended to the text at its
    // left instead). A line of empty items is left out.
    QStringList textLines() const;
};

// A laid-out page as a report keeps it: the texts of its runs in one
// buffer, places as float millimetres (a hundred-thousandth of a
// millimetre is far below any printer's dot), fonts as indices into the
// page's own short list. A report of thousands of pages holds its pages
// packed, about a third of their unpacked size, and unpacks a page only
// while it is painted or read.
class PackedPage
{
public:
    PackedPage() = default;
    explicit PackedPage(const RenderedPage &page);

    RenderedPage unpack() const;
    bool isEmpty() const { return m_runs.empty() && m_lines.empty(); }

private:
    struct Font {
        QString family;
        float size = 9;
        quint8 flags = 0; // 1 bold, 2 italic, 4 underline, 8 joined
    };
    struct Run {
        float x, y, w, h;
        quint32 offset; // into m_text
        quint32 length;
        quint16 font;
        quint16 alignment;
    };
    struct Line {
        float x1, y1, x2, y2, pen;
    };
    std::vector<Font> m_fonts;
    std::vector<Run> m_runs;
    std::vector<Line> m_lines;
    QString m_text;
};
