#pragma once

#include "agentholdings.h"
#include "agentholdingsprint.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class DataGrid;
class QListWidget;

// "Agen": what each agent holds. The agent list (all agents, the agent
// without a name, then the active agents by name) chooses the holdings
// shown and what the four prints cover; a double click on a holding
// corrects its stock and price by hand.
class TFormTitipanAgen : public QDialog
{
    Q_OBJECT
public:
    explicit TFormTitipanAgen(QWidget *parent = nullptr);

    // Refills the agent list and selects its first entry (all agents).
    void fillAgents();
    // The agent list's current entry, as the list and the prints take it.
    std::optional<AgentHoldings::AgentChoice> choice() const;
    // Reads the holdings of the chosen entry again, keeping the row.
    void loadHoldings();
    // The hand correction of the current holding.
    void correctHolding();
    void print(AgentHoldingsPrint::Kind kind);

protected:
    void showEvent(QShowEvent *event) override;

private:
    AgentHoldingsPrint::Heading heading() const;

    struct Agent
    {
        QString id;
        QString nama;
        QString alamat;
    };

    QListWidget *m_agentList = nullptr;
    DataGrid *m_holdings = nullptr;
    QList<Agent> m_agents; // the active agents, as listed from the third entry
};
