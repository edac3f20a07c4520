// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppIcon.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTest>

// The icon's pictures are compiled in as pixels; they must be exactly what decoding the PNGs in
// resources/icons/ gives, at every size, in the window icon and in the About window's picture.
class TestAppIcon : public QObject
{
    Q_OBJECT
private slots:
    void picturesAreThePngs_data();
    void picturesAreThePngs();
    void scaledPictureComesFromTheNextLarger();
};

namespace {

QPixmap decoded(int size)
{
    QImageReader reader(QStringLiteral(":/icons/hourwise-%1.png").arg(size), "PNG");
    const QImage image = reader.read();
    if (image.isNull())
        qFatal("reference icon %d: %s", size, qPrintable(reader.errorString()));
    return QPixmap::fromImage(image);
}

} // namespace

void TestAppIcon::picturesAreThePngs_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 20, 24, 32, 40, 48, 64})
        QTest::addRow("%d", size) << size;
}

void TestAppIcon::picturesAreThePngs()
{
    QFETCH(int, size);
    const QImage expected = decoded(size).toImage();

    QVERIFY(AppIcon::sizes().contains(size));
    const QImage picture = AppIcon::pixmap(size).toImage();
    QCOMPARE(picture.format(), expected.format());
    QCOMPARE(picture, expected);

    const QIcon icon = AppIcon::icon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    QCOMPARE(icon.pixmap(QSize(size, size)).toImage(), expected);
}

// 1.75 × 16 = 28 device pixels has no picture of its own: the 32 pixel one, scaled down.
void TestAppIcon::scaledPictureComesFromTheNextLarger()
{
    const QPixmap picture = AppIcon::pixmap(16, 1.75);
    QCOMPARE(picture.size(), QSize(28, 28));
    QCOMPARE(picture.devicePixelRatio(), 1.75);
    QImage expected = decoded(32).scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
    QImage actual = picture.toImage();
    actual.setDevicePixelRatio(1.0);
    QCOMPARE(actual, expected);
}

QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
