#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// The login's records in the audit table (CatatLogin on the server): the
// kinds a login writes.
namespace LoginRecord {

inline const QString kLogin = QStringLiteral("LOGIN");
inline const QString kFailed = QStringLiteral("LOGIN GAGAL");
inline const QString kLogout = QStringLiteral("LOGOUT");
// A try refused unchecked while its name waits (LoginThrottle): recorded so
// that every try shows, never counted as a failure (a held try does not
// lengthen the wait).
inline const QString kHeld = QStringLiteral("LOGIN DITAHAN");

// Writes one row of `kind` under `userName` (as typed, for a failed login)
// and `userId` (empty when none). False, with the server's text, when the
// row was not written.
bool write(const QSqlDatabase &db, const QString &kind, const QString &userName, const QString &userId,
           QString *error = nullptr);

} // namespace LoginRecord

// Login throttling: after `failures` failed logins for one user name within
// `windowSeconds`, the next try of that name waits until `waitSeconds` have
// passed since the last failure. A successful login of the name ends the run
// of failures before it. Counted on the server from the audit table, so
// every workstation shares the count; names compare as the server compares
// them (case and trailing blanks ignored), as the login finds its user.
class LoginThrottle
{
public:
    struct Rules {
        int failures = 5;
        int windowSeconds = 600;
        int waitSeconds = 30;
    };
    // The time the rows are compared with; none: the server's own clock,
    // the clock that wrote them. Tests move it.
    using Clock = std::function<QDateTime()>;

    LoginThrottle() = default;
    LoginThrottle(Rules rules, Clock clock) : m_rules(rules), m_clock(std::move(clock)) {}

    struct Verdict {
        bool read = false;   // false: the count could not be read (error)
        QString error;       // the server's text
        int failures = 0;    // failures of the current run within the window
        int secondsLeft = 0; // > 0: the try must wait this long
        bool waits() const { return secondsLeft > 0; }
    };
    Verdict check(const QSqlDatabase &db, const QString &userName) const;

    const Rules &rules() const { return m_rules; }

    // What the login window says while a name waits.
    static QString waitText(const QString &userName, int seconds);

private:
    Rules m_rules;
    Clock m_clock;
};
