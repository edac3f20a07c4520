// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppIcon.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QMap>

#include <cmath>

namespace AppIcon {

namespace {

// Title bars and taskbars at up to twice the normal scale, and the About window's picture at
// 1, 1.25, 1.5 and 2. Larger renderings are for the icon theme only.
constexpr int Sizes[] = {16, 20, 24, 32, 40, 48, 64};

struct Pictures
{
    QMap<int, QPixmap> bySize;
    QIcon icon;
};

Pictures *pictures = nullptr;

void release()
{
    delete pictures;
    pictures = nullptr;
}

// Read as PNG straight away. Naming the format is not enough: a reader that may still guess
// loads every image plugin (and the JPEG library) to ask each whether it reads the file first.
QPixmap readPng(const QString &path)
{
    QImageReader reader(path, "PNG");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// Built once for the whole run: a fresh icon per use would be cached again under a key of its
// own each time a window shows it. Released with the application, before the GUI goes.
const Pictures &loaded()
{
    if (!pictures) {
        pictures = new Pictures;
        for (const int size : Sizes) {
            const QPixmap picture = readPng(QStringLiteral(":/icons/hourwise-%1.png").arg(size));
            pictures->bySize.insert(size, picture);
            pictures->icon.addPixmap(picture);
        }
        qAddPostRoutine(release);
    }
    return *pictures;
}

} // namespace

QIcon icon()
{
    return loaded().icon;
}

QPixmap pixmap(int size, qreal devicePixelRatio)
{
    const Pictures &p = loaded();
    const int device = int(std::lround(size * devicePixelRatio));
    QPixmap picture;
    const auto exact = p.bySize.constFind(device);
    if (exact != p.bySize.cend()) {
        picture = *exact;
    } else {
        const auto larger = p.bySize.lowerBound(device);
        const QPixmap source = larger != p.bySize.cend() ? *larger : p.bySize.last();
        picture = source.scaled(device, device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

QList<int> sizes()
{
    return loaded().bySize.keys();
}

} // namespace AppIcon
