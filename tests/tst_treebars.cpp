/*
 * Qt Test cases for the left bar's name lists (TreeBars) and their name boxes, which read from and
 * write to the current cell of an open timetable window. Each test stores a school in the
 * database, opens a timetable through the fixture, drives the boxes and lists with the
 * LeftBarDriver helpers or with QTest events, and then checks box text, list selection, busy
 * marks, Slot rows and grid text. The path under test is this: moving to a cell loads its ids into
 * the lists, typing in a box completes from its list, and leaving a box or pressing Enter writes
 * the cell, adding a new name when no item matches exactly. The last two tests check the
 * grid-position and list-lookup helpers on their own, without a fixture.
 */
#include "LeftBarDriver.h"
#include "TestData.h"
#include "TestFixture.h"

#include "app/CellEditor.h"
#include "app/GridHelpers.h"
#include "app/ListHelpers.h"
#include "app/MainMenus.h"
#include "app/frmMain.h"
#include "app/frmTableWindow.h"
#include "platform/FlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

using namespace TestData;
using namespace LeftBarDriver;

namespace {

// SmallSchool plus the ids of two more tutors and of three timetables. The fields stay zero until
// makeSchool fills them.
struct School : SmallSchool {
    int sanders = 0, smith = 0;
    int tt7A = 0, ttSanders = 0, ttR1 = 0;
};

// The small school with tutors Sanders and Smith too; a Mon/Tue by 9:00/9:40/10:20 timetable for
// 7A, Sanders, R1.
School makeSchool(TestFixture& f) {
    School s{addSmallSchool(f.db())};
    // Smith is stored before Sanders, so Smith has the lower id. The lists still show the two
    // alphabetically.
    s.smith = addName(f.db(), "Tutor", "Smith");
    s.sanders = addName(f.db(), "Tutor", "Sanders");
    const QStringList days{"Mon", "Tue"};
    const QList<Period> periods{{"09:00:00"}, {"09:40:00"}, {"10:20:00"}};
    s.tt7A = addTimetable(f.db(), "Class", s.c7A, days, periods);
    s.ttSanders = addTimetable(f.db(), "Tutor", s.sanders, days, periods);
    s.ttR1 = addTimetable(f.db(), "Room", s.r1, days, periods);
    // The main window is only obtained after every row has been stored.
    f.main();
    return s;
}

// Reads only top-level items, column 0, in display order.
QStringList itemTexts(const QTreeWidget& tree) {
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(0);
    return texts;
}

// The items of a list that show the busy mark, in list order.
QStringList busyItems(const TreeBars& bars, int index) {
    // Item order is kept, so comparisons against expected lists also check the sort.
    QStringList busy;
    const QTreeWidget& tree = bars.treeBar(index);
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        if (TreeBars::isBusy(tree.topLevelItem(i)))
            busy << tree.topLevelItem(i)->text(0);
    }
    return busy;
}

} // namespace

class tst_treebars : public QObject {
    Q_OBJECT

private slots:
    void listsAreSortedWithBlankFirst();
    void completionFollowsTyping();
    void lessThanEmptiesTheBox();
    void backspaceThenLeaveAddsTheShortenedName();
    void exactTextSelectsACaseVariantAdds();
    void clickingInAndOutWritesNothing();
    void echoOfAClickIsNotCompleted();
    void enterWalk_data();
    void enterWalk();
    void ctrlZInANameBox_data();
    void ctrlZInANameBox();
    void ctrlZWalksBackThroughCompletionsAndWritesNothing();
    void selectNextCellWraps();
    void cellHandlerLoadsTheLists();
    void busyAndFreeMarks();
    void busyMarksFollowTheCellFromPeriodToPeriod();
    void itemsAreFoundByIdAfterAddingAndRefilling();
    void typingOnTheGridStartsAName();
    void aNameTypedWithACapitalKeepsIt_data();
    void aNameTypedWithACapitalKeepsIt();
    void onlyAClickChangesTheSelection();
    void refillLoadsTheCellAgain();
    void readErrorsOfKeysAreShown();
    void gridPositionHelpers();
    void listHelpers();
};

// The lists sort without regard to case, so "bob" falls between "Ann" and "Cy", with "<Blank>"
// first. The ids follow the order of insertion: blank 1, bob 2, Ann 3, Cy 4. Cy, fourth in the
// list at index 3, therefore holds id 4. Subjects starts with the blank, id 1, as current, while
// Tutors has nothing selected.
void tst_treebars::listsAreSortedWithBlankFirst() {
    TestFixture f;
    addName(f.db(), "Tutor", "bob");
    addName(f.db(), "Tutor", "Ann");
    addName(f.db(), "Tutor", "Cy");
    TreeBars& bars = f.main().picLeftBar();
    QCOMPARE(itemTexts(bars.treeBar(TreeBars::Tutors)),
             (QStringList{"<Blank>", "Ann", "bob", "Cy"}));
    QCOMPARE(itemTexts(bars.treeBar(TreeBars::Rooms)), QStringList{"<Blank>"});
    QCOMPARE(bars.selectedId(TreeBars::Subjects), 1);
    QVERIFY(bars.treeBar(TreeBars::Subjects).currentItem());
    QVERIFY(bars.treeBar(TreeBars::Tutors).selectedItems().isEmpty());
    QCOMPARE(TreeBars::nodeId(bars.treeBar(TreeBars::Tutors).topLevelItem(3)), 4);
}

// "s" completes to "Sanders", the first S name in the list, with the added part selected, so the
// next key replaces that part. "m" then gives "Smith" with "ith" selected.
void tst_treebars::completionFollowsTyping() {
    TestFixture f;
    const School s = makeSchool(f);
    f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    NameBox& box = bars.nameBox(TreeBars::Tutors);
    type(bars, TreeBars::Tutors, "s");
    QCOMPARE(box.text(), QStringLiteral("Sanders"));
    QCOMPARE(box.selectedText(), QStringLiteral("anders"));
    type(bars, TreeBars::Tutors, "m");
    QCOMPARE(box.text(), QStringLiteral("Smith"));
    QCOMPARE(box.selectedText(), QStringLiteral("ith"));
}

// A "<" typed into the emptied box leaves it empty.
void tst_treebars::lessThanEmptiesTheBox() {
    TestFixture f;
    const School s = makeSchool(f);
    f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    bars.nameBox(TreeBars::Tutors).clear();
    type(bars, TreeBars::Tutors, "<");
    QCOMPARE(bars.nameBox(TreeBars::Tutors).text(), QString());
}

// "sm" completes to "Smith" with "ith" selected, and Backspace deletes the selection, leaving
// "Sm". Leaving the box adds "Sm" as a new tutor, appends it to the list, selects it and writes it
// to the cell.
void tst_treebars::backspaceThenLeaveAddsTheShortenedName() {
    TestFixture f;
    const School s = makeSchool(f);
    frmTableWindow* w = f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    type(bars, TreeBars::Tutors, "sm");
    key(bars, TreeBars::Tutors, Qt::Key_Backspace);
    QCOMPARE(bars.nameBox(TreeBars::Tutors).text(), QStringLiteral("Sm"));
    leaveTo(bars, TreeBars::Tutors, TreeBars::Subjects);
    QCOMPARE(scalar(f.db(), "SELECT COUNT(*) FROM Tutor WHERE Name = 'Sm'"), 1);
    QCOMPARE(itemTexts(bars.treeBar(TreeBars::Tutors)).last(), QStringLiteral("Sm"));
    QCOMPARE(bars.selectedName(TreeBars::Tutors), QStringLiteral("Sm"));
    // The cell shows the tutor on its first line, followed by two empty lines.
    QCOMPARE(w->g().TextMatrix(1, 1), QStringLiteral("Sm\r\n\r\n"));
}

// Exact text selects the existing item and adds no row. "SMITH" differs only in case, but it is
// treated as a new name and adds a tutor. An empty box writes id 1, the blank, to the cell and
// selects it in the list.
void tst_treebars::exactTextSelectsACaseVariantAdds() {
    TestFixture f;
    const School s = makeSchool(f);
    f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    NameBox& box = bars.nameBox(TreeBars::Tutors);
    const int tutors = scalar(f.db(), "SELECT COUNT(*) FROM Tutor");
    box.setFocus(Qt::MouseFocusReason);
    box.setText("Smith");
    leaveTo(bars, TreeBars::Tutors, TreeBars::Subjects);
    QCOMPARE(bars.selectedId(TreeBars::Tutors), s.smith);
    QCOMPARE(scalar(f.db(), "SELECT COUNT(*) FROM Tutor"), tutors);
    QCOMPARE(scalar(f.db(), "SELECT TutorID FROM Slot"), s.smith);

    box.setFocus(Qt::MouseFocusReason);
    box.setText("SMITH");
    leaveTo(bars, TreeBars::Tutors, TreeBars::Subjects);
    QCOMPARE(scalar(f.db(), "SELECT COUNT(*) FROM Tutor"), tutors + 1);
    QCOMPARE(bars.selectedName(TreeBars::Tutors), QStringLiteral("SMITH"));

    // Emptying the box clears the tutor of the cell and the list's selection.
    box.setFocus(Qt::MouseFocusReason);
    box.clear();
    leaveTo(bars, TreeBars::Tutors, TreeBars::Subjects);
    QCOMPARE(scalar(f.db(), "SELECT TutorID FROM Slot"), 1);
    QCOMPARE(bars.selectedId(TreeBars::Tutors), 1);
}

// Focusing each box and leaving it without typing writes no Slot row. Only after a click on Smith
// does leaving the box write a row.
void tst_treebars::clickingInAndOutWritesNothing() {
    TestFixture f;
    const School s = makeSchool(f);
    f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    for (int index : {TreeBars::Tutors, TreeBars::Subjects, TreeBars::Rooms}) {
        bars.nameBox(index).setFocus(Qt::MouseFocusReason);
        // Each box is left to the next index, except Rooms, which is left to Tutors.
        leaveTo(bars, index, index == TreeBars::Rooms ? TreeBars::Tutors : index + 1);
    }
    QCOMPARE(slotCount(f.db()), 0);
    clickItem(bars, TreeBars::Tutors, "Smith");
    bars.nameBox(TreeBars::Tutors).setFocus(Qt::MouseFocusReason);
    leaveTo(bars, TreeBars::Tutors, TreeBars::Subjects);
    QCOMPARE(slotCount(f.db()), 1);
    QCOMPARE(scalar(f.db(), "SELECT TutorID FROM Slot"), s.smith);
}

// After a click on "Smith", the box holds "Smith" and is not completed to "Smithson", although
// Smithson comes first in the list. Leaving the box then writes Smith to the cell.
void tst_treebars::echoOfAClickIsNotCompleted() {
    TestFixture f;
    addName(f.db(), "Tutor", "Smithson");
    const int c = addName(f.db(), "Class", "7A");
    const int tt = addTimetable(f.db(), "Class", c, {"Mon"}, {{"09:00:00"}});
    frmTableWindow* w = f.openTimetable(tt);
    TreeBars& bars = f.main().picLeftBar();
    bars.nameBox(TreeBars::Tutors).setFocus(Qt::MouseFocusReason);
    bars.nameBox(TreeBars::Tutors).setText("Smith");
    leaveTo(bars, TreeBars::Tutors, TreeBars::Subjects); // appended after Smithson
    QCOMPARE(itemTexts(bars.treeBar(TreeBars::Tutors)),
             (QStringList{"<Blank>", "Smithson", "Smith"}));
    clickItem(bars, TreeBars::Tutors, "Smith");
    QCOMPARE(bars.nameBox(TreeBars::Tutors).text(), QStringLiteral("Smith"));
    bars.nameBox(TreeBars::Tutors).setFocus(Qt::MouseFocusReason);
    leaveTo(bars, TreeBars::Tutors, TreeBars::Subjects);
    QCOMPARE(w->g().TextMatrix(1, 1), QStringLiteral("Smith\r\n\r\n"));
}

// For each kind of timetable, the boxes are visited by Enter in the given order. The box of the
// timetable's own kind is not part of the walk.
void tst_treebars::enterWalk_data() {
    QTest::addColumn<QString>("viewBy");
    QTest::addColumn<QList<int>>("walk"); // boxes in Enter order; the last one finishes
    QTest::addColumn<int>("ownBox");
    QTest::newRow("class") << "Class"
                           << QList<int>{TreeBars::Tutors, TreeBars::Subjects, TreeBars::Rooms}
                           << int(TreeBars::Classes);
    QTest::newRow("tutor") << "Tutor"
                           << QList<int>{TreeBars::Subjects, TreeBars::Rooms, TreeBars::Classes}
                           << int(TreeBars::Tutors);
    QTest::newRow("room") << "Room"
                          << QList<int>{TreeBars::Tutors, TreeBars::Subjects, TreeBars::Classes}
                          << int(TreeBars::Rooms);
}

// Enter in the timetable's own box does nothing. Enter in each box of the walk moves the focus to
// the next box. Enter in the last box writes the cell, moves the grid to column 2 and puts the
// focus back in the first box.
void tst_treebars::enterWalk() {
    QFETCH(QString, viewBy);
    QFETCH(QList<int>, walk);
    QFETCH(int, ownBox);
    TestFixture f;
    const School s = makeSchool(f);
    const int tt = viewBy == "Class" ? s.tt7A : viewBy == "Tutor" ? s.ttSanders : s.ttR1;
    frmTableWindow* w = f.openTimetable(tt);
    TreeBars& bars = f.main().picLeftBar();

    key(bars, ownBox, Qt::Key_Return); // the timetable's own kind: nothing
    QCOMPARE(w->g().Col(), 1);

    // The name for each step: Smith, Maths, R1 on a class; Maths, R1, 7B on a tutor; Smith, Maths,
    // 7B on a room.
    const QStringList names{viewBy == "Tutor" ? "Maths" : "Smith",
                            viewBy == "Tutor" ? "R1" : "Maths", viewBy == "Class" ? "R1" : "7B"};
    for (int step = 0; step < walk.size(); ++step) {
        NameBox& box = bars.nameBox(walk[step]);
        box.setFocus(Qt::TabFocusReason);
        box.setText(names[step]);
        key(bars, walk[step], Qt::Key_Return);
        if (step + 1 < walk.size())
            QVERIFY(bars.nameBox(walk[step + 1]).hasFocus());
    }
    QCOMPARE(w->g().Col(), 2);
    QVERIFY(bars.nameBox(walk.first()).hasFocus());
    QCOMPARE(slotCount(f.db()), 1);
    // One query covers all three rows: the slot has Maths, and either R1 or 7B, whichever one that
    // view wrote.
    QCOMPARE(scalar(f.db(),
                    "SELECT COUNT(*) FROM Slot WHERE StartTime = '09:00:00' AND DOW = 'Mon' AND "
                    "SubjectID = ? AND (RoomID = ? OR ClassID = ?)",
                    {s.maths, s.r1, s.c7B}),
             1);
}

void tst_treebars::ctrlZInANameBox_data() {
    QTest::addColumn<QString>("typed"); // into the subject box, where the walk left the focus
    QTest::addColumn<QList<bool>>("annStays"); // after each Ctrl+Z
    QTest::addColumn<QStringList>("boxTexts"); // after each Ctrl+Z
    QTest::newRow("no typing") << "" << QList<bool>{false, false} << QStringList{"", ""};
    QTest::newRow("own typing") << "x" << QList<bool>{true, false} << QStringList{"", ""};
    // A completed name is typing of the user's too: the completion goes back first, then the key.
    QTest::newRow("name being completed")
        << "m" << QList<bool>{true, true, false} << QStringList{"m", "", ""};
}

// Ctrl+Z in a name box undoes the box's own typing while it has some and is Edit > Undo
// otherwise; the keys go through the shortcut override, as the user's do.
void tst_treebars::ctrlZInANameBox() {
    QFETCH(QString, typed);
    QFETCH(QList<bool>, annStays);
    QFETCH(QStringList, boxTexts);
    TestFixture f;
    const School s = makeSchool(f);
    frmTableWindow* w = f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    NameBox& subject = bars.nameBox(TreeBars::Subjects);
    // "an" completes to "Ann", and Return writes Ann to the Mon 9:00 cell and moves the focus to
    // the subject box.
    type(bars, TreeBars::Tutors, "an");
    key(bars, TreeBars::Tutors, Qt::Key_Return);
    QVERIFY(subject.hasFocus());
    QTest::keyClicks(&subject, typed);

    for (int press = 0; press < annStays.size(); ++press) {
        const bool ann = annStays[press];
        QTest::keyClick(&subject, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(subject.text(), boxTexts[press]);
        QVERIFY(subject.hasFocus());
        // The expected row is the ids joined by commas, with the tutor second. The tutor is Ann
        // while her write has not been undone, and 1, the blank, after that.
        QCOMPARE(classSlotText(f.db(), "09:00:00", "Mon", s.c7A),
                 QStringLiteral("%1,%2,1,1,1").arg(s.c7A).arg(ann ? s.ann : 1));
        QCOMPARE(w->g().TextMatrix(1, 1),
                 ann ? QStringLiteral("Ann\r\n\r\n") : QStringLiteral("\r\n\r\n"));
        // Edit > Undo is enabled exactly while Ann is still in the cell.
        QCOMPARE(f.main().menus().item("mnuEditUndo")->isEnabled(), ann);
    }
    QCOMPARE(slotCount(f.db()), 1);
    QVERIFY(f.boxes.calls.isEmpty());
}

// Each Ctrl+Z shows the box as it was one edit earlier, a completion being one, and redo goes
// forward again without completing anew; neither writes a cell nor adds a name.
void tst_treebars::ctrlZWalksBackThroughCompletionsAndWritesNothing() {
    TestFixture f;
    const School s = makeSchool(f);
    f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    NameBox& box = bars.nameBox(TreeBars::Tutors);
    const int tutors = scalar(f.db(), "SELECT COUNT(*) FROM Tutor");
    type(bars, TreeBars::Tutors, "an");
    QCOMPARE(box.text(), QStringLiteral("Ann"));

    QStringList shown;
    for (int press = 0; press < 4; ++press) {
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        shown << box.text() + "|" + box.selectedText();
    }
    // The four undos step back through: "An" as typed, before any completion; the completion of
    // "a" to "Ann" with "nn" selected; the typed "a"; and finally empty. Two redos bring back "a"
    // and then "Ann", and one more undo gives "a" again, showing that redo did not complete anew.
    QCOMPARE(shown, (QStringList{"An|An", "Ann|nn", "a|a", "|"}));
    QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("Ann"));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("a"));

    QVERIFY(box.hasFocus());
    QCOMPARE(slotCount(f.db()), 0);
    QCOMPARE(scalar(f.db(), "SELECT COUNT(*) FROM Tutor"), tutors);
    QVERIFY(f.boxes.calls.isEmpty());
}

// The grid has Mon and Tue rows and three period columns. From column 3, the next cell is column 1
// of the next row; from the last row it wraps to row 1. Redraw must still be on afterwards.
void tst_treebars::selectNextCellWraps() {
    TestFixture f;
    const School s = makeSchool(f);
    frmTableWindow* w = f.openTimetable(s.tt7A);
    FlexGrid& g = w->g();
    g.setCol(3);
    f.main().cellEditor().SelectNextCell(*w);
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), 1);
    g.setCol(3);
    f.main().cellEditor().SelectNextCell(*w);
    QCOMPARE(g.Row(), 1);
    QCOMPARE(g.Col(), 1);
    QVERIFY(g.Redraw());
}

// The addSlot fields run: time, day, class, tutor, room, subject, special. selectedId takes the
// list index: 0 tutor, 1 subject, 2 room, 3 class.
void tst_treebars::cellHandlerLoadsTheLists() {
    TestFixture f;
    const School s = makeSchool(f);
    addSlot(f.db(), {"09:40:00", "Mon", s.c7A, 1, 1, 1, 1}); // an empty period of 7A
    addSlot(f.db(), {"10:20:00", "Mon", s.c7A, 1, 1, 1, 3}); // lunch
    addSlot(f.db(), {"09:00:00", "Tue", s.c7A, s.smith, s.r1, s.maths, 1});
    frmTableWindow* w = f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    const auto selected = [&bars] {
        return QList<int>{bars.selectedId(0), bars.selectedId(1), bars.selectedId(2),
                          bars.selectedId(3)};
    };
    // Before a column is chosen, all four lists hold id 1. Column 2, the empty period, brings only
    // 7A into the class list. Row 2, column 1 is Tue 9:00, the full lesson.
    QCOMPARE(selected(), (QList<int>{1, 1, 1, 1})); // no row
    w->g().setCol(2);
    QCOMPARE(selected(), (QList<int>{1, 1, 1, s.c7A}));
    w->g().setCol(3);
    QCOMPARE(selected(), (QList<int>{1, 1, 1, s.c7A}));
    QCOMPARE(f.state.CurrentSpecialID, 1);
    w->g().setRow(2);
    w->g().setCol(1);
    QCOMPARE(selected(), (QList<int>{s.smith, s.maths, s.r1, s.c7A}));
    QCOMPARE(bars.nameBox(TreeBars::Tutors).text(), QStringLiteral("Smith"));
    QCOMPARE(slotCount(f.db()), 3); // loading a cell writes nothing
}

// A name is busy when it is used elsewhere at the cell's day and time. Sanders teaches 7B at Mon
// 9:00, so Sanders and 7B are busy. Smith and R1 are in 7A's own lesson and stay free. The blank
// is never busy. "Wk 1 Mon" is a different day, so Smith's lesson there does not count.
void tst_treebars::busyAndFreeMarks() {
    TestFixture f;
    const School s = makeSchool(f);
    addSlot(f.db(), {"09:00:00", "Mon", s.c7B, s.sanders, 1, 1, 1});    // Sanders teaches 7B
    addSlot(f.db(), {"09:00:00", "Mon", s.c7A, s.smith, s.r1, 1, 1});   // 7A's own lesson
    addSlot(f.db(), {"09:00:00", "Mon", 1, 1, 1, 1, 2});                // placeholders
    addSlot(f.db(), {"09:00:00", "Wk 1 Mon", s.c7B, s.smith, 1, 1, 1}); // another day
    f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    const auto busy = [&bars](int index, const QString& name) {
        return TreeBars::isBusy(bars.FindTreeNodeByText(index, name));
    };
    QVERIFY(busy(TreeBars::Tutors, "Sanders"));
    QVERIFY(!busy(TreeBars::Tutors, "Smith"));
    QVERIFY(!busy(TreeBars::Tutors, "<Blank>"));
    QVERIFY(busy(TreeBars::Classes, "7B"));
    QVERIFY(!busy(TreeBars::Rooms, "R1"));

    // Smith made unavailable in his own timetable at that time: busy even in his own cell.
    addSlot(f.db(), {"09:00:00", "Mon", 1, s.smith, 1, 1, 2});
    frmTableWindow* w = f.openTimetable(s.tt7A);
    // ClickMyGrid loads the cell again, so the row added after the window was opened is taken into
    // account.
    w->ClickMyGrid();
    QVERIFY(busy(TreeBars::Tutors, "Smith"));
    // An empty cell: everyone in use at that time is busy.
    w->g().setRow(2);
    QVERIFY(!busy(TreeBars::Tutors, "Sanders"));
}

// Each period shows its own marks only: the marks of the period before are taken off, in all
// three lists, also on items added while the program runs.
void tst_treebars::busyMarksFollowTheCellFromPeriodToPeriod() {
    TestFixture f;
    const School s = makeSchool(f);
    addSlot(f.db(), {"09:00:00", "Mon", s.c7B, s.sanders, s.r2, s.maths, 1});
    addSlot(f.db(), {"09:40:00", "Mon", s.c7B, s.smith, s.r1, s.maths, 1});
    addSlot(f.db(), {"09:40:00", "Mon", 1, s.bob, 1, 1, 2}); // Bob unavailable then
    frmTableWindow* w = f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    const auto marks = [&bars] {
        return QList<QStringList>{busyItems(bars, TreeBars::Tutors),
                                  busyItems(bars, TreeBars::Rooms),
                                  busyItems(bars, TreeBars::Classes)};
    };
    using Marks = QList<QStringList>;
    // The grid starts at Mon 9:00. At Mon 9:40, Bob's unavailable row marks him as busy beside
    // Smith, who teaches 7B then.
    QCOMPARE(marks(), (Marks{{"Sanders"}, {"R2"}, {"7B"}}));
    w->g().setCol(2); // Mon 9:40
    QCOMPARE(marks(), (Marks{{"Bob", "Smith"}, {"R1"}, {"7B"}}));
    w->g().setRow(2); // Tue 9:40: nobody
    QCOMPARE(marks(), (Marks{{}, {}, {}}));

    // A tutor typed in while the program runs is at the end of the list.
    NameBox& box = bars.nameBox(TreeBars::Tutors);
    box.setFocus(Qt::MouseFocusReason);
    box.setText("Young");
    leaveTo(bars, TreeBars::Tutors, TreeBars::Subjects);
    QCOMPARE(itemTexts(bars.treeBar(TreeBars::Tutors)).constLast(), QStringLiteral("Young"));
    const int young = scalar(f.db(), "SELECT ID FROM Tutor WHERE Name = 'Young'");
    addSlot(f.db(), {"09:00:00", "Mon", 1, young, 1, 1, 2});
    w->g().setRow(1);
    w->g().setCol(1); // Mon 9:00
    QCOMPARE(marks(), (Marks{{"Sanders", "Young"}, {"R2"}, {"7B"}}));
    w->g().setCol(2);
    QCOMPARE(marks(), (Marks{{"Bob", "Smith"}, {"R1"}, {"7B"}}));

    // An item added for an id that is busy is free until the next marks, which mark it too.
    bars.AddTreeBarItem(TreeBars::Tutors, "Smith again", s.smith);
    QCOMPARE(marks()[0], (QStringList{"Bob", "Smith"}));
    w->ClickMyGrid();
    QCOMPARE(marks()[0], (QStringList{"Bob", "Smith", "Smith again"}));
    w->g().setCol(1);
    QCOMPARE(marks()[0], (QStringList{"Sanders", "Young"}));
}

// A click, a cell and Replace find list items by id: the first item with it, also one added
// while the program runs, and after a refill only the items the lists hold again.
void tst_treebars::itemsAreFoundByIdAfterAddingAndRefilling() {
    TestFixture f;
    const School s = makeSchool(f);
    f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    const int young = addName(f.db(), "Tutor", "Young");
    QTreeWidgetItem* added = bars.AddTreeBarItem(TreeBars::Tutors, "Young", young);
    bars.AddTreeBarItem(TreeBars::Tutors, "Young again", young);
    // The first item with Young's id is selected, not "Young again", and Young's id is written to
    // the cell.
    bars.SelectTreeBarNodeById(TreeBars::Tutors, young);
    QCOMPARE(bars.treeBar(TreeBars::Tutors).currentItem(), added);
    QCOMPARE(classSlotText(f.db(), "09:00:00", "Mon", s.c7A),
             QStringLiteral("%1,%2,1,1,1").arg(s.c7A).arg(young));

    QVERIFY(f.db().run("DELETE FROM Tutor WHERE ID = ?", {s.smith}));
    // The refill reads the lists again from the database. Smith's id has no item any more, so
    // selecting it leaves Sanders selected. Young is stored, so it comes back, while "Young again"
    // was never stored.
    QVERIFY(bars.PopulateTreeBars());
    bars.SelectTreeBarNodeById(TreeBars::Tutors, s.sanders);
    QCOMPARE(bars.selectedName(TreeBars::Tutors), QStringLiteral("Sanders"));
    bars.SelectTreeBarNodeById(TreeBars::Tutors, s.smith); // gone: the selection stays
    QCOMPARE(bars.selectedName(TreeBars::Tutors), QStringLiteral("Sanders"));
    bars.SelectTreeBarNodeById(TreeBars::Tutors, young);
    QCOMPARE(bars.treeBar(TreeBars::Tutors).currentItem()->text(0), QStringLiteral("Young"));
}

// A letter typed on the grid moves the focus to the first name box of the view and starts the name
// with that letter: Tutors on a class grid, Subjects on a tutor grid. With Ctrl or Alt, the focus
// moves but no text is entered.
void tst_treebars::typingOnTheGridStartsAName() {
    TestFixture f;
    const School s = makeSchool(f);
    frmTableWindow* w = f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    w->g().setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&w->g(), Qt::Key_Q);
    QVERIFY(bars.nameBox(TreeBars::Tutors).hasFocus());
    QCOMPARE(bars.nameBox(TreeBars::Tutors).text(), QStringLiteral("Q"));

    // Ctrl or Alt with a letter only moves the focus.
    frmTableWindow* tutor = f.openTimetable(s.ttSanders);
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier}) {
        tutor->g().setFocus(Qt::MouseFocusReason);
        bars.nameBox(TreeBars::Subjects).clear();
        QTest::keyClick(&tutor->g(), Qt::Key_Q, modifier);
        QVERIFY(bars.nameBox(TreeBars::Subjects).hasFocus());
        QCOMPARE(bars.nameBox(TreeBars::Subjects).text(), QString());
    }
}

void tst_treebars::aNameTypedWithACapitalKeepsIt_data() {
    QTest::addColumn<bool>("classGrid"); // else Sanders's grid, which starts at the subject
    QTest::addColumn<QString>("name");
    QTest::newRow("tutor on a class grid") << true << "Mr Green";
    QTest::newRow("subject on a tutor grid") << false << "French";
}

// Typed on the grid as a user types it, Shift for each capital: the first key goes to the grid,
// which hands the focus to the name box; the others go to the box.
void tst_treebars::aNameTypedWithACapitalKeepsIt() {
    QFETCH(bool, classGrid);
    QFETCH(QString, name);
    TestFixture f;
    const School s = makeSchool(f);
    frmTableWindow* w = f.openTimetable(classGrid ? s.tt7A : s.ttSanders);
    TreeBars& bars = f.main().picLeftBar();
    const int box = classGrid ? TreeBars::Tutors : TreeBars::Subjects;
    w->g().setFocus(Qt::MouseFocusReason);
    for (const QChar c : name) {
        // For letters, the Qt key code equals the upper-case code point. Each key goes to whatever
        // has the focus, so after the first key it reaches the name box.
        const auto key = Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(c),
                            c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QVERIFY(bars.nameBox(box).hasFocus());
    QCOMPARE(bars.nameBox(box).text(), name);

    // Leaving the box adds the name and writes the cell. The new id is above 1 because 1 is the
    // blank.
    leaveTo(bars, box, TreeBars::Rooms);
    const int added =
        scalar(f.db(),
               QStringLiteral("SELECT ID FROM %1 WHERE Name = ?")
                   .arg(classGrid ? QStringLiteral("Tutor") : QStringLiteral("Subject")),
               {name});
    QVERIFY(added > 1);
    QCOMPARE(slotCount(f.db()), 1);
    const QString owner = classGrid ? QStringLiteral("ClassID") : QStringLiteral("TutorID");
    const QString column = classGrid ? QStringLiteral("TutorID") : QStringLiteral("SubjectID");
    QCOMPARE(scalar(f.db(),
                    QStringLiteral("SELECT %1 FROM Slot WHERE StartTime = '09:00:00' AND DOW = "
                                   "'Mon' AND %2 = ?")
                        .arg(column, owner),
                    {classGrid ? s.c7A : s.sanders}),
             added);
}

// A right click opens the list's menu without changing the selection. A press and a release at
// different places is not a click. Arrow, Home, End and letter keys change neither the selected id
// nor the box. A later click on R1 then writes R1 next to Smith.
void tst_treebars::onlyAClickChangesTheSelection() {
    TestFixture f;
    const School s = makeSchool(f);
    f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    clickItem(bars, TreeBars::Tutors, "Smith");
    QTreeWidget& tutors = bars.treeBar(TreeBars::Tutors);
    QTreeWidgetItem* sanders = bars.FindTreeNodeByText(TreeBars::Tutors, "Sanders");
    const QPoint onSanders = tutors.visualItemRect(sanders).center();

    QTest::mouseClick(tutors.viewport(), Qt::RightButton, {}, onSanders);
    QVERIFY(f.main().menus().mnuLeftMenuRightClick().isVisible());
    f.main().menus().mnuLeftMenuRightClick().close();
    QCOMPARE(bars.selectedId(TreeBars::Tutors), s.smith);
    // Pressed on Sanders, released elsewhere: no click.
    QTest::mousePress(tutors.viewport(), Qt::LeftButton, {}, onSanders);
    QTest::mouseRelease(tutors.viewport(), Qt::LeftButton, {},
                        QPoint(2, tutors.viewport()->height() - 2));
    QCOMPARE(bars.selectedId(TreeBars::Tutors), s.smith);
    tutors.setFocus(Qt::TabFocusReason);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_S})
        QTest::keyClick(&tutors, key);
    QCOMPARE(bars.selectedId(TreeBars::Tutors), s.smith);
    QCOMPARE(bars.nameBox(TreeBars::Tutors).text(), QStringLiteral("Smith"));

    clickItem(bars, TreeBars::Rooms, "R1");
    QCOMPARE(classSlotText(f.db(), "09:00:00", "Mon", s.c7A),
             QStringLiteral("%1,%2,%3,1,1").arg(s.c7A).arg(s.smith).arg(s.r1));
    QVERIFY(f.boxes.calls.isEmpty());
}

void tst_treebars::refillLoadsTheCellAgain() {
    TestFixture f;
    const School s = makeSchool(f);
    f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    clickItem(bars, TreeBars::Tutors, "Smith");
    clickItem(bars, TreeBars::Subjects, "Maths");
    // The refill selects the cell's ids again, so a later click on R1 writes a row that keeps
    // Smith and Maths.
    QVERIFY(bars.PopulateTreeBars());
    QCOMPARE(bars.selectedId(TreeBars::Tutors), s.smith);
    QCOMPARE(bars.selectedId(TreeBars::Subjects), s.maths);
    clickItem(bars, TreeBars::Rooms, "R1");
    QCOMPARE(classSlotText(f.db(), "09:00:00", "Mon", s.c7A),
             QStringLiteral("%1,%2,%3,%4,1").arg(s.c7A).arg(s.smith).arg(s.r1).arg(s.maths));
}

void tst_treebars::readErrorsOfKeysAreShown() {
    TestFixture f;
    const School s = makeSchool(f);
    frmTableWindow* w = f.openTimetable(s.tt7A);
    TreeBars& bars = f.main().picLeftBar();
    // Renaming the table makes reads of TimeTableView fail. Both Return in a box and a letter
    // typed on the grid must show a critical box that names the table.
    QVERIFY(f.db().run("ALTER TABLE TimeTableView RENAME TO Away"));
    bars.nameBox(TreeBars::Tutors).setFocus(Qt::MouseFocusReason);
    f.boxes.calls.clear();
    key(bars, TreeBars::Tutors, Qt::Key_Return);
    QCOMPARE(f.boxes.calls.size(), 1);
    QCOMPARE(f.boxes.last().icon, int(vb::vbCritical));
    QVERIFY2(f.boxes.last().text.contains("TimeTableView"), qPrintable(f.boxes.last().text));

    f.boxes.calls.clear();
    w->g().setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&w->g(), Qt::Key_Q);
    QVERIFY(!f.boxes.calls.isEmpty());
    QVERIFY2(f.boxes.last().text.contains("TimeTableView"), qPrintable(f.boxes.last().text));
}

void tst_treebars::gridPositionHelpers() {
    FlexGrid g;
    g.setCols(4);
    g.setRows(3);
    g.setColWidth(0, 1000);
    g.setColWidth(1, 500);
    g.setRowHeight(0, 300);
    // Column 0 spans x from 0 to 999 and column 1 from 1000 to 1499. An x past the columns gives
    // -1, and rows work the same way.
    QCOMPARE(GetGridColAtX(g, 999), 0);
    QCOMPARE(GetGridColAtX(g, 1000), 1);
    QCOMPARE(GetGridColAtX(g, 1499), 1);
    QCOMPARE(GetGridColAtX(g, 1500), 2);
    QCOMPARE(GetGridColAtX(g, 1000 + 500 + 2 * g.ColWidth(2)), -1);
    QCOMPARE(GetGridRowAtY(g, 299), 0);
    QCOMPARE(GetGridRowAtY(g, 300), 1);
    QCOMPARE(GetGridRowAtY(g, 300 + 2 * g.RowHeight(1)), -1);
}

void tst_treebars::listHelpers() {
    QComboBox combo;
    combo.addItem("Alpha", 4);
    combo.addItem("alpha", 9);
    combo.addItem("Beta", 9);
    // The text lookup is case-sensitive, so "alpha" gives 9, not 4, and a text with no match gives
    // -1.
    QCOMPARE(GetItemDataByText(combo, "alpha"), 9);
    QCOMPARE(GetItemDataByText(combo, "gamma"), -1);
    // The first item with data 9 is "alpha", at index 1.
    SelectListByItemData(combo, 9);
    QCOMPARE(combo.currentIndex(), 1);
    SelectComboByText(combo, "Beta");
    QCOMPARE(combo.currentIndex(), 2);
    SelectComboByText(combo, "none");
    // A text with no match leaves the current index unchanged.
    QCOMPARE(combo.currentIndex(), 2);
    QCOMPARE(GetListTextByItemData(combo, 4), QStringLiteral("Alpha"));
    QCOMPARE(GetListTextByItemData(combo, 5), QString());

    QListWidget list;
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    for (auto [text, id] : {std::pair{"Maths", 2}, std::pair{"Art", 3}, std::pair{"PE", 3}}) {
        auto* item = new QListWidgetItem(QString::fromLatin1(text), &list);
        item->setData(Qt::UserRole, id);
    }
    // Only the first item with the id is marked, so "PE", which shares id 3 with "Art", stays
    // unselected.
    MarkListItemByItemData(list, 2);
    MarkListItemByItemData(list, 3);
    QCOMPARE(list.selectedItems().size(), 2);
    QVERIFY(!list.item(2)->isSelected());
    // A list with no items gives -1.
    QCOMPARE(GetItemDataByText(QListWidget(), "x"), -1);
}

QTEST_MAIN(tst_treebars)
#include "tst_treebars.moc"
