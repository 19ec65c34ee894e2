#pragma once

#include <QDialog>

class QLineEdit;

// "  Password Perawatan": asks the maintenance account's password before a
// restore, a data reset or a schema upgrade. The password lives only in the
// field until the caller takes it (takePassword() empties the field).
class TFormPasswordPerawatan : public QDialog
{
    Q_OBJECT
public:
    // `purpose`: what is about to run ("Restore data"); `account`: the
    // maintenance account's name.
    TFormPasswordPerawatan(const QString &purpose, const QString &account, QWidget *parent = nullptr);

    // The typed password; the field is cleared.
    QString takePassword();

private:
    QLineEdit *m_password;
};
