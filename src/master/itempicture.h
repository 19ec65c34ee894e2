#pragma once

#include <QString>
#include <QVariant>

// Item pictures: JPEG files in the folder "photo" below the program folder,
// each named by its item's key ("photo/12.jpg"), and the placeholder
// "photo/clear.jpg" shown when an item has none.
namespace ItemPicture {

QString folder();
QString placeholder();
QString fileOf(const QVariant &idTypeBarang);

// Whether `path` is a JPEG file that can be read whole; the reason in *why
// when not.
bool isReadableJpeg(const QString &path, QString *why = nullptr);

// Puts `source` in place as the item's picture, over the picture it had.
// Only a readable JPEG replaces it, and only whole (written beside it and
// renamed), so on any error the stored picture stays as it was; the item's
// own picture chosen again is left alone. False with the reason in *error.
bool copyFor(const QVariant &idTypeBarang, const QString &source, QString *error);

// "Gambar tidak dapat dibaca sebagai JPEG: <path>" and the reason.
QString unreadableMessage(const QString &path, const QString &why);

} // namespace ItemPicture
