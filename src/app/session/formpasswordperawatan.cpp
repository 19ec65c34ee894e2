/*
 * A modal dialog names the action that needs the maintenance account and takes that account's
 * password in a masked field. OK accepts the dialog and Batal rejects it. Once exec returns, the
 * caller reads the password through takePassword, which also empties the field.
 */
#include "formpasswordperawatan.h"

#include "buttons.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormPasswordPerawatan::TFormPasswordPerawatan(const QString &purpose, const QString &account, QWidget *parent)
    : QDialog(parent), m_password(new QLineEdit(this))
{
    setObjectName(QStringLiteral("TFormPasswordPerawatan"));
    setWindowTitle(QStringLiteral("  Password Perawatan"));
    auto *text = new QLabel(
        QStringLiteral("%1 memerlukan akun perawatan database (%2).\nMasukkan password perawatan:").arg(purpose, account),
        this);
    text->setObjectName(QStringLiteral("LabelKeterangan"));
    m_password->setObjectName(QStringLiteral("EditPassword"));
    // Password echo mode hides the typed characters on screen.
    m_password->setEchoMode(QLineEdit::Password);
    // Nothing typed here may land in a clipboard or an undo history.
    m_password->setContextMenuPolicy(Qt::NoContextMenu);
    auto *ok = makeButton(this, QStringLiteral("TombolOK"), QStringLiteral("&OK [Enter]"), ButtonRole::Default);
    auto *cancel = makeButton(this, QStringLiteral("TombolBatal"), QStringLiteral("Batal [Esc]"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(m_password);
    layout->addLayout(buttonRow({}, {ok, cancel}));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Focus starts in the password field, so the user can type at once without clicking.
    m_password->setFocus();
}

QString TFormPasswordPerawatan::takePassword()
{
    // The text is copied out before the field is cleared, so the password stays in the widget only
    // until it is read. A second call therefore returns an empty string.
    const QString password = m_password->text();
    m_password->clear();
    return password;
}
