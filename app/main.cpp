// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleFactory.h"
#include "AppIcon.h"
#include "ErrorBox.h"
#include "HourwiseVersion.h"
#include "Platform.h"
#include "RegionalFormats.h"
#include "StartupProbe.h"
#include "TfrmMain.h"
#include "UiTranslator.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace {

void describeProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Hourwise"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(HourwiseVersion::Full));
    UiTranslator::installForUser();
}

void parseCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Works out the pay for a day and for a number of working days."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app); // --help and --version print and end the program here
}

// --help and --version only print; they must work without a display, so no GUI is set up.
// (--help-all also lists the GUI's own options, so it goes through the full set-up.)
bool onlyPrints(int argc, char *argv[])
{
    const QStringList printing = {QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("-?"),
                                  QStringLiteral("-v"), QStringLiteral("--version")};
    for (int i = 1; i < argc; ++i) {
        if (printing.contains(QString::fromLocal8Bit(argv[i])))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    Platform::setFloatingPointEnvironment();
    if (onlyPrints(argc, argv)) {
        QCoreApplication app(argc, argv);
        describeProgram();
        parseCommandLine(app);
        return 0;
    }

    Platform::beforeApplication(argc, argv, [] { UiTranslator::installForUser(); });
    QApplication app(argc, argv);
    Platform::afterApplication();
    describeProgram();
    parseCommandLine(app);
    ErrorBox::setCaption(QCoreApplication::translate("main", "Hourwise"));
    QApplication::setWindowIcon(AppIcon::icon());
    // Ties the window to the installed menu entry (its icon and name) on Wayland desktops.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Hourwise"));
    // Money, numbers and times each follow their own regional setting, whatever the language.
    RegionalFormats::install(Platform::regionalFormats());
    // The calendar and the link labels, which draw their own parts, as a screen reader gets them.
    AccessibleFactory::install();

    // The program owns its main window: it is destroyed here, after the event loop, whatever
    // became of the program-wide reference that its close handler cleared.
    const auto window = std::make_unique<TfrmMain>();
    frmMain = window.get();
    StartupProbe::watch(window.get());
    window->show();
    return app.exec();
}
