/*
 * Qt Test cases that drive the program's start-up through StartUp with a ModMain state and check
 * what it leaves behind: the main window, the reopened timetable windows, the splash, the tip of
 * the day, the first-run prompts and the help viewer. Each test builds a TestFixture and replaces
 * seams().modal, and sometimes seams().help, with a lambda that decides how each modal dialog
 * runs, told apart by its objectName. Message boxes are answered from f.boxes.answers and recorded
 * in f.boxes.calls. Settings saved through SettingsStore, such as the first-run flag and the
 * show-tips value, are read again by a later StartUp in the same test, which is how the
 * second-start checks work.
 */
#include "TestData.h"
#include "TestFixture.h"

#include "WizardScript.h"

#include "app/MainToolBar.h"
#include "app/Startup.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "app/frmTableWindow.h"
#include "platform/FlexGrid.h"
#include "platform/HelpViewer.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"
#include "setup/WizardPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextStream>
#include <QWindow>

using namespace TestData;

namespace {

// The splash runs for real: its 200 ms timer loads the main window. Any other dialog (the tip
// of the day) is closed at once.
int runSplashForReal(QDialog& dialog) {
    // Only the splash runs its own event loop. Every other dialog returns Rejected without being
    // shown, so the tip of the day never blocks the test.
    if (dialog.objectName() != QLatin1String("frmSplash"))
        return QDialog::Rejected;
    return dialog.exec();
}

// Stores the raw text as the show-tips setting, so a test can store values that are not numbers,
// or an empty string.
void storeShowTips(const QString& value) {
    SettingsStore::SaveSetting("periwell", "Options", "Show Tips at Startup", value);
}

// Stores the first-run flag as "False" so StartUp shows no first-run message boxes. Tests that
// expect f.boxes.calls to be empty depend on this.
void markFirstRunDone() {
    SettingsStore::SaveSetting("Velmora", "Config", "FirstRun", "False");
}

} // namespace

// Each slot is one Qt Test case. A slot ending in _data supplies the rows for the slot of the same
// name without that suffix.
class tst_startup : public QObject {
    Q_OBJECT

private slots:
    void emptyDatabaseStartsWithNoWindows();
    void everyStoredTimetableIsReopenedAndDrawn();
    void timetablesReopenWhereAndHowTheyAlwaysOpened();
    void splashClosedByKeyStillLoadsTheMainWindow();
    void databaseErrorInTheSplashEndsTheStart();
    void firstRunPromptsOnce_data();
    void firstRunPromptsOnce();
    void tipComesAfterTheMainWindowAndBeforeTheFirstRunPrompt_data();
    void tipComesAfterTheMainWindowAndBeforeTheFirstRunPrompt();
    void untickedTipIsNotShownAtTheNextStart();
    void firstRunTutorialOpensInFrontOfTheMainWindow();
    void helpStaysUsableBesideAWizardPage();
    void everyWindowShowsTheProgramIcon();
};

// With no timetables stored, start-up must end with a visible main window with no timetable open
// and the ModMain flags at the values checked below. An empty f.boxes.calls shows that no message
// box came up once first run was marked done.
void tst_startup::emptyDatabaseStartsWithNoWindows() {
    TestFixture f;
    markFirstRunDone();
    seams().modal = runSplashForReal;
    ModMain shared;
    Result<std::unique_ptr<frmMain>> started = StartUp(shared, wireCommands);
    QVERIFY(started);
    frmMain& window = *started.value();
    QVERIFY(window.isVisible());
    QVERIFY(!window.AnyTimeTablesLoaded());
    QVERIFY(!shared.StartingUp);
    QVERIFY(shared.GridEventsEnabled);
    QVERIFY(shared.TreeClickWritesSlot);
    QVERIFY(!shared.KeepSpecialID);
    QCOMPARE(shared.CreateTTViewBy, QStringLiteral("Class"));
    QVERIFY(shared.CreateTTShowWelcome);
    QVERIFY(shared.AutoFillShowWelcome);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorvane Periwell"));
    QVERIFY(f.boxes.calls.isEmpty());
}

// Timetables a, b and c are stored in that order. The windows must come back in the same order,
// which is checked through each window's Tag, the id of its timetable.
void tst_startup::everyStoredTimetableIsReopenedAndDrawn() {
    TestFixture f;
    markFirstRunDone();
    const int a =
        addTimetable(f.db(), "Class", addName(f.db(), "Class", "7A"), {"Mon"}, {{"09:00:00"}});
    const int b =
        addTimetable(f.db(), "Tutor", addName(f.db(), "Tutor", "Ann"), {"Tue"}, {{"10:00:00"}});
    const int c =
        addTimetable(f.db(), "Room", addName(f.db(), "Room", "R1"), {"Wed"}, {{"11:00:00"}});
    seams().modal = runSplashForReal;
    ModMain shared;
    Result<std::unique_ptr<frmMain>> started = StartUp(shared, wireCommands);
    QVERIFY(started);
    const QList<frmTableWindow*> windows = started.value()->timetableWindows();
    QCOMPARE(windows.size(), 3);
    QCOMPARE(windows[0]->Tag(), a);
    QCOMPARE(windows[1]->Tag(), b);
    QCOMPARE(windows[2]->Tag(), c);
    QCOMPARE(windows[1]->windowTitle(), QStringLiteral("Tutor Ann"));
    // Row 1, column 0 is the header of the first day row; the stored day "Wed" is expected to read
    // "wed" there.
    QCOMPARE(windows[2]->g().TextMatrix(1, 0), QStringLiteral("wed"));
    for (frmTableWindow* window : windows)
        QVERIFY(window->isVisible());
}

namespace {

// Window by window in opening order: its timetable, place and size; then the windows from the
// back to the front, and the active one.
QString windowLayout(const frmMain& main) {
    // Builds one line "tag: x y width height" per window, then a "stacked:" line and an "active:"
    // line, so that a whole layout can be compared as a single string.
    QString text;
    QTextStream out(&text);
    // The cast's result is used directly, so every sub-window in the area is expected to hold a
    // frmTableWindow.
    const auto tagOf = [](const QMdiSubWindow* sub) {
        return qobject_cast<const frmTableWindow*>(sub->widget())->Tag();
    };
    // CreationOrder lists the windows in the order they were opened, which fixes the order of the
    // golden file's first lines.
    for (const QMdiSubWindow* sub : main.mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        const QRect place = sub->geometry();
        out << tagOf(sub) << ": " << place.x() << " " << place.y() << " " << place.width() << " "
            << place.height() << "\n";
    }
    out << "stacked:";
    // StackingOrder runs from the back to the front, so the last tag on this line is the topmost
    // window.
    for (const QMdiSubWindow* sub : main.mdiArea()->subWindowList(QMdiArea::StackingOrder))
        out << " " << tagOf(sub);
    out << "\nactive: " << tagOf(main.mdiArea()->currentSubWindow()) << "\n";
    return text;
}

} // namespace

// The layout text is compared with a golden file, so any change in where start-up places a window,
// how large it makes it, or how it stacks the windows shows up as a difference from that file.
void tst_startup::timetablesReopenWhereAndHowTheyAlwaysOpened() {
    TestFixture f;
    markFirstRunDone();
    // Sizes that differ, and more windows than fit side by side: each one's place depends on
    // those opened before it.
    const QStringList week = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const QList<Period> day = {{"09:00:00"}, {"09:40:00"}, {"10:20:00"}, {"11:00:00"},
                               {"11:40:00"}, {"13:00:00"}, {"13:40:00"}, {"14:20:00"},
                               {"15:00:00"}, {"15:40:00"}};
    // Class i gets 1 + i % 7 days and 1 + (i * 3) % 10 periods. For example, i = 4 gets Mon to Fri
    // and 3 periods, because 12 % 10 = 2. For i = 9 it is 3 days and 8 periods, because 9 % 7 = 2
    // and 27 % 10 = 7.
    for (int i = 0; i < 16; ++i) {
        const int owner = addName(f.db(), "Class", QStringLiteral("Class %1").arg(i));
        addTimetable(f.db(), "Class", owner, week.mid(0, 1 + i % 7), day.mid(0, 1 + (i * 3) % 10));
    }
    seams().modal = runSplashForReal;
    ModMain shared;
    Result<std::unique_ptr<frmMain>> started = StartUp(shared, wireCommands);
    QVERIFY(started);
    // QFINDTESTDATA looks the file up next to the test's sources or build, so the test does not
    // depend on the working directory.
    QFile golden(QFINDTESTDATA("golden/startup-windows.txt"));
    QVERIFY(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(windowLayout(*started.value()), QString::fromUtf8(golden.readAll()));
}

// Space closes the splash before its timer has fired. The main window must still be loaded and
// shown afterwards.
void tst_startup::splashClosedByKeyStillLoadsTheMainWindow() {
    TestFixture f;
    markFirstRunDone();
    bool closedEarly = false;
    seams().modal = [&closedEarly](QDialog& splash) {
        if (splash.objectName() != QLatin1String("frmSplash"))
            return int(QDialog::Rejected);
        // show() is used instead of exec(), so that the key click is delivered while the splash is
        // up. isVisible() then tells whether the key closed it.
        splash.show();
        QTest::keyClick(&splash, Qt::Key_Space);
        closedEarly = !splash.isVisible();
        // Returns the result that the key's close set on the dialog, as exec() would have returned
        // it.
        return splash.result();
    };
    ModMain shared;
    Result<std::unique_ptr<frmMain>> started = StartUp(shared, wireCommands);
    QVERIFY(closedEarly);
    QVERIFY(started);
    QVERIFY(started.value()->isLoaded());
    QVERIFY(started.value()->isVisible());
}

// The database file is replaced by 3000 bytes of 'x', so it cannot be opened as a database.
// StartUp must return an error whose message contains "not a database", and the splash must have
// closed.
void tst_startup::databaseErrorInTheSplashEndsTheStart() {
    TestFixture f;
    markFirstRunDone();
    QVERIFY(QFile::remove(f.dbPath()));
    QFile text(f.dbPath());
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(3000, 'x'));
    text.close();
    bool splashClosed = false;
    // This runner execs every dialog it is given. The start is expected to stop at the splash, so
    // no other dialog should reach it.
    seams().modal = [&splashClosed](QDialog& splash) {
        const int result = splash.exec();
        splashClosed = !splash.isVisible();
        return result;
    };
    ModMain shared;
    Result<std::unique_ptr<frmMain>> started = StartUp(shared, wireCommands);
    QVERIFY(splashClosed);
    QVERIFY(!started);
    QVERIFY(started.error().message.contains("not a database"));
    // The unchanged size shows that start-up neither rewrote nor recreated the broken file.
    QCOMPARE(QFile(f.dbPath()).size(), 3000);
}

// Each row gives the answers to the message boxes in order, the number of boxes expected, the help
// calls expected and whether the wizard's welcome page appears. Yes to the first prompt opens help
// with context 3 and then the wizard, without a second box. Any other first answer leads to a
// second box asking about the wizard.
void tst_startup::firstRunPromptsOnce_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QStringList>("help");
    QTest::addColumn<bool>("wizard");
    QTest::newRow("yes: tutorial, then the wizard")
        << QList<int>{vb::vbYes} << 1 << QStringList{"context 3"} << true;
    QTest::newRow("no, then yes: the wizard")
        << QList<int>{vb::vbNo, vb::vbYes} << 2 << QStringList{} << true;
    QTest::newRow("no, then no") << QList<int>{vb::vbNo, vb::vbNo} << 2 << QStringList{} << false;
    QTest::newRow("cancel, then cancel")
        << QList<int>{vb::vbCancel, vb::vbCancel} << 2 << QStringList{} << false;
}

// First run is not marked done here, so the first start shows the prompts. That start stores
// FirstRun as "False", so the second StartUp must show no box at all.
void tst_startup::firstRunPromptsOnce() {
    QFETCH(QList<int>, answers);
    QFETCH(int, boxes);
    QFETCH(QStringList, help);
    QFETCH(bool, wizard);
    TestFixture f;
    QStringList helpCalls;
    // Help requests are recorded as "command context" strings instead of opening help.
    seams().help = [&helpCalls](const QString& command, int context) {
        helpCalls << QStringLiteral("%1 %2").arg(command).arg(context);
    };
    QStringList pages;
    seams().modal = [&pages](QDialog& dialog) {
        // The splash is not exec'd here; the runner returns 0 for it at once.
        if (dialog.objectName() == QLatin1String("frmSplash"))
            return 0;
        if (auto* page = qobject_cast<WizardPage*>(&dialog)) {
            pages << dialog.objectName();
            // Cancel on the first wizard page ends the wizard, so pages holds at most the welcome
            // page.
            page->cmdCancel().click();
        }
        return int(QDialog::Rejected); // the tip of the day: closed
    };
    f.boxes.answers = answers;
    auto shared = std::make_unique<ModMain>();
    QVERIFY(StartUp(*shared, wireCommands));
    // The first ModMain is destroyed before the second StartUp, as it would be between two runs of
    // the program.
    shared.reset(); // the program ends before the next start
    QCOMPARE(f.boxes.calls.size(), boxes);
    QCOMPARE(f.boxes.calls[0].text,
             QStringLiteral(
                 "We've noticed that this is the first time you have launched Quorvane Periwell. "
                 "You may find it useful to follow the getting started tutorial. Would you like "
                 "to view it now?"));
    QCOMPARE(f.boxes.calls[0].icon, int(vb::vbQuestion));
    QCOMPARE(f.boxes.calls[0].buttons, int(vb::vbYesNoCancel));
    // Only the rows with two boxes have a second prompt, the one about the wizard.
    if (boxes == 2)
        QCOMPARE(f.boxes.calls[1].text,
                 QStringLiteral("Would you like to run the 'New Timetable Wizard' now?"));
    QCOMPARE(helpCalls, help);
    QCOMPARE(pages, wizard ? QStringList{"frmScr_CreateTT_Welcome"} : QStringList{});
    // The default "True" is what comes back when nothing is stored, so reading "False" shows that
    // the flag was actually written.
    QCOMPARE(SettingsStore::GetSetting("Velmora", "Config", "FirstRun", "True"),
             QStringLiteral("False"));

    f.boxes.calls.clear();
    ModMain again;
    QVERIFY(StartUp(again, wireCommands));
    QVERIFY(f.boxes.calls.isEmpty());
}

// Only a stored "0" hides the tip. Empty text, text that is not a number, a negative number and a
// number beyond 32 bits all show it. The value "-" marks the row where nothing is stored at all.
void tst_startup::tipComesAfterTheMainWindowAndBeforeTheFirstRunPrompt_data() {
    QTest::addColumn<QString>("stored"); // "-": nothing stored
    QTest::addColumn<bool>("shown");
    QTest::newRow("nothing stored") << "-" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("not a number") << "abc" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("negative") << "-5" << true;
    QTest::newRow("beyond 32 bits") << "99999999999" << true;
}

// The runner records each dialog other than the splash, together with whether its parent main
// window is visible and how many boxes came before it. The single expected entry shows that the
// tip follows the shown main window and comes before the first-run prompts.
void tst_startup::tipComesAfterTheMainWindowAndBeforeTheFirstRunPrompt() {
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    TestFixture f;
    if (stored != QLatin1String("-"))
        storeShowTips(stored);
    QStringList order;
    ModMain shared;
    seams().modal = [&](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("frmSplash"))
            return dialog.exec();
        // When the parent is not a frmMain, the cast yields null and the entry reads "no window".
        auto* main = qobject_cast<frmMain*>(dialog.parentWidget());
        order << QStringLiteral("%1 over %2 window, %3 boxes before")
                     .arg(dialog.objectName(), main && main->isVisible() ? "a shown" : "no")
                     .arg(f.boxes.calls.size());
        return int(QDialog::Accepted);
    };
    // Two No answers decline the tutorial and then the wizard, so exactly two boxes come whatever
    // happens with the tip.
    f.boxes.answers = {vb::vbNo, vb::vbNo};
    QVERIFY(StartUp(shared, wireCommands));
    QCOMPARE(order,
             shown ? QStringList{"frmTip over a shown window, 0 boxes before"} : QStringList{});
    QCOMPARE(f.boxes.calls.size(), 2); // the first-run prompts come all the same
}

// During the first start the tip's check box is clicked, which stores "0". The second start then
// shows no tip, so the counter stays at 1.
void tst_startup::untickedTipIsNotShownAtTheNextStart() {
    TestFixture f;
    markFirstRunDone();
    int tips = 0;
    seams().modal = [&tips](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("frmSplash"))
            return dialog.exec();
        ++tips;
        // A click toggles the box. The expected stored "0" means the box starts ticked, so the
        // click unticks it.
        QTest::mouseClick(dialog.findChild<QCheckBox*>("chkLoadTipsAtStartup"), Qt::LeftButton);
        return int(QDialog::Accepted);
    };
    auto first = std::make_unique<ModMain>();
    QVERIFY(StartUp(*first, wireCommands));
    first.reset(); // the program ends before the next start
    QCOMPARE(tips, 1);
    // The default "-" tells "nothing stored" apart from any value that was stored.
    QCOMPARE(SettingsStore::GetSetting("periwell", "Options", "Show Tips at Startup", "-"),
             QStringLiteral("0"));
    ModMain second;
    QVERIFY(StartUp(second, wireCommands));
    QCOMPARE(tips, 1);
}

// FirstRun is called directly on the fixture's main window, without a full start. Yes opens the
// help viewer on the getting-started page and then runs the wizard, whose welcome page is
// cancelled at once.
void tst_startup::firstRunTutorialOpensInFrontOfTheMainWindow() {
    TestFixture f;
    frmMain& main = f.main();
    QStringList pages;
    seams().modal = [&pages](QDialog& dialog) {
        pages << dialog.objectName();
        if (auto* page = qobject_cast<WizardPage*>(&dialog))
            page->cmdCancel().click();
        return int(QDialog::Rejected);
    };
    f.boxes.answers = {vb::vbYes}; // the tutorial, then the wizard
    main.FirstRun();
    QCOMPARE(pages, QStringList{"frmScr_CreateTT_Welcome"});

    auto* help = main.findChild<HelpViewer*>(QStringLiteral("frmHelp"));
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->currentPage(), HelpCatalog::GettingStartedPage);
    // QTRY_COMPARE keeps processing events until the comparison holds, because activation comes
    // from the window system after a delay.
    QTRY_COMPARE(QApplication::activeWindow(), help);
    // A window of its own, not the main window's transient: the page that blocks the main
    // window leaves it usable.
    QCOMPARE(help->windowType(), Qt::Window);
    QVERIFY(help->windowHandle());
    // A null transient parent means help is not tied to the main window, so a window-modal page on
    // the main window does not block it.
    QCOMPARE(help->windowHandle()->transientParent(), nullptr);
    QVERIFY(help->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    QVERIFY(help->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// A wizard page stays window-modal over the main window while help is open. Clicks in help must
// still scroll the topic and change it, while a toolbar click on the blocked main window must have
// no effect.
void tst_startup::helpStaysUsableBesideAWizardPage() {
    TestFixture f;
    frmMain& main = f.main();
    HelpViewer* help = nullptr;
    int scrolledBy = 0;
    QString pageBefore;
    QString pageAfter;
    Qt::WindowModality modality = Qt::NonModal;
    WizardScript script(2); // a second dialog would come from a click the page should block
    script.then([&](QDialog& page) {
        modality = page.windowModality();
        // Shown modally, as the modal runner does on a desktop.
        page.setAttribute(Qt::WA_ShowModal, true);
        page.show();
        help = main.findChild<HelpViewer*>(QStringLiteral("frmHelp"));
        QVERIFY(help && help->isVisible());
        QWindow* helpWindow = help->windowHandle();
        auto* browser = help->findChild<QTextBrowser*>(QStringLiteral("txtTopic"));
        QScrollBar* bar = browser->verticalScrollBar();
        // Waits until the laid-out topic gives the bar a range; before that, a click could not
        // scroll.
        QTRY_VERIFY(bar->maximum() > 0);
        // A click in the bar below its handle scrolls the page down.
        const int before = bar->value();
        // The point lies half the bar's width across and bar->width() + 3 pixels above its bottom.
        // It is mapped into help's coordinates because the click is sent to help's QWindow.
        QTest::mouseClick(
            helpWindow, Qt::LeftButton, {},
            bar->mapTo(help, QPoint(bar->width() / 2, bar->height() - bar->width() - 3)));
        scrolledBy = bar->value() - before;
        // A click on a topic of the contents opens it.
        auto* contents = help->findChild<QListWidget*>(QStringLiteral("lstContents"));
        pageBefore = help->currentPage();
        // The last topic of the contents is clicked, and pageAfter must differ from the page shown
        // before.
        QListWidgetItem* topic = contents->item(contents->count() - 1);
        QTest::mouseClick(
            helpWindow, Qt::LeftButton, {},
            contents->viewport()->mapTo(help, contents->visualItemRect(topic).center()));
        pageAfter = help->currentPage();
        // The main window stays blocked: its Manage button does nothing.
        QWidget* manage =
            main.toolBar().widgetForAction(main.toolBar().button(QStringLiteral("Manage")));
        QVERIFY(manage);
        // The click goes through the main window's QWindow, so the modal blocking applies to it. A
        // dialog opened by Manage would be a second dialog for the script, and script.unexpected
        // counts any dialog that was not expected.
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {},
                          manage->mapTo(&main, manage->rect().center()));
        // Undoes the modal attribute that this step set before pressing Cancel, so the page closes
        // as it would under the modal runner.
        page.hide();
        page.setAttribute(Qt::WA_ShowModal, false);
        press(page, "cmdCancel");
    });
    f.boxes.answers = {vb::vbYes}; // the tutorial, then the wizard
    main.FirstRun();

    QVERIFY(script.finished());
    QCOMPARE(script.shown, QStringList{"frmScr_CreateTT_Welcome"});
    QCOMPARE(script.unexpected, 0);
    QVERIFY2(scrolledBy > 0, qPrintable(QString::number(scrolledBy)));
    QCOMPARE(pageBefore, HelpCatalog::GettingStartedPage);
    QVERIFY(pageAfter != pageBefore);
    // Modality is read before the step changed anything. The page arrives window-modal, which is
    // what keeps help usable.
    QCOMPARE(modality, Qt::WindowModal);
}

// One timetable is stored so that there is a sub-window to check. Each icon is compared with the
// program icon as a 32-pixel image.
void tst_startup::everyWindowShowsTheProgramIcon() {
    TestFixture f;
    markFirstRunDone();
    addTimetable(f.db(), "Class", addName(f.db(), "Class", "7A"), {"Mon"}, {{"09:00:00"}});
    const QImage own = Resources::programIcon().pixmap(32).toImage();
    QVERIFY(!own.isNull());
    const auto showsOwn = [&own](const QWidget& window) {
        return window.windowIcon().pixmap(32).toImage() == own;
    };
    bool tipShowsOwn = false;
    seams().modal = [&](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("frmSplash"))
            return dialog.exec();
        tipShowsOwn = showsOwn(dialog);
        return int(QDialog::Rejected);
    };
    ModMain shared;
    Result<std::unique_ptr<frmMain>> started = StartUp(shared, wireCommands);
    QVERIFY(started);
    frmMain& main = *started.value();
    QVERIFY(showsOwn(main));
    QVERIFY(tipShowsOwn);
    const QList<frmTableWindow*> windows = main.timetableWindows();
    QCOMPARE(windows.size(), 1);
    auto* sub = qobject_cast<QMdiSubWindow*>(windows.first()->parentWidget());
    QVERIFY(showsOwn(*sub));
    // Maximised, the window's icon moves into the main window's menu bar.
    sub->showMaximized();
    QVERIFY(showsOwn(*sub));
}

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
