#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A customer's delivery route ("Expedisi/ Kota"): the destination city and
// the delivery time of the chosen route, picked from the route list with the
// button or F3. Each field keeps the key of its own route, 0 when none, so
// the customer window and its edit dialog never share one.
class RouteChoice : public QWidget
{
    Q_OBJECT
public:
    explicit RouteChoice(QWidget *parent = nullptr);

    int key() const { return m_key; }
    // Shows the stored route `key` (0: none). A route that cannot be read
    // shows empty and keeps its key, so saving again changes nothing.
    void setRoute(int key);
    void clear();

    // The shared pick list over every route; a choice replaces the route.
    void browse();

    QLineEdit *edit() const { return m_text; }

private:
    void display(int key, const QString &destination, const QString &days);

    QLineEdit *m_text;
    QToolButton *m_button;
    int m_key = 0;
};
