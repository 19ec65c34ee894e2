/*
 * Builds a frameless busy window that stays on top and never takes focus. The constructor uses the
 * animated form only when data.tmp exists and loads as a valid movie (fixed size 306x128);
 * otherwise it uses two bold text lines (306x60). A hidden step label sits at the bottom. showStep
 * reveals it once and then calls showBusy. showBusy centres the window, starts the movie, shows it
 * and processes pending events so it paints before the caller's long work blocks the event loop.
 */
#include "formtunggusebentar.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QVBoxLayout>

TFormTungguSebentar::TFormTungguSebentar(Kind kind, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(kind == Kind::Awal ? QStringLiteral("TFormTungguSebentarAwal") : QStringLiteral("TFormTungguSebentar"));
    setWindowTitle(QStringLiteral("  Silakan Tunggu..."));
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto *layout = new QVBoxLayout(this);
    QFont bold = font();
    bold.setBold(true);

    // Any trouble with the animation leaves the text form.
    const QString animation = QDir::current().filePath(QStringLiteral("data.tmp"));
    if (QFileInfo::exists(animation)) {
        // The movie is parented to this window. An invalid one is deleted at once, so m_movie
        // stays null and the text form is built instead.
        auto *movie = new QMovie(animation, QByteArray(), this);
        if (movie->isValid()) {
            m_movie = movie;
            auto *picture = new QLabel(this);
            picture->setAlignment(Qt::AlignCenter);
            picture->setMovie(movie);
            auto *caption = new QLabel(QStringLiteral("SILAHKAN TUNGGU..."), this);
            caption->setAlignment(Qt::AlignCenter);
            caption->setFont(bold);
            layout->addWidget(picture, 1);
            layout->addWidget(caption);
            setFixedSize(306, 128);
        } else {
            delete movie;
        }
    }
    // m_movie is null both when the file is absent and when it could not be loaded, so either case
    // ends in the text form.
    if (!m_movie) {
        for (const QString &line : {QStringLiteral("SILAHKAN TUNGGU"), QStringLiteral("DATA SEDANG DIPROSES")}) {
            auto *label = new QLabel(line, this);
            label->setAlignment(Qt::AlignCenter);
            label->setFont(bold);
            layout->addWidget(label);
        }
        setFixedSize(306, 60);
    }
    m_step = new QLabel(this);
    m_step->setObjectName(QStringLiteral("LabelLangkah"));
    m_step->setAlignment(Qt::AlignCenter);
    m_step->hide();
    layout->addWidget(m_step);
}

void TFormTungguSebentar::showBusy()
{
    if (QScreen *screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    if (m_movie)
        m_movie->start();
    show();
    raise();
    // User input is excluded here, so clicks and keys queued during the wait are not handled while
    // the caller's work is pending.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormTungguSebentar::showStep(const QString &text)
{
    if (!m_step->isVisible()) {
        // The height grows only on the first step, because later calls find the label already
        // visible. For example, the text form goes from 60 to 82 pixels and the animated form from
        // 128 to 150.
        setFixedHeight(height() + 22);
        m_step->show();
    }
    m_step->setText(text);
    showBusy();
}
