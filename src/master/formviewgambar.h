#pragma once

#include <QDialog>
#include <QVariant>

class PicturePanel;

// The picture viewer of the sales windows: shows an item's picture beside
// the window, without blocking it (it is shown, not run modally).
class TFormViewGambar : public QDialog
{
    Q_OBJECT
public:
    explicit TFormViewGambar(QWidget *parent = nullptr);

    PicturePanel *picture() const { return m_picture; }

    // Puts the path in, runs "Print Preview" (the placeholder when the file
    // does not exist) and shows the viewer without blocking.
    void showPicture(const QString &path);
    // The same for an item's own picture, on the one shared viewer.
    static void showItemPicture(const QVariant &idTypeBarang);

private:
    PicturePanel *m_picture;
};
