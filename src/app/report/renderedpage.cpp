/*
 * Turns a laid-out page into reading-order text, and converts it to and from a compact packed
 * form. textLines() sorts the runs by their top edge, gathers them into printed lines, and orders
 * each line left to right. The PackedPage constructor copies every run's text into one buffer and
 * stores each distinct font once. unpack() reverses this, giving back the runs in their original
 * order with coordinates rounded to float.
 */
#include "renderedpage.h"

#include <algorithm>

QStringList RenderedPage::textLines() const
{
    std::vector<const TextRun *> runs;
    for (const TextRun &r : texts)
        runs.push_back(&r);
    // A stable sort keeps runs with equal tops in the order they have in texts, so two runs at one
    // place come out as they were added.
    std::stable_sort(runs.begin(), runs.end(), [](const TextRun *a, const TextRun *b) {
        return a->rectMm.top() < b->rectMm.top();
    });
    QStringList out;
    size_t i = 0;
    while (i < runs.size()) {
        const qreal top = runs[i]->rectMm.top();
        // A line reaches half of its first run's height below that run's top. For example, a run
        // at top 20 with height 4 gathers every following run whose top is under 22. Because the
        // runs are sorted, the inner loop stops at the first run outside.
        const qreal reach = top + runs[i]->rectMm.height() / 2;
        std::vector<const TextRun *> line;
        while (i < runs.size() && runs[i]->rectMm.top() < reach)
            line.push_back(runs[i++]);
        std::stable_sort(line.begin(), line.end(), [](const TextRun *a, const TextRun *b) {
            return a->rectMm.left() < b->rectMm.left();
        });
        QStringList parts;
        bool blank = true;
        for (const TextRun *r : line) {
            // A joined run that comes first in its line has nothing to its left, so it starts its
            // own cell.
            if (r->joined && !parts.isEmpty())
                parts.last() += r->text;
            else
                parts << r->text;
            // Empty items still make cells, but the whole line is dropped only when every item is
            // blank after trimming.
            blank = blank && r->text.trimmed().isEmpty();
        }
        if (!blank)
            out << parts.join(QLatin1Char('\t'));
    }
    return out;
}

PackedPage::PackedPage(const RenderedPage &page)
{
    qsizetype chars = 0;
    for (const TextRun &r : page.texts)
        chars += r.text.size();
    m_text.reserve(chars);
    m_runs.reserve(page.texts.size());
    for (const TextRun &r : page.texts) {
        // The joined bit lives in the font entry, so runs that differ only in it get separate font
        // entries.
        const quint8 flags = quint8((r.bold ? 1 : 0) | (r.italic ? 2 : 0) | (r.underline ? 4 : 0) | (r.joined ? 8 : 0));
        const float size = float(r.fontSize);
        size_t font = 0;
        // A linear search for an equal entry. When none matches, font ends equal to the list size,
        // which is exactly the index of the entry appended next.
        while (font < m_fonts.size()
               && !(m_fonts[font].flags == flags && m_fonts[font].size == size && m_fonts[font].family == r.fontFamily))
            ++font;
        if (font == m_fonts.size())
            m_fonts.push_back({r.fontFamily, size, flags});
        m_runs.push_back({float(r.rectMm.x()), float(r.rectMm.y()), float(r.rectMm.width()), float(r.rectMm.height()),
                          quint32(m_text.size()), quint32(r.text.size()), quint16(font), quint16(int(r.alignment))});
        m_text += r.text;
    }
    m_lines.reserve(page.lines.size());
    for (const LineRun &l : page.lines)
        m_lines.push_back({float(l.lineMm.x1()), float(l.lineMm.y1()), float(l.lineMm.x2()), float(l.lineMm.y2()),
                           float(l.penWidth)});
    m_fonts.shrink_to_fit();
}

RenderedPage PackedPage::unpack() const
{
    RenderedPage page;
    page.texts.reserve(m_runs.size());
    for (const Run &r : m_runs) {
        const Font &f = m_fonts[r.font];
        TextRun run;
        run.rectMm = QRectF(r.x, r.y, r.w, r.h);
        // Runs were appended in order, so offset and length cut out exactly this run's text.
        run.text = m_text.mid(r.offset, r.length);
        run.fontFamily = f.family;
        run.fontSize = f.size;
        run.bold = f.flags & 1;
        run.italic = f.flags & 2;
        run.underline = f.flags & 4;
        run.joined = f.flags & 8;
        run.alignment = Qt::Alignment(int(r.alignment));
        page.texts.push_back(std::move(run));
    }
    page.lines.reserve(m_lines.size());
    for (const Line &l : m_lines)
        page.lines.push_back({QLineF(l.x1, l.y1, l.x2, l.y2), l.pen});
    return page;
}
