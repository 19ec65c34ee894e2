#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A web page the program writes for the user to open in a browser (report
// exports, the stock page). The caller gives the lines of the body as
// markup and puts every text of its own through escape(), so a name holding
// "&", "<" or ">" prints as written; the writer adds the doctype and a head
// that states the encoding (UTF-8) and the title.
//
// save() writes the whole page through a temporary file beside the target
// that replaces it only when complete (QSaveFile): a failed write leaves no
// half page and keeps an earlier file of that name as it was.
class WebPage
{
public:
    explicit WebPage(const QString &title) : m_title(title) {}

    // One line of markup inside body, written as given.
    void addLine(const QString &markup) { m_lines << markup; }
    const QStringList &bodyLines() const { return m_lines; }

    // The page's text, every line ended by CR LF.
    QString html() const;

    // Writes the page to `path`, replacing a file there. nullopt on
    // success, else the platform's file error (a missing folder, a folder
    // where the file should be, no right to write, a full disk).
    std::optional<QString> save(const QString &path) const;

    // `text` with "&", "<", ">" and '"' as entities, to stand inside markup
    // and attribute values.
    static QString escape(const QString &text);

private:
    QString m_title;
    QStringList m_lines;
};
