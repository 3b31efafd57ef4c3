/*
 * Tests creating a new timetable at three levels: the builder that writes a timetable's rows from
 * a plan, the preset tables of hours and days, and the wizard run from the File New menu or the
 * toolbar. A wizard test first queues one Action per page, or per sub-page, on a WizardScript and
 * then triggers the menu. Each Action gets the page dialog, sets its widgets and presses its
 * buttons, while the script records each page's name in shown, and tests check its unexpected
 * count is zero. After the run, the tests read the database through the small SQL helpers below,
 * the message boxes the fixture recorded, and the main window's table window and tree bars. Every
 * test builds its own TestFixture, most of them with the addSmallSchool data.
 */
#include "TestData.h"
#include "TestFixture.h"
#include "WizardScript.h"

#include "app/MainToolBar.h"
#include "app/TreeBars.h"
#include "app/frmMain.h"
#include "app/frmTableWindow.h"
#include "data/TimetableBuilder.h"
#include "data/TimetableLook.h"
#include "platform/FlexGrid.h"
#include "setup/NewTimetablePresets.h"
#include "setup/WizardPage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

using namespace TestData;
using Action = WizardScript::Action;

namespace {

// The seven wizard pages in the order a plain run shows them. plan takes its size as the number of
// steps, and step n is AllPages[n - 1], so step 5 is the days page and step 6 the hours page.
const QStringList AllPages{"frmScr_CreateTT_Welcome", "frmScr_CreateTT_Style",
                           "frmScr_CreateTT_Type",    "frmScr_CreateTT_Who",
                           "frmScr_CreateTT_DOW",     "frmScr_CreateTT_Hours",
                           "frmScr_CreateTT_Complete"};

// Looks up a named child widget of type T on the page. A missing widget stops the whole test
// process with qFatal, naming the page and the widget, instead of failing one check. It returns a
// reference so callers can use the widget at once.
template <typename T> T& child(QDialog& page, const char* name) {
    T* found = page.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("%s has no %s", qPrintable(page.objectName()), name);
    return *found;
}

// The button name is captured as a pointer, so it must outlive the Action; every caller here
// passes a string literal.
Action pressing(const char* button) {
    return [button](QDialog& page) { press(page, button); };
}
// The default answer to any page: press Next and go on.
const Action next = pressing("cmdNext");

// Selects a row of a preset list and goes on. The row indexes the list's items, so row 2 on lstDOW
// is the third preset, which presetsChosenOnThePages expects to equal
// NewTimetablePresets::days(2).
Action choosing(const char* list, int row) {
    return [list, row](QDialog& page) {
        child<QListWidget>(page, list).setCurrentRow(row);
        press(page, "cmdNext");
    };
}

// Picks the combo item whose text is kind. If no item matches, findText gives -1 and
// setCurrentIndex(-1) clears the choice, and Next is pressed all the same.
Action choosingKind(const QString& kind) {
    return [kind](QDialog& page) {
        auto& type = child<QComboBox>(page, "cboType");
        type.setCurrentIndex(type.findText(kind));
        press(page, "cmdNext");
    };
}

// Types a new owner's name into txtWho instead of picking one from the list, then presses Next.
Action typingOwner(const QString& name) {
    return [name](QDialog& page) {
        child<QLineEdit>(page, "txtWho").setText(name);
        press(page, "cmdNext");
    };
}

// Next on each page, except the steps given their own actions; the further actions of a step
// answer the sub-pages it opens.
void plan(WizardScript& script, const QMap<int, QList<Action>>& steps = {}) {
    // Steps are numbered from 1 to match the positions in AllPages. Each step's actions are queued
    // in order, so the whole script is flat: the sub-pages a step opens take the actions that
    // follow the first one.
    for (int step = 1; step <= AllPages.size(); ++step) {
        // A step missing from the map gets a single Next. A step mapped to an empty list would
        // queue nothing, so the next step's actions would answer its page.
        const QList<Action> own = steps.value(step, {next});
        for (const Action& action : own)
            script.then(action);
    }
}

// The table name is spliced into the SQL text with arg rather than bound, because a table name
// cannot be a bound parameter; callers here pass only fixed names.
int count(const DBConnection& db, const QString& table) {
    return scalar(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
}

// Sums up the three tables a build writes in one string, so a failed compare shows all three
// counts together; "0 timetables, 0 periods, 0 days" means nothing was written.
QString writtenRows(const DBConnection& db) {
    return QStringLiteral("%1 timetables, %2 periods, %3 days")
        .arg(count(db, "TimeTableView"))
        .arg(count(db, "XTitle"))
        .arg(count(db, "YTitle"));
}

// Runs a query with bound values and returns one string per row, its fields in select order joined
// by single spaces. For example, StartTime and Duration become "09:00:00 40". A query with no rows
// gives an empty list, and a failed query ends the test process.
QStringList rows(const DBConnection& db, const QString& sql, const QVariantList& values) {
    Result<QSqlQuery> query = db.exec(sql, values);
    if (!query)
        qFatal("%s", qPrintable(query.error().message));
    QStringList found;
    while (query.value().next()) {
        QStringList fields;
        for (int i = 0; i < query.value().record().count(); ++i)
            fields << query.value().value(i).toString();
        found << fields.join(' ');
    }
    return found;
}

// Ordered by ID, which is the order the rows went in, not by start time, so tests see the order in
// which the builder wrote the periods.
QStringList periodsOf(const DBConnection& db, int timetableId) {
    return rows(db, "SELECT StartTime, Duration FROM XTitle WHERE TimeTableViewID = ? ORDER BY ID",
                {timetableId});
}

// Also ordered by ID, so repeated and out-of-order days stay as written.
QStringList daysOf(const DBConnection& db, int timetableId) {
    return rows(db, "SELECT DOW FROM YTitle WHERE TimeTableViewID = ? ORDER BY ID", {timetableId});
}

// The highest timetable ID, or 0 when there is none thanks to COALESCE; tests treat it as the
// timetable the wizard just created.
int lastTimetable(const DBConnection& db) {
    return scalar(db, "SELECT COALESCE(MAX(ID), 0) FROM TimeTableView");
}

// Prefixes each recorded box text with "critical: " for vbCritical and "other: " for any other
// icon, so one compare checks both the icon and the wording.
QStringList boxTexts(const MsgBoxRecorder& boxes) {
    QStringList texts;
    for (const MsgBoxCall& call : boxes.calls)
        texts << (call.icon == vb::vbCritical ? "critical: " : "other: ") + call.text;
    return texts;
}

// Gives column 0 of the first selected item, or "(nothing)" when the selection is empty, so a
// failed compare says plainly what went wrong.
QString selectedText(const QTreeWidget& tree) {
    const QList<QTreeWidgetItem*> selected = tree.selectedItems();
    return selected.isEmpty() ? QStringLiteral("(nothing)") : selected.first()->text(0);
}

} // namespace

// Each slot is a QTest test function; a slot ending in _data supplies the rows for the slot of the
// same name without the suffix.
class tst_newtimetable : public QObject {
    Q_OBJECT

private slots:
    void builderCopiesTheStyleAndWritesPeriodsInListOrder();
    void builderWithoutTheStyleWritesNothing();
    void builderFailureWritesNothing();
    void presetHours_data();
    void presetHours();
    void presetDays();

    void defaultRunOpensTheNewTimetableAsTheCurrentWindow();
    void everyPageShowsItsTexts();
    void presetsChosenOnThePages();
    void cancelOnAnyPageWritesNothing_data();
    void cancelOnAnyPageWritesNothing();
    void customDays();
    void customHours();
    void customHoursInTheOrderOfTheDay_data();
    void customHoursInTheOrderOfTheDay();
    void removeLeavesNoRowChosen();
    void existingTimetableIsRefused_data();
    void existingTimetableIsRefused();
    void typedNames_data();
    void typedNames();
    void newOwnerStaysAfterCancelAndTheListsKeepTheCell();
    void changeOfKindKeepsTheChosenId_data();
    void changeOfKindKeepsTheChosenId();
    void welcomeOffLastsForTheRunAndBackStillReachesIt();
    void noStyleStoredRefusesTheStylePage();
    void failedBuildWritesNothingAndOpensNoWindow();
    void tutorTimetableShowsALessonAlreadyHeld();
    void toolbarButtonRunsTheWizard();
};

void tst_newtimetable::builderCopiesTheStyleAndWritesPeriodsInListOrder() {
    TestFixture f;
    const SmallSchool s = addSmallSchool(f.db());
    // Both stored styles are read before building, so the new timetable's look can be shown to
    // match style 2, the one the plan names, and not style 1.
    const TimetableLook first = *TimetableLooks::readStyle(f.db(), 1).value();
    const TimetableLook second = *TimetableLooks::readStyle(f.db(), 2).value();
    // Later in the list but earlier in the day, then the same time again.
    const NewTimetable plan{ViewKind::Tutor,
                            s.ann,
                            2,
                            {"Tue", "Mon", "Tue"},
                            {QTime(9, 0), QTime(9, 40), QTime(9, 30), QTime(9, 30)}};
    // The result is an error when a write fails, an empty optional when nothing was built, and the
    // new ID otherwise.
    Result<std::optional<int>> built = TimetableBuilder::build(f.db(), plan);
    // The ternary reads the error only when the build failed; a successful Result carries no error
    // to print.
    QVERIFY2(built, built ? "" : qPrintable(built.error().message));
    QVERIFY(built.value());
    const int id = *built.value();

    // The name is wrapped in brackets so an empty name shows as "[]" rather than vanishing into
    // the joined fields. Only TutorID carries the owner, here Ann; ClassID, RoomID and SubjectID
    // hold 1.
    QCOMPARE(rows(f.db(),
                  "SELECT ViewBy, '[' || Name || ']', ClassID, TutorID, RoomID, SubjectID, "
                  "FixedRowHeight, FixedColWidth FROM TimeTableView WHERE ID = ?",
                  {id}),
             QStringList{QStringLiteral("Tutor [] 1 %1 1 1 570 1200").arg(s.ann)});
    QCOMPARE(*TimetableLooks::readTimetable(f.db(), id).value(), second);
    QVERIFY(second != first); // so the copy of the chosen one is seen
    // Four times give three periods. Each period starts at one time in list order and lasts until
    // the next time, in minutes: 9:00 to 9:40 gives 40, 9:40 to 9:30 gives -10, and 9:30 to 9:30
    // gives 0. The last time only closes the third period.
    QCOMPARE(periodsOf(f.db(), id), (QStringList{"09:00:00 40", "09:40:00 -10", "09:30:00 0"}));
    // DISTINCT collapses every period row to a single line, so all of them share width 1500 and
    // SpecialID 1.
    QCOMPARE(rows(f.db(), "SELECT DISTINCT Width, SpecialID FROM XTitle", {}),
             QStringList{"1500 1"});
    QCOMPARE(daysOf(f.db(), id), (QStringList{"Tue", "Mon", "Tue"}));
    // Building writes the frame of the timetable only; no lessons go into Slot.
    QCOMPARE(count(f.db(), "Slot"), 0);
}

void tst_newtimetable::builderWithoutTheStyleWritesNothing() {
    TestFixture f;
    // Style 999 is not stored. The build then succeeds with an empty optional, writes no rows and
    // leaves no transaction open.
    const NewTimetable plan{ViewKind::Class, 1, 999, {"Mon"}, {QTime(9, 0), QTime(10, 0)}};
    Result<std::optional<int>> built = TimetableBuilder::build(f.db(), plan);
    QVERIFY(built);
    QVERIFY(!built.value());
    QCOMPARE(writtenRows(f.db()), QStringLiteral("0 timetables, 0 periods, 0 days"));
    QCOMPARE(f.db().transactionDepth(), 0);
}

void tst_newtimetable::builderFailureWritesNothing() {
    TestFixture f;
    // The last of the three writes fails, after the others have gone in.
    QVERIFY(f.db().run("CREATE TRIGGER no_days BEFORE INSERT ON YTitle "
                       "BEGIN SELECT RAISE(ABORT, 'disk says no'); END"));
    // One day and two times would give one timetable row, one period and one day, but the trigger
    // aborts the day insert.
    const NewTimetable plan{ViewKind::Class, 1, 1, {"Mon"}, {QTime(9, 0), QTime(10, 0)}};
    Result<std::optional<int>> built = TimetableBuilder::build(f.db(), plan);
    QVERIFY(!built);
    // The error carries SQLite's message from the trigger's RAISE.
    QVERIFY2(built.error().message.contains("disk says no"), qPrintable(built.error().message));
    // The timetable and period rows that did go in are gone, and the transaction depth is back to
    // 0.
    QCOMPARE(writtenRows(f.db()), QStringLiteral("0 timetables, 0 periods, 0 days"));
    QCOMPARE(f.db().transactionDepth(), 0);
}

void tst_newtimetable::presetHours_data() {
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("increment");
    QTest::addColumn<QStringList>("boundaries");
    // Lists each whole hour from from to to inclusive. For example, hourly(8, 15) gives eight
    // boundaries from 08:00 to 15:00, which make seven one-hour periods; that is why the row named
    // "8 to 3" ends at 15:00.
    const auto hourly = [](int from, int to) {
        QStringList list;
        for (int h = from; h <= to; ++h)
            list << QTime(h, 0).toString("HH:mm");
        return list;
    };
    // The hours index picks one of four day spans and the increment index picks 60 or 120 minutes,
    // as the row names show.
    QTest::newRow("8 to 3, 60") << 0 << 0 << hourly(8, 15);
    QTest::newRow("7 to 4, 60") << 1 << 0 << hourly(7, 16);
    QTest::newRow("8 to 4, 60") << 2 << 0 << hourly(8, 16);
    QTest::newRow("9 to 5, 60") << 3 << 0 << hourly(9, 17);
    // The hour from 14:00 to 15:00 is no whole period: the last boundary is 14:00.
    QTest::newRow("8 to 3, 120") << 0 << 1 << QStringList{"08:00", "10:00", "12:00", "14:00"};
    // From 07:00 in steps of 120, the period after 15:00 would end at 17:00, past 16:00, so 15:00
    // is the last boundary. Starting at 08:00 instead, 16:00 is reached exactly and kept.
    QTest::newRow("7 to 4, 120") << 1 << 1
                                 << QStringList{"07:00", "09:00", "11:00", "13:00", "15:00"};
    QTest::newRow("8 to 4, 120") << 2 << 1
                                 << QStringList{"08:00", "10:00", "12:00", "14:00", "16:00"};
    QTest::newRow("9 to 5, 120") << 3 << 1
                                 << QStringList{"09:00", "11:00", "13:00", "15:00", "17:00"};
    // Index 4 is past the four spans and yields no boundaries at all.
    QTest::newRow("out of range") << 4 << 0 << QStringList{};
}

void tst_newtimetable::presetHours() {
    QFETCH(int, hours);
    QFETCH(int, increment);
    QFETCH(QStringList, boundaries);
    QStringList made;
    // The boundaries come back as QTime values; formatting them as HH:mm drops seconds for the
    // comparison.
    for (QTime time : NewTimetablePresets::boundaries(hours, increment))
        made << time.toString("HH:mm");
    QCOMPARE(made, boundaries);
}

void tst_newtimetable::presetDays() {
    // Index 0 gives the five weekdays, index 1 all seven days ending with Sun, and index 2 a
    // two-week cycle of weekdays.
    QCOMPARE(NewTimetablePresets::days(0), (QStringList{"Mon", "Tue", "Wed", "Thu", "Fri"}));
    QCOMPARE(NewTimetablePresets::days(1).size(), 7);
    QCOMPARE(NewTimetablePresets::days(1).last(), QStringLiteral("Sun"));
    QCOMPARE(NewTimetablePresets::days(2),
             (QStringList{"Wk 1 Mon", "Wk 1 Tue", "Wk 1 Wed", "Wk 1 Thu", "Wk 1 Fri", "Wk 2 Mon",
                          "Wk 2 Tue", "Wk 2 Wed", "Wk 2 Thu", "Wk 2 Fri"}));
}

void tst_newtimetable::defaultRunOpensTheNewTimetableAsTheCurrentWindow() {
    TestFixture f;
    const SmallSchool s = addSmallSchool(f.db());
    // A second timetable is made and opened first, so the test can show that the new one becomes
    // the active window alongside it.
    const int other = addTimetable(f.db(), "Class", s.c7B, {"Mon"}, {{"09:00:00"}});
    QVERIFY(f.activateOpen(other)); // reopened at start-up
    WizardScript script;
    // With no steps given, Next is pressed on all seven pages, so every page keeps its default
    // choice.
    plan(script);
    QVERIFY(f.trigger("mnuFileNew"));
    QCOMPARE(script.shown, AllPages);
    QCOMPARE(script.unexpected, 0);

    const int id = lastTimetable(f.db());
    QVERIFY(id != other);
    // The defaults are the first class, 7A; style 1; hours preset 0 at 60 minutes, whose
    // boundaries 08:00 to 15:00 give seven periods; and days preset 0.
    QCOMPARE(scalar(f.db(), "SELECT ClassID FROM TimeTableView WHERE ID = ?", {id}), s.c7A);
    QCOMPARE(*TimetableLooks::readTimetable(f.db(), id).value(),
             *TimetableLooks::readStyle(f.db(), 1).value());
    QCOMPARE(periodsOf(f.db(), id),
             (QStringList{"08:00:00 60", "09:00:00 60", "10:00:00 60", "11:00:00 60", "12:00:00 60",
                          "13:00:00 60", "14:00:00 60"}));
    QCOMPARE(daysOf(f.db(), id), NewTimetablePresets::days(0));

    frmTableWindow* window = f.main().activeTableWindow();
    QVERIFY(window);
    QCOMPARE(window->Tag(), id);
    QVERIFY(window->isVisible());
    // Big enough to show the whole timetable: the frame has room for it.
    QVERIFY(window->width() >= window->sizeHint().width());
    QVERIFY(window->height() >= window->sizeHint().height());
    QCOMPARE(window->windowTitle(), QStringLiteral("Class 7A"));
    // Six rows are a header plus five days, and eight columns are a header plus seven periods; the
    // current cell starts at the first day and first period.
    QCOMPARE(window->g().Rows(), 6);
    QCOMPARE(window->g().Cols(), 8);
    QCOMPARE(window->g().TextMatrix(1, 0).toLower(), QStringLiteral("mon"));
    QCOMPARE(window->g().Row(), 1);
    QCOMPARE(window->g().Col(), 1);
    QCOMPARE(f.main().timetableWindows().size(), 2);
    // The view-table menu gains an action named "k" followed by the new timetable's ID.
    QVERIFY(f.main().viewTableMenu()->findChild<QAction*>(QStringLiteral("k%1").arg(id)));
    QVERIFY(f.boxes.calls.isEmpty());
}

void tst_newtimetable::everyPageShowsItsTexts() {
    TestFixture f;
    addSmallSchool(f.db());
    QStringList seen;
    // Records each page's title with its lblMessage text, or lblWelcomeMessage where the page has
    // no lblMessage, or "-" where it has neither; then it moves on.
    const Action reading = [&seen](QDialog& page) {
        const auto* message = page.findChild<QLabel*>("lblMessage");
        const auto* welcome = page.findChild<QLabel*>("lblWelcomeMessage");
        seen << page.windowTitle() + " | " +
                    (message   ? message->text()
                     : welcome ? welcome->text()
                               : "-");
        press(page, "cmdNext");
    };
    WizardScript script;
    plan(script, {{1, {reading}},
                  {2, {reading}},
                  {3, {reading}},
                  {4, {reading}},
                  {5, {reading}},
                  {6, {reading}},
                  {7, {reading}}});
    QVERIFY(f.trigger("mnuFileNew"));
    QCOMPARE(seen,
             (QStringList{
                 "Create Timetable Wizard | Using this wizard you can create a new timetable.",
                 "Choose the timetable style | Choose the style of your timetable.",
                 "Choose the type of timetable to create | Please select who you would like to "
                 "create this timetable for.",
                 "Select or create a Class for this timetable | Please select the Class for this "
                 "timetable.",
                 "Choose the days to include | Select the days to include in the timetable or "
                 "Click Custom for other options.",
                 "Choose the hours to include | Select the hours and increments to include in the "
                 "timetable. For more options Click Custom for other options.",
                 "Finished | Click Finish to create your timetable."}));
}

// Row 2 of lstDOW is the two-week days preset. Row 1 of lstHours with row 1 of lstInc is 7 to 4 at
// 120 minutes, whose boundaries 07:00 to 15:00 give four two-hour periods.
void tst_newtimetable::presetsChosenOnThePages() {
    TestFixture f;
    addSmallSchool(f.db());
    WizardScript script;
    plan(script,
         {{5, {choosing("lstDOW", 2)}}, {6, {[](QDialog& page) {
                                             child<QListWidget>(page, "lstHours").setCurrentRow(1);
                                             child<QListWidget>(page, "lstInc").setCurrentRow(1);
                                             press(page, "cmdNext");
                                         }}}});
    QVERIFY(f.trigger("mnuFileNew"));
    const int id = lastTimetable(f.db());
    QCOMPARE(daysOf(f.db(), id), NewTimetablePresets::days(2));
    QCOMPARE(periodsOf(f.db(), id),
             (QStringList{"07:00:00 120", "09:00:00 120", "11:00:00 120", "13:00:00 120"}));
}

void tst_newtimetable::cancelOnAnyPageWritesNothing_data() {
    QTest::addColumn<int>("step");
    // One data row per page, named after it, so each step's cancel is reported on its own.
    for (int step = 1; step <= AllPages.size(); ++step)
        QTest::newRow(qPrintable(AllPages[step - 1])) << step;
}

void tst_newtimetable::cancelOnAnyPageWritesNothing() {
    QFETCH(int, step);
    TestFixture f;
    addSmallSchool(f.db());
    // The main window is made before the run, so AnyTimeTablesLoaded below is asked of a window
    // that existed throughout the wizard.
    f.main();
    WizardScript script;
    // Pages before the chosen step are answered with Next, and the chosen step presses Cancel, so
    // the script shows the pages up to and including that one.
    plan(script, {{step, {pressing("cmdCancel")}}});
    QVERIFY(f.trigger("mnuFileNew"));
    QCOMPARE(script.shown, AllPages.mid(0, step));
    QCOMPARE(writtenRows(f.db()), QStringLiteral("0 timetables, 0 periods, 0 days"));
    QVERIFY(!f.main().AnyTimeTablesLoaded());
    // A cancelled wizard adds no class either; the small school's three remain.
    QCOMPARE(count(f.db(), "Class"), 3);
}

void tst_newtimetable::customDays() {
    TestFixture f;
    addSmallSchool(f.db());
    WizardScript script;
    // The first Custom opens a sub-page, which refuseThenCancel answers with Cancel and so returns
    // to the days page. The second Custom opens another sub-page, which addAndTake answers.
    const Action openTwice = [](QDialog& page) {
        press(page, "cmdCustom"); // cancelled: this page stays
        press(page, "cmdCustom");
    };
    // Next on an empty list, Add with empty text and Remove with no selection each give one
    // critical box and leave the sub-page open.
    const Action refuseThenCancel = [](QDialog& sub) {
        press(sub, "cmdNext");
        press(sub, "cmdAdd");
        press(sub, "cmdRemove");
        press(sub, "cmdCancel");
    };
    const Action addAndTake = [](QDialog& sub) {
        auto& text = child<QLineEdit>(sub, "txtAdd");
        auto& list = child<QListWidget>(sub, "lstDOW");
        // Days are kept as typed, spaces included, and a repeated day gives no box. The list
        // becomes Mon, " odd day ", Mon, Fri, and removing row 2 leaves Mon, " odd day ", Fri.
        for (const QString day : {"Mon", " odd day ", "Mon", "Fri"}) {
            text.setText(day);
            press(sub, "cmdAdd");
        }
        // After each Add the text box is emptied, ready for the next day.
        QVERIFY(text.text().isEmpty());
        list.setCurrentRow(2);
        press(sub, "cmdRemove");
        press(sub, "cmdNext");
    };
    plan(script, {{5, {openTwice, refuseThenCancel, addAndTake}}});
    QVERIFY(f.trigger("mnuFileNew"));
    QCOMPARE(script.unexpected, 0);
    // After the first four pages come the days page, two custom-days sub-pages and then the hours
    // page.
    QCOMPARE(script.shown.mid(4, 4),
             (QStringList{"frmScr_CreateTT_DOW", "frmScr_CreateTT_CustomDOW",
                          "frmScr_CreateTT_CustomDOW", "frmScr_CreateTT_Hours"}));
    QCOMPARE(boxTexts(f.boxes),
             (QStringList{"critical: No days have been entered. Please enter some days to include "
                          "and try again.",
                          "critical: No day has been entered. Please enter a day name and then "
                          "try again.",
                          "critical: No day has been selected to remove. Please select a day to "
                          "remove and then try again."}));
    QCOMPARE(daysOf(f.db(), lastTimetable(f.db())), (QStringList{"Mon", " odd day ", "Fri"}));
}

void tst_newtimetable::customHours() {
    TestFixture f;
    addSmallSchool(f.db());
    QStringList listed;
    const Action custom = [&listed](QDialog& sub) {
        auto& hour = child<QComboBox>(sub, "cboHour");
        auto& list = child<QListWidget>(sub, "lstHour");
        // The hour combo offers the 96 quarter hours from 12:00 AM to 11:45 PM, with 8:00 AM
        // chosen at the start.
        QCOMPARE(hour.count(), 96);
        QCOMPARE(hour.itemText(0), QStringLiteral("12:00 AM"));
        QCOMPARE(hour.currentText(), QStringLiteral("8:00 AM"));
        QCOMPARE(hour.itemText(95), QStringLiteral("11:45 PM"));
        press(sub, "cmdNext"); // none yet
        const auto add = [&](const QString& typed) {
            hour.setEditText(typed);
            press(sub, "cmdAdd");
        };
        // "half past one" and "" are each refused as invalid, while "1:30pm" is taken and listed
        // as 1:30 PM.
        add("half past one");
        add("");
        add("1:30pm");
        press(sub, "cmdNext"); // one is not enough
        // Of these two, only "25:00" gives an invalid-time box; 13:05:42 is taken and falls
        // between 9:00 AM and 1:30 PM in day order, so it is row 1 when removed below.
        add("13:05:42");
        add("25:00");
        // With quarter-hour items counted from 12:00 AM, index 36 is 9 × 4, that is 9:00 AM;
        // adding it a second time gives the repeat box.
        hour.setCurrentIndex(36);
        press(sub, "cmdAdd");
        press(sub, "cmdAdd");    // a repeat
        press(sub, "cmdRemove"); // nothing selected
        list.setCurrentRow(1);
        press(sub, "cmdRemove");
        QCOMPARE(hour.count(), 96); // typed text never becomes a choice
        for (int row = 0; row < list.count(); ++row)
            listed << list.item(row)->text();
        press(sub, "cmdNext");
    };
    WizardScript script;
    plan(script, {{6, {pressing("cmdCustom"), custom}}});
    QVERIFY(f.trigger("mnuFileNew"));
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(listed, (QStringList{"9:00 AM", "1:30 PM"}));
    const QString invalid = "critical: The hour entered is not a valid time. Please enter a valid "
                            "time and then try again.";
    const QString tooFew = "critical: No hours have been entered. Please enter at least two times "
                           "and try again.";
    QCOMPARE(boxTexts(f.boxes),
             (QStringList{tooFew, invalid, invalid, tooFew, invalid,
                          "critical: The hour 9:00 AM is already in the list. Please select "
                          "another hour and then try again.",
                          "critical: No hour has been selected to remove. Please select an hour "
                          "to remove and then try again."}));
    // The two times left give one period from 9:00 AM to 1:30 PM, which is 270 minutes.
    QCOMPARE(periodsOf(f.db(), lastTimetable(f.db())), QStringList{"09:00:00 270"});
}

void tst_newtimetable::customHoursInTheOrderOfTheDay_data() {
    QTest::addColumn<QStringList>("added");    // typed and added in this order
    QTest::addColumn<QStringList>("listed");   // the list then
    QTest::addColumn<QStringList>("repeated"); // the hours the repeat boxes name
    QTest::addColumn<int>("removed");          // the row removed then; -1 for none
    QTest::addColumn<QStringList>("periods");
    QTest::addColumn<QStringList>("headers");
    // The list sorts into the order of the day whatever the adding order. 8:00, 9:00 and 10:00
    // give two 60-minute periods, and the column headers show 12-hour times without AM or PM.
    QTest::newRow("a repeat and a time added late")
        << QStringList{"8:00 AM", "8:00 AM", "10:00 AM", "9:00 AM"}
        << QStringList{"8:00 AM", "9:00 AM", "10:00 AM"} << QStringList{"8:00 AM"} << -1
        << QStringList{"08:00:00 60", "09:00:00 60"} << QStringList{"8:00 - 9:00", "9:00 - 10:00"};
    // Row 0 of the sorted list is 8:00 AM, even though 10:00 AM was added first, so removing it
    // leaves the one period from 9:00 to 10:00.
    QTest::newRow("remove from the ordered list")
        << QStringList{"10:00 AM", "8:00 AM", "9:00 AM"}
        << QStringList{"8:00 AM", "9:00 AM", "10:00 AM"} << QStringList{} << 0
        << QStringList{"09:00:00 60"} << QStringList{"9:00 - 10:00"};
    // 13:00 and 1:00 PM are the same time, and so is 1:00:30 pm, since its seconds are dropped.
    // Each gives a repeat box naming 1:00 PM, and the list ends as 12:00 PM and 1:00 PM.
    QTest::newRow("one time typed three ways")
        << QStringList{"13:00", "12:00", "1:00 PM", "1:00:30 pm"}
        << QStringList{"12:00 PM", "1:00 PM"} << QStringList{"1:00 PM", "1:00 PM"} << -1
        << QStringList{"12:00:00 60"} << QStringList{"12:00 - 1:00"};
    // 0:00 repeats 12:00 AM. The one period runs from 00:00 to 23:45, which is 23 × 60 + 45 = 1425
    // minutes.
    QTest::newRow("midnight and the last quarter")
        << QStringList{"11:45 PM", "12:00 AM", "0:00"} << QStringList{"12:00 AM", "11:45 PM"}
        << QStringList{"12:00 AM"} << -1 << QStringList{"00:00:00 1425"}
        << QStringList{"12:00 - 11:45"};
}

void tst_newtimetable::customHoursInTheOrderOfTheDay() {
    QFETCH(QStringList, added);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, repeated);
    QFETCH(int, removed);
    QFETCH(QStringList, periods);
    QFETCH(QStringList, headers);
    TestFixture f;
    addSmallSchool(f.db());
    QStringList shown;
    const Action custom = [&](QDialog& sub) {
        auto& hour = child<QComboBox>(sub, "cboHour");
        auto& list = child<QListWidget>(sub, "lstHour");
        for (const QString& typed : added) {
            hour.setEditText(typed);
            press(sub, "cmdAdd");
        }
        for (int row = 0; row < list.count(); ++row)
            shown << list.item(row)->text();
        if (removed >= 0) {
            list.setCurrentRow(removed);
            press(sub, "cmdRemove");
        }
        press(sub, "cmdNext");
    };
    WizardScript script;
    plan(script, {{6, {pressing("cmdCustom"), custom}}});
    QVERIFY(f.trigger("mnuFileNew"));
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(shown, listed);
    QStringList boxes;
    for (const QString& time : repeated)
        boxes << QStringLiteral("critical: The hour %1 is already in the list. Please select "
                                "another hour and then try again.")
                     .arg(time);
    QCOMPARE(boxTexts(f.boxes), boxes);
    QCOMPARE(periodsOf(f.db(), lastTimetable(f.db())), periods);
    frmTableWindow* window = f.main().activeTableWindow();
    QVERIFY(window);
    QStringList drawn;
    // Row 0 from column 1 on holds one header per period.
    for (int col = 1; col < window->g().Cols(); ++col)
        drawn << window->g().TextMatrix(0, col);
    QCOMPARE(drawn, headers);
}

void tst_newtimetable::removeLeavesNoRowChosen() {
    // A click makes a row current and selected; after Remove, a second Remove must not take
    // the next row with it.
    TestFixture f;
    addSmallSchool(f.db());
    const Action custom = [](QDialog& sub) {
        auto& text = child<QLineEdit>(sub, "txtAdd");
        auto& list = child<QListWidget>(sub, "lstDOW");
        for (const QString day : {"Mon", "Tue", "Wed"}) {
            text.setText(day);
            press(sub, "cmdAdd");
        }
        list.setCurrentRow(0);
        press(sub, "cmdRemove");
        // Remove clears the selection as well as the row, so the second Remove finds nothing
        // chosen, gives its box and leaves two days.
        QVERIFY(list.selectedItems().isEmpty());
        press(sub, "cmdRemove");
        QCOMPARE(list.count(), 2);
        press(sub, "cmdNext");
    };
    WizardScript script;
    plan(script, {{5, {pressing("cmdCustom"), custom}}});
    QVERIFY(f.trigger("mnuFileNew"));
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(boxTexts(f.boxes),
             QStringList{"critical: No day has been selected to remove. Please select a day to "
                         "remove and then try again."});
    // Only Mon, row 0, was taken.
    QCOMPARE(daysOf(f.db(), lastTimetable(f.db())), (QStringList{"Tue", "Wed"}));
}

void tst_newtimetable::existingTimetableIsRefused_data() {
    QTest::addColumn<QString>("kind");
    // Another owner of the same kind, one that has no timetable.
    QTest::addColumn<QString>("second");
    QTest::newRow("Class") << "Class"
                           << "7B";
    QTest::newRow("Tutor") << "Tutor"
                           << "Bob";
    QTest::newRow("Room") << "Room"
                          << "R2";
}

void tst_newtimetable::existingTimetableIsRefused() {
    QFETCH(QString, kind);
    QFETCH(QString, second);
    TestFixture f;
    const SmallSchool s = addSmallSchool(f.db());
    // The owner whose timetable is made first; on the Who page it is the default choice, so
    // pressing Next there as the page opens is refused.
    const int first = kind == "Class" ? s.c7A : kind == "Tutor" ? s.ann : s.r1;
    addTimetable(f.db(), kind, first, {"Mon"}, {{"09:00:00"}});
    QStringList texts;
    const Action refusedThenSecond = [&](QDialog& page) {
        // The page's title and the label above the combo name the kind chosen on the previous
        // page.
        texts << page.windowTitle() << child<QLabel>(page, "Label30").text();
        press(page, "cmdNext"); // refused: the page stays
        auto& who = child<QComboBox>(page, "cboWho");
        who.setCurrentIndex(who.findText(second));
        press(page, "cmdNext");
    };
    WizardScript script;
    plan(script, {{3, {choosingKind(kind)}}, {4, {refusedThenSecond}}});
    QVERIFY(f.trigger("mnuFileNew"));
    QCOMPARE(script.shown, AllPages);
    QCOMPARE(texts,
             (QStringList{QStringLiteral("Select or create a %1 for this timetable").arg(kind),
                          QStringLiteral("Select a %1:").arg(kind)}));
    QCOMPARE(boxTexts(f.boxes),
             QStringList{QStringLiteral("critical: A timetable already exists for this %1. To view "
                                        "and change the timetable select it from the View Table "
                                        "button on the main window.")
                             .arg(kind)});
    // The refusal did not end the wizard: the timetable was made for the second owner and opened.
    QCOMPARE(f.main().activeTableWindow()->windowTitle(), kind + " " + second);
}

void tst_newtimetable::typedNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("classesAdded");
    // Only an exact match reuses an existing class. A different case or a trailing space makes a
    // new class, and so does the text of the create item itself.
    QTest::newRow("an entry exactly") << "7B" << 0;
    QTest::newRow("another case") << "7b" << 1;
    QTest::newRow("with a space") << "7B " << 1;
    QTest::newRow("the create item's text") << "Create new..." << 1;
}

void tst_newtimetable::typedNames() {
    QFETCH(QString, typed);
    QFETCH(int, classesAdded);
    TestFixture f;
    addSmallSchool(f.db());
    const int classesBefore = count(f.db(), "Class");
    QString chosenWhileTyping;
    const Action emptyThenTyped = [&](QDialog& page) {
        auto& who = child<QComboBox>(page, "cboWho");
        // The combo opens on the first class and ends with the "Create new..." item.
        QCOMPARE(who.currentText(), QStringLiteral("7A"));
        QCOMPARE(who.itemText(who.count() - 1), QStringLiteral("Create new..."));
        // Choosing Create new with txtWho still empty gives the no-name box and keeps the page
        // open.
        who.setCurrentIndex(who.count() - 1);
        press(page, "cmdNext"); // no name yet
        who.setCurrentIndex(0);
        child<QLineEdit>(page, "txtWho").setText(typed);
        // Typing into txtWho moves the combo to Create new, even though row 0 was chosen just
        // before.
        chosenWhileTyping = who.currentText();
        press(page, "cmdNext");
    };
    WizardScript script;
    plan(script, {{4, {emptyThenTyped}}});
    QVERIFY(f.trigger("mnuFileNew"));
    QCOMPARE(chosenWhileTyping, QStringLiteral("Create new..."));
    QCOMPARE(
        boxTexts(f.boxes),
        QStringList{"critical: You have not entered a name. Please enter a name to continue."});
    QCOMPARE(count(f.db(), "Class"), classesBefore + classesAdded);
    const int owner =
        scalar(f.db(), "SELECT ClassID FROM TimeTableView WHERE ID = ?", {lastTimetable(f.db())});
    // The new timetable's class has the typed name exactly; for "7B" it is the existing class.
    QCOMPARE(rows(f.db(), "SELECT Name FROM Class WHERE ID = ?", {owner}), QStringList{typed});
}

void tst_newtimetable::newOwnerStaysAfterCancelAndTheListsKeepTheCell() {
    TestFixture f;
    const SmallSchool s = addSmallSchool(f.db());
    const int timetable = addTimetable(f.db(), "Class", s.c7A, {"Mon"}, {{"09:00:00"}});
    addSlot(f.db(), {"09:00:00", "Mon", s.c7A, s.ann, s.r1, s.maths});
    // A class timetable with one lesson is opened, so its cell's tutor, subject and room are
    // selected in the tree bars before the wizard runs.
    QVERIFY(f.activateOpen(timetable));
    TreeBars& bars = f.main().picLeftBar();
    QCOMPARE(selectedText(bars.treeBar(TreeBars::Tutors)), QStringLiteral("Ann"));

    QString listedOnReturn;
    WizardScript script;
    // Next through Welcome, Style and Type; then type 9Z on the Who page, go on to the days page,
    // go Back to Who and cancel there.
    script.then(next).then(next).then(next);
    script.then(typingOwner("9Z"));
    script.then(pressing("cmdBack"));
    script.then([&listedOnReturn](QDialog& page) {
        listedOnReturn = child<QComboBox>(page, "cboWho").currentText();
        press(page, "cmdCancel");
    });
    QVERIFY(f.trigger("mnuFileNew"));
    // On returning to the Who page, the combo shows the class that was typed.
    QCOMPARE(listedOnReturn, QStringLiteral("9Z"));
    // The class made by typing its name stays in the database after Cancel, but no second
    // timetable is made.
    QCOMPARE(rows(f.db(), "SELECT Name FROM Class ORDER BY ID DESC LIMIT 1", {}),
             QStringList{"9Z"});
    QCOMPARE(count(f.db(), "TimeTableView"), 1);
    QVERIFY(bars.FindTreeNodeByText(TreeBars::Classes, "9Z"));
    // The refill emptied the selection; the cell's own items are selected again.
    QCOMPARE(selectedText(bars.treeBar(TreeBars::Tutors)), QStringLiteral("Ann"));
    QCOMPARE(selectedText(bars.treeBar(TreeBars::Subjects)), QStringLiteral("Maths"));
    QCOMPARE(selectedText(bars.treeBar(TreeBars::Rooms)), QStringLiteral("R1"));
}

void tst_newtimetable::changeOfKindKeepsTheChosenId_data() {
    QTest::addColumn<QString>("chosenClass");
    QTest::addColumn<QString>("tutorShown");
    QTest::newRow("a tutor has the id") << "7B"
                                        << "Bob"; // both are the second row
    // 7C, added below, has an ID no tutor has, so the tutor combo falls back to its first item.
    QTest::newRow("no tutor has the id") << "7C"
                                         << "Ann"; // the first item then
}

void tst_newtimetable::changeOfKindKeepsTheChosenId() {
    QFETCH(QString, chosenClass);
    QFETCH(QString, tutorShown);
    TestFixture f;
    const SmallSchool s = addSmallSchool(f.db());
    QCOMPARE(s.c7B, s.bob);
    addName(f.db(), "Class", "7C");
    QString shown;
    WizardScript script;
    // Welcome, Style and Type, then a class on the Who page. Back twice returns to the Type page,
    // where Tutor is chosen, and Who is read again before the last three pages finish the run.
    script.then(next).then(next).then(next);
    script.then([chosenClass](QDialog& page) {
        auto& who = child<QComboBox>(page, "cboWho");
        who.setCurrentIndex(who.findText(chosenClass));
        press(page, "cmdNext");
    });
    script.then(pressing("cmdBack")).then(pressing("cmdBack"));
    script.then(choosingKind("Tutor"));
    script.then([&shown](QDialog& page) {
        shown = child<QComboBox>(page, "cboWho").currentText();
        press(page, "cmdNext");
    });
    script.then(next).then(next).then(next);
    QVERIFY(f.trigger("mnuFileNew"));
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(shown, tutorShown);
    QCOMPARE(f.main().activeTableWindow()->windowTitle(), "Tutor " + tutorShown);
}

void tst_newtimetable::welcomeOffLastsForTheRunAndBackStillReachesIt() {
    TestFixture f;
    addSmallSchool(f.db());
    {
        WizardScript script;
        script.then([](QDialog& page) {
            child<QCheckBox>(page, "chkDisplayNext").setChecked(false);
            press(page, "cmdNext");
        });
        script.then(pressing("cmdCancel"));
        QVERIFY(f.trigger("mnuFileNew"));
    }
    // Unticking chkDisplayNext clears the fixture's CreateTTShowWelcome flag.
    QVERIFY(!f.state.CreateTTShowWelcome);
    bool tickedAgain = false;
    WizardScript script;
    script.then(pressing("cmdBack"));
    script.then([&tickedAgain](QDialog& page) {
        tickedAgain = child<QCheckBox>(page, "chkDisplayNext").isChecked();
        press(page, "cmdCancel");
    });
    QVERIFY(f.trigger("mnuFileNew"));
    // The second run opens on the Style page, but Back still reaches the Welcome page, whose box
    // reads as ticked there.
    QCOMPARE(script.shown, (QStringList{"frmScr_CreateTT_Style", "frmScr_CreateTT_Welcome"}));
    QVERIFY(tickedAgain);
}

void tst_newtimetable::noStyleStoredRefusesTheStylePage() {
    TestFixture f;
    addSmallSchool(f.db());
    // With no style stored, the Style page refuses Next with a critical box each time and stays
    // open.
    QVERIFY(f.db().run("DELETE FROM Style"));
    WizardScript script;
    script.then(next);
    script.then([](QDialog& page) {
        press(page, "cmdNext");
        press(page, "cmdNext");
        press(page, "cmdCancel");
    });
    QVERIFY(f.trigger("mnuFileNew"));
    // Only Welcome and Style are shown, because the two refused Nexts never leave the Style page.
    QCOMPARE(script.shown, AllPages.mid(0, 2));
    const QString refusal =
        "critical: No timetable style is stored, so no timetable can be created.";
    QCOMPARE(boxTexts(f.boxes), (QStringList{refusal, refusal}));
    QCOMPARE(writtenRows(f.db()), QStringLiteral("0 timetables, 0 periods, 0 days"));
}

void tst_newtimetable::failedBuildWritesNothingAndOpensNoWindow() {
    TestFixture f;
    addSmallSchool(f.db());
    // The main window is made before the run, so the checks below ask a window that saw the failed
    // build.
    f.main();
    // The last of the three writes fails, after the others have gone in.
    QVERIFY(f.db().run("CREATE TRIGGER no_days BEFORE INSERT ON YTitle "
                       "BEGIN SELECT RAISE(ABORT, 'disk says no'); END"));
    WizardScript script;
    plan(script);
    QVERIFY(f.trigger("mnuFileNew"));
    // The failed build gives exactly one critical box, carrying the trigger's message, and leaves
    // no transaction open.
    QCOMPARE(f.boxes.calls.size(), 1);
    QCOMPARE(f.boxes.last().icon, int(vb::vbCritical));
    QVERIFY(f.boxes.last().text.contains("disk says no"));
    QCOMPARE(writtenRows(f.db()), QStringLiteral("0 timetables, 0 periods, 0 days"));
    QCOMPARE(f.db().transactionDepth(), 0);
    QVERIFY(!f.main().AnyTimeTablesLoaded());
    // No table window is opened and the view-table menu stays empty.
    QVERIFY(f.main().viewTableMenu()->actions().isEmpty());
}

void tst_newtimetable::tutorTimetableShowsALessonAlreadyHeld() {
    TestFixture f;
    const SmallSchool s = addSmallSchool(f.db());
    // Ann already teaches Maths to 7A in R1 on Monday at 09:00, written through the class
    // timetable.
    addTimetable(f.db(), "Class", s.c7A, {"Mon"}, {{"09:00:00"}});
    addSlot(f.db(), {"09:00:00", "Mon", s.c7A, s.ann, s.r1, s.maths});
    WizardScript script;
    // Tutor is chosen on the Type page, and hours preset 3 starts at 09:00. The Who page keeps its
    // default, the first tutor, Ann.
    plan(script, {{3, {choosingKind("Tutor")}}, {6, {choosing("lstHours", 3)}}});
    QVERIFY(f.trigger("mnuFileNew"));
    frmTableWindow* window = f.main().activeTableWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Tutor Ann"));
    // Cell (1, 1) is Monday's first period, 09:00, and it shows the existing lesson's subject,
    // room and class.
    const QString cell = window->g().TextMatrix(1, 1);
    QVERIFY2(cell.contains("Maths") && cell.contains("R1") && cell.contains("7A"),
             qPrintable(cell));
    // Showing the lesson in the new timetable writes no second slot.
    QCOMPARE(count(f.db(), "Slot"), 1);
    QCOMPARE(selectedText(f.main().picLeftBar().treeBar(TreeBars::Subjects)),
             QStringLiteral("Maths"));
}

void tst_newtimetable::toolbarButtonRunsTheWizard() {
    TestFixture f;
    WizardScript script;
    script.then(pressing("cmdCancel"));
    // The toolbar's New button opens the wizard on its Welcome page even without any school data;
    // Cancel ends the run there.
    auto* toolBar = f.main().findChild<MainToolBar*>();
    QVERIFY(toolBar);
    toolBar->button("New")->trigger();
    QCOMPARE(script.shown, QStringList{"frmScr_CreateTT_Welcome"});
}

// QTEST_MAIN makes the main function that runs this test object. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_newtimetable)
#include "tst_newtimetable.moc"
