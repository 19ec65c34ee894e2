#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSaveFile;

// The common form of the transfer files that two installations exchange
// (purchase ".etb", sales ".etj"): one value per line, each line ended by
// CR LF, in the 8-bit code page Windows-1252, which the installations on
// either side read and write.
//
// The code page is mapped here rather than through a converter by name:
// whether Qt offers Windows-1252 by name depends on the ICU the Qt build
// was made with, and a file must come out byte for byte the same on every
// workstation.
//
// A value the code page cannot hold is never written altered: the writer
// refuses the whole file and names the value and its characters, so a
// receiving installation never gets an item code or name with "?" in it. A
// value holding a line break is refused the same way, since it would shift
// every later value by a line.
namespace TransferFile {

// The purchase file's date, written and read in this one form.
QString purchaseDateFormat(); // "dd/MM/yyyy"
QString purchaseDateText(const QDate &date);
// An invalid QDate when `text` is not a date in that form.
QDate readPurchaseDate(const QString &text);

// `text` in Windows-1252. A character the code page lacks becomes "?"
// (one per character, also outside the 16-bit range); the characters
// refused, each once in order of appearance, go to *refused.
QByteArray encode(const QString &text, QString *refused = nullptr);
// Bytes in Windows-1252 back to text. The five bytes the code page leaves
// undefined read as the control characters of the same number, as Windows
// reads them, and encode() writes them back unchanged.
QString decode(const QByteArray &bytes);

// The lines of a file's content: split at LF, a CR before the LF dropped,
// the empty piece after a final line end not counted. Empty content has no
// lines.
QStringList splitLines(const QByteArray &content);
// Reads a file whole and splits it into lines; nullopt with the file
// error in *error when it cannot be read.
std::optional<QStringList> readLines(const QString &path, QString *error = nullptr);

bool exists(const QString &path);

// A transfer file's or page's name: `nama` (the business name) + infix
// ("-etj-", "-etb-", "-st-") + yyyyMMdd of `date` + extension (".etj").
// Characters a file name cannot hold (path separators, ":*?\"<>|", control
// characters) become "_", so the business name never leads the file out of
// its folder.
QString fileName(const QString &nama, const QString &infix, const QDate &date, const QString &extension);
// The sending store's name in a file named by fileName(): what stands
// before the last `infix` of the file's name ("Toko A" of
// ".../Toko A-etj-20240305.etj"); empty when the name has no `infix`.
QString senderOf(const QString &path, const QString &infix);

} // namespace TransferFile

// Collects the values of one transfer file and writes the file whole or not
// at all: the content is encoded completely before anything is written, and
// then goes through a temporary file beside the target that replaces it
// only when complete (QSaveFile). On any failure the target is as before
// and the reason is returned.
class TransferFileWriter
{
public:
    enum class Existing { Keep, Replace };

    TransferFileWriter() = default;
    explicit TransferFileWriter(QStringList lines) : m_lines(std::move(lines)) {}

    void add(const QString &value) { m_lines << value; }
    void add(qint64 number) { m_lines << QString::number(number); }
    const QStringList &lines() const { return m_lines; }

    // The file's bytes; nullopt with the reason (the value that cannot be
    // written) in *error.
    std::optional<QByteArray> content(QString *error = nullptr) const;

    // Writes the file at `path`. With Existing::Keep a file already there is
    // left alone and the write fails (the caller asks before replacing).
    // False with the reason in *error: a value that cannot be written, the
    // file that exists, or the platform's file error (a missing folder, no
    // right to write, a full disk).
    bool write(const QString &path, Existing existing, QString *error = nullptr) const;

private:
    QStringList m_lines;
};

// Writes a transfer file value by value as its rows are read, for files too
// large to collect first: the bytes go through a temporary file beside the
// target (QSaveFile) that replaces it only at commit(), so a failure midway
// leaves the target as it was, as TransferFileWriter does. The first value
// that cannot be written, and the first file error, are kept; later values
// are still checked but no longer written.
class TransferFileStream
{
public:
    // Opens the temporary file beside `path`, replacing any file there at
    // commit().
    explicit TransferFileStream(const QString &path);
    ~TransferFileStream();
    TransferFileStream(const TransferFileStream &) = delete;
    TransferFileStream &operator=(const TransferFileStream &) = delete;

    void add(const QString &value);
    void add(qint64 number) { add(QString::number(number)); }
    // A value or file error has been met.
    bool failed() const { return !m_valueError.isEmpty() || !m_fileError.isEmpty(); }

    // Writes what is left and replaces the target. False with the reason in
    // *error: the first value that cannot be written (as
    // TransferFileWriter::content() names it), else the file error; the
    // target is then untouched.
    bool commit(QString *error = nullptr);
    // Drops the temporary file; the target is untouched.
    void cancel();

private:
    void flush();

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    QByteArray m_buffer;
    QString m_valueError;
    QString m_fileError;
};
