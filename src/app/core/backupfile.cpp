#include "backupfile.h"

#include <QFile>

#include <array>

namespace {

// How much of a line the checks look at; longer lines are read in pieces.
constexpr qint64 pieceSize = 64 * 1024;
constexpr qsizetype headSize = 64;

bool isSandboxLine(const QByteArray &line)
{
    return line.startsWith("/*M!999999\\- enable the sandbox mode */");
}

bool isDumpHeader(const QByteArray &line)
{
    return line.startsWith("-- MariaDB dump ") || line.startsWith("-- MySQL dump ");
}

// A statement that would leave (or drop) the database being loaded, in the
// forms the dump tool writes with --databases or --all-databases.
bool leavesTheDatabase(const QByteArray &lineHead)
{
    static constexpr std::array<const char *, 6> starts{"USE ",          "CREATE DATABASE", "CREATE SCHEMA",
                                                        "DROP DATABASE", "DROP SCHEMA",     "/*!40000 DROP DATABASE"};
    const QByteArray upper = lineHead.toUpper();
    for (const char *start : starts)
        if (upper.startsWith(start))
            return true;
    return false;
}

} // namespace

QString backupFileProblem(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("File backup tidak dapat dibaca: %1").arg(file.errorString());
    if (file.size() == 0)
        return QStringLiteral("File backup kosong.");

    int lineNumber = 0;
    bool atLineStart = true;
    bool headerSeen = false;
    bool leaves = false;
    QByteArray lineHead; // the start of the line being read
    QByteArray lastLine; // the start of the last non-empty line
    while (!file.atEnd()) {
        const QByteArray piece = file.readLine(pieceSize);
        if (piece.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                return QStringLiteral("File backup tidak dapat dibaca: %1").arg(file.errorString());
            break;
        }
        if (atLineStart) {
            ++lineNumber;
            lineHead = piece.left(headSize);
            if (!headerSeen) {
                // The header is the first line, or the second after the sandbox line.
                headerSeen = isDumpHeader(lineHead);
                if (!headerSeen && !(lineNumber == 1 && isSandboxLine(lineHead)))
                    return QStringLiteral("File ini bukan file backup database: kepala dump tidak ada.");
            }
            leaves = leaves || leavesTheDatabase(lineHead);
        }
        atLineStart = piece.endsWith('\n');
        if ((atLineStart || file.atEnd()) && !lineHead.trimmed().isEmpty())
            lastLine = lineHead.trimmed();
    }
    if (!headerSeen)
        return QStringLiteral("File ini bukan file backup database: kepala dump tidak ada.");
    if (!lastLine.startsWith("-- Dump completed"))
        return QStringLiteral("File backup tidak lengkap (terpotong): baris penutup dump tidak ada.");
    if (leaves)
        return QStringLiteral("File backup memuat perintah CREATE DATABASE, DROP DATABASE atau USE, "
                              "yang bekerja di luar database ini.");
    return QString();
}
