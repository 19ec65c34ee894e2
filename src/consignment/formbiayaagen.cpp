/*
 * Provides a monthly ledger window of one agent's costs, built on LedgerWindow with agentCosts()
 * settings. An agent code, a picker button and the agent's name are added at the front of the top
 * bar. Saving checks the agent and then hands the sheet's rows to AgentCosts::replace for that
 * agent, year and month. Loading reads them back through AgentCosts::read, mapping the
 * description, debit and credit to the sheet columns given below.
 */
#include "formbiayaagen.h"

#include "agentcosts.h"
#include "buttons.h"
#include "entryfields.h"
#include "monthnames.h"
#include "picklists.h"
#include "session.h"
#include "sqlstatement.h"
#include "tdm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Ledger;

namespace {

// Sheet columns: Tgl, Keterangan, Debet, Kredit.
enum { Keterangan = 1, Debet = 2, Kredit = 3 };

QString noAgentText() { return QStringLiteral("Kode / nama Agen belum dimasukkan"); }

} // namespace

TFormBiayaAgen::TFormBiayaAgen(QWidget *parent) : LedgerWindow(agentCosts(), Loading::OnTampilkanOnly, parent)
{
    m_code = entryEdit(this, QStringLiteral("EditKodeAgen"), 5);
    m_code->setFixedWidth(70);
    upperCaseTyping(m_code);
    m_pick = makeButton(this, QStringLiteral("TombolKodeAgen"), QStringLiteral("..."));
    m_pick->setFixedWidth(28);
    m_pick->setFocusPolicy(Qt::NoFocus);
    m_name = shownEdit(this, QStringLiteral("EditNamaAgen"));
    m_name->setMinimumWidth(220);

    int at = 0;
    // Inserting at 0 to 4 puts these widgets, in this order, ahead of whatever the top bar already
    // holds.
    for (QWidget *w : {static_cast<QWidget *>(new QLabel(QStringLiteral("Kode Agen"), this)),
                       static_cast<QWidget *>(m_code), static_cast<QWidget *>(m_pick),
                       static_cast<QWidget *>(new QLabel(QStringLiteral("Nama Agen"), this)),
                       static_cast<QWidget *>(m_name)})
        topBar()->insertWidget(at++, w);

    connect(m_code, &QLineEdit::textChanged, this, [this] { lookUpAgent(); });
    connect(m_pick, &QPushButton::clicked, this, [this] { pickAgent(); });
}

QString TFormBiayaAgen::agentCode() const { return m_code->text(); }
QString TFormBiayaAgen::agentName() const { return m_name->text(); }

bool TFormBiayaAgen::lookUpAgent()
{
    // Only an exact five-character code is queried; anything shorter or longer clears the name and
    // counts as no agent.
    if (m_code->text().size() != 5) {
        m_name->clear();
        return false;
    }
    SqlStatement st(Session::db(), QStringLiteral("SELECT NamaLengkap FROM MasterAgen WHERE IDAgen = :kode"));
    st.bind(QStringLiteral("kode"), m_code->text());
    // An unknown code or a failed query both clear the name and return false.
    if (!st.execFirst()) {
        m_name->clear();
        return false;
    }
    m_name->setText(st.query().value(0).toString());
    m_code->setFocus();
    return true;
}

void TFormBiayaAgen::pickAgent()
{
    // On cancel, the code stays unchanged; focus returns to the code field either way.
    if (const auto row = PickLists::agent(false))
        m_code->setText(row->value(QStringLiteral("Kode")).toString());
    m_code->setFocus();
}

// F3 is claimed only while the code field has focus; otherwise it returns false.
bool TFormBiayaAgen::f3Taken()
{
    if (!m_code->hasFocus())
        return false;
    pickAgent();
    return true;
}

LedgerWindow::SaveOutcome TFormBiayaAgen::storeMonth(const QList<StoredRow> &rows)
{
    if (!lookUpAgent()) {
        // Focus is set on a zero-delay timer, so it takes effect after the current event has been
        // processed.
        QTimer::singleShot(0, m_code, [code = m_code] { code->setFocus(); });
        return {false, noAgentText(), {}};
    }
    QList<AgentCosts::Entry> entries;
    entries.reserve(rows.size());
    for (const StoredRow &r : rows)
        entries.append({r.date, r.text(Keterangan), r.amount(Debet).toDbText(), r.amount(Kredit).toDbText()});
    const BookMonthStore::Result result = AgentCosts::replace(Session::db(), agentCode(), year(), month(), entries);
    if (!result.ok)
        return {false, failedSaveText() + QLatin1Char('\n') + result.error, {}};
    return {true, {}, {}};
}

std::optional<QList<StoredRow>> TFormBiayaAgen::readMonth(QString *error)
{
    const auto entries = AgentCosts::read(Session::db(), agentCode(), year(), month(), error);
    if (!entries)
        return std::nullopt;
    QList<StoredRow> rows;
    rows.reserve(entries->size());
    for (const AgentCosts::Entry &e : *entries) {
        // The row has four cells, matching Tgl, Keterangan, Debet and Kredit.
        StoredRow r(4);
        r.date = e.tanggal;
        r.setText(Keterangan, e.keterangan);
        r.setAmount(Debet, Decimal::fromDb(e.debet));
        r.setAmount(Kredit, Decimal::fromDb(e.kredit));
        rows.append(r);
    }
    return rows;
}

QStringList TFormBiayaAgen::exportTitles() const
{
    return {agentCosts().exportTitle, agentName() + QStringLiteral(" (") + agentCode() + QLatin1Char(')'),
            MonthNames::name(month()) + QLatin1Char(' ') + QString::number(year())};
}

void TFormBiayaAgen::prepareExport() { sheet().putTotalsInFirstRowWithoutDay(); }
