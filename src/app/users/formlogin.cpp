#include "formlogin.h"

#include "activeuser.h"
#include "buttons.h"
#include "login.h"
#include "mainwindowhost.h"
#include "messages.h"
#include "numberedits.h"
#include "session.h"
#include "settingawal.h"
#include "sessionsetup.h"
#include "sqlstatement.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kLoginText = QStringLiteral("&Login [Enter]");
const QString kWrong = QStringLiteral("Login GAGAL!!! username atau password salah");

// The name as the server compares user names: case and trailing blanks
// ignored.
bool sameUser(QString a, QString b)
{
    while (a.endsWith(QLatin1Char(' ')))
        a.chop(1);
    while (b.endsWith(QLatin1Char(' ')))
        b.chop(1);
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A held try is refused whether or not its row can be written: the wait
// message says all the user needs, and a server that cannot take the row
// lets no login through anyway.
void recordHeldTry(const QSqlDatabase &db, const QString &typed)
{
    LoginRecord::write(db, LoginRecord::kHeld, typed, QString());
}

} // namespace

TFormLogin::TFormLogin(QWidget *parent)
    : QDialog(parent), m_user(new QLineEdit(this)), m_password(new QLineEdit(this)), m_business(new QLabel(this)),
      m_countdown(new QTimer(this))
{
    setObjectName(QStringLiteral("TFormLogin"));
    setWindowTitle(QStringLiteral("  Login"));
    m_business->setObjectName(QStringLiteral("LabelNama"));
    QFont big = m_business->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    m_business->setFont(big);
    m_business->setAlignment(Qt::AlignCenter);
    m_user->setObjectName(QStringLiteral("EditUser"));
    limitTyping(m_user, 20);
    m_password->setObjectName(QStringLiteral("EditPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    limitTyping(m_password, 20);
    auto *login = makeButton(this, QStringLiteral("TombolLogin"), kLoginText, ButtonRole::Default);
    m_login = login;
    m_countdown->setInterval(1000);
    connect(m_countdown, &QTimer::timeout, this, &TFormLogin::countDown);
    // Another name is not kept waiting by this one's failures; the server
    // decides again at its try.
    connect(m_user, &QLineEdit::textChanged, this, [this](const QString &name) {
        if (m_secondsLeft > 0 && !sameUser(name, m_waitingUser))
            stopWaiting();
    });
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("User Name"), m_user);
    form->addRow(QStringLiteral("Password"), m_password);
    auto *buttons = buttonRow({}, {login, close});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_business);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    connect(login, &QPushButton::clicked, this, &TFormLogin::TombolLoginClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormLogin::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) // shown again after a logout, not restored from an icon mid-countdown
        stopWaiting();
    m_user->clear();
    m_password->clear();
    m_user->setFocus();
    QString error;
    if (const auto settings = SettingAwal::read(Session::db(), &error))
        m_business->setText(settings->nama);
    else
        messages().error(error);
}

void TFormLogin::startWaiting(const QString &userName, int seconds)
{
    m_waitingUser = userName;
    m_secondsLeft = seconds;
    m_login->setEnabled(false);
    m_login->setText(QStringLiteral("Tunggu %1 detik").arg(seconds));
    m_countdown->start();
}

void TFormLogin::stopWaiting()
{
    m_countdown->stop();
    m_secondsLeft = 0;
    m_waitingUser.clear();
    m_login->setText(kLoginText);
    m_login->setEnabled(true);
}

void TFormLogin::countDown()
{
    if (m_secondsLeft <= 1) {
        stopWaiting();
        return;
    }
    --m_secondsLeft;
    m_login->setText(QStringLiteral("Tunggu %1 detik").arg(m_secondsLeft));
}

void TFormLogin::TombolLoginClick()
{
    const QSqlDatabase db = Session::db();
    const QString typed = m_user->text();
    if (m_secondsLeft > 0 && sameUser(typed, m_waitingUser)) {
        recordHeldTry(db, typed);
        messages().warning(LoginThrottle::waitText(typed, m_secondsLeft));
        return;
    }
    // Too many failures of this name: the password is not checked at all.
    // A count that cannot be read lets no try through.
    const LoginThrottle::Verdict throttle = m_throttle.check(db, typed);
    if (!throttle.read) {
        messages().error(throttle.error + QStringLiteral("\n\nLogin tidak dapat diperiksa di server."));
        return;
    }
    if (throttle.waits()) {
        recordHeldTry(db, typed);
        startWaiting(typed, throttle.secondsLeft);
        messages().warning(LoginThrottle::waitText(typed, throttle.secondsLeft));
        return;
    }

    const LoginCheck check = CekLogin(db, typed, m_password->text());
    if (!check.row) {
        if (!check.error.isEmpty()) { // the server failed: nothing was checked
            messages().error(check.error);
            return;
        }
        QString error;
        if (LoginRecord::write(db, LoginRecord::kFailed, typed, QString(), &error))
            messages().error(kWrong);
        else
            messages().error(kWrong + QStringLiteral("\n\nPercobaan login ini tidak dapat dicatat di server:\n") + error);
        return;
    }
    const LoginRow &row = *check.row;
    // The server's rows name the user from here on (also after a
    // reconnect). Without its record the login does not stand.
    QString error;
    if (!SessionSetup::setUser(db, row.idUser, row.namaUser, &error)
        || !LoginRecord::write(db, LoginRecord::kLogin, row.namaUser, row.idUser, &error)) {
        SessionSetup::setUser(db, QString(), QString());
        messages().error(QStringLiteral("Login dibatalkan: login tidak dapat dicatat di server.\n") + error);
        return;
    }
    if (!check.error.isEmpty()) // the password could not be upgraded to a hash; the login stands
        messages().warning(check.error);
    ActiveUser &user = activeUser();
    user.IDUserAktif = row.idUser;
    user.IDCabangAktif = row.idCabang;
    user.NamaUserAktif = row.namaUser;
    user.KoreksiPenjualanAktif = row.koreksiPenjualan;
    user.LihatHargaAktif = row.lihatHarga;
    user.rights = row.rights();
    if (!m_host)
        return;
    m_host->RzGroup1Items1Click();
    m_host->openForUser(row);
    hide();
    if (m_afterLogin)
        m_afterLogin();
    m_host->showModal();
    logout(row);
    show();
}

// The main window closed (Logout, F10, its close box, "Keluar"): the
// logout is recorded and the server's rows name no user until the next
// login.
void TFormLogin::logout(const LoginRow &row)
{
    QString error;
    if (!LoginRecord::write(Session::db(), LoginRecord::kLogout, row.namaUser, row.idUser, &error))
        messages().warning(QStringLiteral("Logout tidak dapat dicatat di server:\n") + error);
    SessionSetup::setUser(Session::db(), QString(), QString());
}
