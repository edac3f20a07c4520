// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every window, rendered under a light, a dark and a high-contrast palette, is
// measured against the pixels around it: enabled text must reach 4.5:1, the calendar's greyed
// days of other months 3:1, disabled text 2:1, unless the palette's own colours for that surface
// give less (then no less than those).
#include "Contrast.h"
#include "LinkLabel.h"
#include "ProgramWindows.h"
#include "TextBoxes.h"

#include <QApplication>
#include <QMap>
#include <QTest>
#include <QToolTip>

namespace {

using TextBoxes::TextBox;
using Which = ProgramWindows::Which;

// Adwaita dark as Qt's GTK platform theme presents it: dark windows and fields, while the
// tooltips stay pale yellow with black text.
QPalette adwaitaDark()
{
    struct Role
    {
        QPalette::ColorRole role;
        const char *active;
        const char *disabled;
    };
    // clang-format off
    const Role roles[] = {
        {QPalette::WindowText, "#f0f0f0", "#828282"},  {QPalette::Button, "#323232", "#323232"},
        {QPalette::Light, "#4b4b4b", "#4b4b4b"},       {QPalette::Midlight, "#2a2a2a", "#2a2a2a"},
        {QPalette::Dark, "#212121", "#bebebe"},        {QPalette::Mid, "#262626", "#262626"},
        {QPalette::Text, "#f0f0f0", "#828282"},        {QPalette::BrightText, "#4b4b4b", "#4b4b4b"},
        {QPalette::ButtonText, "#f0f0f0", "#828282"},  {QPalette::Base, "#242424", "#323232"},
        {QPalette::Window, "#323232", "#323232"},      {QPalette::Shadow, "#191919", "#252525"},
        {QPalette::Highlight, "#308cc6", "#919191"},   {QPalette::HighlightedText, "#f0f0f0", "#f0f0f0"},
        {QPalette::Link, "#308cc6", "#308cc6"},        {QPalette::LinkVisited, "#ff00ff", "#ff00ff"},
        {QPalette::AlternateBase, "#2b2b2b", "#2b2b2b"}, {QPalette::ToolTipBase, "#ffffdc", "#ffffdc"},
        {QPalette::ToolTipText, "#000000", "#000000"}, {QPalette::PlaceholderText, "#80f0f0f0", "#80f0f0f0"},
    };
    // clang-format on
    QPalette palette;
    for (const Role &role : roles) {
        palette.setColor(QPalette::Active, role.role, QColor(QLatin1String(role.active)));
        palette.setColor(QPalette::Inactive, role.role, QColor(QLatin1String(role.active)));
        palette.setColor(QPalette::Disabled, role.role, QColor(QLatin1String(role.disabled)));
    }
    return palette;
}

// White on black with yellow links, as the high-contrast desktop themes have it; disabled text
// is green, selections cyan with black text.
QPalette highContrast()
{
    QPalette palette(Qt::white, Qt::black, QColor(0x80, 0x80, 0x80), QColor(0xc0, 0xc0, 0xc0), QColor(0x60, 0x60, 0x60),
                     Qt::white, Qt::white, Qt::black, Qt::black);
    palette.setColor(QPalette::ToolTipBase, Qt::black);
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Link, Qt::yellow);
    palette.setColor(QPalette::LinkVisited, Qt::yellow);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x3f, 0xf2, 0x3f));
    return palette;
}

double floorFor(const TextBox &box)
{
    double floor = 4.5;
    if (box.kind == TextBox::Kind::Subdued)
        floor = 3.0;
    else if (box.kind == TextBox::Kind::Disabled)
        floor = 2.0;
    // No better than the palette's own colours allow. The measured ink is the pixel that stands
    // out most; a glyph that covers no pixel wholly falls a little short of its pen.
    if (box.paletteRatio > 0 && box.paletteRatio < floor)
        floor = box.paletteRatio * 0.9;
    return floor;
}

} // namespace

class TestTextContrast : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void everyTextReads_data();
    void everyTextReads();

private:
    struct Lowest
    {
        double ratio = 100;
        QString where;
    };

    // Measures the window's texts as rendered now; failures are added to `failures`.
    void measure(const QString &palette, QWidget *window, const QString &state, QStringList &failures);

    QPalette m_standard;
    QPalette m_standardToolTips;
    QMap<QString, Lowest> m_lowest; // per palette and kind of text
};

void TestTextContrast::initTestCase()
{
    m_standard = QApplication::palette();
    m_standardToolTips = QToolTip::palette();
}

void TestTextContrast::cleanup()
{
    QApplication::setPalette(m_standard);
    QToolTip::setPalette(m_standardToolTips);
}

void TestTextContrast::cleanupTestCase()
{
    for (auto it = m_lowest.cbegin(); it != m_lowest.cend(); ++it)
        qInfo("lowest contrast, %s: %.2f:1 (%s)", qPrintable(it.key()), it->ratio, qPrintable(it->where));
}

void TestTextContrast::everyTextReads_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<Which>("which");

    for (const char *palette : {"light", "dark", "high contrast"}) {
        for (const Which which : {Which::Main, Which::Calendar, Which::About, Which::Calculator}) {
            QTest::addRow("%s, %s", palette, qPrintable(ProgramWindows::nameOf(which)))
                << QString::fromLatin1(palette) << which;
        }
    }
}

void TestTextContrast::everyTextReads()
{
    QFETCH(QString, palette);
    QFETCH(Which, which);

    // Qt's default light palette is the one the program starts with here.
    if (palette != QLatin1String("light")) {
        const QPalette chosen = palette == QLatin1String("dark") ? adwaitaDark() : highContrast();
        QApplication::setPalette(chosen);
        QToolTip::setPalette(chosen);
    }
    ProgramWindows windows;
    QWidget *window = windows.open(which);
    QVERIFY(window);

    QStringList failures;
    measure(palette, window, QString(), failures);
    // The links once more while the mouse is over each. Moves go to the window itself: the
    // offscreen cursor hands a plain move to the first window it finds, the main window.
    for (LinkLabel *link : window->findChildren<LinkLabel *>()) {
        QTest::mouseMove(window->windowHandle(), QPoint(2, 2));
        QTest::mouseMove(window->windowHandle(), link->geometry().center());
        QTRY_VERIFY(link->isHot());
        measure(palette, window, QStringLiteral("hot ") + link->objectName(), failures);
    }
    for (const QString &failure : std::as_const(failures))
        qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(),
             qPrintable(QStringLiteral("%1 texts do not read; they are listed above").arg(failures.size())));
}

void TestTextContrast::measure(const QString &palette, QWidget *window, const QString &state, QStringList &failures)
{
    const QImage rendering = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString windowName = window->windowTitle();
    const QList<TextBox> boxes = TextBoxes::of(window);
    QVERIFY(!boxes.isEmpty());
    for (const TextBox &box : boxes) {
        // While one link is hot, only that link is measured again.
        if (!state.isEmpty() && state != QStringLiteral("hot ") + box.control)
            continue;
        const TextBoxes::Ink ink = TextBoxes::measure(rendering, box.box);
        const QString where = QStringLiteral("%1 palette, %2 window, %3%4")
                                  .arg(palette, windowName, TextBoxes::describe(box),
                                       state.isEmpty() ? QString() : QStringLiteral(" (hot)"));
        const char *kinds[] = {"enabled text", "greyed days", "disabled text"};
        Lowest &lowest = m_lowest[palette + QStringLiteral(" palette, ") + QLatin1String(kinds[int(box.kind)])];
        if (ink.ratio < lowest.ratio)
            lowest = {ink.ratio, where};
        if (ink.extent.isEmpty()) {
            failures << where + QStringLiteral(": no text to be seen");
            continue;
        }
        const double floor = floorFor(box);
        if (ink.ratio < floor) {
            failures << QStringLiteral("%1: %2:1 (%3 on %4), needs %5:1")
                            .arg(where, QString::number(ink.ratio, 'f', 2), QColor(ink.ink).name(),
                                 QColor(ink.background).name(), QString::number(floor, 'f', 2));
        }
    }
}

QTEST_MAIN(TestTextContrast)
#include "tst_textcontrast.moc"
