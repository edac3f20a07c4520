// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleFactory.h"
#include "ShownLinkLabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <QUrl>

class TestAccessibleLinkLabel : public QObject, public ShownLinkLabel
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readsAsALink_data();
    void readsAsALink();
};

void TestAccessibleLinkLabel::initTestCase()
{
    AccessibleFactory::install(); // as the program does at start-up
}

void TestAccessibleLinkLabel::init()
{
    QVERIFY(showLink());
}

void TestAccessibleLinkLabel::cleanup()
{
    hideLink();
}

void TestAccessibleLinkLabel::readsAsALink_data()
{
    QTest::addColumn<QString>("accessibleName"); // set by the window; empty: none
    QTest::addColumn<QString>("name");           // what a screen reader reads

    // clang-format off
    QTest::newRow("named by its text") << QString() << "someone@example.org";
    QTest::newRow("named by the window") << "Write to someone" << "Write to someone";
    // clang-format on
}

// A screen reader reads the label as a link, by its name only, and can press it as a click does.
void TestAccessibleLinkLabel::readsAsALink()
{
    QFETCH(QString, accessibleName);
    QFETCH(QString, name);
    m_link->setAccessibleName(accessibleName);
    m_link->setUrl(QString::fromLatin1(testScheme) + QStringLiteral(":someone@example.org"));

    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(m_link);
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    QVERIFY(link->state().linked);
    QCOMPARE(link->text(QAccessible::Name), name);
    // The text is its name, not also its description.
    QCOMPARE(link->text(QAccessible::Description), QString());

    QVERIFY(link->actionInterface());
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_catcher.urls,
             QList<QUrl>{QUrl(QString::fromLatin1(testScheme) + QStringLiteral(":someone@example.org"))});
}

QTEST_MAIN(TestAccessibleLinkLabel)
#include "tst_accessiblelinklabel.moc"
