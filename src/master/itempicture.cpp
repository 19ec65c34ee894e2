/*
 * Maps an item key to its picture file under the program folder and installs a new picture there.
 * copyFor checks the source with isReadableJpeg, creates the folder when needed, and writes
 * through QSaveFile, so the old file is replaced only when the whole new one has been written.
 * Failures come back as message text for the caller to show.
 */
#include "itempicture.h"

#include "session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

namespace ItemPicture {

QString folder()
{
    return QDir(Session::programFolder()).filePath(QStringLiteral("photo"));
}

QString placeholder()
{
    return QDir(folder()).filePath(QStringLiteral("clear.jpg"));
}

QString fileOf(const QVariant &idTypeBarang)
{
    // The key's text is the file name: key 12 gives photo/12.jpg.
    return QDir(folder()).filePath(idTypeBarang.toString() + QStringLiteral(".jpg"));
}

bool isReadableJpeg(const QString &path, QString *why)
{
    QImageReader reader(path);
    // The format is taken from the file's bytes, so a PNG renamed to .jpg is reported as not JPEG.
    reader.setDecideFormatFromContent(true);
    // Existence is tested first so a missing path gets its own reason instead of a reader error.
    if (!QFileInfo(path).isFile()) {
        if (why)
            *why = QStringLiteral("file tidak ada");
        return false;
    }
    if (reader.format() != "jpeg") {
        if (why)
            *why = QStringLiteral("bukan file JPEG");
        return false;
    }
    // Decoding the whole image catches a file that starts like a JPEG but is cut short or damaged.
    if (reader.read().isNull()) {
        if (why)
            *why = reader.errorString();
        return false;
    }
    return true;
}

bool copyFor(const QVariant &idTypeBarang, const QString &source, QString *error)
{
    const QString target = fileOf(idTypeBarang);
    const QFileInfo from(source), to(target);
    // The item's own picture chosen again has the same canonical path as the target; returning
    // here avoids reading and replacing one file at once. to.exists() comes first because a
    // missing file's canonical path is empty.
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath())
        return true;
    QString why;
    if (!isReadableJpeg(source, &why)) {
        *error = unreadableMessage(source, why);
        return false;
    }
    QFile in(source);
    if (!QDir().mkpath(folder()) || !in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Gambar tidak dapat disalin: ") + in.errorString();
        return false;
    }
    QSaveFile out(target);
    // QSaveFile writes to a file beside the target and renames it on commit; if open, write or
    // commit fails the partial file is discarded and the stored picture stays.
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit()) {
        *error = QStringLiteral("Gambar tidak dapat disalin ke %1: %2").arg(target, out.errorString());
        return false;
    }
    return true;
}

QString unreadableMessage(const QString &path, const QString &why)
{
    return QStringLiteral("Gambar tidak dapat dibaca sebagai JPEG: %1 (%2)").arg(path, why);
}

} // namespace ItemPicture
