// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppIcon.h"

#include <QCoreApplication>
#include <QImageReader>

namespace AppIcon {

namespace {

struct Pictures
{
    QPixmap small;
    QPixmap large;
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
        pictures->small = readPng(QStringLiteral(":/icons/hourwise-16.png"));
        pictures->large = readPng(QStringLiteral(":/icons/hourwise-32.png"));
        pictures->icon.addPixmap(pictures->small);
        pictures->icon.addPixmap(pictures->large);
        qAddPostRoutine(release);
    }
    return *pictures;
}

} // namespace

QIcon icon()
{
    return loaded().icon;
}

QPixmap pixmap(int size)
{
    const Pictures &p = loaded();
    if (size == p.small.width())
        return p.small;
    if (size == p.large.width())
        return p.large;
    return p.icon.pixmap(size, size);
}

} // namespace AppIcon
