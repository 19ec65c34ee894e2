#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QString>

#include <functional>

class EnterKeys;
class LineTable;
class QAction;

// What every note window (purchase, sale, tax note, correction,
// consignment) shares: its keys, Enter through the entry fields, closing
// with the window's question, clearing, and the save flow. A window states
// its fields, texts and statements in the hooks; its line lists are
// LineTables, its totals box a NoteTotals.
//
// Save flow (save(), F9): checkNote() (its message shown, nothing written
// when it refuses), storeNote() (builds the note value from the entries and
// hands it to the store, which writes it in one transaction), then on
// success the saved message (when the window has one) and noteSaved(); on
// failure the window's failure text with the error, and every entry stays
// for another try.
class NoteWindow : public QDialog
{
    Q_OBJECT
public:
    // What the store answers: the note's system number, or the error text.
    struct SaveResult {
        bool ok = false;
        QString id;
        QString error;
        static SaveResult saved(const QString &id) { return {true, id, QString()}; }
        static SaveResult failed(const QString &error) { return {false, QString(), error}; }
    };

    // True when the note was stored.
    bool save();
    // True while save() runs (lookups that must not move the due date).
    bool isSaving() const { return m_saving; }
    // "Apakah akan dibersihkan?"; Yes clears the note.
    void askAndClear();

    // Esc, the close button and the close box: aboutToClose(), then the
    // window hides. It keeps its entries until saved or cleared.
    void reject() override;

protected:
    NoteWindow(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    // Enter and Shift+Enter through the window's entry fields.
    EnterKeys *enterKeys() const { return m_enterKeys; }
    // A key of the window (F-keys, Ctrl+B), whatever control has the focus.
    QAction *addKey(const QKeySequence &key, std::function<void()> handler);
    // linesChanged() runs after every change of the table's lines.
    void watchLines(LineTable *table);
    // The list whose lines make the note unsaved (hasUnsavedLines()).
    void setUnsavedLines(const LineTable *lines) { m_unsavedLines = lines; }

    // Shown after a successful save (information); none when empty.
    void setSavedMessage(const QString &text) { m_savedMessage = text; }
    // Asked on closing while hasUnsavedLines(); Yes saves first. None when
    // empty.
    void setCloseQuestion(const QString &text) { m_closeQuestion = text; }

    // --- What each window states ---
    // The checks before anything is written; shows its own message and
    // moves the focus; false stops the save.
    virtual bool checkNote() = 0;
    // Builds the note from the entries and stores it.
    virtual SaveResult storeNote() = 0;
    // The failure message for a store error.
    virtual QString saveFailure(const QString &error) const;
    // After a successful save: by default the note is cleared.
    virtual void noteSaved(const QString &id);
    // Empties the entries and the line lists.
    virtual void clearNote() = 0;
    // After a line was stored or deleted: the totals, the quantity label.
    virtual void linesChanged() {}
    // Whether closing asks the close question: by default whether the list
    // given to setUnsavedLines() has lines (none given: no).
    virtual bool hasUnsavedLines() const;
    // Before the window hides: by default the close question, Yes saving
    // first. False keeps the window open (the save failed or was refused:
    // nothing entered is lost).
    virtual bool aboutToClose();

private:
    EnterKeys *m_enterKeys;
    const LineTable *m_unsavedLines = nullptr;
    QString m_savedMessage;
    QString m_closeQuestion;
    bool m_saving = false;
    bool m_closing = false;
};
