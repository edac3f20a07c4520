// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a scaled display (ctest runs this at QT_SCALE_FACTOR 1.25, 1.5 and 2) every text of every
// window still fits where it is written: its ink reaches as far as the same text drawn with
// room all round. The program's pictures are the ones drawn for that scale, not enlarged.
#include "AppIcon.h"
#include "ProgramWindows.h"
#include "TextBoxes.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QTest>

using TextBoxes::TextBox;
using Which = ProgramWindows::Which;

namespace {

QImage rendering(int devicePixels)
{
    QImageReader reader(QStringLiteral(":/icons/hourwise-%1.png").arg(devicePixels), "PNG");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestScaleFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void everyTextFits_data();
    void everyTextFits();
    void aboutPictureIsDrawnForTheScale();
    void windowIconIsDrawnForTheScale_data();
    void windowIconIsDrawnForTheScale();

private:
    qreal m_scale = 1;
};

void TestScaleFit::initTestCase()
{
    QWidget probe;
    m_scale = probe.devicePixelRatioF();
    const QString asked = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    QCOMPARE(m_scale, asked.toDouble());
    qInfo("scale %s", qPrintable(asked));
}

void TestScaleFit::everyTextFits_data()
{
    QTest::addColumn<Which>("which");
    for (const Which which : {Which::Main, Which::Calendar, Which::About, Which::Calculator})
        QTest::addRow("%g, %s", m_scale, qPrintable(ProgramWindows::nameOf(which))) << which;
}

void TestScaleFit::everyTextFits()
{
    QFETCH(Which, which);

    ProgramWindows windows;
    QWidget *window = windows.open(which);
    QVERIFY(window);
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.devicePixelRatio(), m_scale);

    QStringList failures;
    const QList<TextBox> boxes = TextBoxes::of(window);
    QVERIFY(!boxes.isEmpty());
    for (const TextBox &box : boxes) {
        const QRect ink = TextBoxes::measure(image, box.box).extent;
        const QSize needed = TextBoxes::unclippedExtent(box, m_scale);
        // A pixel either way is where the text happens to fall on the pixel grid.
        if (ink.width() < needed.width() - 1 || ink.height() < needed.height() - 1) {
            failures << QStringLiteral("scale %1, %2 window, %3: ink %4 x %5 device pixels, needs %6 x %7")
                            .arg(m_scale)
                            .arg(window->windowTitle(), TextBoxes::describe(box))
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(needed.width())
                            .arg(needed.height());
        }
    }
    for (const QString &failure : std::as_const(failures))
        qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(),
             qPrintable(QStringLiteral("%1 texts are cut off; they are listed above").arg(failures.size())));
}

void TestScaleFit::aboutPictureIsDrawnForTheScale()
{
    ProgramWindows windows;
    QWidget *about = windows.open(Which::About);
    QVERIFY(about);
    auto *picture = TestInput::child<QLabel>(about, QStringLiteral("Image1"));
    const int devicePixels = qRound(32 * m_scale);

    // What the window shows there is the rendering for this many device pixels, pixel for
    // pixel, over the window's background.
    QImage expected(devicePixels, devicePixels, QImage::Format_RGB32);
    expected.fill(about->palette().color(QPalette::Window));
    {
        QPainter painter(&expected);
        painter.drawImage(0, 0, rendering(devicePixels));
    }
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(devicePixels, devicePixels));
    QImage plain = shown;
    plain.setDevicePixelRatio(1);
    QCOMPARE(plain, expected);
}

void TestScaleFit::windowIconIsDrawnForTheScale_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("title bar") << 16;
    QTest::newRow("taskbar, About picture") << 32;
}

void TestScaleFit::windowIconIsDrawnForTheScale()
{
    QFETCH(int, size);

    const int devicePixels = qRound(size * m_scale);
    QVERIFY(AppIcon::icon().availableSizes().contains(QSize(devicePixels, devicePixels)));
    // Compared as a pixmap holds them, with premultiplied alpha.
    QImage icon = AppIcon::icon().pixmap(QSize(size, size), m_scale).toImage();
    icon.setDevicePixelRatio(1);
    QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             rendering(devicePixels).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QTEST_MAIN(TestScaleFit)
#include "tst_scalefit.moc"
