/*
 * A read-only edit with a "..." button that holds one delivery route's key and shows its
 * destination and delivery time. The key changes only through setRoute, clear and browse. F3 opens
 * the same pick list as the button.
 */
#include "routechoice.h"

#include "picklists.h"
#include "routelist.h"
#include "runstatement.h"
#include "session.h"
#include "windowkeys.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

RouteChoice::RouteChoice(QWidget *parent)
    : QWidget(parent), m_text(new QLineEdit(this)), m_button(new QToolButton(this))
{
    m_text->setObjectName(QStringLiteral("EditRute"));
    m_text->setReadOnly(true);
    m_button->setObjectName(QStringLiteral("TombolRute"));
    m_button->setText(QStringLiteral("..."));
    // The button takes no focus, so tabbing lands only on the edit, which is also this widget's
    // focus proxy.
    m_button->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_button);
    setFocusProxy(m_text);
    connect(m_button, &QToolButton::clicked, this, &RouteChoice::browse);
    bindKey(this, QKeySequence(Qt::Key_F3), [this] { browse(); });
}

void RouteChoice::display(int key, const QString &destination, const QString &days)
{
    m_key = key;
    // Key 0 shows nothing. Otherwise "Bandung" and "2" show as "Bandung (2)".
    m_text->setText(key == 0 ? QString() : destination + QStringLiteral(" (") + days + QLatin1Char(')'));
}

void RouteChoice::setRoute(int key)
{
    m_key = key;
    m_text->clear();
    if (key == 0)
        return;
    // RouteList::sql() is followed directly by "where", so it must end with whitespace.
    SqlStatement find(Session::db(), RouteList::sql() + QStringLiteral("where kode=:kode"));
    find.bind(QStringLiteral("kode"), key);
    // With no row, the text stays empty from the clear above while m_key keeps the requested key.
    if (firstRowOrShow(find))
        display(key, find.value(QStringLiteral("kotatujuan")).toString(), find.value(QStringLiteral("lama")).toString());
}

void RouteChoice::clear()
{
    display(0, {}, {});
}

void RouteChoice::browse()
{
    // Cancel leaves the key and the text unchanged. Focus returns to the edit either way.
    if (const auto row = PickLists::route())
        display(row->value(QStringLiteral("kode")).toInt(), row->value(QStringLiteral("kotatujuan")).toString(),
                row->value(QStringLiteral("lama")).toString());
    m_text->setFocus();
}
