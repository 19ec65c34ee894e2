#pragma once

#include "messages.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

// The message interface of the tests: records every text shown and answers
// questions, input boxes and file dialogs from queues. A question with no
// queued answer is recorded as unexpected and answered No / Cancel. It
// installs itself on construction and puts the real one back when destroyed.
class ScriptedMessages : public Messages
{
public:
    struct Shown {
        QString kind; // "information", "warning", "error", "yesno", "okcancel", "yescancel", "yesnocancel", "input", "open", "save", "folder", "preview", "print"
        QString text;
    };

    ScriptedMessages();
    ~ScriptedMessages() override;

    QQueue<bool> answers;        // Yes/No, OK/Cancel and Yes/Cancel
    QQueue<Answer> threeWay;     // Yes/No/Cancel (unanswered: Cancel)
    QQueue<std::optional<QString>> inputs;
    QQueue<QString> files;       // open, save and folder choosers
    QList<Shown> shown;
    QStringList unexpected;      // questions asked with no answer queued
    QStringList previews;        // the text of every previewed document
    QStringList printed;         // the text of every document sent to the print dialog
    bool printAnswer = true;     // the print dialog: true prints, false cancels
    QStringList busyTexts;       // every text the busy window showed, in order
    bool busyShown = false;      // between busy() and busyDone()
    std::function<void()> onBusy; // runs at every busy() (a test acting meanwhile)
    // Runs at every preview() while the document is open (a test pressing
    // the preview's buttons: a PrintPreviewDialog over it, or its calls).
    std::function<void(const Printable &)> onPreview;

    QStringList texts(const QString &kind = QString()) const;
    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }
    void clear();

    void information(const QString &text) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;
    bool askYesNo(const QString &text) override;
    bool askOkCancel(const QString &text) override;
    bool askYesCancel(const QString &text) override;
    Answer askYesNoCancel(const QString &text) override;
    std::optional<QString> input(const QString &title, const QString &prompt, const QString &initial) override;
    QString openFile(const QString &caption, const QString &folder, const QString &filter) override;
    QString saveFile(const QString &caption, const QString &path, const QString &filter) override;
    QString chooseFolder(const QString &caption, const QString &folder) override;
    void preview(const Printable &document) override;
    bool print(const Printable &document) override;
    void busy(const QString &text) override;
    void busyDone() override;

private:
    bool answer(const QString &kind, const QString &text);
    QString file(const QString &kind, const QString &text);
};
