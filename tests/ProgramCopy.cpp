// The program as a copy that a test starts in a process of its own: the folder given as the
// first argument holds db.mdb and the settings; each message box is written to standard output
// and answered with Yes when it asks a question, else with OK, and every dialog but the splash
// is closed at once (a wizard cancelled), so nothing waits for a user. "running" is written once
// the main window has taken over. Further arguments are what the user then does, in order: a menu
// item's name, or "close" for the main window's close box; the windows on screen are written
// after the start and after each step. With "--at-once" before them, the steps are taken as soon
// as the main window has loaded and shown, before the splash's own event loop has returned.

#include "app/MainMenus.h"
#include "app/ModMain.h"
#include "app/Startup.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "platform/MsgBox.h"
#include "platform/Seams.h"
#include "setup/WizardPage.h"
#include "wiring/CommandWiring.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

frmMain* shownMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<frmMain*>(widget); main && main->isVisible())
            return main;
    }
    return nullptr;
}

bool splashExists() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* widget) {
        return widget->objectName() == QLatin1String("frmSplash");
    });
}

// The main window is shown while the splash's own event loop still runs: the user's steps wait
// for the start to end, so that closing the last window ends the program's event loop.
bool mainWindowTookOver() {
    return !QApplication::activeModalWidget() && !splashExists() && shownMainWindow();
}

void sayWindowsShown() {
    QStringList shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown << widget->objectName();
    }
    shown.sort();
    say(QStringLiteral("windows: ") + shown.join(QLatin1Char(' ')));
}

// Does what the user does: chooses a menu item, or closes the main window with its close box,
// which the window system reports to the window as a close event.
void act(const QString& step) {
    frmMain* main = shownMainWindow();
    if (!main) {
        say(QStringLiteral("no main window for: ") + step);
        return;
    }
    if (step == QLatin1String("close")) {
        QCloseEvent event;
        QCoreApplication::sendEvent(main->windowHandle(), &event);
        return;
    }
    QAction* item = main->menus().item(step);
    if (!item || !item->isEnabled()) {
        say(QStringLiteral("no menu item: ") + step);
        return;
    }
    item->trigger();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Periwell"));
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QStringList steps;
    for (int arg = 2; arg < argc; ++arg)
        steps << QString::fromLocal8Bit(argv[arg]);
    const bool atOnce = steps.value(0) == QLatin1String("--at-once");
    if (atOnce)
        steps.removeFirst();
    seams().programFolder = folder;
    seams().settingsFolder = QDir(folder).filePath(QStringLiteral("settings"));
    seams().executableName = QStringLiteral("periwell");
    seams().msgBox = [](const MsgBoxCall& call) {
        say(QStringLiteral("box: ") +
            QString(call.text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        const bool question = call.buttons == vb::vbYesNo || call.buttons == vb::vbYesNoCancel;
        return int(question ? vb::vbYes : vb::vbOK);
    };
    // Once the copy runs: what the user sees, then each step and what it leaves on screen.
    bool taken = false;
    const auto takeSteps = [&taken, &steps] {
        if (std::exchange(taken, true))
            return;
        say(QStringLiteral("running"));
        // The splash lives until its own event loop has returned.
        say(splashExists() ? QStringLiteral("start: under way") : QStringLiteral("start: over"));
        sayWindowsShown();
        for (const QString& step : steps) {
            act(step);
            sayWindowsShown();
        }
    };
    seams().modal = [atOnce, &takeSteps](QDialog& dialog) {
        if (auto* splash = qobject_cast<frmSplash*>(&dialog)) {
            // Right after the main window has loaded and shown, inside the splash's event loop.
            if (atOnce)
                QObject::connect(splash, &frmSplash::loadMainRequested, splash, takeSteps);
            return dialog.exec();
        }
        // A wizard shows a page again when it merely closes: only its Cancel ends the run.
        if (auto* page = qobject_cast<WizardPage*>(&dialog))
            page->cmdCancel().click();
        return int(QDialog::Rejected);
    };
    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, [&ready, &takeSteps] {
        if (!mainWindowTookOver())
            return;
        ready.stop();
        takeSteps();
    });
    ready.start(20);
    ModMain state;
    return Main(state, wireCommands);
}
