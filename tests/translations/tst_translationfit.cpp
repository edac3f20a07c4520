// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every caption of every window fits its control in every language, measured in the fonts the
// windows really use: a label up to the control to its right (or the window's edge), a check
// box likewise, a button's caption inside its frame, a group header with its rules showing on
// both sides, the calendar's today line inside the calendar. Nothing may be cut off; a caption
// may be set narrower, and the captions that are get listed in the log. The fonts of every
// language are installed (scripts/install-deps.sh test), so no caption is measured in empty boxes.
#include "CalculatorDialog.h"
#include "GroupHeader.h"
#include "MonthCalendar.h"
#include "Platform.h"
#include "TfrmAbout.h"
#include "TfrmCalendar.h"
#include "TfrmMain.h"
#include "UiTranslator.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The least room kept between a caption and the control to its right, as the windows keep it.
constexpr int Gap = 3;
// The least length of a group header's rule on each side of its caption.
constexpr int ShortestRule = 8;

int textWidth(const QFont &font, const QString &text, int flags = 0)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).size(flags, text).width()));
}

// The room a control's caption has from where it starts, in the reading direction of what holds
// it: up to the nearest control after it whose height it shares, less the gap, or up to its
// parent's edge. Left to right a caption starts at its left edge and reaches right; right to
// left, where the window is mirrored, the other way.
int room(const QWidget *control)
{
    const bool leftToRight = !control->parentWidget()->isRightToLeft();
    const QRect own = control->geometry();
    int limit = leftToRight ? control->parentWidget()->width() - Gap : Gap;
    for (const QObject *object : control->parentWidget()->children()) {
        const auto *other = qobject_cast<const QWidget *>(object);
        if (!other || other == control || other->isWindow())
            continue;
        const QRect them = other->geometry();
        const bool sameRow = them.top() <= own.bottom() && own.top() <= them.bottom();
        if (sameRow && leftToRight && them.left() > own.left())
            limit = qMin(limit, them.left() - Gap);
        else if (sameRow && !leftToRight && them.right() < own.right())
            limit = qMax(limit, them.right() + 1 + Gap);
    }
    return leftToRight ? limit - own.left() : own.right() + 1 - limit;
}

// Our own controls; Qt's inner widgets are named qt_... or not at all.
bool isOurs(const QWidget *widget)
{
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// A font's stretch in percent; a font left at its natural width says 0.
int stretchOf(const QWidget *widget)
{
    const int stretch = widget->font().stretch();
    return stretch == QFont::AnyStretch ? 100 : stretch;
}

struct Measure
{
    QString control;
    QString text;
    int overflow = 0; // pixels beyond the room; 0 or less fits
    int stretch = 100;
};

QList<Measure> measure(QWidget *window)
{
    QList<Measure> out;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!isOurs(widget))
            continue;
        if (auto *header = qobject_cast<GroupHeader *>(widget)) {
            const int need = textWidth(header->font(), header->caption()) + 2 * (ShortestRule + 1);
            out.append({header->objectName(), header->caption(), need - header->width(), stretchOf(header)});
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue;
            const int need = textWidth(label->font(), label->text());
            // Neither the label's own box nor its neighbour may cut the text.
            const int overflow = qMax(need - label->width(), need - room(label));
            out.append({label->objectName(), label->text(), overflow, stretchOf(label)});
        } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            const int need = box->sizeHint().width();
            const int overflow = qMax(need - box->width(), need - room(box));
            out.append({box->objectName(), box->text(), overflow, stretchOf(box)});
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QStyle *style = button->style();
            const int frame = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
                + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
            const int need = textWidth(button->font(), button->text(), Qt::TextShowMnemonic) + frame;
            out.append({button->objectName(), button->text(), need - button->width(), stretchOf(button)});
        } else if (auto *calendar = qobject_cast<MonthCalendar *>(widget)) {
            // The today line starts with the circled mark, about two day cells wide.
            QFont bold = calendar->font();
            bold.setBold(true);
            const QRect line = calendar->todayLineRect();
            const int mark = 2 * textWidth(calendar->font(), QStringLiteral("000"));
            const int need = mark + textWidth(bold, calendar->todayText());
            out.append({calendar->objectName(), calendar->todayText(), need - line.width(), 100});
        }
    }
    return out;
}

std::unique_ptr<QWidget> openWindow(const QString &which)
{
    std::unique_ptr<QWidget> window;
    if (which == QLatin1String("main"))
        window = std::make_unique<TfrmMain>();
    else if (which == QLatin1String("calculator"))
        window = std::make_unique<CalculatorDialog>();
    else if (which == QLatin1String("calendar"))
        window = std::make_unique<TfrmCalendar>(nullptr);
    else
        window = std::make_unique<TfrmAbout>(nullptr);
    window->show();
    return window;
}

} // namespace

class TestTranslationFit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void fontsInstalled_data();
    void fontsInstalled();
    void everyCaptionFits_data();
    void everyCaptionFits();
};

void TestTranslationFit::cleanup()
{
    UiTranslator::install(QString());
}

void TestTranslationFit::fontsInstalled_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(HOURWISE_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslationFit::fontsInstalled()
{
    QFETCH(QString, language);
    QVERIFY2(Platform::fontsCover(language),
             qPrintable(QStringLiteral("no font for %1: run scripts/install-deps.sh test").arg(language)));
}

void TestTranslationFit::everyCaptionFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    // Every language built in, each against its own file; and English.
    QStringList built = UiTranslator::languages();
    QStringList listed = QStringLiteral(HOURWISE_LANGUAGES).split(u',');
    built.sort();
    listed.sort();
    QCOMPARE(built, listed);
    const QStringList languages = QStringList{QString()} + built;
    for (const QString &language : languages) {
        for (const char *window : {"main", "calculator", "calendar", "about"}) {
            const QString name = (language.isEmpty() ? QStringLiteral("en") : language) + QLatin1Char(' ')
                + QLatin1String(window);
            QTest::newRow(qPrintable(name)) << language << QString::fromLatin1(window);
        }
    }
}

void TestTranslationFit::everyCaptionFits()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QVERIFY(UiTranslator::install(language));
    const auto opened = openWindow(window);
    QVERIFY(QTest::qWaitForWindowExposed(opened.get()));

    const QString tag = language.isEmpty() ? QStringLiteral("en") : language;
    const QList<Measure> measures = measure(opened.get());
    QVERIFY(measures.size() > 3);
    QStringList overflows;
    for (const Measure &m : measures) {
        if (m.overflow > 0) {
            overflows << QStringLiteral("%1: %2 \"%3\" overflows by %4 px").arg(tag, m.control, m.text).arg(m.overflow);
        } else if (m.stretch != 100) {
            qInfo("%s: %s \"%s\" set at %d%% stretch", qPrintable(tag), qPrintable(m.control), qPrintable(m.text),
                  m.stretch);
        }
    }
    if (!overflows.isEmpty())
        QFAIL(qPrintable(overflows.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslationFit)
#include "tst_translationfit.moc"
