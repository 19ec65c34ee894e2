#pragma once

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

// The group "Gambar" of the item windows and the picture viewer: the
// picture, "View Setting" ("Normal": natural size, "Stretched": stretched
// to "S. With" x "S. Height"), "Print Preview" (loads the file of the
// path, or the placeholder when it does not exist), "Open" (a JPEG file
// chosen for the item) and the path (read-only).
class PicturePanel : public QGroupBox
{
    Q_OBJECT
public:
    PicturePanel(int stretchWidth, int stretchHeight, QWidget *parent = nullptr);

    QString path() const;
    void setPath(const QString &path);
    // The file the user chose with "Open" since the last clear(): the only
    // file that is ever copied as an item's picture.
    QString chosenFile() const { return m_chosen; }
    // The placeholder shown, the path and the choice cleared.
    void clear();
    // The item's own picture (the placeholder when it has none); a file
    // chosen before is no longer the one to copy.
    void showItem(const QVariant &idTypeBarang);

    void TombolPreviewClick();
    void TombolOpenClick();

    // What is shown: the file loaded (the placeholder's path when it stood in).
    QString shownFile() const { return m_shown; }
    QLabel *picture() const { return m_picture; }

private:
    int stretchValue(const QLineEdit *edit, int fallback) const;

    QLabel *m_picture;
    QScrollArea *m_scroll;
    QComboBox *m_view;
    QLineEdit *m_width;
    QLineEdit *m_height;
    QLineEdit *m_path;
    QString m_chosen;
    QString m_shown;
    int m_defaultWidth;
    int m_defaultHeight;
};
