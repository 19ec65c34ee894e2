/*
 * Fills a ReportTemplate with the frame shared by the A4 lists built in code, then returns the
 * title band for the report to finish. The page header holds the name on the left and the page
 * counter on the right, written as an expression string. The title band holds the centred caption
 * and one label/value pair per fact, placed at the fact's own y.
 */
#include "listframe.h"

namespace ListFrame {

ReportBand &setUp(ReportTemplate &t, const QString &title, PageNumber numbering, const std::vector<Fact> &facts)
{
    t.fileName = title;
    t.title = title;
    t.page = *PageSetup::named(QStringLiteral("A4"), QPageLayout::Portrait);
    t.page.marginsMm = QMarginsF(10, 10, 10, 10);

    ReportBand &pageHeader = t.pageHeader.emplace(BandKind::PageHeader);
    pageHeader.addText(0, 120, QStringLiteral("$nama")).bold = true;
    pageHeader
        .addText(120, 70, numbering == PageNumber::Page ? QStringLiteral("\"Hal \" + Page")
                                                         : QStringLiteral("\"Hal \" + Page + \" dari \" + Pages"))
        .alignment = Qt::AlignRight;
    pageHeader.minHeight = 6;

    ReportBand &heading = t.titleBand.emplace(BandKind::Title);
    ReportItem &caption = heading.addText(0, -1, quotedText(title));
    caption.alignment = Qt::AlignHCenter;
    caption.bold = true;
    caption.fontSize = 14;
    for (const Fact &f : facts) {
        heading.addText(0, 25, quotedText(f.label)).y = f.y;
        // The value starts at 25 mm, right after the 25 mm label column. A quoted ": " is prefixed
        // to the expression, so the separator prints as part of the value.
        heading.addText(25, -1, QStringLiteral("\": \" + ") + f.expression).y = f.y;
    }
    return heading;
}

} // namespace ListFrame
