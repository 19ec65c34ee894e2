#pragma once

#include "partnerfields.h"

#include <functional>

class QComboBox;
class RouteChoice;

// The fields of a customer, shared by the customer window (a new customer),
// its edit dialog and the search dialog's editor. Besides the partner
// fields: the delivery route and the branch (not in the search dialog), and
// "Last Close", which must be 5 characters long.
class CustomerFields : public PartnerFields
{
    Q_OBJECT
public:
    explicit CustomerFields(int use, QWidget *parent = nullptr);

    static QList<PartnerField> fieldList();

    // Adds the route key (`idrutepengiriman`, 0 when none) and the chosen
    // branch (`idcabang`, NULL when none is chosen).
    MasterValues values() const override;
    void load(const QSqlRecord &row) override;
    // The route goes too; the branch keeps its choice.
    void clear() override;

    // Refills the branch chooser from the branches (nothing chosen). False
    // on a server error, which is shown.
    bool fillBranches();
    QComboBox *branch() const { return m_branch; }
    RouteChoice *route() const { return m_route; }

    // What "Last Close" takes back when left with a text that is not 5
    // characters long; the loaded row's value unless set.
    void setLastCloseFallback(std::function<QString()> fallback) { m_lastCloseFallback = std::move(fallback); }
    // True when `text`, trimmed, is a closing code of the right length.
    static bool lastCloseFits(const QString &text);
    static QString lastCloseMessage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RouteChoice *m_route = nullptr;
    QComboBox *m_branch = nullptr;
    QString m_loadedLastClose;
    std::function<QString()> m_lastCloseFallback;
};
