#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A city entry of the route window and its edit dialog, typed in upper
// case. Enter looks the typed name up ignoring letter case; F3 or the
// button picks from the city list. The field keeps the key of the city it
// shows, 0 when none: typing drops the key until the name is confirmed
// again, so a route is never saved with a city other than the one shown.
// Each field keeps its own key.
class CityField : public QWidget
{
    Q_OBJECT
public:
    CityField(const QString &editName, const QString &buttonName, QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    int key() const { return m_key; }
    void setCity(int key, const QString &name);
    void clear();

    // Enter: the city whose name equals the text, or key 0.
    void lookUpTyped();
    // F3 and the button: the shared pick list over the cities.
    void browse();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit;
    QToolButton *m_button;
    int m_key = 0;
};
