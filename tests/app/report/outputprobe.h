#pragma once

// Fixtures shared by the output tests of the report core and of the
// preview: a three-page report, a one-word marker report, and what
// pdftotext finds in a PDF file.

#include "report.h"

#include <QFile>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>

namespace OutputProbe {

// Three pages of 10 mm rows on A5 landscape.
inline RenderedReport threePages()
{
    auto t = ReportTemplate::parse(QStringLiteral(
        "report \"Daftar Uji\"\n"
        "page A5 landscape\n"
        "margins 15 10 15 10\n"
        "band pageheader height=10\n"
        "  text : \"Daftar Uji \" + $nama\n"
        "  text x=100 w=80 align=right : \"Hal \" + Page + \"/\" + Pages\n"
        "end\n"
        "dataset Data\n"
        "  band detail height=10\n"
        "    text w=60 : [kode]\n"
        "    text x=60 w=50 align=right format=money : [harga]\n"
        "  end\n"
        "end\n"), "Laporan/Uji.frf");
    if (!t)
        qFatal("%s", qPrintable(t.error()));
    Report report(*t);
    report.setVariable("nama", "Toko Maju");
    ReportDataset data({"kode", "harga"});
    for (int i = 1; i <= 30; ++i)
        data.addRow({QString("BRG%1").arg(i), QString("%1250.50").arg(i)});
    report.addDataset("Data", data);
    auto r = report.render();
    if (!r)
        qFatal("%s", qPrintable(r.error()));
    return *r;
}

// The word "Penanda" 50 mm right of the left margin of 15 mm, at the top
// margin of 10 mm, on A5 landscape.
inline RenderedReport marker()
{
    auto t = ReportTemplate::parse("page A5 landscape\nmargins 15 10 15 10\n"
                                   "band title\n  text x=50 w=60 : \"Penanda\"\nend\n", "x");
    if (!t)
        qFatal("%s", qPrintable(t.error()));
    auto r = Report(*t).render();
    if (!r)
        qFatal("%s", qPrintable(r.error()));
    return *r;
}

inline int pdfPageCount(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

inline QString pdftotext()
{
    return QStandardPaths::findExecutable("pdftotext");
}

constexpr qreal kPtPerMm = 72 / 25.4;

// Where pdftotext -bbox puts a word on the first page, in mm from the
// paper's top-left corner, and the paper's size in points. `found` is false
// when the page or the word is missing; `html` is the tool's output, for
// the failure message.
struct WordBox {
    bool found = false;
    QSizeF paperPt;
    QPointF wordMm;
    QString html;
};

inline WordBox findWord(const QString &pdf, const QString &word)
{
    WordBox box;
    QProcess p;
    p.start(pdftotext(), {"-bbox", pdf, "-"});
    if (!p.waitForFinished(30000))
        return box;
    box.html = QString::fromUtf8(p.readAllStandardOutput());
    const auto page = QRegularExpression("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"").match(box.html);
    const auto at = QRegularExpression("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>" + QRegularExpression::escape(word) + "<")
                        .match(box.html);
    if (!page.hasMatch() || !at.hasMatch())
        return box;
    box.found = true;
    box.paperPt = QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble());
    box.wordMm = QPointF(at.captured(1).toDouble(), at.captured(2).toDouble()) / kPtPerMm;
    return box;
}

} // namespace OutputProbe
