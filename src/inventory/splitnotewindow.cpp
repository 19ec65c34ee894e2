/*
 * Builds the shared frame of the split windows: the line entry above a button row, with F4 and F10
 * running the same actions as the cancel and save buttons. checkNote, saveFailure and clearNote
 * are the NoteWindow hooks those paths reach. Each subclass does its own storing and may add
 * buttons through addButton.
 */
#include "splitnotewindow.h"

#include "buttons.h"
#include "messages.h"
#include "splitlineentry.h"
#include "splitlinemodel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SplitNoteWindow::SplitNoteWindow(const QString &objectName, const QString &caption,
                                 const QList<QKeySequence> &searchKeys, const QString &saveCaption, QWidget *parent)
    : NoteWindow(objectName, caption, parent), m_entry(new SplitLineEntry(this, searchKeys))
{
    resize(900, 560);
    auto *cancel = makeButton(this, QStringLiteral("TombolBatal"), QStringLiteral("Batalkan Pecah Satuan Barang [F4]"));
    auto *saveButton = makeButton(this, QStringLiteral("TombolSimpan"), saveCaption);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    // The code field keeps the focus, so the line keys always reach it.
    for (QPushButton *b : {cancel, saveButton, close})
        b->setFocusPolicy(Qt::NoFocus);
    m_buttons = buttonRow({cancel, saveButton}, {close});

    // The focus goes back to the code field whether or not the note was emptied, so a No answer
    // also returns the typing to it.
    auto cancelNote = [this] {
        if (messages().askYesNo(QStringLiteral("Apakah nota akan dibatalkan?")))
            clearNote();
        m_entry->focusCode();
    };
    connect(cancel, &QPushButton::clicked, this, cancelNote);
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    addKey(QKeySequence(Qt::Key_F4), cancelNote);
    addKey(QKeySequence(Qt::Key_F10), [this] { save(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_entry, 1);
    layout->addLayout(m_buttons);
}

void SplitNoteWindow::addButton(QWidget *button)
{
    button->setFocusPolicy(Qt::NoFocus);
    // Each button goes in at index 2 of the row buttonRow built, so a button added later sits
    // before one added earlier.
    m_buttons->insertWidget(2, button);
}

bool SplitNoteWindow::checkNote()
{
    // An empty note gives false at once, without asking any question.
    if (m_entry->lines()->isEmpty())
        return false;
    const bool yes = messages().askYesNo(QStringLiteral("Apakah nota akan disimpan?"));
    m_entry->focusCode();
    return yes;
}

QString SplitNoteWindow::saveFailure(const QString &error) const
{
    const QString text = QStringLiteral("Terdapat kesalahan, gagal disimpan!!!");
    // An empty server text leaves the fixed message alone, with no blank line after it.
    return error.isEmpty() ? text : text + QLatin1Char('\n') + error;
}

void SplitNoteWindow::clearNote()
{
    m_entry->clear();
}
