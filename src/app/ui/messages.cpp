/*
 * Routes every dialog of the program through one replaceable Messages object. messages() hands out
 * a process-wide DialogMessages unless setMessages() has installed another. Each DialogMessages
 * method opens a standard Qt dialog over parentWindow() with the application's caption, and
 * message texts pass through shown() first. Printing goes through Printable: the print dialog and
 * PDF export both set up a high-resolution QPrinter from the document's page layout and title,
 * then call the document's own print(). The busy window is two stored callbacks, called only when
 * setBusyDisplay() has set them.
 */
#include "messages.h"

#include "printpreview.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Not owned. messages() returns it while it is non-null, and setMessages(nullptr) falls back to
// the built-in dialogs.
Messages *g_replacement = nullptr;

QWidget *parentWindow()
{
    // An open modal dialog comes first, so a message raised from inside it stacks over that dialog
    // rather than over the window it blocks. With neither a modal dialog nor an active window, the
    // parent is null and the box is top-level.
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

// Texts may separate lines with a lone CR; a message box wants LF.
QString shown(QString text)
{
    // CRLF must be collapsed first: replacing lone CRs first would turn each CRLF into two line
    // breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString caption()
{
    const QString name = QApplication::applicationDisplayName();
    // An application without a display name still gets a non-empty title.
    return name.isEmpty() ? QStringLiteral("Informasi") : name;
}

} // namespace

Messages &messages()
{
    // Constructed on the first call and kept for the program's life, so the real dialogs are back
    // whenever the replacement is removed.
    static DialogMessages real;
    return g_replacement ? *g_replacement : real;
}

void setMessages(Messages *replacement)
{
    g_replacement = replacement;
}

void DialogMessages::information(const QString &text)
{
    QMessageBox::information(parentWindow(), caption(), shown(text));
}

void DialogMessages::warning(const QString &text)
{
    QMessageBox::warning(parentWindow(), caption(), shown(text));
}

void DialogMessages::error(const QString &text)
{
    QMessageBox::critical(parentWindow(), caption(), shown(text));
}

bool DialogMessages::askYesNo(const QString &text)
{
    // No is the default button, so pressing Enter without choosing answers false.
    return QMessageBox::question(parentWindow(), caption(), shown(text), QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

bool DialogMessages::askOkCancel(const QString &text)
{
    return QMessageBox::question(parentWindow(), caption(), shown(text), QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel)
        == QMessageBox::Ok;
}

bool DialogMessages::askYesCancel(const QString &text)
{
    return QMessageBox::question(parentWindow(), caption(), shown(text), QMessageBox::Yes | QMessageBox::Cancel,
                                 QMessageBox::Cancel)
        == QMessageBox::Yes;
}

Messages::Answer DialogMessages::askYesNoCancel(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Any result other than Yes or No, including the box being closed, maps to Cancel, which is
    // also the default button.
    switch (QMessageBox::question(parentWindow(), caption(), shown(lines),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> DialogMessages::input(const QString &title, const QString &prompt, const QString &initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parentWindow(), title, prompt, QLineEdit::Normal, initial, &ok);
    // ok is false only when the dialog was cancelled. An accepted empty line comes back as an
    // empty string, not nullopt.
    if (!ok)
        return std::nullopt;
    return text;
}

QString DialogMessages::openFile(const QString &captionText, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parentWindow(), captionText, folder, filter);
}

QString DialogMessages::saveFile(const QString &captionText, const QString &path, const QString &filter)
{
    return QFileDialog::getSaveFileName(parentWindow(), captionText, path, filter);
}

QString DialogMessages::chooseFolder(const QString &captionText, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parentWindow(), captionText, folder);
}

// The default paints nothing; documents that support page-by-page preview override it.
void Printable::paintPage(QPainter &, int, qreal) const {}

bool Printable::savePdf(const QString &path, QString *error) const
{
    QPrinter file(QPrinter::HighResolution);
    file.setOutputFormat(QPrinter::PdfFormat);
    file.setOutputFileName(path);
    file.setPageLayout(pageLayout());
    file.setDocName(title());
    // Goes through the document's own print(), so the PDF holds the same pages as paper output.
    print(&file);
    // Success is judged only by a file being present at `path` after printing, since print()
    // returns no result.
    if (QFileInfo::exists(path))
        return true;
    if (error)
        *error = QStringLiteral("File PDF tidak dapat disimpan: %1").arg(path);
    return false;
}

void DialogMessages::preview(const Printable &document)
{
    // Pages painted as they come into view, never all at once.
    PrintPreviewDialog dialog(document, parentWindow());
    // Sized to the primary screen's available area before being maximized. Without a primary
    // screen, only the maximized state is requested.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        dialog.resize(screen->availableSize());
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
}

bool DialogMessages::print(const Printable &document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(document.pageLayout());
    printer.setDocName(document.title());
    QPrintDialog dialog(&printer, parentWindow());
    dialog.setWindowTitle(document.title());
    // Nothing is printed when the user cancels the dialog.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document.print(&printer);
    return true;
}

namespace {

std::function<void(const QString &)> &busyShow()
{
    // Function-local statics, empty until setBusyDisplay() assigns them.
    static std::function<void(const QString &)> show;
    return show;
}

std::function<void()> &busyHide()
{
    static std::function<void()> hide;
    return hide;
}

} // namespace

void setBusyDisplay(std::function<void(const QString &text)> show, std::function<void()> hide)
{
    busyShow() = std::move(show);
    busyHide() = std::move(hide);
}

void DialogMessages::busy(const QString &text)
{
    // Without an installed display the call does nothing, so busy() and busyDone() may be called
    // even when no display was set.
    if (busyShow())
        busyShow()(text);
}

void DialogMessages::busyDone()
{
    if (busyHide())
        busyHide()();
}
