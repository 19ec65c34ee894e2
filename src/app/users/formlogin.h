#pragma once

#include "loginthrottle.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class MainWindowHost;
struct LoginRow;

// The login window, the application's main window: the process ends when
// it closes. A successful login hides it and shows the main window modally;
// when that closes the login shows again with empty fields.
//
// Every checked try is recorded on the server (LOGIN, LOGIN GAGAL under the
// name typed, LOGOUT when the main window closes), and a name with too many
// recent failures (LoginThrottle) waits: its try is not checked and the
// login button counts the seconds down. A login whose record cannot be
// written is refused, so no one works unrecorded.
class TFormLogin : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLogin(QWidget *parent = nullptr);

    void setMainWindow(MainWindowHost *host) { m_host = host; }

    void TombolLoginClick();

    // Called after a successful login, before the main window shows (the
    // due-payables reminder).
    void setAfterLogin(std::function<void()> hook) { m_afterLogin = std::move(hook); }

    // The throttle's rules and clock (tests move the clock).
    void setThrottle(const LoginThrottle &throttle) { m_throttle = throttle; }
    // The seconds the login button still waits (0: enabled); countDown()
    // is one second of the countdown, run by a timer every second.
    int secondsLeft() const { return m_secondsLeft; }
    void countDown();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void startWaiting(const QString &userName, int seconds);
    void stopWaiting();
    void logout(const LoginRow &row);

    MainWindowHost *m_host = nullptr;
    std::function<void()> m_afterLogin;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QLabel *m_business;
    QPushButton *m_login;
    QTimer *m_countdown;
    LoginThrottle m_throttle;
    QString m_waitingUser; // the name the countdown is for
    int m_secondsLeft = 0;
};
