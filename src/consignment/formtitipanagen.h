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
    // Reads the holdings of the chosen entry again, keeping the row and
    // the rows read so far.
    void loadHoldings();
    // Reads on: four times the items read so far, keeping the row and the
    // scroll position; nothing once the whole list is read.
    void readMore();
    // How many items the first reading of a list covers, and the rows it
    // reads on to (a screenful and more at the shop's scale).
    void setFirstReading(int items, int rows)
    {
        m_firstItems = items;
        m_screenful = rows;
    }
    // The hand correction of the current holding.
    void correctHolding();
    void print(AgentHoldingsPrint::Kind kind);

protected:
    void showEvent(QShowEvent *event) override;

private:
    AgentHoldingsPrint::Heading heading() const;
    // The chosen entry's holdings from the top.
    void showHoldings();

    struct Agent
    {
        QString id;
        QString nama;
        QString alamat;
    };

    QListWidget *m_agentList = nullptr;
    DataGrid *m_holdings = nullptr;
    QList<Agent> m_agents; // the active agents, as listed from the third entry
    // The list is read by items in its order: the first m_firstItems, then
    // on as the user reaches the end (m_items so far); m_whole once the
    // reading covered every item.
    int m_firstItems = 100;
    int m_items = 100;
    int m_screenful = 40;
    bool m_whole = false;
    bool m_reading = false;
};
