/*
 * Converts transfer files between text and bytes, using Windows-1252 with one byte per character.
 * Lines are written with CR LF, and on reading they are split on LF with a trailing CR dropped.
 * TransferFileWriter builds all lines in memory and writes them in one QSaveFile commit, while
 * TransferFileStream buffers lines and flushes them to a QSaveFile in 256 KiB chunks. Both pass
 * every value through appendValue, which refuses line breaks and characters the code page lacks.
 * Only a successful commit replaces the target file.
 */
#include "transferfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace TransferFile {

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; 0 where the code page defines none
// (such a byte stands for the control character of its own number).
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 98
};

// A byte from 0x80 to 0x9F maps through the table unless its entry is 0; every other byte is its
// own code point.
char32_t codePointOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0)
        return kHighControls[byte - 0x80];
    return byte;
}

// Inverse of codePointOf. ASCII and 0xA0 to 0xFF are their own byte. A value from 0x80 to 0x9F is
// its own byte only where the table entry is 0, since otherwise that byte would read back as the
// table's character. Other characters are looked up in the table, and nullopt means the page has
// no byte for them.
std::optional<unsigned char> byteOf(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    if (c >= 0x80 && c <= 0x9F)
        return kHighControls[c - 0x80] == 0 ? std::optional<unsigned char>(static_cast<unsigned char>(c))
                                            : std::nullopt;
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

} // namespace

QString purchaseDateFormat()
{
    return QStringLiteral("dd/MM/yyyy");
}

QString purchaseDateText(const QDate &date)
{
    return date.toString(purchaseDateFormat());
}

QDate readPurchaseDate(const QString &text)
{
    return QDate::fromString(text.trimmed(), purchaseDateFormat());
}

QByteArray encode(const QString &text, QString *refused)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    QString missing;
    // Working on code points makes a character outside the BMP one '?' and one refused entry
    // rather than two.
    const QList<uint> codePoints = text.toUcs4();
    for (uint c : codePoints) {
        if (const auto b = byteOf(c)) {
            bytes.append(static_cast<char>(*b));
            continue;
        }
        bytes.append('?');
        const char32_t codePoint = c;
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (!missing.contains(character))
            missing += character;
    }
    if (refused)
        *refused = missing;
    return bytes;
}

QString decode(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes) {
        const char32_t c = codePointOf(static_cast<unsigned char>(b));
        text += QChar(static_cast<char16_t>(c)); // every code point of the page is below 0x10000
    }
    return text;
}

QStringList splitLines(const QByteArray &content)
{
    QStringList lines;
    if (content.isEmpty())
        return lines;
    // Splitting on LF and dropping a trailing CR accepts both kinds of line end. The empty piece
    // after a final line end is dropped, so "a\r\nb\r\n" and "a\r\nb" both give a and b. Empty
    // content gives no lines.
    const QList<QByteArray> pieces = content.split('\n');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QByteArray piece = pieces.at(i);
        if (i == pieces.size() - 1 && piece.isEmpty())
            break; // after the last line end
        if (piece.endsWith('\r'))
            piece.chop(1);
        lines << decode(piece);
    }
    return lines;
}

std::optional<QStringList> readLines(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("File tidak dapat dibaca: %1 (%2)")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return std::nullopt;
    }
    const QByteArray content = file.readAll();
    // A read can fail after a successful open; the partial content is then not returned as lines.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("File tidak dapat dibaca: %1 (%2)")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return std::nullopt;
    }
    return splitLines(content);
}

bool exists(const QString &path)
{
    return QFileInfo::exists(path);
}

QString fileName(const QString &nama, const QString &infix, const QDate &date, const QString &extension)
{
    QString safe = nama;
    // Control characters and the characters Windows refuses in file names become '_'. For example,
    // name "A/B" gives "A_B", followed by the infix, the date as yyyyMMdd and the extension.
    for (QChar &c : safe)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return safe + infix + date.toString(QStringLiteral("yyyyMMdd")) + extension;
}

QString senderOf(const QString &path, const QString &infix)
{
    const QString name = QFileInfo(path).fileName();
    // The last match, in any case, is taken, so a sender name that holds the infix stays whole; a
    // name without the infix gives an empty sender.
    const qsizetype at = name.lastIndexOf(infix, -1, Qt::CaseInsensitive);
    return at < 0 ? QString() : name.left(at);
}

} // namespace TransferFile

namespace {

// A value as a message shows it: on one line.
QString shown(const QString &value)
{
    QString s = value;
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

// Appends `value` and its line end to `bytes`; false with the reason in
// *error when the value holds a line break or a character the code page
// lacks (`bytes` then holds part of it).
bool appendValue(QByteArray &bytes, const QString &value, QString *error)
{
    // Codes, numbers and most names are plain ASCII: those bytes are the
    // characters themselves.
    bool ascii = true;
    for (const QChar c : value)
        if (c.unicode() >= 0x80 || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            ascii = false;
            break;
        }
    if (ascii) {
        const qsizetype at = bytes.size();
        bytes.resize(at + value.size());
        char *out = bytes.data() + at;
        for (const QChar c : value)
            *out++ = static_cast<char>(c.unicode());
        bytes += "\r\n";
        return true;
    }
    // A line break inside a value would split it across file lines and shift every field after it,
    // so the value is refused.
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'))) {
        if (error)
            *error = QStringLiteral("Teks \"%1\" memuat pindah baris dan tidak dapat ditulis ke file.").arg(shown(value));
        return false;
    }
    QString refused;
    bytes += TransferFile::encode(value, &refused);
    if (!refused.isEmpty()) {
        if (error)
            *error = QStringLiteral("Teks \"%1\" memuat huruf yang tidak dapat ditulis ke file: %2").arg(value, refused);
        return false;
    }
    bytes += "\r\n";
    return true;
}

QString unwritableFile(const QString &path, const QString &reason)
{
    return QStringLiteral("File tidak dapat ditulis: %1 (%2)")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason);
}

} // namespace

std::optional<QByteArray> TransferFileWriter::content(QString *error) const
{
    QByteArray bytes;
    for (const QString &line : m_lines)
        if (!appendValue(bytes, line, error))
            return std::nullopt;
    return bytes;
}

bool TransferFileWriter::write(const QString &path, Existing existing, QString *error) const
{
    const std::optional<QByteArray> bytes = content(error);
    if (!bytes)
        return false;
    const QString shownPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // Checked only after the content is built, so a bad value is reported before a clash with an
    // existing file.
    if (existing == Existing::Keep && TransferFile::exists(path)) {
        if (error)
            *error = QStringLiteral("File sudah ada: %1").arg(shownPath);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("File tidak dapat ditulis: %1 (%2)").arg(shownPath, file.errorString());
        return false; // the temporary file goes with `file`; the target is untouched
    }
    return true;
}

namespace {

// Bytes collected before they go to the file: few writes, little held.
constexpr qsizetype kStreamChunk = 256 * 1024;

} // namespace

// An open failure is only recorded here, and commit reports it. The reserve exceeds one chunk
// because the value that crosses kStreamChunk is appended before the flush.
TransferFileStream::TransferFileStream(const QString &path) : m_path(path), m_file(std::make_unique<QSaveFile>(path))
{
    if (!m_file->open(QIODevice::WriteOnly))
        m_fileError = unwritableFile(m_path, m_file->errorString());
    m_buffer.reserve(kStreamChunk + 4096);
}

TransferFileStream::~TransferFileStream()
{
    cancel();
}

// After a bad value, every later value is ignored. The buffer, partial value included, is dropped
// so it never reaches the file.
void TransferFileStream::add(const QString &value)
{
    if (!m_valueError.isEmpty())
        return;
    if (!appendValue(m_buffer, value, &m_valueError)) {
        m_buffer.clear();
        return;
    }
    if (m_buffer.size() >= kStreamChunk)
        flush();
}

void TransferFileStream::flush()
{
    // Once failed() holds, buffered bytes are discarded instead of written.
    if (failed()) {
        m_buffer.clear();
        return;
    }
    if (m_file->write(m_buffer) != m_buffer.size())
        m_fileError = unwritableFile(m_path, m_file->errorString());
    m_buffer.clear();
}

bool TransferFileStream::commit(QString *error)
{
    // Writes out the last partial chunk first. A value error is reported ahead of a file error.
    flush();
    if (!failed() && !m_file->commit())
        m_fileError = unwritableFile(m_path, m_file->errorString());
    if (failed()) {
        if (error)
            *error = m_valueError.isEmpty() ? m_fileError : m_valueError;
        cancel();
        return false;
    }
    // Reset after the commit so that the destructor's cancel finds no file to cancel.
    m_file.reset();
    return true;
}

void TransferFileStream::cancel()
{
    if (m_file && m_file->isOpen())
        m_file->cancelWriting();
    m_file.reset();
    m_buffer.clear();
}
