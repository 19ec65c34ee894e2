#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;
class QPrinter;
class QWidget;

// A document ready for the print preview: the report layer's rendered
// reports implement it.
class Printable
{
public:
    virtual ~Printable() = default;
    virtual QString title() const = 0;
    virtual QPageLayout pageLayout() const = 0;
    // Paints every page on `printer` (preview, paper or PDF).
    virtual void print(QPrinter *printer) const = 0;
    // The text of every page in reading order, one line per printed line.
    virtual QString text() const = 0;

    // Page by page, for the preview that paints only the pages in view.
    //
    // The pages that can be painted now; a document still being laid out
    // answers more each time, and its pageCount() is -1 until it is known.
    virtual int pagesReady() const { return -1; }
    virtual int pageCount() const { return pagesReady(); }
    // Changes whenever pages were added or laid out again.
    virtual int revision() const { return 0; }
    virtual QSizeF paperSizeMm() const { return pageLayout().fullRect(QPageLayout::Millimeter).size(); }
    // Paints page `index` with its paper corner at the painter's origin.
    virtual void paintPage(QPainter &painter, int index, qreal dotsPerMm) const;
    // Writes every page to a PDF file; false with the reason in `error`.
    // The default prints on a PDF printer.
    virtual bool savePdf(const QString &path, QString *error) const;

    // A document that goes to its own printer rather than through the print
    // dialog (a text note sent raw to the workstation's dot-matrix queue)
    // answers true; the preview's "Cetak" then calls printSelf(), which
    // shows its own questions and failures through messages() and answers
    // true only when the document was handed to the printer.
    virtual bool printsSelf() const { return false; }
    virtual bool printSelf() const { return false; }
};

// Every message box, question, input box and file dialog of the program goes
// through this interface, so that tests can replace it with a scripted one.
// Windows call messages(); no window calls QMessageBox directly.
class Messages
{
public:
    virtual ~Messages() = default;

    virtual void information(const QString &text) = 0;
    virtual void warning(const QString &text) = 0;
    virtual void error(const QString &text) = 0;
    // Yes/No question; true for Yes.
    virtual bool askYesNo(const QString &text) = 0;
    // OK/Cancel question; true for OK.
    virtual bool askOkCancel(const QString &text) = 0;
    // Yes/Cancel question; true for Yes.
    virtual bool askYesCancel(const QString &text) = 0;
    // Yes/No/Cancel question (Cancel also when the box is closed). Lines in
    // `text` may be separated by a lone CR.
    enum class Answer { Yes, No, Cancel };
    virtual Answer askYesNoCancel(const QString &text) = 0;
    // A one-line input box; nullopt when cancelled.
    virtual std::optional<QString> input(const QString &title, const QString &prompt, const QString &initial) = 0;
    // File and folder choosers; an empty text when cancelled. `filter` is in
    // Qt's form ("Backup File (*.bac *.BAC)").
    virtual QString openFile(const QString &caption, const QString &folder, const QString &filter) = 0;
    virtual QString saveFile(const QString &caption, const QString &path, const QString &filter) = 0;
    virtual QString chooseFolder(const QString &caption, const QString &folder) = 0;
    // The print preview, from which the user prints; returns when it closes.
    virtual void preview(const Printable &document) = 0;
    // The print dialog: the user chooses a printer (or a PDF file) and the
    // document is printed on it. False when the user cancelled.
    virtual bool print(const Printable &document) = 0;
    // The busy window over the program while a long action runs inside its
    // handler: each call shows it, or changes its text, with `text` (the
    // step and its count); busyDone() takes it away.
    virtual void busy(const QString &text) = 0;
    virtual void busyDone() = 0;
};

// The interface in force. Until setMessages() is called it is the one that
// shows real dialogs over the active window.
Messages &messages();
// Replaces the interface (tests); nullptr puts the real one back. The caller
// keeps ownership.
void setMessages(Messages *replacement);

// What DialogMessages shows as its busy window: installed once at start
// (the session's TFormTungguSebentar); without it busy() shows nothing.
void setBusyDisplay(std::function<void(const QString &text)> show, std::function<void()> hide);

// The real dialogs.
class DialogMessages : public Messages
{
public:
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
};
