/*
 * Writes a complete Sheet as the one worksheet of a new workbook through libxlsxwriter. Margins
 * and column widths go first, then each cell with a format found or created from its CellStyle, so
 * equal styles share one format. The C numeric locale holds for the whole call. A failed cell does
 * not stop the loop, so a created workbook is always closed, and the first cell error, or else the
 * close error, becomes the result.
 */
#include "sheet.h"

#include <QDir>
#include <QFile>

#include <xlsxwriter.h>

#include <clocale>
#include <locale.h>

namespace Spreadsheet {

namespace {

// The library prints numbers with the C library's printf, which follows
// the process locale (set from the desktop at start-up: "1234,5" on an
// Indonesian desktop would corrupt the sheet). The C locale applies to
// this thread while the workbook is written.
class CNumericLocale
{
public:
    // Only the numeric category changes, on a copy of the global locale. If newlocale returns
    // null, nothing is switched and the destructor does nothing.
    CNumericLocale()
        : m_c(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE)))
    {
        if (m_c)
            m_previous = uselocale(m_c);
    }
    // Switches the thread back before freeing, since a locale the thread still uses must not be
    // freed.
    ~CNumericLocale()
    {
        if (m_c) {
            uselocale(m_previous);
            freelocale(m_c);
        }
    }
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;

private:
    locale_t m_c = nullptr;
    locale_t m_previous = nullptr;
};

QString lxwError(lxw_error e)
{
    return QString::fromUtf8(lxw_strerror(e));
}

} // namespace

bool writeXlsx(const Sheet &sheet, const QString &path, QString *error)
{
    CNumericLocale numericLocale;
    const QByteArray file = QFile::encodeName(path);
    const QByteArray tmpdir = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char *>(tmpdir.constData());
    lxw_workbook *book = workbook_new_opt(file.constData(), &options);
    if (!book) {
        if (error)
            *error = QStringLiteral("buku kerja tidak dapat dibuat");
        return false;
    }
    lxw_worksheet *ws = workbook_add_worksheet(book, nullptr);

    if (sheet.margin >= 0)
        worksheet_set_margins(ws, sheet.margin, sheet.margin, sheet.margin, sheet.margin);
    for (const ColumnWidth &w : sheet.widths)
        worksheet_set_column(ws, lxw_col_t(w.column), lxw_col_t(w.column), w.characters, nullptr);

    QList<CellStyle> styles;
    QList<lxw_format *> formats;
    // A default style needs no format. Other styles are matched by equality with the styles seen
    // so far. styles and formats grow in step, so the index at in one gives the format at the same
    // index in the other. A font index outside sheet.fonts leaves the library's font in place.
    auto formatOf = [&](const CellStyle &s) -> lxw_format * {
        if (s == CellStyle{})
            return nullptr;
        const qsizetype at = styles.indexOf(s);
        if (at >= 0)
            return formats[at];
        lxw_format *f = workbook_add_format(book);
        if (s.font >= 0 && s.font < sheet.fonts.size()) {
            const SheetFont &font = sheet.fonts[s.font];
            format_set_font_name(f, font.family.toUtf8().constData());
            format_set_font_size(f, font.points);
            if (font.bold)
                format_set_bold(f);
        }
        switch (s.align) {
        case Align::General: break;
        case Align::Left: format_set_align(f, LXW_ALIGN_LEFT); break;
        case Align::Centre: format_set_align(f, LXW_ALIGN_CENTER); break;
        case Align::Right: format_set_align(f, LXW_ALIGN_RIGHT); break;
        }
        if (s.borders)
            format_set_border(f, LXW_BORDER_THIN);
        styles += s;
        formats += f;
        return f;
    };

    lxw_error failed = LXW_NO_ERROR;
    for (const Cell &c : sheet.cells) {
        lxw_format *f = formatOf(c.style);
        const auto row = lxw_row_t(c.row);
        const auto col = lxw_col_t(c.column);
        lxw_error e = LXW_NO_ERROR;
        switch (c.kind) {
        case Cell::Kind::Blank:
            e = worksheet_write_blank(ws, row, col, f);
            break;
        case Cell::Kind::Integer:
            e = worksheet_write_number(ws, row, col, c.integer, f);
            break;
        case Cell::Kind::Number:
            e = worksheet_write_number(ws, row, col, c.number, f);
            break;
        case Cell::Kind::Label:
            // Cut to 255 characters, the limit a Label cell keeps, before the UTF-8 conversion.
            e = worksheet_write_string(ws, row, col, c.text.left(255).toUtf8().constData(), f);
            break;
        }
        if (e != LXW_NO_ERROR && failed == LXW_NO_ERROR)
            failed = e;
    }

    // workbook_close is what writes the file, so it runs even after a cell has failed.
    const lxw_error closed = workbook_close(book);
    if (failed == LXW_NO_ERROR)
        failed = closed;
    if (failed != LXW_NO_ERROR) {
        if (error)
            *error = lxwError(failed);
        return false;
    }
    return true;
}

} // namespace Spreadsheet
