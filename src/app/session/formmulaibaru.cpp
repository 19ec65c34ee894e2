/*
 * Offers a new database or a restore when the program's database or accounts are missing. Both
 * ways can first run the program folder's server-setup.sh through bash, in a nested event loop,
 * with the passwords typed here. Its output fills m_output; a failure ends in a message and the
 * window stays open for another try. runSetup() validates the fields, builds the environment and
 * arguments, and records success in m_setUp and m_maintenancePassword. The restore reuses that
 * state so the setup runs at most once. While it runs, setRunning() disables every control and
 * done() refuses to close, and the chosen button sets m_outcome before the dialog ends.
 */
#include "formmulaibaru.h"

#include "buttons.h"
#include "connectionfile.h"
#include "formrestoreawal.h"
#include "messages.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QHostAddress>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <unistd.h>

namespace {

// A setup that does not end in this time is stopped: it asks nothing (its
// input is closed), so it is waiting on a server that no longer answers.
constexpr int SetupTimeoutMs = 10 * 60 * 1000;

QString serverName(const ConnectionSettings &s)
{
    // Server shown as "host:port", for example "localhost:3306", in every message of this window.
    return QStringLiteral("%1:%2").arg(s.host).arg(s.port);
}

QLineEdit *passwordField(QWidget *parent, const QString &name)
{
    // Masked single-line field; without the context menu, its copy, paste and undo entries are not
    // offered.
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setEchoMode(QLineEdit::Password);
    // Nothing typed here may land in a clipboard or an undo history.
    field->setContextMenuPolicy(Qt::NoContextMenu);
    return field;
}

// Advice appended to every setup failure; the folder is shown with the platform's separators.
QString setupHelp(const QString &folder)
{
    // On the package the start script links /etc/dagang/koneksi.ini into
    // the user's folder, so the file reaches the program at its next start.
    return QStringLiteral(
               "Bila password administrator server tidak diketahui atau program tidak berhak menyiapkan "
               "server, jalankan di terminal komputer server:\n"
               "    sudo dagang-server-setup --output /etc/dagang\n"
               "Bila server adalah komputer lain, salin koneksi.ini dan ca.pem dari /etc/dagang di sana ke "
               "/etc/dagang di komputer ini (tanpa paket: ke folder program %1). Pemakai program harus "
               "anggota grup dagang (sudo adduser NAMA dagang). Lalu jalankan program ini lagi.")
        .arg(QDir::toNativeSeparators(folder));
}

} // namespace

// The window flags leave only a title bar, without the usual window buttons.
TFormMulaiBaru::TFormMulaiBaru(const QString &folderProgram, const ConnectionSettings &settings, Reason reason,
                               QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_folder(folderProgram), m_settings(settings), m_reason(reason),
      m_explanation(new QLabel(this)), m_adminUser(new QLineEdit(QStringLiteral("root"), this)),
      m_adminPassword(passwordField(this, QStringLiteral("EditPasswordAdmin"))),
      m_maintenancePassword1(passwordField(this, QStringLiteral("EditPasswordPerawatan"))),
      m_maintenancePassword2(passwordField(this, QStringLiteral("EditUlangPasswordPerawatan"))),
      m_output(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("TFormMulaiBaru"));
    setWindowTitle(QStringLiteral("  Mulai Baru"));

    const QString server = serverName(settings);
    QString text;
    // NoDatabase names the missing database; NoAccounts names the refused account and the folder
    // lacking koneksi.ini, and warns not to set up a server twice.
    if (reason == Reason::NoDatabase) {
        text = QStringLiteral("Server database %1 dapat dihubungi, tetapi di sana belum ada database \"%2\", "
                              "tempat program ini menyimpan semua data toko.")
                   .arg(server, settings.database);
    } else {
        text = QStringLiteral("Server database %1 belum mempunyai akun untuk program ini: server menolak akun "
                              "bawaan \"%2\", dan di folder program %3 belum ada koneksi.ini.\n\n"
                              "Bila server ini sudah disiapkan, jangan siapkan lagi: salin koneksi.ini dan ca.pem "
                              "dari /etc/dagang di server ke /etc/dagang di komputer ini (tanpa paket: ke folder "
                              "program), lalu jalankan program ini lagi.")
                   .arg(server, settings.user, QDir::toNativeSeparators(folderProgram));
    }
    text += QStringLiteral("\n\nPilih salah satu:\n"
                           "- Buat Database Baru: database kosong dengan user admin, password admin "
                           "(segera ganti setelah login pertama).\n"
                           "- Restore dari Backup: database dibuat dari file backup (.bac) toko ini.");
    // The note on the administrator account and the maintenance password appears for a missing
    // account or when the settings name no maintenance user.
    if (reason == Reason::NoAccounts || settings.maintenanceUser.isEmpty())
        text += QStringLiteral("\n\nUntuk menyiapkan server, program memakai akun administrator server database "
                               "dan membuat akun perawatan dengan password yang Anda pilih di bawah. "
                               "Kedua password itu tidak disimpan; ingat password perawatan: restore dan "
                               "perbaikan data memintanya.");
    m_explanation->setObjectName(QStringLiteral("LabelPenjelasan"));
    m_explanation->setText(text);
    m_explanation->setWordWrap(true);
    m_explanation->setMinimumWidth(560);
    m_explanation->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    m_adminUser->setObjectName(QStringLiteral("EditUserAdmin"));
    m_output->setObjectName(QStringLiteral("MemoHasil"));
    m_output->setReadOnly(true);
    m_output->setMinimumHeight(140);
    m_output->setPlaceholderText(QStringLiteral("Keluaran penyiapan server tampil di sini."));

    auto *form = new QFormLayout;
    form->setObjectName(QStringLiteral("IsianServer"));
    const auto addRow = [this, form](const QString &name, const QString &text, QLineEdit *field) {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        form->addRow(label, field);
    };
    addRow(QStringLiteral("LabelUserAdmin"), QStringLiteral("User administrator server:"), m_adminUser);
    addRow(QStringLiteral("LabelPasswordAdmin"), QStringLiteral("Password administrator:"), m_adminPassword);
    addRow(QStringLiteral("LabelPasswordPerawatan"), QStringLiteral("Password perawatan baru:"), m_maintenancePassword1);
    addRow(QStringLiteral("LabelUlangPasswordPerawatan"), QStringLiteral("Ulangi password perawatan:"),
           m_maintenancePassword2);

    // Default button, so Enter in a field starts the new-database path.
    m_create = makeButton(this, QStringLiteral("TombolBuatDatabase"), QStringLiteral("&Buat Database Baru"),
                          ButtonRole::Default);
    m_restore = makeButton(this, QStringLiteral("TombolRestore"), QStringLiteral("&Restore dari Backup"));
    m_retry = makeButton(this, QStringLiteral("TombolCobaLagi"), QStringLiteral("&Coba Lagi"));
    m_close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("&Tutup"));

    auto *layout = new QVBoxLayout(this);
    // Never smaller than the whole explanation, wrapped.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(m_explanation);
    layout->addLayout(form);
    layout->addLayout(buttonRow({m_create, m_restore}, {m_retry, m_close}));
    // Stretch 1: extra height goes to the setup output, not to the explanation or the fields.
    layout->addWidget(m_output, 1);

    connect(m_create, &QPushButton::clicked, this, [this] { TombolBuatDatabaseClick(); });
    connect(m_restore, &QPushButton::clicked, this, [this] { TombolRestoreClick(); });
    connect(m_retry, &QPushButton::clicked, this, [this] {
        m_outcome = Outcome::Retry;
        accept();
    });
    // Quit is set before reject() so done() keeps it.
    connect(m_close, &QPushButton::clicked, this, [this] {
        m_outcome = Outcome::Quit;
        reject();
    });
    // The administrator user is already filled with "root", so the cursor starts at its password.
    m_adminPassword->setFocus();
}

// Every close path goes through here, including accept() after a setup or restore. An outcome set
// earlier (Quit, Restored) stays as it is; only a plain reject still marked Retry becomes Quit.
void TFormMulaiBaru::done(int result)
{
    // While the setup runs the window stays: its end decides what follows.
    if (m_running)
        return;
    // Esc and the task bar close it as "Tutup" would; the passwords go.
    if (result == QDialog::Rejected && m_outcome == Outcome::Retry)
        m_outcome = Outcome::Quit;
    m_maintenancePassword.clear();
    clearPasswordFields();
    QDialog::done(result);
}

void TFormMulaiBaru::clearPasswordFields()
{
    m_adminPassword->clear();
    m_maintenancePassword1->clear();
    m_maintenancePassword2->clear();
}

bool TFormMulaiBaru::isThisComputer(const QString &host)
{
    const QString h = host.trimmed().toLower();
    if (h.isEmpty() || h == QLatin1String("localhost") || h == QHostInfo::localHostName().toLower())
        return true;
    const QHostAddress address(h);
    return !address.isNull() && address.isLoopback();
}

// The same absolute folder goes to --program-folder and --output. For host localhost, port 3306,
// admin root and database toko, the list is "--host localhost --port 3306 --admin-user root
// --database toko --program-folder F --output F". Without the right to configure,
// "--no-server-config --no-tls" follows.
QStringList TFormMulaiBaru::setupArguments(const QString &folder, const ConnectionSettings &settings,
                                           const QString &adminUser, bool mayConfigureServer)
{
    const QDir dir(folder);
    QStringList args{QStringLiteral("--host"), settings.host, QStringLiteral("--port"), QString::number(settings.port),
                     QStringLiteral("--admin-user"), adminUser, QStringLiteral("--database"), settings.database,
                     QStringLiteral("--program-folder"), dir.absolutePath(), QStringLiteral("--output"),
                     dir.absolutePath()};
    // A koneksi.ini already in the output folder keeps its everyday
    // password (the setup reads it there), so the other workstations keep
    // working with the file they have.
    if (!mayConfigureServer)
        args << QStringLiteral("--no-server-config") << QStringLiteral("--no-tls");
    return args;
}

// Every button and input is disabled while running, so no second setup or restore can start from
// this window. The busy cursor shows that the window is waiting.
void TFormMulaiBaru::setRunning(bool running)
{
    m_running = running;
    for (QWidget *w : {static_cast<QWidget *>(m_create), static_cast<QWidget *>(m_restore),
                       static_cast<QWidget *>(m_retry), static_cast<QWidget *>(m_close),
                       static_cast<QWidget *>(m_adminUser), static_cast<QWidget *>(m_adminPassword),
                       static_cast<QWidget *>(m_maintenancePassword1), static_cast<QWidget *>(m_maintenancePassword2)})
        w->setEnabled(!running);
    if (running)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

// Checks run in order and stop at the first failure, focusing the field concerned: administrator
// user, maintenance password, the repeat, the host, the script. The administrator password may be
// empty. On a mismatch only the repeat is cleared.
bool TFormMulaiBaru::runSetup()
{
    const QString adminUser = m_adminUser->text().trimmed();
    if (adminUser.isEmpty()) {
        messages().error(QStringLiteral("Isi user administrator server database (biasanya root)."));
        m_adminUser->setFocus();
        return false;
    }
    if (m_maintenancePassword1->text().isEmpty()) {
        messages().error(QStringLiteral("Isi password perawatan baru dua kali."));
        m_maintenancePassword1->setFocus();
        return false;
    }
    if (m_maintenancePassword1->text() != m_maintenancePassword2->text()) {
        messages().error(QStringLiteral("Password perawatan dan ulangannya tidak sama."));
        m_maintenancePassword2->clear();
        m_maintenancePassword2->setFocus();
        return false;
    }
    // A remote host is refused before anything starts.
    const bool here = isThisComputer(m_settings.host);
    if (!here) {
        // The certificate and the server's configuration are made on the
        // server itself; from here the accounts would go unencrypted.
        messages().error(QStringLiteral("Server %1 ada di komputer lain; server itu disiapkan di komputer itu "
                                        "sendiri.\n\n")
                             .arg(serverName(m_settings))
                         + setupHelp(m_folder));
        return false;
    }
    const QString script = QDir(m_folder).filePath(QStringLiteral("server-setup.sh"));
    if (!QFileInfo(script).isFile()) {
        messages().error(QStringLiteral("Program penyiapan server %1 tidak ada.\n\n").arg(QDir::toNativeSeparators(script))
                         + setupHelp(m_folder));
        return false;
    }
    // Only root may write the server's configuration and restart it, and
    // only the system's own server (the standard port on this PC) is the
    // one it would restart.
    const bool mayConfigure = ::geteuid() == 0 && m_settings.port == 3306;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These names are dropped from the inherited environment. The server and account reach the
    // script only through its arguments, and the passwords only through the two variables inserted
    // next, not on the command line.
    for (const QString &name : {QStringLiteral("MYSQL_PWD"), QStringLiteral("DAGANG_HOST"), QStringLiteral("DAGANG_PORT"),
                                QStringLiteral("DAGANG_USER"), QStringLiteral("DAGANG_DATABASE"),
                                QStringLiteral("DAGANG_SSL_CA")})
        env.remove(name);
    env.insert(QStringLiteral("DAGANG_ADMIN_PASSWORD"), m_adminPassword->text());
    env.insert(QStringLiteral("DAGANG_MAINTENANCE_PASSWORD"), m_maintenancePassword1->text());

    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(m_folder);
    // It asks nothing: a missing value is an error, never a prompt waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    QString errors;
    // Both handlers capture the local process and errors by reference; they fire only while the
    // loop below runs. Stderr is both shown and kept for the failure message.
    connect(&process, &QProcess::readyReadStandardOutput, this, [&] {
        m_output->appendPlainText(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed());
    });
    connect(&process, &QProcess::readyReadStandardError, this, [&] {
        const QString text = QString::fromLocal8Bit(process.readAllStandardError());
        errors += text;
        m_output->appendPlainText(text.trimmed());
    });

    // Earlier output from a failed try is cleared before this run's first line.
    m_output->clear();
    m_output->appendPlainText(QStringLiteral("Menyiapkan server %1 ...").arg(serverName(m_settings)));
    setRunning(true);
    // A nested loop, not a blocking wait, lets the window keep painting and append output.
    // m_running keeps done() from closing it meanwhile.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // Only a failure to start ends the loop here; a process that did start ends it through
    // finished.
    connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            loop.quit();
    });
    // After kill() the process still emits finished, which ends the loop; timedOut marks the
    // result as failed.
    connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        process.kill();
    });
    process.start(QStringLiteral("bash"),
                  QStringList{script} + setupArguments(m_folder, m_settings, adminUser, mayConfigure));
    limit.start(SetupTimeoutMs);
    // A start that already failed synchronously skips the loop, which nothing would end.
    if (process.state() != QProcess::NotRunning || process.error() != QProcess::FailedToStart)
        loop.exec();
    // Up to five seconds more for a process still not ended when the loop returns.
    if (process.state() != QProcess::NotRunning)
        process.waitForFinished(5000);
    setRunning(false);

    // Success needs all four: no timeout, a start, a normal exit and code 0. A crash or code 1
    // fails even with empty stderr.
    const bool ok = !timedOut && process.error() != QProcess::FailedToStart
        && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok) {
        // Reason priority: timeout, then failure to start, then the collected stderr, and last the
        // bare exit code, for example "Penyiapan berhenti dengan kode 2." when exit code 2 printed
        // nothing.
        QString reason = errors.trimmed();
        if (timedOut)
            reason = QStringLiteral("Penyiapan tidak selesai dalam 10 menit dan dihentikan.");
        else if (process.error() == QProcess::FailedToStart)
            reason = process.errorString();
        else if (reason.isEmpty())
            reason = QStringLiteral("Penyiapan berhenti dengan kode %1.").arg(process.exitCode());
        messages().error(QStringLiteral("Server belum dapat disiapkan; database belum dibuat.\n%1\n\n").arg(reason)
                         + setupHelp(m_folder));
        return false;
    }
    // The maintenance password is kept only in memory for a following restore; m_setUp stops the
    // restore from running the setup again.
    m_maintenancePassword = m_maintenancePassword1->text();
    clearPasswordFields();
    m_setUp = true;
    return true;
}

// On failure runSetup() has already shown why and the window stays. On success the summary
// includes the setup's output, and Retry makes the caller connect again.
void TFormMulaiBaru::TombolBuatDatabaseClick()
{
    if (!runSetup())
        return;
    messages().information(QStringLiteral("Database \"%1\" telah dibuat di server %2.\n"
                                          "Login pertama: user admin, password admin; segera ganti passwordnya.\n\n%3")
                               .arg(m_settings.database, serverName(m_settings), m_output->toPlainText().trimmed()));
    m_outcome = Outcome::Retry;
    accept();
}

void TFormMulaiBaru::TombolRestoreClick()
{
    // With NoDatabase the restore uses the settings as given; only NoAccounts changes them.
    ConnectionSettings restoreAs = m_settings;
    if (m_reason == Reason::NoAccounts) {
        // The restore needs the program's accounts: the same setup first,
        // then the restore as the maintenance account just made, without
        // asking its password again.
        if (!m_setUp && !runSetup())
            return;
        QString error;
        // Reads the connection file the setup wrote into the folder into restoreAs; on failure the
        // message is shown and the window stays.
        if (!applyConnectionFile(restoreAs, m_folder, &error)) {
            messages().error(error);
            return;
        }
        // The restore then logs in as the new maintenance account with the password kept by
        // runSetup(), and maintenanceUser is emptied.
        if (!restoreAs.maintenanceUser.isEmpty()) {
            restoreAs.user = restoreAs.maintenanceUser;
            restoreAs.password = m_maintenancePassword;
            restoreAs.maintenanceUser.clear();
        }
    }
    // The restore runs as a modal child. Only a completed restore ends this window, as Restored;
    // its Quit and Retry return here with every choice still open.
    TFormRestoreAwal restore(m_folder, restoreAs, this);
    restore.exec();
    switch (restore.outcome()) {
    case TFormRestoreAwal::Outcome::Restored:
        m_outcome = Outcome::Restored;
        accept();
        break;
    case TFormRestoreAwal::Outcome::Quit:
    case TFormRestoreAwal::Outcome::Retry:
        break; // back to the choice
    }
}
