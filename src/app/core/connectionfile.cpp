/*
 * Reads koneksi.ini into a ConnectionFile, and through applyConnectionFile copies an accepted file
 * into ConnectionSettings. readConnectionFile checks in a fixed order: the file exists, it can be
 * read, it parses as INI, user and password are present, and the CA file opens. The first failure
 * sets error and returns with ok false, so fields after that point stay empty. Only a result with
 * ok true is applied. An absent file leaves the settings as they were, and applyConnectionFile
 * reports that as success.
 */
#include "connectionfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

QString fileName()
{
    return QStringLiteral("koneksi.ini");
}

QString setupHint()
{
    return QStringLiteral("Salin lagi koneksi.ini dan ca.pem yang dibuat dagang-server-setup di server.");
}

} // namespace

ConnectionFile readConnectionFile(const QString &path)
{
    ConnectionFile r;
    const QFileInfo info(path);
    // A link whose target is gone is a file the user meant to have.
    r.exists = info.exists() || info.isSymLink();
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    if (!r.exists) {
        r.error = QStringLiteral("Berkas koneksi %1 tidak ada.").arg(shown);
        return r;
    }
    // QSettings reads an unreadable file as an empty one; open it first to
    // tell the user why it cannot be read.
    QFile f(path);
    // A folder is refused here with its own reason, 'sebuah folder', in place of the system's
    // error text.
    if (info.isDir() || !f.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("Berkas koneksi %1 tidak dapat dibaca (%2). Periksa hak baca berkas itu "
                                 "bagi pengguna komputer ini (pada paket: anggota grup dagang).")
                      .arg(shown, info.isDir() ? QStringLiteral("sebuah folder") : f.errorString());
        return r;
    }
    // Closed again at once: opening it only proves it can be read, and QSettings does its own
    // reading.
    f.close();

    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        r.error = QStringLiteral("Berkas koneksi %1 rusak atau tidak dapat dibaca sebagai koneksi.ini. %2")
                      .arg(shown, setupHint());
        return r;
    }
    ini.beginGroup(QStringLiteral("koneksi"));
    r.user = ini.value(QStringLiteral("user")).toString().trimmed();
    // Unlike the other values, the password is not trimmed, so leading or trailing blanks stay
    // part of it.
    r.password = ini.value(QStringLiteral("password")).toString();
    const QString ca = ini.value(QStringLiteral("ca")).toString().trimmed();
    r.maintenanceUser = ini.value(QStringLiteral("user_perawatan")).toString().trimmed();
    ini.endGroup();

    // All missing names are collected so one message lists them together, e.g. 'user, password'
    // when neither is set. An empty user_perawatan is not an error.
    QStringList missing;
    if (r.user.isEmpty())
        missing << QStringLiteral("user");
    if (r.password.isEmpty())
        missing << QStringLiteral("password");
    if (!missing.isEmpty()) {
        r.error = QStringLiteral("Berkas koneksi %1 tidak lengkap: %2 tidak diisi di bagian [koneksi]. %3")
                      .arg(shown, missing.join(QStringLiteral(", ")), setupHint());
        return r;
    }

    // An empty ca= means no TLS: sslCa stays empty and no CA file is checked.
    if (!ca.isEmpty()) {
        // Relative to where the file really lies: the program folder may
        // hold only a link to /etc/dagang/koneksi.ini, with ca.pem beside it.
        const QString real = info.canonicalFilePath();
        // When canonicalFilePath gives nothing, the file's absolute path is the base instead. An
        // absolute ca= value is kept as it is by absoluteFilePath.
        const QDir base = QFileInfo(real.isEmpty() ? info.absoluteFilePath() : real).absoluteDir();
        r.sslCa = QDir::cleanPath(base.absoluteFilePath(ca));
        QFile caFile(r.sslCa);
        if (!caFile.open(QIODevice::ReadOnly)) {
            r.error = QStringLiteral("Berkas CA toko %1 yang disebut %2 (ca=%3) tidak dapat dibaca (%4). "
                                     "Tanpa berkas itu program tidak dapat memastikan server yang dihubungi "
                                     "adalah server toko. %5")
                          .arg(QDir::toNativeSeparators(r.sslCa), shown, ca, caFile.errorString(), setupHint());
            // sslCa is cleared on each refusal, so a failed result never carries a CA path.
            r.sslCa.clear();
            return r;
        }
        // The driver takes its options as one text split at ';'.
        if (r.sslCa.contains(QLatin1Char(';'))) {
            r.error = QStringLiteral("Nama berkas CA toko %1 memuat tanda ';', yang tidak dapat dipakai untuk "
                                     "koneksi. Pindahkan berkas itu dan perbaiki ca= di %2.")
                          .arg(QDir::toNativeSeparators(r.sslCa), shown);
            r.sslCa.clear();
            return r;
        }
    }
    r.ok = true;
    return r;
}

bool applyConnectionFile(ConnectionSettings &settings, const QString &folder, QString *error)
{
    const QString path = QDir(folder).filePath(fileName());
    const ConnectionFile f = readConnectionFile(path);
    // A missing file is not an error: the design defaults stay in force and the caller carries on.
    if (!f.exists)
        return true;
    if (!f.ok) {
        if (error)
            *error = f.error;
        return false;
    }
    settings.user = f.user;
    settings.password = f.password;
    settings.sslCa = f.sslCa;
    settings.maintenanceUser = f.maintenanceUser;
    return true;
}
