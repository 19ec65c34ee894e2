/*
 * Parses a text template into its settings and five sections of lines, each line a list of literal
 * and field pieces. It then fills those lines with a note's values and splits them into
 * fixed-length forms. parse() reads the settings, then the sections, checking every line's columns
 * against the form width and the section heights against the form length; setFormLength() may then
 * replace the length under the same checks. layout() fills header, headings, every note line,
 * totals and signatures first, so the printed heights decide where forms break. Wrapping fields
 * make a line taller, and unset {?name} lines drop out. Each continued form ends with a
 * "bersambung" line at its foot; the final form carries the totals and signatures.
 */
#include "texttemplate.h"

#include "numbertext.h"
#include "numberwords.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <iterator>

namespace {

// Format names allowed as a field's third part; "lipat" is absent because parseLine takes it as
// wrapping before this lookup, and names are compared lower-cased, so "Uang" matches too.
const struct
{
    const char *name;
    TextTemplate::Format format;
} kFormats[] = {
    {"uang", TextTemplate::Format::Money},      {"angka", TextTemplate::Format::Number},
    {"tanggal", TextTemplate::Format::Date},    {"jam", TextTemplate::Format::Time},
    {"terbilang", TextTemplate::Format::Words},
};

// Sets the message only when the caller asked for one, and always returns false so a check can end
// with return fail(...).
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Columns a line takes on paper: a field counts its declared width whatever its value, a literal
// its printed columns, and a {?name} condition, a field of width 0, nothing.
int lineColumns(const TextTemplate::Line &line)
{
    int n = 0;
    for (const TextTemplate::Piece &p : line)
        n += p.field ? p.width : TextForms::columns(TextLine{TextFormRun{p.text, false}});
    return n;
}

// One template line: '*' turns bold on and off, "**" is a literal '*',
// "{name:width}" / "{name:>width}" a field.
bool parseLine(const QString &src, int lineNo, TextTemplate::Line *out, QString *error)
{
    // Every message carries the template line number, counted from 1 over all the file's lines,
    // settings and section headers included.
    const QString where = QStringLiteral("Baris %1: ").arg(lineNo);
    bool bold = false;
    QString literal;
    // Emits the pending literal with the bold state it was written in; it runs before every toggle
    // and field, so text keeps its own state and its place in the order.
    auto flush = [&] {
        if (!literal.isEmpty())
            out->append(TextTemplate::Piece{literal, false, 0, false, bold});
        literal.clear();
    };
    for (qsizetype i = 0; i < src.size(); ++i) {
        const QChar c = src.at(i);
        if (c == QLatin1Char('*')) {
            // A doubled star adds one '*' and skips the second, so "a**b" prints "a*b" without
            // touching bold.
            if (i + 1 < src.size() && src.at(i + 1) == QLatin1Char('*')) {
                literal += c;
                ++i;
                continue;
            }
            flush();
            bold = !bold;
        } else if (c == QLatin1Char('{')) {
            // The first '}' after the brace closes the field; any '{' before it is just part of
            // the field text.
            const qsizetype close = src.indexOf(QLatin1Char('}'), i);
            if (close < 0)
                return fail(error, where + QStringLiteral("kolom \"{\" tidak ditutup dengan \"}\"."));
            const QString field = src.mid(i + 1, close - i - 1);
            if (field.startsWith(QLatin1Char('?'))) {
                // A condition: a name only, and only first on the line, so
                // the line's columns read the same whether it prints or not.
                const QString name = field.mid(1).trimmed();
                if (name.isEmpty() || name.contains(QLatin1Char(':')))
                    return fail(error, where + QStringLiteral("syarat {%1} tidak sah, tulis {?nama} di awal baris.").arg(field));
                // The brace must be the raw line's first character: even leading blanks put the
                // condition out of place.
                if (i != 0)
                    return fail(error, where + QStringLiteral("syarat {%1} hanya boleh di awal baris.").arg(field));
                // Width 0 keeps the condition out of the line's columns; fillLine reads the value
                // of this name only to decide whether the line prints.
                TextTemplate::Piece condition{name, true, 0, false, false};
                condition.condition = true;
                out->append(condition);
                i = close;
                continue;
            }
            // Parts are name, width and an optional third word: "{Harga:>12:uang}" gives name
            // Harga, width ">12" and format uang.
            const QStringList parts = field.split(QLatin1Char(':'));
            const QString name = parts.first().trimmed();
            if (name.isEmpty())
                return fail(error, where + QStringLiteral("kolom tanpa nama: {%1}.").arg(field));
            if (parts.size() < 2)
                return fail(error, where + QStringLiteral("kolom {%1} tanpa lebar, tulis {%1:lebar}.").arg(name));
            if (parts.size() > 3)
                return fail(error, where + QStringLiteral("kolom {%1} tidak sah, tulis {nama:lebar} atau "
                                                          "{nama:lebar:format}.")
                                               .arg(field));
            QString w = parts.at(1).trimmed();
            bool right = false;
            // '>' right-aligns; '<' is accepted and means the same as no sign, left-aligned.
            if (w.startsWith(QLatin1Char('>')) || w.startsWith(QLatin1Char('<'))) {
                right = w.startsWith(QLatin1Char('>'));
                w = w.mid(1);
            }
            bool ok = false;
            const int width = w.toInt(&ok);
            // The width must be a whole number of at least 1, so "12a" or "0" is refused.
            if (!ok || width < 1)
                return fail(error, where + QStringLiteral("lebar kolom {%1} tidak sah: \"%2\".").arg(field, w));
            TextTemplate::Format format = TextTemplate::Format::Text;
            bool wrap = false;
            // A wrapping field prints its value unformatted, so "lipat" takes the place of a
            // format and cannot be combined with one.
            if (parts.size() == 3 && parts.at(2).trimmed().toLower() == QLatin1String("lipat")) {
                wrap = true;
            } else if (parts.size() == 3) {
                const QString f = parts.at(2).trimmed().toLower();
                const auto found = std::find_if(std::begin(kFormats), std::end(kFormats),
                                                [&](const auto &k) { return f == QLatin1String(k.name); });
                if (found == std::end(kFormats))
                    return fail(error, where + QStringLiteral("format \"%1\" kolom {%2} tidak dikenal (uang, angka, "
                                                              "tanggal, jam, terbilang).")
                                                   .arg(parts.at(2).trimmed(), name));
                format = found->format;
            }
            flush();
            out->append(TextTemplate::Piece{name, true, width, right, bold, format, wrap});
            // Jumping to the '}' lets the loop's ++i resume just after the field.
            i = close;
        } else if (c == QLatin1Char('}')) {
            return fail(error, where + QStringLiteral("\"}\" tanpa \"{\" pembuka."));
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            return fail(error, where + QStringLiteral("karakter kendali tidak boleh ada dalam template."));
        } else {
            literal += c;
        }
    }
    // Bold cannot run on into the next line: each line must close what it opens.
    if (bold)
        return fail(error, where + QStringLiteral("huruf tebal \"*\" tidak ditutup."));
    flush();
    return true;
}

} // namespace

// Builds into a local template and copies it to *out only after every check passes, so *out is
// left as it was on any failure.
bool TextTemplate::parse(const QString &text, TextTemplate *out, QString *error)
{
    TextTemplate t;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // The editor's newline at the end is not a blank printed line.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    // Stays null until the first [name] header; lines before it are settings.
    QList<Line> *section = nullptr;
    // The sections already opened, so a second [baris] is refused instead of adding to the first.
    QList<QList<Line> *> seen;
    const struct
    {
        const char *name;
        QList<Line> *lines;
    } sections[] = {{"kepala", &t.m_header},   {"judul", &t.m_headings}, {"baris", &t.m_detail},
                    {"jumlah", &t.m_totals},   {"tanda", &t.m_signatures}};

    for (int i = 0; i < lines.size(); ++i) {
        const QString &l = lines.at(i);
        const int lineNo = i + 1;
        const QString where = QStringLiteral("Baris %1: ").arg(lineNo);
        const QString trimmed = l.trimmed();
        // A header is recognised after trimming and matched case-insensitively, so " [Baris] "
        // opens the detail section.
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed().toLower();
            section = nullptr;
            for (const auto &s : sections)
                if (name == QLatin1String(s.name))
                    section = s.lines;
            if (!section)
                return fail(error, where + QStringLiteral("bagian [%1] tidak dikenal (kepala, judul, baris, jumlah, tanda).")
                                               .arg(name));
            if (seen.contains(section))
                return fail(error, where + QStringLiteral("bagian [%1] sudah ada.").arg(name));
            seen.append(section);
            continue;
        }
        if (!section) {
            // Settings before the first section; '#' starts a comment.
            if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
                continue;
            // Text after '#' is dropped and blanks collapsed; a value is read only when exactly
            // two words remain, so "panjang 33 # pendek" gives 33, while "panjang" alone or
            // "panjang 3 3" fails the check below.
            const QStringList words = trimmed.section(QLatin1Char('#'), 0, 0).simplified().split(QLatin1Char(' '));
            const QString key = words.first().toLower();
            bool ok = false;
            const int value = words.size() == 2 ? words.at(1).toInt(&ok) : 0;
            if (key == QLatin1String("lebar")) {
                if (!ok || (value != TextForms::NormalWidth && value != TextForms::CondensedWidth))
                    return fail(error, where + QStringLiteral("lebar harus 80 atau 136."));
                // Only the two TextForms widths are accepted, and m_condensed records which;
                // settings all come before the first section, so this is known before any line's
                // columns are checked below.
                t.m_condensed = value == TextForms::CondensedWidth;
            } else if (key == QLatin1String("panjang")) {
                if (!ok || value < 1 || value > TextForms::MaxFormLength)
                    return fail(error, where + QStringLiteral("panjang form harus 1 sampai %1 baris.")
                                                   .arg(TextForms::MaxFormLength));
                t.m_formLength = value;
            } else {
                return fail(error, where + QStringLiteral("pengaturan \"%1\" tidak dikenal (lebar, panjang).").arg(key));
            }
            continue;
        }
        // Inside a section every line, blank ones too, is a printed line and '#' is literal text;
        // only settings take comments.
        Line line;
        if (!parseLine(l, lineNo, &line, error))
            return false;
        const int cols = lineColumns(line);
        if (cols > t.width())
            return fail(error, where + QStringLiteral("terlalu panjang: %1 kolom, lebar form %2.").arg(cols).arg(t.width()));
        section->append(line);
    }
    // linesPerForm and linesOnLastForm divide by the detail section's line count, so it must hold
    // at least one line.
    if (t.m_detail.isEmpty())
        return fail(error, QStringLiteral("Bagian [baris] tidak ada atau kosong."));
    // Checked against the template's own length; setFormLength repeats the check when a
    // workstation sets another length.
    if (!t.checkLength(error))
        return false;
    *out = t;
    return true;
}

// Reads the file as UTF-8; a parse failure gets the path in front of parse's message, so the user
// sees both the template and the line.
bool TextTemplate::load(const QString &path, TextTemplate *out, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("Template %1 tidak dapat dibuka: %2").arg(path, f.errorString()));
    if (!parse(QString::fromUtf8(f.readAll()), out, error)) {
        if (error)
            *error = QStringLiteral("Template %1: %2").arg(path, *error);
        return false;
    }
    return true;
}

// Counts template lines, not printed ones; wrapping and {?name} lines change the real heights,
// which layout checks again. For a form of 33 with kepala 8, judul 2 and baris 1, linesPerForm is
// (33-8-2-1)/1 = 22; with jumlah 3 and tanda 4 the final form needs 17 of 33.
bool TextTemplate::checkLength(QString *error) const
{
    if (linesPerForm() < 1)
        return fail(error, QStringLiteral("Form %1 baris terlalu pendek: kepala, judul, satu baris nota dan "
                                          "\"bersambung\" butuh %2 baris.")
                               .arg(m_formLength)
                               .arg(m_header.size() + m_headings.size() + m_detail.size() + 1));
    // The final form must hold header, headings, totals and signatures together; this check asks
    // for no room for a note line there.
    if (m_header.size() + m_headings.size() + m_totals.size() + m_signatures.size() > m_formLength)
        return fail(error, QStringLiteral("Form %1 baris terlalu pendek: kepala, judul, jumlah dan tanda tangan "
                                          "butuh %2 baris.")
                               .arg(m_formLength)
                               .arg(m_header.size() + m_headings.size() + m_totals.size() + m_signatures.size()));
    return true;
}

bool TextTemplate::setFormLength(int lines, QString *error)
{
    if (lines < 1 || lines > TextForms::MaxFormLength)
        return fail(error, QStringLiteral("Panjang form harus 1 sampai %1 baris, bukan %2.")
                               .arg(TextForms::MaxFormLength)
                               .arg(lines));
    // Checked on a copy, so a length that does not fit leaves this template's length as it was.
    TextTemplate t = *this;
    t.m_formLength = lines;
    if (!t.checkLength(error))
        return false;
    m_formLength = lines;
    return true;
}

namespace {

// A number as the values carry it: optional "-", digits, optional "," and
// digits. Grouped or "."-decimal text is refused rather than guessed at:
// "1.500" could be either.
bool isPlainNumber(const QString &value)
{
    // "1500" and "-12,5" match; "1.500", "1,500.00" and " 12" do not.
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    return plain.match(value).hasMatch();
}

// "yyyy-MM-dd", optionally followed by " hh:mm" or " hh:mm:ss"; *time
// stays invalid for a date alone.
bool parseDateTime(const QString &value, QDate *date, QTime *time)
{
    *date = QDate::fromString(value.left(10), QStringLiteral("yyyy-MM-dd"));
    // Only the first ten characters are read as the date; what follows must be empty or a time.
    if (!date->isValid())
        return false;
    const QString rest = value.mid(10);
    if (rest.isEmpty())
        return true;
    // Either a blank or 'T' may separate the date from the time.
    if (!rest.startsWith(QLatin1Char(' ')) && !rest.startsWith(QLatin1Char('T')))
        return false;
    *time = QTime::fromString(rest.mid(1), QStringLiteral("hh:mm:ss"));
    // Seconds are optional: hh:mm:ss is tried first, then hh:mm.
    if (!time->isValid())
        *time = QTime::fromString(rest.mid(1), QStringLiteral("hh:mm"));
    return time->isValid();
}

} // namespace

bool TextTemplate::formatValue(const QString &value, Format format, QString *out, QString *error)
{
    // An empty value passes every format and prints blank, so an empty column never fails a
    // formatted field.
    if (format == Format::Text || value.isEmpty()) {
        *out = value;
        return true;
    }
    switch (format) {
    case Format::Text:
        break;
    case Format::Money:
    case Format::Number:
    case Format::Words: {
        // Text that is not a plain number fails with a short reason, which fillLine puts after the
        // field's name and value.
        if (!isPlainNumber(value))
            return fail(error, QStringLiteral("bukan angka"));
        if (format == Format::Money)
            *out = NumberText::FormatUang(value);
        else if (format == Format::Number)
            *out = NumberText::FormatAngka(value);
        else
            *out = numberInWords(*Decimal::fromDbText(QString(value).replace(QLatin1Char(','), QLatin1Char('.'))));
        // "-0,001" rounds to nothing; a sign before a zero amount misleads.
        if (*out == QLatin1String("-0") || *out == QLatin1String("-0,00"))
            out->remove(0, 1);
        return true;
    }
    case Format::Date:
    case Format::Time: {
        QDate date;
        QTime time;
        // A Time value of at most eight characters is a bare time, hh:mm:ss or hh:mm; anything
        // longer, and every Date value, must begin with a date.
        if (format == Format::Time && value.size() <= 8) {
            time = QTime::fromString(value, QStringLiteral("hh:mm:ss"));
            if (!time.isValid())
                time = QTime::fromString(value, QStringLiteral("hh:mm"));
        } else if (!parseDateTime(value, &date, &time)) {
            return fail(error, format == Format::Date ? QStringLiteral("bukan tanggal") : QStringLiteral("bukan jam"));
        }
        // A date-time under a date format prints only its date, as dd-MM-yyyy.
        if (format == Format::Date) {
            *out = date.toString(QStringLiteral("dd-MM-yyyy"));
            return true;
        }
        // A date alone, or a bare time that matched neither pattern, has no time and fails here; a
        // valid time prints as hh:mm, seconds dropped.
        if (!time.isValid())
            return fail(error, QStringLiteral("bukan jam"));
        *out = time.toString(QStringLiteral("hh:mm"));
        return true;
    }
    }
    *out = value;
    return true;
}

int TextTemplate::linesPerForm() const
{
    // The room below header and headings, less the "bersambung" line, in whole detail blocks: 33
    // lines with 10 above and a 2-line detail give (33-10-1)/2 = 11.
    const int room = m_formLength - m_header.size() - m_headings.size() - 1;
    return room / m_detail.size();
}

int TextTemplate::linesOnLastForm() const
{
    // Here totals and signatures take the room instead of "bersambung", and a negative room counts
    // as 0 lines.
    const int room = m_formLength - m_header.size() - m_headings.size() - m_totals.size() - m_signatures.size();
    return room < 0 ? 0 : room / m_detail.size();
}

namespace {

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// An address kept on several lines, for a field that prints one line.
QString joinedLines(const QString &value)
{
    // Runs of breaks, with the blanks around them, become one ", ", so "A \n\n B\n" gives "A, B"
    // after trimming.
    static const QRegularExpression breaks(QStringLiteral("\\s*(\\r\\n|\\r|\\n)+\\s*"));
    // A value without breaks comes back unchanged, and untrimmed as well.
    if (!value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
        return value;
    return value.trimmed().replace(breaks, QStringLiteral(", "));
}

// A value over lines of at most `width` characters: at its own line breaks
// (blank lines and blanks around each line dropped), then at the last space
// that lets a piece fit, or inside a word longer than the field. Counted in
// code points, as the printer counts.
QStringList wrapped(const QString &value, int width)
{
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList out;
    const auto isSpace = [](uint c) { return c == ' '; };
    // Each part between breaks is trimmed; a part left empty yields no line, which is how blank
    // lines are dropped.
    for (const QString &part : value.split(breaks)) {
        // UCS-4, so a character outside the BMP counts as one, not as two UTF-16 units.
        QList<uint> rest = part.trimmed().toUcs4();
        while (!rest.isEmpty()) {
            qsizetype cut = rest.size();
            qsizetype next = cut;
            if (rest.size() > width) {
                // A space just past `width` characters ends a piece that fits.
                cut = width;
                // rest.at(width) exists because rest is longer than width. With width 10 and
                // "Jalan Mawar Raya", index 10 is 'r' and the walk back stops at the space at 5.
                // That gives "Jalan", then "Mawar Raya", exactly 10 characters.
                while (cut > 0 && !isSpace(rest.at(cut)))
                    --cut;
                // No space in reach: the word is cut at exactly width characters.
                if (cut == 0)
                    cut = width;
                next = cut;
                // Spaces after the cut are skipped so the next line does not start with one, and
                // spaces before it are left off this line.
                while (next < rest.size() && isSpace(rest.at(next)))
                    ++next;
                while (cut > 0 && isSpace(rest.at(cut - 1)))
                    --cut;
            }
            out.append(QString::fromUcs4(reinterpret_cast<const char32_t *>(rest.constData()), cut));
            rest = rest.mid(next);
        }
    }
    return out;
}

// A value that counts as not set for a {?name} line: empty, or a zero number.
bool isOff(const QString &value)
{
    // "0", "0,00", "-0" and blank text are off; "0,5" and "00,01" are on.
    static const QRegularExpression zero(QStringLiteral("^-?0+(,0+)?$"));
    return value.trimmed().isEmpty() || zero.match(value.trimmed()).hasMatch();
}

// One template line with its values: the printed lines it takes (none for a
// {?name} line whose value is not set, more when a wrapping field needs
// them; continuation lines hold only the wrapping fields' text).
bool fillLine(const TextTemplate::Line &line, const TextValues &values, const QString &where, bool joinBreaks,
              QList<TextLine> *out, QString *error)
{
    // One entry per piece, conditions included, so texts.at(i) below matches line.at(i).
    QList<QStringList> texts; // per piece: the text of each printed line
    // At least one printed line, even when a wrapping value yields no pieces.
    qsizetype height = 1;
    for (const TextTemplate::Piece &p : line) {
        if (!p.field) {
            texts.append(QStringList{p.text});
            continue;
        }
        // A field whose name is not among the values fails the whole layout; an empty value is not
        // a missing one.
        const auto it = values.constFind(p.text);
        if (it == values.constEnd())
            return fail(error, QStringLiteral("%1: nilai {%2} tidak ada.").arg(where, p.text));
        // A condition is always the line's first piece, so an unset one drops the whole line
        // before any other field of it is looked up or checked.
        if (p.condition) {
            if (isOff(it.value()))
                return true;
            // Placeholder that keeps the indexes of texts aligned with the pieces.
            texts.append(QStringList());
            continue;
        }
        QStringList pieces;
        // A wrapping field takes the raw value, neither formatted nor joined: its own line breaks
        // become its printed lines.
        if (p.wrap) {
            pieces = wrapped(it.value(), p.width);
        } else {
            const QString raw = joinBreaks ? joinedLines(it.value()) : it.value();
            QString v;
            QString why;
            if (!TextTemplate::formatValue(raw, p.format, &v, &why))
                return fail(error, QStringLiteral("%1: nilai {%2} \"%3\" %4.").arg(where, p.text, raw, why));
            pieces.append(v);
        }
        // Every printed piece is checked: a joined value may still hold a tab, and a formatted one
        // may be wider than its field.
        for (const QString &v : std::as_const(pieces)) {
            if (std::any_of(v.cbegin(), v.cend(), isControl))
                return fail(error, QStringLiteral("%1: nilai {%2} memuat karakter kendali.").arg(where, p.text));
            const int cols = TextForms::columns(TextLine{TextFormRun{v, false}});
            if (cols > p.width)
                return fail(error, QStringLiteral("%1: nilai {%2} \"%3\" terlalu panjang: %4 karakter, kolom %5.")
                                       .arg(where, p.text, v)
                                       .arg(cols)
                                       .arg(p.width));
        }
        height = qMax(height, pieces.size());
        texts.append(pieces);
    }

    for (qsizetype k = 0; k < height; ++k) {
        TextLine result;
        // Adjacent text of the same weight joins one run, so a line has only as many runs as its
        // bold changes need.
        auto add = [&result](const QString &text, bool bold) {
            if (!result.isEmpty() && result.last().bold == bold)
                result.last().text += text;
            else
                result.append(TextFormRun{text, bold});
        };
        for (qsizetype i = 0; i < line.size(); ++i) {
            const TextTemplate::Piece &p = line.at(i);
            if (p.condition)
                continue;
            if (!p.field) {
                // Continuation lines keep the columns, not the text.
                if (k == 0)
                    add(p.text, p.bold);
                else
                    add(QString(TextForms::columns(TextLine{TextFormRun{p.text, false}}), QLatin1Char(' ')), false);
                continue;
            }
            const QStringList &pieces = texts.at(i);
            // Non-wrapping fields, and wrapping ones out of pieces, print as blanks of their width
            // so later columns stay in place.
            if (k > 0 && (!p.wrap || k >= pieces.size())) {
                add(QString(p.width, QLatin1Char(' ')), false);
                continue;
            }
            const QString v = pieces.value(k); // an empty wrapping value has no piece
            // Never negative, since the check above kept each piece within the width; for an empty
            // wrapping value the pad is the whole width.
            const QString pad(p.width - TextForms::columns(TextLine{TextFormRun{v, false}}), QLatin1Char(' '));
            add(p.right ? pad + v : v + pad, p.bold);
        }
        // Trailing spaces print nothing; the layout drops them from plain runs.
        while (!result.isEmpty() && !result.last().bold) {
            QString &t = result.last().text;
            qsizetype n = t.size();
            while (n > 0 && t.at(n - 1) == QLatin1Char(' '))
                --n;
            t.truncate(n);
            if (!t.isEmpty())
                break;
            result.removeLast();
        }
        out->append(result);
    }
    return true;
}

// Appends each line's printed lines in order; on a failure out may hold part of the section, which
// layout discards along with its error.
bool fillSection(const QList<TextTemplate::Line> &section, const TextValues &values, const QString &where,
                 bool joinBreaks, QList<TextLine> *out, QString *error)
{
    for (const TextTemplate::Line &l : section)
        if (!fillLine(l, values, where, joinBreaks, out, error))
            return false;
    return true;
}

} // namespace

bool TextTemplate::layout(const TextValues &header, const QList<TextValues> &lines, TextForms *out,
                          QString *error) const
{
    // Every section filled first: its printed height decides the pagination.
    const QString headerWhere = QStringLiteral("Kepala nota");
    // Header and headings both read the header values and go together into top, which repeats at
    // the head of every form.
    QList<TextLine> top, totals, signatures;
    if (!fillSection(m_header, header, headerWhere, m_joinLineBreaks, &top, error)
        || !fillSection(m_headings, header, headerWhere, m_joinLineBreaks, &top, error))
        return false;
    QList<QList<TextLine>> details;
    details.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QList<TextLine> block;
        // Each note line fills the detail section with its own row values as one block; errors
        // name it "Baris nota" with its number counted from 1.
        if (!fillSection(m_detail, lines.at(i), QStringLiteral("Baris nota %1").arg(i + 1), m_joinLineBreaks, &block,
                         error))
            return false;
        details.append(block);
    }
    if (!fillSection(m_totals, header, headerWhere, m_joinLineBreaks, &totals, error)
        || !fillSection(m_signatures, header, headerWhere, m_joinLineBreaks, &signatures, error))
        return false;

    const qsizetype n = details.size();
    const qsizetype topLines = top.size();
    // Room for note lines on the final form and on a continued form: with form 20, top 5, totals 3
    // and signatures 2, lastRoom is 10 and moreRoom is 14.
    const qsizetype lastRoom = m_formLength - topLines - totals.size() - signatures.size();
    const qsizetype moreRoom = m_formLength - topLines - 1; // beside "bersambung"
    // The template check counted template lines, but filled sections can be taller, such as a
    // wrapped address, so the check runs again; m_formLength - lastRoom is the count those
    // sections need.
    if (lastRoom < 0)
        return fail(error, QStringLiteral("Kepala nota terlalu panjang: kepala, judul, jumlah dan tanda tangan nota ini "
                                          "butuh %1 baris, form %2 baris.")
                               .arg(m_formLength - lastRoom)
                               .arg(m_formLength));
    // The printed lines from each note line to the end, to know when the
    // rest fits beside totals and signatures.
    QList<qsizetype> rest(n + 1, 0);
    // Suffix sums of block heights: heights 2, 1, 3 give rest 6, 4, 3, 0.
    for (qsizetype i = n - 1; i >= 0; --i)
        rest[i] = rest.at(i + 1) + details.at(i).size();
    // Totals never stand alone when the last note line could go with them.
    const bool lastGoesWithTotals = n > 0 && details.last().size() <= lastRoom;

    TextForms forms(m_condensed, m_formLength);
    auto put = [&](const QList<TextLine> &printed) {
        for (const TextLine &l : printed)
            if (!forms.addLine(l, error))
                return false;
        return true;
    };
    qsizetype next = 0;
    // Ends only at the break below or a returned failure; each pass places at least one block or
    // fails, so it cannot loop forever.
    for (int form = 1;; ++form) {
        if (form > 1)
            forms.newForm();
        if (!put(top))
            return false;
        // Everything left fits beside totals and signatures, so this is the final form.
        if (rest.at(next) <= lastRoom) {
            for (; next < n; ++next)
                if (!put(details.at(next)))
                    return false;
            if (!put(totals) || !put(signatures))
                return false;
            break;
        }
        // A note line's printed lines stay together on one form.
        qsizetype used = 0;
        const qsizetype first = next;
        // Takes whole blocks while they fit moreRoom, holding the last back when
        // lastGoesWithTotals. With the rooms above and twelve 1-line blocks, rest 12 > 10, so form
        // 1 takes eleven and form 2 the twelfth with totals and signatures.
        while (next < n && used + details.at(next).size() <= moreRoom && !(next == n - 1 && lastGoesWithTotals)) {
            used += details.at(next).size();
            if (!put(details.at(next)))
                return false;
            ++next;
        }
        // With only the last block left and lastGoesWithTotals, rest.at(next) is that block's
        // height, which fits lastRoom, so the branch above takes it; getting here with nothing
        // placed means the block fits neither room.
        if (next == first) {
            if (moreRoom < 1)
                return fail(error, QStringLiteral("Kepala nota terlalu panjang: kepala dan judul nota ini butuh %1 baris, "
                                                  "form %2 baris tidak memuat baris nota dan \"bersambung\".")
                                       .arg(topLines)
                                       .arg(m_formLength));
            // Either form could hold the last block, so the larger room is named.
            const qsizetype room = next == n - 1 ? qMax(moreRoom, lastRoom) : moreRoom;
            return fail(error, QStringLiteral("Baris nota %1 terlalu panjang untuk satu form: %2 baris cetak, "
                                              "form %3 baris memuat %4 di bawah kepala dan judul.")
                                   .arg(next + 1)
                                   .arg(details.at(next).size())
                                   .arg(m_formLength)
                                   .arg(room));
        }
        // The rest of the form stays blank, so "bersambung" stands at its foot.
        while (forms.forms().last().size() < m_formLength - 1)
            if (!forms.addLine(TextLine(), error))
                return false;
        const QString more = QStringLiteral("bersambung ke form %1 ...").arg(form + 1);
        // Right-aligned to the template's width, on the form's last line after the padding above.
        if (!forms.addLine(QString(width() - more.size(), QLatin1Char(' ')) + more, error))
            return false;
    }
    *out = forms;
    return true;
}
