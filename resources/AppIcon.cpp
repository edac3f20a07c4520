// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppIcon.h"

#include "IconPixels.h"

#include <QCoreApplication>
#include <QImage>
#include <QMap>

#include <cmath>

namespace AppIcon {

namespace {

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

// The compiled-in pixels need no decoding: they are already in the pixmap's own format.
QPixmap fromPixels(const IconPixels::Picture &picture)
{
    const QImage image(reinterpret_cast<const uchar *>(picture.pixels), picture.size, picture.size,
                       picture.size * int(sizeof(*picture.pixels)), picture.format);
    return QPixmap::fromImage(image);
}

// Built once for the whole run: a fresh icon per use would be cached again under a key of its
// own each time a window shows it. Released with the application, before the GUI goes.
const Pictures &loaded()
{
    if (!pictures) {
        pictures = new Pictures;
        for (int i = 0; i < IconPixels::count; ++i) {
            const QPixmap picture = fromPixels(IconPixels::pictures[i]);
            pictures->bySize.insert(IconPixels::pictures[i].size, picture);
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
