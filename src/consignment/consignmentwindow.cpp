/*
 * Implements the entry window shared by the consignment note kinds, with each kind's differences
 * coming from its ConsignmentKind and the subclass's overrides. The constructor creates the
 * fields, the line model and the optional discount totals, then builds the layout and binds the
 * keys. Typing an agent code runs lookUpAgent, which fills m_agent; note() reads m_agent when it
 * assembles the note. Changes to the line model update the sums, and the sums feed the totals box.
 * When NoteWindow saves, it goes through checkNote, storeNote and noteSaved; m_print and m_noteId
 * carry state between these calls, and storeNote either saves a new note or replaces the stored
 * one.
 */
#include "consignmentwindow.h"

#include "activeuser.h"
#include "buttons.h"
#include "consignmentlines.h"
#include "consignmentprint.h"
#include "consignmentstore.h"
#include "enterkeys.h"
#include "entryfields.h"
#include "linetable.h"
#include "messages.h"
#include "notetotals.h"
#include "numbertext.h"
#include "picklists.h"
#include "session.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// The label starts at "0" and is right-aligned; showSums later overwrites its text.
QLabel *sumLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(110);
    return label;
}

} // namespace

ConsignmentWindow::ConsignmentWindow(const ConsignmentKind &kind, bool correction, QWidget *parent)
    : NoteWindow(correction ? kind.correctionObjectName : kind.objectName,
                 correction ? kind.correctionCaption : kind.caption, parent),
      m_kind(kind), m_correction(correction), m_lines(new ConsignmentLines(this)),
      m_date(dateEdit(this, QStringLiteral("EditTanggal"))), m_noBukti(entryEdit(this, QStringLiteral("EditNoBukti"), 20)),
      m_noBuktiAgen(entryEdit(this, QStringLiteral("EditNoBuktiAgen"), 20)),
      m_agentCode(entryEdit(this, QStringLiteral("EditKodeAgen"), 5)),
      m_agentName(shownEdit(this, QStringLiteral("EditNamaAgen"))),
      m_agentAddress(shownEdit(this, QStringLiteral("EditAlamatAgen"))),
      m_user(shownEdit(this, QStringLiteral("EditUserAktif"))), m_entrySlot(new QVBoxLayout),
      m_grid(new LineTableView(m_lines->table(), this)), m_qtySum(sumLabel(this, QStringLiteral("LabelJumlahQty"))),
      m_valueSum(sumLabel(this, QStringLiteral("LabelJumlahNilai"))),
      m_shareSum(sumLabel(this, QStringLiteral("LabelJumlahBagi")))
{
    // The totals box exists only for kinds with discount columns. It must be created here, before
    // the connections below and before buildLayout, because both check m_totals.
    if (kind.discountColumns)
        m_totals = new NoteTotals(this);
    upperCaseTyping(m_agentCode);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setColumns({{LineTable::Kode, QStringLiteral("Kode"), 90},
                        {LineTable::NamaBarang, QStringLiteral("Nama Barang"), 300},
                        {LineTable::Satuan, QStringLiteral("Satuan"), 70},
                        {LineTable::HargaSat, QStringLiteral("Harga Sat."), 110},
                        {LineTable::Qty, QStringLiteral("Qty"), 70},
                        {LineTable::Subtotal, QStringLiteral("Subtotal"), 120}});
    // A correction closes after its save without a word.
    if (!correction)
        setSavedMessage(QStringLiteral("Data telah disimpan"));

    connect(m_lines, &ConsignmentLines::changed, this, &ConsignmentWindow::showSums);
    // Every edit of the code runs a lookup, including each keystroke of a partial code;
    // agentCodeComplete decides whether the query is actually sent.
    connect(m_agentCode, &QLineEdit::textChanged, this, [this] { lookUpAgent(); });
    connect(m_grid, &LineTableView::editRequested, this, [this](int row) { editLine(row); });
    if (m_totals) {
        // A rupiah discount of 0 typed by the user puts the percent to
        // "0,00" (the grand total is the total again); the totals box has
        // already taken the amount when it says it recomputed.
        connect(m_totals->amountEdit(), &QLineEdit::textEdited, this, [this] { m_amountTyped = true; });
        // The flag is consumed by the first recompute after typing. For example, typing "0" into
        // the rupiah field sets the percent to "0,00". The signal blocker stops that setText from
        // emitting anything from the percent field.
        connect(m_totals, &NoteTotals::recomputed, this, [this] {
            if (!m_amountTyped)
                return;
            m_amountTyped = false;
            if (m_totals->discountAmount().isZero()) {
                const QSignalBlocker quiet(m_totals->percentEdit());
                m_totals->percentEdit()->setText(QStringLiteral("0,00"));
            }
        });
    }

    buildLayout();
    bindKeys();
    // Enter moves from date to "Nomor Bukti" to the agent's number to "Kode Agen"; Enter in "Kode
    // Agen" runs the lookup, which focuses the entry code when an agent is found.
    enterKeys()->chain({m_date, m_noBukti, m_noBuktiAgen, m_agentCode});
    enterKeys()->onEnter(m_agentCode, [this] { lookUpAgent(); });
}

void ConsignmentWindow::buildLayout()
{
    auto *pickAgentButton = makeButton(this, QStringLiteral("TombolCariAgen"), QStringLiteral("F3"));
    auto *saveButton = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan Nota [F9]"));
    auto *printButton = makeButton(this, QStringLiteral("TombolSimpanPrint"), QStringLiteral("Simpan Nota Print"));
    auto *closeButton = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    // Kept so addSideButton can put extra buttons after it in the tab order.
    m_closeButton = closeButton;
    connect(pickAgentButton, &QPushButton::clicked, this, &ConsignmentWindow::pickAgent);
    connect(saveButton, &QPushButton::clicked, this, [this] { saveNote(false); });
    connect(printButton, &QPushButton::clicked, this, [this] { saveNote(true); });
    connect(closeButton, &QPushButton::clicked, this, &ConsignmentWindow::confirmClose);

    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto *header = new QGridLayout;
    header->addWidget(label(QStringLiteral("Tanggal"), m_date), 0, 0);
    header->addWidget(m_date, 0, 1);
    header->addWidget(label(QStringLiteral("Nomor Bukti"), m_noBukti), 1, 0);
    header->addWidget(m_noBukti, 1, 1);
    m_agentNumberLabel = label(QStringLiteral("No. Bukti Supp"), m_noBuktiAgen);
    header->addWidget(m_agentNumberLabel, 2, 0);
    header->addWidget(m_noBuktiAgen, 2, 1);
    // Hidden by default; note() saves NoBuktiAgen as empty while the field is hidden, and
    // showAgentNumber makes it visible.
    m_agentNumberLabel->hide();
    m_noBuktiAgen->hide();
    header->addWidget(label(QStringLiteral("User Aktif"), m_user), 3, 0);
    header->addWidget(m_user, 3, 1);
    header->addWidget(label(QStringLiteral("Kode Agen"), m_agentCode), 0, 2);
    header->addWidget(m_agentCode, 0, 3);
    header->addWidget(pickAgentButton, 0, 4);
    header->addWidget(new QLabel(QStringLiteral("Untuk Agen tanpa nama, ketik 00000"), this), 0, 5);
    header->addWidget(label(QStringLiteral("Nama Agen"), m_agentName), 1, 2);
    header->addWidget(m_agentName, 1, 3, 1, 3);
    header->addWidget(label(QStringLiteral("Alamat"), m_agentAddress), 2, 2);
    header->addWidget(m_agentAddress, 2, 3, 1, 3);
    header->setColumnStretch(5, 1);

    auto *sums = new QGridLayout;
    sums->addWidget(new QLabel(QStringLiteral("Jumlah Qty"), this), 0, 0);
    sums->addWidget(m_qtySum, 0, 1);
    sums->addWidget(new QLabel(QStringLiteral("Jumlah Nilai"), this), 1, 0);
    sums->addWidget(m_valueSum, 1, 1);
    sums->addWidget(new QLabel(QStringLiteral("Jumlah Bagi"), this), 2, 0);
    sums->addWidget(m_shareSum, 2, 1);
    m_side = new QVBoxLayout;
    m_side->addLayout(sums);
    if (m_totals)
        m_side->addWidget(m_totals);
    // The stretch must stay last, because addSideButton inserts its buttons just before it.
    m_side->addStretch(1);
    auto *body = new QHBoxLayout;
    body->addWidget(m_grid, 1);
    body->addLayout(m_side);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setSizeGripEnabled(false);
    for (const QString &text : {QStringLiteral("Doble Klik / Ctrl+Enter untuk EDIT barang"),
                                QStringLiteral("Tekan Ctrl+DEL untuk HAPUS barang"),
                                QStringLiteral("Tekan F10 untuk membersihkan semua inputan")})
        status->addWidget(new QLabel(text, status), 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(m_entrySlot);
    layout->addLayout(body, 1);
    QList<QWidget *> right{saveButton, printButton};
    // Only correction windows get "Hapus [F8]", placed between the print and close buttons,
    // matching the F8 binding in bindKeys.
    if (m_correction) {
        auto *deleteButton = makeButton(this, QStringLiteral("TombolHapus"), QStringLiteral("Hapus [F8]"));
        connect(deleteButton, &QPushButton::clicked, this, &ConsignmentWindow::deleteNote);
        right.append(deleteButton);
    }
    right.append(closeButton);
    layout->addLayout(buttonRow({}, right));
    layout->addWidget(status);
    resize(1100, 680);
}

void ConsignmentWindow::bindKeys()
{
    addKey(Qt::Key_F3, [this] { pickForFocus(); });
    addKey(Qt::Key_F9, [this] { saveNote(false); });
    addKey(Qt::Key_F10, [this] { askAndClear(); });
    if (m_correction)
        addKey(Qt::Key_F8, [this] { deleteNote(); });
}

void ConsignmentWindow::showAgentNumber()
{
    m_agentNumberLabel->show();
    m_noBuktiAgen->show();
}

void ConsignmentWindow::addSideButton(QPushButton *button)
{
    // The side column holds the sums, the optional totals box and the stretch. With totals,
    // count() is 3, so the button goes to index 2, below the totals; later buttons land after
    // earlier ones.
    m_side->insertWidget(m_side->count() - 1, button); // above the stretch
    setTabOrder(m_closeButton, button);
}

// Meant to be called once: each call adds another widget to the slot. The event filter lets
// eventFilter turn arrow keys in the code field into line moves.
void ConsignmentWindow::setEntry(QWidget *entry, QLineEdit *code)
{
    m_entry = entry;
    m_entryCode = code;
    m_entrySlot->addWidget(entry);
    m_grid->addCompanion(code);
    code->installEventFilter(this);
}

QString ConsignmentWindow::agentCode() const
{
    return m_agentCode->text();
}

// setText with an unchanged text emits no textChanged, so the lookup is called directly; reloading
// or picking the same code still refreshes the agent.
void ConsignmentWindow::setAgentCode(const QString &code)
{
    if (m_agentCode->text() == code)
        lookUpAgent();
    else
        m_agentCode->setText(code);
}

// m_agent is reset first, so an incomplete or unknown code never leaves an earlier agent behind.
// It returns true only when an agent is found, after calling agentFound and moving focus to the
// entry code.
bool ConsignmentWindow::lookUpAgent()
{
    m_agent.reset();
    const QString code = m_agentCode->text();
    if (agentCodeComplete(code)) {
        QString error;
        if (!ConsignmentQueries::agent(Session::db(), code, &m_agent, &error))
            messages().error(error);
    }
    m_agentName->setText(m_agent ? m_agent->nama : QString());
    m_agentAddress->setText(m_agent ? m_agent->alamat : QString());
    if (!m_agent)
        return false;
    agentFound(*m_agent);
    if (m_entryCode)
        EnterKeys::focus(m_entryCode);
    return true;
}

ConsignmentNote ConsignmentWindow::note(bool withTime) const
{
    ConsignmentNote n;
    n.idUser = activeUser().IDUserAktif;
    // Without a found agent, the typed code is used as IDAgen.
    n.idAgen = m_agent ? m_agent->idAgen : m_agentCode->text();
    // Without the time of day, the date is stored at midnight (00:00).
    n.tanggal = QDateTime(m_date->date(), withTime ? QTime::currentTime() : QTime(0, 0));
    n.noBuktiToko = m_noBukti->text();
    n.noBuktiAgen = m_noBuktiAgen->isHidden() ? QString() : m_noBuktiAgen->text();
    // Kinds without a discount send a default Decimal.
    n.diskonRp = m_totals ? m_totals->discountAmount() : Decimal();
    n.lines = m_lines->values();
    return n;
}

bool ConsignmentWindow::saveNote(bool print)
{
    // m_print stays set until the next saveNote; storeNote and noteSaved both read it, and F9
    // always resets it to false.
    m_print = print;
    return save();
}

bool ConsignmentWindow::checkNote()
{
    // The agent is looked up again at save time, so the note uses the agent for the code currently
    // typed.
    if (!lookUpAgent()) {
        EnterKeys::focus(m_agentCode);
        messages().error(QStringLiteral("Agen belum dimasukkan!!!"));
        return false;
    }
    if (m_lines->isEmpty()) {
        if (m_entryCode)
            EnterKeys::focus(m_entryCode);
        messages().error(QStringLiteral("Daftar barang belum diisi!!!"));
        return false;
    }
    return true;
}

NoteWindow::SaveResult ConsignmentWindow::storeNote()
{
    const bool keepTimeAndNameOrder = m_print && printedSaveKeepsTimeAndNameOrder();
    // This reorders the line model itself, so the grid shows the new order, and it happens before
    // note() reads the lines.
    if (keepTimeAndNameOrder)
        m_lines->sortByName();
    const ConsignmentNote n = note(keepTimeAndNameOrder);
    // A correction replaces m_noteId, the note that was loaded, and receives a new number.
    const ConsignmentStore::Result r = m_correction ? ConsignmentStore::replace(Session::db(), m_kind, m_noteId, n)
                                                    : ConsignmentStore::save(Session::db(), m_kind, n);
    return r.ok ? SaveResult::saved(r.id) : SaveResult::failed(r.error);
}

QString ConsignmentWindow::saveFailure(const QString &error) const
{
    // The server's error text is appended directly to the kind's text; correction windows use the
    // kind's correction text.
    return (m_correction ? m_kind.correctionSaveFailure : m_kind.saveFailure) + error;
}

void ConsignmentWindow::noteSaved(const QString &id)
{
    // Printing uses the id just returned by the store, which is the new number for a correction as
    // well.
    if (m_print)
        ConsignmentPrint::show(m_kind, id);
    if (m_correction) {
        // For a correction, noteId() gives the caller the new number after accept closes the
        // window.
        m_noteId = id;
        accept();
        return;
    }
    clearNote();
    EnterKeys::focus(m_date);
}

void ConsignmentWindow::clearNote()
{
    m_date->setDate(QDate::currentDate());
    m_noBukti->clear();
    m_noBuktiAgen->clear();
    {
        // The signal blocker stops textChanged from triggering a lookup on the empty code; m_agent
        // and the shown name and address are cleared explicitly instead.
        const QSignalBlocker quiet(m_agentCode);
        m_agentCode->clear();
    }
    m_agent.reset();
    m_agentName->clear();
    m_agentAddress->clear();
    clearEntry();
    m_lines->clear();
    if (m_totals)
        m_totals->clear();
    // Resets the sums from the now-empty line model and passes that total to the totals box.
    showSums();
}

void ConsignmentWindow::showEvent(QShowEvent *event)
{
    NoteWindow::showEvent(event);
    // Shown again by the window system (restored from the task bar): what
    // the user typed stays; only opening loads the note or sets the date.
    if (event->spontaneous())
        return;
    m_user->setText(activeUser().NamaUserAktif);
    if (m_correction)
        loadNote();
    else
        m_date->setDate(QDate::currentDate());
    EnterKeys::focus(m_date);
}

void ConsignmentWindow::openNote(const QString &id)
{
    // The id must be set before exec(), because the showing triggered by exec() calls loadNote,
    // which reads it.
    m_noteId = id;
    exec();
}

// Every showing starts from the stored note alone: its header, its lines by
// item name and its rupiah discount (the percent follows from it), nothing
// of an earlier note.
void ConsignmentWindow::loadNote()
{
    // Clearing first means a failed load leaves an empty window rather than the previous note.
    clearNote();
    QString error;
    const std::optional<ConsignmentQueries::StoredNote> stored =
        ConsignmentQueries::storedNote(Session::db(), m_kind, m_noteId, &error);
    if (!stored) {
        // When the query fails without error text, the note is reported as not found.
        messages().error(error.isEmpty() ? QStringLiteral("Nota %1 tidak ditemukan").arg(m_noteId) : error);
        return;
    }
    m_date->setDate(stored->tanggal.date());
    m_noBukti->setText(stored->noBuktiToko);
    m_noBuktiAgen->setText(stored->noBuktiAgen);
    // This runs the agent lookup even when the code is unchanged, so name, address and agentFound
    // follow the stored agent.
    setAgentCode(stored->idAgen);
    for (const ConsignmentQueries::NoteRow &r : stored->lines)
        m_lines->append({r.idTypeBarang, r.kode, r.namaBarang, r.idSatuan, r.satuan,
                         NumberText::moneyText(r.hargaSat),
                         NumberText::numberText(r.qty),
                         NumberText::numberText(r.persenBagi)});
    if (m_totals)
        m_totals->amountEdit()->setText(NumberText::numberText(stored->diskonRp));
}

bool ConsignmentWindow::deleteNote()
{
    if (!messages().askYesNo(QStringLiteral("Apakah yakin akan dihapus?")))
        return false;
    // The store reports success even when the note was already gone; r.found is not checked here.
    const ConsignmentStore::Result r = ConsignmentStore::remove(Session::db(), m_kind, m_noteId);
    if (!r.ok) {
        messages().error(QStringLiteral("Gagal dihapus!!!") + QLatin1Char('\n') + r.error);
        return false;
    }
    accept();
    return true;
}

void ConsignmentWindow::showSums()
{
    m_qtySum->setText(NumberText::plain(m_lines->quantitySum()));
    m_valueSum->setText(NoteMath::moneyText(m_lines->valueSum()));
    m_shareSum->setText(NoteMath::moneyText(m_lines->shareSum()));
    if (m_totals)
        m_totals->setTotal(m_lines->valueSum());
}

void ConsignmentWindow::pickAgent()
{
    // On cancel, focus returns to "Kode Agen". Otherwise agentPicked sees the row before
    // setAgentCode runs the lookup and agentFound.
    const std::optional<QSqlRecord> row = PickLists::agent(agentListShowsMarkups());
    if (!row) {
        EnterKeys::focus(m_agentCode);
        return;
    }
    agentPicked(*row);
    setAgentCode(row->value(QStringLiteral("Kode")).toString());
}

void ConsignmentWindow::pickForFocus()
{
    QWidget *focus = focusWidget();
    // F3 in the entry row or any widget inside it goes to the kind's picker; F3 anywhere else does
    // nothing.
    if (focus == m_agentCode)
        pickAgent();
    else if (m_entry && focus && (focus == m_entry || m_entry->isAncestorOf(focus)))
        pickForEntry();
}

void ConsignmentWindow::confirmClose()
{
    if (messages().askYesNo(QStringLiteral("Apakah yakin akan keluar?")))
        reject();
}

bool ConsignmentWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_entryCode && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Up is -1, Down +1, PgUp -10 and PgDn +10. Only unmodified presses move the grid and are
        // consumed; Shift+PgDn, for example, reaches the code field and the base filter.
        const int step = key->key() == Qt::Key_Up ? -1 : key->key() == Qt::Key_Down ? 1
                       : key->key() == Qt::Key_PageUp ? -10 : key->key() == Qt::Key_PageDown ? 10 : 0;
        if (step && key->modifiers() == Qt::NoModifier) {
            m_grid->moveBy(step);
            return true;
        }
    }
    return NoteWindow::eventFilter(watched, event);
}
