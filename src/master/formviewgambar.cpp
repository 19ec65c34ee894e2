/*
 * A modeless dialog holding a 375×500 PicturePanel. showPicture loads a path, previews it and
 * brings the window forward; showItemPicture turns an item key into its file through
 * ItemPicture::fileOf and uses the one shared instance.
 */
#include "formviewgambar.h"

#include "itempicture.h"
#include "picturepanel.h"
#include "sharedwindow.h"

#include <QVBoxLayout>

TFormViewGambar::TFormViewGambar(QWidget *parent) : QDialog(parent), m_picture(new PicturePanel(375, 500, this))
{
    setObjectName(QStringLiteral("TFormViewGambar"));
    setWindowTitle(QStringLiteral("  Gambar Barang"));
    setModal(false);
    resize(520, 640);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_picture);
}

void TFormViewGambar::showPicture(const QString &path)
{
    m_picture->setPath(path);
    m_picture->TombolPreviewClick();
    show();
    // raise and activateWindow bring a viewer that is already open to the front.
    raise();
    activateWindow();
}

void TFormViewGambar::showItemPicture(const QVariant &idTypeBarang)
{
    sharedWindow<TFormViewGambar>().showPicture(ItemPicture::fileOf(idTypeBarang));
}
