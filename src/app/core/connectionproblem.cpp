/*
 * Turns a failed connection's QSqlError into a ConnectionProblem and an Indonesian message, and
 * reads the TLS state of an open connection. classifyConnectionError decides by the native error
 * code; only for 2026 does it search the texts. connectionProblemText names the servers, the files
 * to check and what to do, then appends the driver text. In ConnectionTls, required reads the CA
 * from the connect options, cipher asks the client library for the open connection's cipher, and
 * notOfferedError builds an error that classifies as TlsNotOffered.
 */
#include "connectionproblem.h"

#include "session.h"

#include <QDir>
#include <QSqlDriver>
#include <QStringList>
#include <QVariant>

#include <atomic>

#include <dlfcn.h>

namespace {

// This text is shared by notOfferedError and the 2026 check, so the error built there always
// classifies as TlsNotOffered. Changing it here changes both.
const char *const notOfferedText = "server tidak memakai TLS";

QString serverText(const ConnectionSettings &s)
{
    // Lists every server in connection order, e.g. host localhost and port 3306 give
    // 'localhost:3306'. Further servers follow, joined by ', '.
    QStringList names;
    for (const ServerAddress &a : s.servers())
        names << QStringLiteral("%1:%2").arg(a.host).arg(a.port);
    return names.join(QStringLiteral(", "));
}

QString folderFile(const QString &name)
{
    const QString folder = Session::programFolder();
    return QDir::toNativeSeparators(folder.isEmpty() ? name : QDir(folder).filePath(name));
}

QString detail(const QSqlError &error)
{
    // The server's own text is preferred and the combined Qt text is the fallback. With neither,
    // the message gets no detail line.
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    if (text.isEmpty())
        return {};
    return QStringLiteral("\nRincian: ") + text;
}

bool mentionsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *w : words)
        if (text.contains(QLatin1String(w), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

ConnectionProblem classifyConnectionError(const QSqlError &error)
{
    // An error with no type but with a native code still counts, so the code decides.
    if (error.type() == QSqlError::NoError && error.nativeErrorCode().isEmpty())
        return ConnectionProblem::None;
    // A code that is not a number becomes 0 and falls to Other.
    const int code = error.nativeErrorCode().toInt();
    const QString text = error.databaseText() + QLatin1Char(' ') + error.driverText();
    switch (code) {
    case 1044: // no rights on that database
    case 1045: // wrong user or password (or a REQUIRE SSL account without TLS)
    case 1698: // socket authentication of another system user
        return ConnectionProblem::AccessDenied;
    case 1049:
        return ConnectionProblem::DatabaseMissing;
    case 2002: // no local socket
    case 2003: // nothing listens at host:port
    case 2005: // unknown host name
    case 2013: // lost while connecting
    case 2006:
        return ConnectionProblem::ServerUnreachable;
    case 2026: // the client library's TLS errors
        // Checked before the certificate words, so a text that names both counts as TLS not
        // offered.
        if (mentionsAny(text, {notOfferedText, "support", "required", "not enabled"}))
            return ConnectionProblem::TlsNotOffered;
        if (mentionsAny(text, {"certificate", "verify", "issuer", "expired", "self-signed", "self signed",
                               "crl", "no such file"}))
            return ConnectionProblem::CertificateRejected;
        // A 2026 whose text matches neither word list cannot be told apart, and counts as Other.
        return ConnectionProblem::Other;
    default:
        return ConnectionProblem::Other;
    }
}

QString connectionProblemText(ConnectionProblem p, const ConnectionSettings &s, const QSqlError &error)
{
    const QString server = serverText(s);
    const QString koneksi = folderFile(QStringLiteral("koneksi.ini"));
    const QString ip = folderFile(QStringLiteral("ip.txt"));
    QString text;
    switch (p) {
    case ConnectionProblem::None:
        return {};
    case ConnectionProblem::ServerUnreachable:
        text = QStringLiteral("Server database %1 tidak dapat dihubungi. Periksa alamat server di %2, bahwa "
                              "komputer server menyala dan MariaDB berjalan di sana, dan bahwa jaringan atau "
                              "firewall tidak menutup port server.")
                   .arg(server, ip);
        break;
    case ConnectionProblem::AccessDenied:
        // Within AccessDenied, 1044 gets its own text: the account got in but may not use that
        // database. The next branch treats the absence of both a CA and a maintenance user as
        // meaning no koneksi.ini was read.
        if (error.nativeErrorCode() == QLatin1String("1044"))
            text = QStringLiteral("Server database %1 tidak mengizinkan akun '%2' memakai database '%3'. Periksa nama "
                                  "database yang dipakai, atau siapkan database itu dengan dagang-server-setup "
                                  "--database %3.")
                       .arg(server, s.user, s.database);
        else if (s.sslCa.isEmpty() && s.maintenanceUser.isEmpty())
            text = QStringLiteral("Server database %1 menolak akun '%2'. Berkas %3 tidak ada, jadi program "
                                  "memakai akun bawaan; server toko yang disiapkan dengan dagang-server-setup "
                                  "memerlukan koneksi.ini dan ca.pem yang dibuatnya di folder program.")
                       .arg(server, s.user, koneksi);
        else
            text = QStringLiteral("Server database %1 menolak akun '%2': password salah, atau akun itu tidak "
                                  "boleh masuk dari komputer ini. Periksa user dan password di %3; bila password "
                                  "diganti di server (dagang-server-setup), salin koneksi.ini yang baru ke "
                                  "komputer ini.")
                       .arg(server, s.user, koneksi);
        break;
    case ConnectionProblem::DatabaseMissing:
        text = QStringLiteral("Database '%1' tidak ada di server %2. Siapkan server dengan dagang-server-setup, "
                              "atau buat database baru atau pulihkan dari backup.")
                   .arg(s.database, server);
        break;
    case ConnectionProblem::TlsNotOffered:
        text = QStringLiteral("Server %1 tidak menawarkan koneksi terenkripsi (TLS), padahal %2 meminta TLS. "
                              "Koneksi tidak dibuka. Jalankan dagang-server-setup di server agar TLS aktif "
                              "(lalu jalankan ulang MariaDB), dan periksa bahwa %3 menunjuk server toko.")
                   .arg(server, koneksi, ip);
        break;
    case ConnectionProblem::CertificateRejected:
        text = QStringLiteral("Sertifikat server %1 tidak ditandatangani CA toko (%2) atau sudah kedaluwarsa. "
                              "Koneksi tidak dibuka. Periksa bahwa %3 menunjuk server toko dan bahwa ca.pem "
                              "adalah salinan dari server toko; bila sertifikat server kedaluwarsa, jalankan "
                              "dagang-server-setup lagi di server.")
                   .arg(server, QDir::toNativeSeparators(s.sslCa.isEmpty() ? QStringLiteral("ca.pem") : s.sslCa),
                        ip);
        break;
    case ConnectionProblem::Other:
        text = QStringLiteral("Koneksi ke server database %1 gagal. Periksa %2 dan %3.").arg(server, ip, koneksi);
        break;
    }
    // Every case that reaches here ends with the driver's detail line, when there is one.
    return text + detail(error);
}

namespace ConnectionTls {

bool required(const QSqlDatabase &db)
{
    // The options are NAME=value pairs split at ';', as prepareConnection writes them. An SSL_CA
    // or SSL_CAPATH with a non-empty value means TLS is required: '...;SSL_CA=ca.pem' gives true,
    // '...;SSL_CA=' gives false.
    const QStringList options = db.connectOptions().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &o : options) {
        const QString name = o.section(QLatin1Char('='), 0, 0).trimmed();
        if ((name == QLatin1String("SSL_CA") || name == QLatin1String("SSL_CAPATH"))
            && !o.section(QLatin1Char('='), 1).trimmed().isEmpty())
            return true;
    }
    return false;
}

QString cipher(const QSqlDatabase &db)
{
    // The client library encrypts when the server offers TLS but goes on
    // in the clear when it does not, and this driver cannot ask it to
    // insist; so the library's own state is read from the open handle.
    using CipherFn = const char *(*)(void *);
    // The library is the one the driver plugin already loaded (RTLD_NOLOAD:
    // nothing else is ever loaded here). Not found: no connection counts as
    // encrypted, so a CA set refuses them all rather than trust blindly.
    if (!db.isOpen() || !db.driver())
        return {};
    // Looked up once the driver is open, so that its library is loaded.
    static std::atomic<CipherFn> found{nullptr};
    // The pointer that is found is kept for the whole process, and threads read and write it
    // atomically. Two threads that look it up at once each store a pointer found the same way.
    CipherFn fn = found.load();
    if (!fn) {
        // Each known client library name is tried in turn, but only if it is already loaded. The
        // first one that exports mysql_get_ssl_cipher is used.
        for (const char *name : {"libmariadb.so.3", "libmysqlclient.so.21"}) {
            if (void *lib = dlopen(name, RTLD_NOW | RTLD_NOLOAD))
                if ((fn = reinterpret_cast<CipherFn>(dlsym(lib, "mysql_get_ssl_cipher"))))
                    break;
        }
        // Falls back to any already-loaded object that exports the symbol, e.g. a client library
        // under another file name.
        if (!fn)
            fn = reinterpret_cast<CipherFn>(dlsym(RTLD_DEFAULT, "mysql_get_ssl_cipher"));
        if (!fn)
            return {};
        found.store(fn);
    }
    // handle() wraps the driver's native connection pointer in a QVariant. Only the two type names
    // checked below are accepted; anything else reads as unencrypted.
    const QVariant handle = db.driver()->handle();
    // The driver hands its MYSQL pointer out under the struct's own name.
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "MYSQL*") != 0 && qstrcmp(handle.typeName(), "st_mysql*") != 0))
        return {};
    void *mysql = *static_cast<void *const *>(handle.constData());
    if (!mysql)
        return {};
    // mysql_get_ssl_cipher returns null on an unencrypted connection, and that null becomes an
    // empty text.
    const char *c = fn(mysql);
    return c ? QString::fromLatin1(c) : QString();
}

QSqlError notOfferedError(const QSqlDatabase &db)
{
    // Code 2026 with notOfferedText in the database text leads classifyConnectionError to
    // TlsNotOffered, e.g. 'Server db1:3306: server tidak memakai TLS'.
    return QSqlError(QStringLiteral("QMYSQL: Unable to connect"),
                     QStringLiteral("Server %1:%2: %3").arg(db.hostName()).arg(db.port()).arg(QLatin1String(notOfferedText)),
                     QSqlError::ConnectionError, QStringLiteral("2026"));
}

} // namespace ConnectionTls
