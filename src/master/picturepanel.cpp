/*
 * A group box that shows an item's picture and lets the user choose a JPEG for it. The path field
 * names the file to show. TombolPreviewClick loads that file, falls back to the placeholder, and
 * can stretch the picture to the typed size. TombolOpenClick checks a chosen file and records it
 * both as the path and as m_chosen. clear() and showItem() reset m_chosen before they preview, so
 * only a file opened after the last reset counts as the choice.
 */
#include "picturepanel.h"

#include "buttons.h"
#include "itempicture.h"
#include "messages.h"
#include "numberinput.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>

// m_picture gets no parent here. m_scroll->setWidget below reparents it to the scroll area, which
// then owns it. The width and height fields start at the stretch defaults, which stretchValue also
// falls back to.
PicturePanel::PicturePanel(int stretchWidth, int stretchHeight, QWidget *parent)
    : QGroupBox(QStringLiteral("Gambar"), parent), m_picture(new QLabel), m_scroll(new QScrollArea(this)),
      m_view(new QComboBox(this)), m_width(new QLineEdit(QString::number(stretchWidth), this)),
      m_height(new QLineEdit(QString::number(stretchHeight), this)), m_path(new QLineEdit(this)),
      m_defaultWidth(stretchWidth), m_defaultHeight(stretchHeight)
{
    setObjectName(QStringLiteral("GroupGambar"));
    m_picture->setObjectName(QStringLiteral("Gambar"));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scroll->setWidget(m_picture);
    m_scroll->setMinimumSize(240, 200);
    m_view->setObjectName(QStringLiteral("ComboViewSetting"));
    m_view->addItems({QStringLiteral("Normal"), QStringLiteral("Stretched")});
    m_width->setObjectName(QStringLiteral("EditSWidth"));
    m_height->setObjectName(QStringLiteral("EditSHeight"));
    // The keys typed are limited, but stretchValue still checks the text, since it can be empty or
    // out of range.
    NumberInput::wholeNumberKeys(m_width);
    NumberInput::wholeNumberKeys(m_height);
    m_width->setMaximumWidth(60);
    m_height->setMaximumWidth(60);
    m_path->setObjectName(QStringLiteral("EditPathGambar"));
    m_path->setReadOnly(true);
    auto *preview = makeButton(this, QStringLiteral("TombolPreview"), QStringLiteral("Print Preview"));
    auto *open = makeButton(this, QStringLiteral("TombolOpen"), QStringLiteral("Open"));
    connect(preview, &QPushButton::clicked, this, &PicturePanel::TombolPreviewClick);
    connect(open, &QPushButton::clicked, this, &PicturePanel::TombolOpenClick);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_scroll, 0, 0, 1, 6);
    grid->addWidget(new QLabel(QStringLiteral("View Setting"), this), 1, 0);
    grid->addWidget(m_view, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("S. With"), this), 1, 2);
    grid->addWidget(m_width, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("S. Height"), this), 1, 4);
    grid->addWidget(m_height, 1, 5);
    grid->addWidget(preview, 2, 0);
    grid->addWidget(open, 2, 1);
    grid->addWidget(m_path, 2, 2, 1, 4);
    // Only row 0 takes extra height, so resizing the panel grows the picture area and not the
    // controls.
    grid->setRowStretch(0, 1);
}

QString PicturePanel::path() const
{
    return m_path->text();
}

void PicturePanel::setPath(const QString &path)
{
    m_path->setText(path);
}

void PicturePanel::clear()
{
    m_chosen.clear();
    m_path->clear();
    TombolPreviewClick();
}

void PicturePanel::showItem(const QVariant &idTypeBarang)
{
    m_chosen.clear();
    m_path->setText(ItemPicture::fileOf(idTypeBarang));
    TombolPreviewClick();
}

int PicturePanel::stretchValue(const QLineEdit *edit, int fallback) const
{
    const std::optional<int> value = NumberInput::parseWholeNumber(edit->text());
    // Only 1 to 10000 is accepted. "250" gives 250, while "0", an empty text or "20000" give the
    // fallback, the size the panel was built with.
    return value && *value > 0 && *value <= 10000 ? *value : fallback;
}

void PicturePanel::TombolPreviewClick()
{
    // A path that is empty or not an existing regular file goes straight to the placeholder, with
    // no attempt to load it.
    const QString file = QFileInfo(path()).isFile() ? path() : ItemPicture::placeholder();
    QPixmap pixmap(file);
    // A file that cannot be shown shows the placeholder.
    m_shown = pixmap.isNull() && file != ItemPicture::placeholder() ? ItemPicture::placeholder() : file;
    if (m_shown != file)
        pixmap.load(m_shown);
    // Index 1 is "Stretched", and a null pixmap is never scaled. The aspect ratio is ignored, so a
    // 400x300 picture with 200 and 200 typed becomes 200x200.
    if (m_view->currentIndex() == 1 && !pixmap.isNull())
        pixmap = pixmap.scaled(stretchValue(m_width, m_defaultWidth), stretchValue(m_height, m_defaultHeight),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_picture->setPixmap(pixmap);
    // Sizing the label to the pixmap lets the scroll area scroll a picture that is larger than the
    // view.
    m_picture->adjustSize();
}

void PicturePanel::TombolOpenClick()
{
    const QString file = messages().openFile(QStringLiteral("Open"), ItemPicture::folder(),
                                              QStringLiteral("JPEG (*.jpg *.jpeg *.JPG *.JPEG)"));
    // An empty name means the dialog was cancelled, and the path and the choice stay as they were.
    if (file.isEmpty())
        return;
    QString why;
    if (!ItemPicture::isReadableJpeg(file, &why)) {
        messages().error(ItemPicture::unreadableMessage(file, why));
        return;
    }
    // The choice is stored before the question, so answering No still makes this the file to copy,
    // while the picture on screen still shows the earlier file.
    m_chosen = file;
    m_path->setText(file);
    if (messages().askYesNo(QStringLiteral(" Do You Want To Preview The Image? ")))
        TombolPreviewClick();
}
