/*
 * A line edit with a browse button that shows a city and keeps that city's key in m_key. The key
 * is set only through setCity(), lookUpTyped() or a pick in browse(), and any edit typed by the
 * user resets it to 0, so key() names a city only while the text is the confirmed name. An event
 * filter on the edit sends Enter to the lookup and F3 to the shared browse window.
 */
#include "cityfield.h"

#include "formbrowse.h"
#include "numberedits.h"
#include "runstatement.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "textinput.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

CityField::CityField(const QString &editName, const QString &buttonName, QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_button(new QToolButton(this))
{
    m_edit->setObjectName(editName);
    limitTyping(m_edit, 30);
    upperCaseTyping(m_edit);
    m_edit->installEventFilter(this);
    m_button->setObjectName(buttonName);
    m_button->setText(QStringLiteral("..."));
    // The button takes no focus, so tabbing stays on the edit and the button is reached by mouse
    // or F3.
    m_button->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    setFocusProxy(m_edit);
    // textEdited fires only on the user's typing, not on setText(), so setCity() keeps the key it
    // has just set.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { m_key = 0; });
    connect(m_button, &QToolButton::clicked, this, &CityField::browse);
}

void CityField::setCity(int key, const QString &name)
{
    m_key = key;
    m_edit->setText(name.toUpper());
}

void CityField::clear()
{
    setCity(0, QString());
}

void CityField::lookUpTyped()
{
    // The key is cleared first, so a name that is not found leaves 0.
    m_key = 0;
    // upper() on both sides matches the name whatever its letter case.
    SqlStatement find(Session::db(), QStringLiteral("Select idkota from masterkota where upper(kota)=upper(:kota) "));
    find.bind(QStringLiteral("kota"), m_edit->text().trimmed());
    if (firstRowOrShow(find))
        m_key = find.query().value(0).toInt();
}

void CityField::browse()
{
    auto &browse = sharedWindow<TFormBrowse>();
    // The window is shared, so it is reset before this list's statement and columns are set.
    browse.begin();
    browse.setSql(QStringLiteral(
        "  select idkota as Kode,Kota, provinsi from masterkota m, masterprovinsi mp  Where m.idprovinsi=mp.idprovinsi "
        "and (kota like :KataKunci or provinsi like :katakunci) order by kota, provinsi asc"));
    browse.setColumn(1, QStringLiteral("Kota"), QStringLiteral("Kota"), true, 200);
    // The province column is for this list only; begin() hides it again.
    browse.setColumn(2, QStringLiteral("provinsi"), QStringLiteral("Provinsi"), true, 200);
    // On cancel the field keeps both its text and its key.
    const bool chosen = browse.exec() == QDialog::Accepted;
    if (chosen)
        setCity(browse.value(QStringLiteral("Kode")).toInt(), browse.value(QStringLiteral("Kota")).toString());
    browse.begin();
    m_edit->setFocus();
}

bool CityField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            lookUpTyped();
            return true; // confirms the city; it adds nothing
        }
        if (key->key() == Qt::Key_F3) {
            browse();
            return true;
        }
    }
    // Every other key and event goes to the base filter.
    return QWidget::eventFilter(watched, event);
}
