/*
 * Turns each form that has lines into a page of text runs placed on a fixed column grid and line
 * step. The paper is a custom page with no margins, as tall as the form length.
 */
#include "textformreport.h"

RenderedReport textFormsReport(const TextForms &forms, const QString &title, EscpCodePage codePage)
{
    using namespace TextFormPage;
    const qreal column = forms.condensed() ? CondensedColumnMm : NormalColumnMm;
    // The point size whose advance is one column, so that every run starts
    // at its column whatever the runs before it were.
    const qreal points = column / FontAdvance * 72.0 / 25.4;
    const QString family = QString::fromLatin1(fontFamily());

    std::vector<RenderedPage> pages;
    for (const QList<TextLine> &form : forms.forms()) {
        if (form.isEmpty())
            continue;
        RenderedPage page;
        for (qsizetype i = 0; i < form.size(); ++i) {
            int at = 0;
            bool first = true;
            for (const TextFormRun &run : form.at(i)) {
                // An empty run takes no column and adds no text run.
                if (run.text.isEmpty())
                    continue;
                const QString printed = escpPrintedText(run.text, codePage);
                // The width is counted on the run's own text with the same columns() that
                // addLine() checked, not on the printed form.
                const int width = TextForms::columns(TextLine{TextFormRun{run.text, false}});
                TextRun out;
                out.rectMm = QRectF(LeftMm + at * column, i * LineMm, width * column, LineMm);
                out.text = printed;
                out.fontFamily = family;
                out.fontSize = points;
                out.bold = run.bold;
                out.joined = !first;
                page.texts.push_back(std::move(out));
                at += width;
                first = false;
            }
        }
        pages.push_back(std::move(page));
    }
    // 33 lines × 25.4/6 mm = 139.7 mm, the 5.5-inch form.
    PageSetup paper = PageSetup::custom(WidthMm, forms.formLength() * LineMm);
    paper.marginsMm = QMarginsF();
    return RenderedReport(title, paper, 0, std::move(pages));
}
