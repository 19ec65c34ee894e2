#pragma once

#include "consignmentkind.h"
#include "consignmentnote.h"
#include "consignmentqueries.h"
#include "notewindow.h"

#include <QSqlRecord>

#include <optional>

class ConsignmentLines;
class LineTableView;
class NoteTotals;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The entry window every consignment note kind shares (delivery, sold,
// returned), driven by its ConsignmentKind: the header (date, "Nomor
// Bukti", the agent's number where the window shows it, "Kode Agen" with
// the agent's name and address, the user), the window's entry row (built by
// the subclass), the line list VDaftar (ConsignmentLines) in DBGrid1, the
// three sums, the discount fields where the kind's note keeps a discount,
// the window's own buttons beside the sums, and the buttons.
// The subclass states what its window does differently through the
// overrides and calls below.
//
// Keys: F3 picks for the focused code (the agent list in "Kode Agen", the
// kind's list in the entry), F9 saves, F10 asks "Apakah akan
// dibersihkan?", Esc closes at once and "Tutup Form [Esc]" after "Apakah
// yakin akan keluar?"; double click and Ctrl+Enter edit the current line,
// Ctrl+Del deletes it after "Apakah yakin akan dihapus?"; Up, Down, PgUp
// and PgDn in the entry's code move the current line. Closing keeps the
// lines for the next showing; each showing puts the date back to today.
//
// Saving: the agent must be found ("Agen belum dimasukkan!!!") and there
// must be lines ("Daftar barang belum diisi!!!"); then ConsignmentStore
// writes the note in one transaction, "Data telah disimpan", the printed
// note for "Simpan Nota Print", the window cleared and the date focused. A
// failure shows the kind's text with the server's and keeps every entry;
// the next try asks for a new number.
class ConsignmentWindow : public NoteWindow
{
    Q_OBJECT
public:
    const ConsignmentKind &kind() const { return m_kind; }
    ConsignmentLines *lines() const { return m_lines; }

    QString agentCode() const;
    // Writes the code into "Kode Agen", which looks it up.
    void setAgentCode(const QString &code);
    // CariAgen: the agent of the typed code (any Flag), its name and
    // address shown and the entry's code focused; with none (or, for the
    // kinds that need it, a code not of five characters) name and address
    // are cleared and false returned.
    bool lookUpAgent();

    // The note as the entries describe it; the date alone, or with the
    // time of day when `withTime`.
    ConsignmentNote note(bool withTime) const;
    // "Simpan Nota [F9]" (print false) and "Simpan Nota Print".
    bool saveNote(bool print);

    // --- The correction of a stored note ---
    bool isCorrection() const { return m_correction; }
    // The note loaded on the next showing; after a successful save, the
    // new note's number (taken only once the replacement is committed).
    void setNoteId(const QString &id) { m_noteId = id; }
    QString noteId() const { return m_noteId; }
    // The picker's opener: the note `id` in this window, modally.
    void openNote(const QString &id);
    // "Hapus [F8]": "Apakah yakin akan dihapus?", then the note deleted in
    // one transaction and the window closed; "Gagal dihapus!!!" on an error.
    bool deleteNote();

protected:
    // A correction window (the kind's correction name and caption) loads
    // the note noteId() on every showing and replaces it on saving.
    ConsignmentWindow(const ConsignmentKind &kind, bool correction, QWidget *parent = nullptr);
    ConsignmentWindow(const ConsignmentKind &kind, QWidget *parent = nullptr)
        : ConsignmentWindow(kind, false, parent) {}

    // The kind's entry row and its code field, handed over once by the
    // subclass's constructor.
    void setEntry(QWidget *entry, QLineEdit *code);
    QLineEdit *entryCode() const { return m_entryCode; }
    QDateEdit *dateField() const { return m_date; }
    QLineEdit *agentField() const { return m_agentCode; }
    LineTableView *grid() const { return m_grid; }
    // nullptr where the kind has no discount fields.
    NoteTotals *totals() const { return m_totals; }
    // "No. Bukti Supp", saved as NoBuktiAgen: hidden (and saved empty)
    // unless the window calls this in its constructor.
    void showAgentNumber();
    // A button of the window's own beside the sums, in the tab order after
    // "Tutup Form [Esc]" as if the shared layout had made it.
    void addSideButton(QPushButton *button);
    const std::optional<ConsignmentQueries::Agent> &foundAgent() const { return m_agent; }

    // --- What each kind states ---
    // Empties the entry row (code included).
    virtual void clearEntry() = 0;
    // F3 in the entry row.
    virtual void pickForEntry() = 0;
    // The row chosen in the agent pick list, before its code is written
    // into "Kode Agen".
    virtual void agentPicked(const QSqlRecord &row) { Q_UNUSED(row) }
    // Every agent found by the lookup (typed or picked).
    virtual void agentFound(const ConsignmentQueries::Agent &agent) { Q_UNUSED(agent) }
    // Opens the window's line dialog on `row`.
    virtual void editLine(int row) = 0;
    // Whether a typed agent code is looked up: by default any code that is
    // not empty.
    virtual bool agentCodeComplete(const QString &code) const { return !code.isEmpty(); }
    // The agent pick list shows the agents' markups besides the name.
    virtual bool agentListShowsMarkups() const { return false; }
    // "Simpan Nota Print" stores the date with the time of day and writes
    // the lines in item-name order; otherwise every save stores the date
    // alone and the lines as listed.
    virtual bool printedSaveKeepsTimeAndNameOrder() const { return false; }

    // NoteWindow
    bool checkNote() override;
    SaveResult storeNote() override;
    QString saveFailure(const QString &error) const override;
    void noteSaved(const QString &id) override;
    void clearNote() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void bindKeys();
    void showSums();
    void pickAgent();
    void pickForFocus();
    void confirmClose();
    void loadNote();

    const ConsignmentKind &m_kind;
    const bool m_correction;
    QString m_noteId;
    ConsignmentLines *m_lines;
    QDateEdit *m_date;
    QLineEdit *m_noBukti;
    QLineEdit *m_noBuktiAgen;
    QLineEdit *m_agentCode;
    QLineEdit *m_agentName;
    QLineEdit *m_agentAddress;
    QLineEdit *m_user;
    QVBoxLayout *m_entrySlot;
    QVBoxLayout *m_side = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_agentNumberLabel = nullptr;
    QWidget *m_entry = nullptr;
    QLineEdit *m_entryCode = nullptr;
    LineTableView *m_grid;
    QLabel *m_qtySum;
    QLabel *m_valueSum;
    QLabel *m_shareSum;
    NoteTotals *m_totals = nullptr;
    std::optional<ConsignmentQueries::Agent> m_agent;
    bool m_print = false;
    bool m_amountTyped = false;
};
