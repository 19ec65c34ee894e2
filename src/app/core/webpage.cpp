/*
 * Builds a whole HTML page from a title and caller-given body markup, then writes it to disk in
 * one step through QSaveFile.
 */
#include "webpage.h"

#include <QSaveFile>

QString WebPage::escape(const QString &text)
{
    return text.toHtmlEscaped();
}

QString WebPage::html() const
{
    QStringList lines{QStringLiteral("<!DOCTYPE html>"), QStringLiteral("<html>"), QStringLiteral("<head>"),
                      QStringLiteral("<meta charset=\"utf-8\">"),
                      QStringLiteral("<title>%1</title>").arg(escape(m_title)), QStringLiteral("</head>"),
                      QStringLiteral("<body>")};
    // Body lines go in unchanged; only the title is escaped here.
    lines << m_lines << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

std::optional<QString> WebPage::save(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = html().toUtf8();
    // A short write is cancelled so the target keeps its earlier content; the error text is read
    // before cancelWriting.
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
