/*
 * Shows a connection failure message with two buttons: "Coba Lagi" sets m_retry and accepts, and
 * "Tutup" rejects. The caller reads retry() after exec() to choose between trying the connection
 * again and ending.
 */
#include "formmasalahkoneksi.h"

#include "buttons.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormMasalahKoneksi::TFormMasalahKoneksi(const QString &text, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormMasalahKoneksi"));
    setWindowTitle(QStringLiteral("  Koneksi Database"));
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("LabelPesan"));
    label->setWordWrap(true);
    // The message can be selected with the mouse, so its text (server, file, advice) can be copied
    // out.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(480);
    auto *retry = makeButton(this, QStringLiteral("TombolCobaLagi"), QStringLiteral("&Coba Lagi"), ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("&Tutup"));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto *layout = new QVBoxLayout(this);
    // Never smaller than the whole message, wrapped.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(label);
    layout->addLayout(buttonRow({}, {retry, close}));
    // m_retry is set only here; Esc or closing the window rejects with it still false.
    connect(retry, &QPushButton::clicked, this, [this] {
        m_retry = true;
        accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    retry->setFocus();
}
