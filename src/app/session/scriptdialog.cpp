/*
 * Base dialog for running a maintenance script on a chosen file. It has a path field with a browse
 * button, plus Execute and Close buttons. Each click is forwarded to a virtual handler that
 * subclasses override. runScript shows a busy window, passes the connection's script environment
 * plus the session's identity to ScriptRunner::run, and blocks until the script ends. A plain
 * Escape is routed to the Close handler too.
 */
#include "scriptdialog.h"

#include "sessionsetup.h"

#include "buttons.h"
#include "formtunggusebentar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

ScriptDialog::ScriptDialog(const QString &objectName, const QString &caption, const QString &fieldLabel,
                           const QString &executeCaption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_path(new QLineEdit(this))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    m_path->setObjectName(QStringLiteral("EditFile"));
    m_path->setMinimumWidth(380);
    auto *browse = new QToolButton(this);
    browse->setObjectName(QStringLiteral("TombolBrowse"));
    browse->setText(QStringLiteral("..."));
    auto *execute = makeButton(this, QStringLiteral("TombolExecute"), executeCaption, ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolClose"), QStringLiteral("Close"));

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(fieldLabel, this));
    row->addWidget(m_path, 1);
    row->addWidget(browse);
    auto *buttons = buttonRow({}, {execute, close});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);

    // Each lambda calls the virtual handler only when clicked, after construction has finished, so
    // the subclass override is the one reached.
    connect(browse, &QToolButton::clicked, this, [this] { TombolBrowseClick(); });
    connect(execute, &QPushButton::clicked, this, [this] { TombolExecuteClick(); });
    connect(close, &QPushButton::clicked, this, [this] { TombolCloseClick(); });
}

ScriptResult ScriptDialog::runScript(const QString &folder, const QString &base, const QStringList &arguments,
                                     const ConnectionSettings &connection)
{
    // Pending events such as repaints after a closed message box are handled before the blocking
    // run starts.
    QApplication::processEvents();
    // The busy window lives on the stack for the length of the run. It is hidden explicitly as
    // soon as the script returns.
    TFormTungguSebentar busy(m_firstStart ? TFormTungguSebentar::Kind::Awal : TFormTungguSebentar::Kind::Normal);
    busy.showBusy();
    // Who runs it, for the audit row a restore writes.
    QProcessEnvironment environment = connection.scriptEnvironment();
    const SessionSetup::Identity who = SessionSetup::identity();
    environment.insert(QStringLiteral("DAGANG_ID_USER"), who.userId);
    environment.insert(QStringLiteral("DAGANG_NAMA_USER"), who.userName);
    environment.insert(QStringLiteral("DAGANG_WORKSTATION"), who.workstation);
    const ScriptResult result = ScriptRunner::run(ScriptRunner::scriptFor(folder, base), arguments, environment);
    busy.hide();
    return result;
}

void ScriptDialog::keyPressEvent(QKeyEvent *event)
{
    // Only Escape without modifiers is taken here. Otherwise QDialog's own Escape handling would
    // reject the dialog directly and skip the subclass's Close logic, such as setting Quit.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        TombolCloseClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
