/*
 * Records each message shown, with a kind tag, in `shown`, and answers questions from public
 * queues that the test fills beforehand. Each asking method first records the text, then dequeues
 * the next answer. An empty queue puts the text in `unexpected` and gives the negative answer
 * (false, Cancel, nullopt or an empty path). Construction installs this object through
 * setMessages(this), and destruction sets nullptr.
 */
#include "scriptedmessages.h"

ScriptedMessages::ScriptedMessages()
{
    setMessages(this);
}

ScriptedMessages::~ScriptedMessages()
{
    setMessages(nullptr);
}

QStringList ScriptedMessages::texts(const QString &kind) const
{
    // An empty kind returns every shown text in order; otherwise only texts of that kind are
    // returned.
    QStringList out;
    for (const Shown &s : shown)
        if (kind.isEmpty() || s.kind == kind)
            out << s.text;
    return out;
}

void ScriptedMessages::clear()
{
    // Recorded texts and the answer queues are emptied, but threeWay, printAnswer, onBusy and
    // onPreview are kept as they are.
    shown.clear();
    unexpected.clear();
    previews.clear();
    printed.clear();
    busyTexts.clear();
    busyShown = false;
    answers.clear();
    inputs.clear();
    files.clear();
}

void ScriptedMessages::information(const QString &text) { shown.append({QStringLiteral("information"), text}); }
void ScriptedMessages::warning(const QString &text) { shown.append({QStringLiteral("warning"), text}); }
void ScriptedMessages::error(const QString &text) { shown.append({QStringLiteral("error"), text}); }

bool ScriptedMessages::answer(const QString &kind, const QString &text)
{
    // The question is recorded before it is answered, so it appears in `shown` even when no answer
    // was queued.
    shown.append({kind, text});
    if (answers.isEmpty()) {
        unexpected << text;
        return false;
    }
    return answers.dequeue();
}

bool ScriptedMessages::askYesNo(const QString &text) { return answer(QStringLiteral("yesno"), text); }
bool ScriptedMessages::askOkCancel(const QString &text) { return answer(QStringLiteral("okcancel"), text); }
bool ScriptedMessages::askYesCancel(const QString &text) { return answer(QStringLiteral("yescancel"), text); }

Messages::Answer ScriptedMessages::askYesNoCancel(const QString &text)
{
    shown.append({QStringLiteral("yesnocancel"), text});
    if (threeWay.isEmpty()) {
        unexpected << text;
        // With no queued three-way answer the question is answered with Cancel.
        return Answer::Cancel;
    }
    return threeWay.dequeue();
}

std::optional<QString> ScriptedMessages::input(const QString &, const QString &prompt, const QString &)
{
    // Only the prompt is recorded; the title and the initial text are ignored.
    shown.append({QStringLiteral("input"), prompt});
    if (inputs.isEmpty()) {
        unexpected << prompt;
        return std::nullopt;
    }
    return inputs.dequeue();
}

// Open, save and folder choosers share one queue, told apart in `shown` by kind; an empty queue
// gives an empty path.
QString ScriptedMessages::file(const QString &kind, const QString &text)
{
    shown.append({kind, text});
    if (files.isEmpty()) {
        unexpected << text;
        return {};
    }
    return files.dequeue();
}

QString ScriptedMessages::openFile(const QString &caption, const QString &, const QString &)
{
    return file(QStringLiteral("open"), caption);
}

QString ScriptedMessages::saveFile(const QString &caption, const QString &, const QString &)
{
    return file(QStringLiteral("save"), caption);
}

QString ScriptedMessages::chooseFolder(const QString &caption, const QString &)
{
    return file(QStringLiteral("folder"), caption);
}

void ScriptedMessages::preview(const Printable &document)
{
    // The title goes to `shown` and the text to `previews`; onPreview then runs with the same
    // document.
    shown.append({QStringLiteral("preview"), document.title()});
    previews << document.text();
    if (onPreview)
        onPreview(document);
}

bool ScriptedMessages::print(const Printable &document)
{
    shown.append({QStringLiteral("print"), document.title()});
    // The dialog is recorded in `shown` either way, but the text reaches `printed` only when
    // printAnswer is true.
    if (printAnswer)
        printed << document.text();
    return printAnswer;
}

void ScriptedMessages::busy(const QString &text)
{
    busyTexts << text;
    // The flag is set before onBusy runs, so the callback sees busyShown true until busyDone().
    busyShown = true;
    if (onBusy)
        onBusy();
}

void ScriptedMessages::busyDone() { busyShown = false; }
