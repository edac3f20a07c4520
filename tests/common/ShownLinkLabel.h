// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Fonts.h"
#include "LinkLabel.h"
#include "UrlCatcher.h"

#include <QDesktopServices>
#include <QTest>
#include <memory>

// The fixture of the link label's tests: a link label on a window of its own, both in the
// windows' font, on the grey of the About window, with what the desktop is asked to open in the
// test's own scheme caught.
class ShownLinkLabel
{
protected:
    static constexpr char testScheme[] = "hourwise-test";

    // False where the window never came up.
    bool showLink()
    {
        m_host = std::make_unique<QWidget>();
        m_host->setFont(Fonts::verdana(11));
        m_host->setAutoFillBackground(true);
        QPalette palette = m_host->palette();
        palette.setColor(QPalette::Window, QColor(0xd4, 0xd0, 0xc8));
        m_host->setPalette(palette);
        m_host->resize(300, 100);
        m_link = new LinkLabel(QStringLiteral("someone@example.org"), m_host.get());
        m_link->setFont(Fonts::verdana(11));
        m_link->move(40, 30);
        m_link->adjustSize();
        m_host->show();
        m_catcher.urls.clear();
        QDesktopServices::setUrlHandler(QString::fromLatin1(testScheme), &m_catcher, "open");
        return QTest::qWaitForWindowExposed(m_host.get());
    }

    void hideLink()
    {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(testScheme));
        m_host.reset();
        m_link = nullptr;
    }

    std::unique_ptr<QWidget> m_host;
    LinkLabel *m_link = nullptr;
    UrlCatcher m_catcher;
};
