/*
 * Builds and loads report templates. The ReportItem factories set up text, horizontal-line and box
 * items with their geometry. Bands collect items and return a reference to the stored copy so
 * callers can adjust it in place. addTableColumns fills a header band and a detail band from
 * column descriptions. pathIn and displayName map template names to paths under the Laporan folder
 * and back. load reads a file through readText and gives the decoded text to the template parser
 * along with the short name.
 */
#include "reporttemplate.h"

#include "templateparser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

ReportItem ReportItem::text(qreal x, qreal width, const Expression &expression)
{
    ReportItem item;
    item.x = x;
    item.width = width;
    item.expression = expression;
    return item;
}

ReportItem ReportItem::rule(qreal x, qreal y, qreal width, qreal penWidth)
{
    ReportItem item;
    item.kind = Kind::Line;
    item.x = x;
    item.y = y;
    item.width = width;
    // A rule is horizontal, so its height is zero.
    item.height = 0;
    item.penWidth = penWidth;
    return item;
}

ReportItem ReportItem::box(qreal x, qreal y, qreal width, qreal height, qreal penWidth)
{
    ReportItem item;
    item.kind = Kind::Box;
    item.x = x;
    item.y = y;
    item.width = width;
    item.height = height;
    item.penWidth = penWidth;
    return item;
}

ReportItem &ReportBand::addText(qreal x, qreal width, const QString &expression)
{
    return addItem(ReportItem::text(x, width, Expression::parse(expression)));
}

ReportItem &ReportBand::addItem(const ReportItem &item)
{
    items.push_back(item);
    // The reference points into the vector, so it stays valid only until the band gets its next
    // item.
    return items.back();
}

QString quotedText(const QString &text)
{
    // Each inner quote is doubled and the whole is wrapped in quotes. For example, 5" becomes
    // "5""" as expression text.
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

void addTableColumns(ReportBand &header, ReportBand &detail, const std::vector<TableColumn> &columns)
{
    // The header gets a rule at y 0, captions at y 1 and a rule at y 6. minHeight is raised to at
    // least 7 so the lower rule stays inside the band.
    header.addItem(ReportItem::rule(0, 0, -1));
    for (const TableColumn &c : columns) {
        ReportItem &head = header.addText(c.x, c.width, quotedText(c.caption));
        head.y = 1;
        head.bold = true;
        ReportItem &value = detail.addText(c.x, c.width, c.expression);
        // Only columns with a format string get a parsed format; the others keep the item's
        // default.
        if (!c.format.isEmpty())
            value.format = *ValueFormat::parse(c.format);
        // The caption and the value are right-aligned together, so a column's heading lines up
        // with its figures.
        if (c.right) {
            head.alignment = Qt::AlignRight;
            value.alignment = Qt::AlignRight;
        }
        value.wrap = c.wrap;
    }
    header.addItem(ReportItem::rule(0, 6, -1));
    header.minHeight = std::max<qreal>(header.minHeight, 7);
}

QString ReportTemplate::pathIn(const QString &programFolder, const QString &name)
{
    const QString folder = QStringLiteral("Laporan/");
    QString relative = name;
    // Example: "\Laporan\Jual.txt" with program folder "/opt/app" becomes "/Laporan/Jual.txt".
    // Removing the leading slash gives "Laporan/Jual.txt", dropping the folder gives "Jual.txt",
    // and the result is "/opt/app/Laporan/Jual.txt".
    relative.replace(QLatin1Char('\\'), QLatin1Char('/')); // stored on Windows, read anywhere
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    // The folder prefix matches in any case, so "laporan/x" is not nested twice.
    if (relative.startsWith(folder, Qt::CaseInsensitive))
        relative.remove(0, folder.size());
    // With no program folder the path is left relative, resolved against the current directory.
    if (programFolder.isEmpty())
        return QDir::cleanPath(folder + relative);
    return QDir::cleanPath(programFolder + QLatin1Char('/') + folder + relative);
}

QString ReportTemplate::displayName(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The last "/Laporan/" decides, and the name is kept from "Laporan/" on. For example,
    // "/opt/app/Laporan/Jual.txt" gives "Laporan/Jual.txt". A path without that folder comes back
    // whole with its slashes turned forward.
    const qsizetype at = p.lastIndexOf(QLatin1String("/Laporan/"), -1, Qt::CaseInsensitive);
    if (at >= 0)
        return p.mid(at + 1);
    return p;
}

ReportResult<QString> ReportTemplate::readText(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Checking isFile first gives a missing path or a directory its own message, apart from a file
    // that exists but cannot be opened.
    if (!QFileInfo(p).isFile())
        return ReportResult<QString>::failure(QStringLiteral("Template laporan tidak ditemukan: %1").arg(p));
    QFile file(p);
    if (!file.open(QIODevice::ReadOnly))
        return ReportResult<QString>::failure(
            QStringLiteral("Template laporan tidak dapat dibaca: %1 (%2)").arg(p, file.errorString()));
    const QByteArray bytes = file.readAll();
    // Shops edit templates in whatever editor they have: UTF-8 (with or
    // without BOM) is expected, and a file saved in a Windows code page
    // is read as Latin-1 rather than refused.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Any invalid UTF-8 makes the whole file be read again as Latin-1. That maps every byte to a
    // character, so this step cannot fail.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

ReportResult<ReportTemplate> ReportTemplate::load(const QString &path)
{
    const ReportResult<QString> text = readText(path);
    if (!text)
        return ReportResult<ReportTemplate>::failure(text.error());
    // A read failure is passed on with its message unchanged. The parser gets the short display
    // name instead of the full path.
    return parse(*text, displayName(path));
}

ReportResult<ReportTemplate> ReportTemplate::parse(const QString &text, const QString &fileName)
{
    return TemplateParser(text, fileName).parse();
}
