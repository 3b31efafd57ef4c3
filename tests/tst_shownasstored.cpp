/*
 * Checks that each open timetable window shows exactly what a fresh drawing of its stored
 * timetable shows. One test pastes a row into a room timetable's only cell and checks the written
 * cell's text, background and period font. The other builds seven timetables and lets a seeded
 * RandomUser give 600 weighted commands. After each command, firstDifference compares every
 * window, cell by cell, against a FlexGrid drawn from TimetableStore::read. RandomUser also feeds
 * seams().rnd from its own generator, so a failing seed replays the same run, and the log of steps
 * goes into the failure message.
 */
#include "LeftBarDriver.h"
#include "TestData.h"
#include "TestFixture.h"
#include "WizardScript.h"

#include "app/TimetableDrawing.h"
#include "app/TreeBars.h"
#include "app/frmMain.h"
#include "app/frmTableWindow.h"
#include "data/TimetableContent.h"
#include "output/OutputCommands.h"
#include "output/frmReplace.h"
#include "output/frmStylePicker.h"
#include "platform/FlexGrid.h"
#include "platform/FlexGridData.h"
#include "setup/AutoFillSubjectsPage.h"
#include "setup/SetupCommands.h"
#include "setup/frmManage.h"
#include "setup/frmRecordEditor.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace TestData;
using namespace LeftBarDriver;

namespace {

// Open windows of classes, tutors and rooms over a few shared periods, so that clicks clash and
// take rows over often; 7A has two timetables, with different days and periods, and each
// timetable draws its periods in a font of its own.
struct School : SmallSchool {
    // IDs of the created timetables in creation order; makeSchool uses the index i to pick each
    // one's period font and size.
    QList<int> timetables;
};

School makeSchool(TestFixture& f) {
    School s{addSmallSchool(f.db()), {}};
    const QStringList week{"Mon", "Tue"};
    const QList<Period> periods{{"09:00:00", 40}, {"09:40:00", 40}, {"10:20:00", 40}};
    s.timetables = {
        addTimetable(f.db(), "Class", s.c7A, week, periods),
        addTimetable(f.db(), "Class", s.c7A, {"Tue", "Wed"}, {{"09:40:00", 40}, {"10:20:00", 40}}),
        addTimetable(f.db(), "Class", s.c7B, week, periods),
        addTimetable(f.db(), "Tutor", s.ann, week, periods),
        addTimetable(f.db(), "Tutor", s.bob, week, periods),
        addTimetable(f.db(), "Room", s.r1, week, periods),
        addTimetable(f.db(), "Room", s.r2, week, periods),
    };
    // Timetable i gets font i % 3 and size 7 + i % 4; for example the sixth (i = 5) gets "DejaVu
    // Sans Mono" at 8 points, so windows differ in font and a mixed-up font shows as a difference.
    const QStringList fonts{"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"};
    for (int i = 0; i < s.timetables.size(); ++i) {
        // qFatal ends the whole test run, since no later check means anything without the fonts.
        if (!f.db().run("UPDATE TimeTableView SET PeriodFont = ?, PeriodFontSize = ? WHERE ID = ?",
                        {fonts[i % fonts.size()], 7 + i % 4, s.timetables[i]}))
            qFatal("the period fonts could not be set");
    }
    addSlot(f.db(), {"09:40:00", "Tue", s.c7A, s.bob, s.r2, s.english});
    addSlot(f.db(), {"09:00:00", "Mon", s.c7A, 1, 1, s.english, 2});
    return s;
}

// What a cell shows: its text, background and font.
QString shown(const FlexGrid& g, int row, int col) {
    // Only text, background colour name, font family and point size are compared; column widths
    // and row heights are not part of what a cell shows.
    const FlexGridData& data = g.data();
    // The grid's own font is the fallback for cells that carry none, so firstDifference gives the
    // fresh grid the window's font to make that fallback match.
    const QFont font = data.fontAt(row, col, g.font());
    return QStringLiteral("%1 | %2 | %3 %4")
        .arg(data.text(row, col), data.backColorAt(row, col).name(), font.family())
        .arg(font.pointSizeF());
}

// The first cell where the window differs from a fresh drawing of its timetable; "" when none.
QString firstDifference(TestFixture& f, const frmTableWindow& window) {
    // A failed read and a missing timetable both come back as a difference message, so the caller
    // fails the test instead of dereferencing nothing.
    Result<std::optional<TimetableContent>> content = TimetableStore::read(f.db(), window.Tag());
    if (!content || !content.value())
        return QStringLiteral("timetable %1 could not be read").arg(window.Tag());
    FlexGrid fresh;
    fresh.setFont(window.g().font());
    TimetableDrawing(*content.value()).drawGrid(fresh);
    const FlexGrid& g = window.g();
    // Sizes are checked first because the cell loop below indexes both grids with the window's row
    // and column counts.
    if (fresh.Rows() != g.Rows() || fresh.Cols() != g.Cols())
        return QStringLiteral("%1: %2 x %3 instead of %4 x %5")
            .arg(window.windowTitle())
            .arg(g.Rows())
            .arg(g.Cols())
            .arg(fresh.Rows())
            .arg(fresh.Cols());
    // Scans row by row, header row and column included, and stops at the first differing cell.
    for (int r = 0; r < g.Rows(); ++r) {
        for (int c = 0; c < g.Cols(); ++c) {
            if (shown(g, r, c) != shown(fresh, r, c))
                return QStringLiteral("%1 (%2, %3): shows \"%4\", stored \"%5\"")
                    .arg(window.windowTitle())
                    .arg(r)
                    .arg(c)
                    .arg(shown(g, r, c), shown(fresh, r, c));
        }
    }
    return {};
}

// The lists a timetable of each kind writes from: all but its own kind's.
QList<int> listsFor(const QString& viewBy) {
    // A window of any other kind, Room or none at all, gets tutors, subjects and classes.
    if (viewBy == "Class")
        return {TreeBars::Tutors, TreeBars::Subjects, TreeBars::Rooms};
    if (viewBy == "Tutor")
        return {TreeBars::Classes, TreeBars::Subjects, TreeBars::Rooms};
    return {TreeBars::Tutors, TreeBars::Subjects, TreeBars::Classes};
}

QStringList itemTexts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// Random commands of a user, as the user gives them; each returns what it did, for the log.
class RandomUser {
public:
    // Whatever calls seams().rnd during the run draws from this same generator, so one seed fixes
    // both the user's choices and the program's random draws.
    RandomUser(TestFixture& f, quint32 seed) : m_f(f), m_random(seed) {
        seams().rnd = [this] { return m_random.generateDouble(); };
    }

    QString step() {
        using Command = QString (RandomUser::*)();
        // The weights add up to 33, and a pick in 0..32 walks down the list. For example, a pick
        // of 10 passes moveToCell (10 − 6 = 4) and chooseWindow (4 − 2 = 2), then lands on
        // clickItem because 2 < 8.
        static const QList<QPair<int, Command>> commands{
            {6, &RandomUser::moveToCell},     {2, &RandomUser::chooseWindow},
            {8, &RandomUser::clickItem},      {4, &RandomUser::typeName},
            {2, &RandomUser::undo},           {3, &RandomUser::clipboard},
            {2, &RandomUser::specialPeriods}, {1, &RandomUser::lunchColumn},
            {1, &RandomUser::replace},        {1, &RandomUser::autoFill},
            {1, &RandomUser::renameInManage}, {1, &RandomUser::pickStyle},
            {1, &RandomUser::dragSizes},
        };
        int total = 0;
        for (const auto& command : commands)
            total += command.first;
        int pick = pickBelow(total);
        for (const auto& [weight, command] : commands) {
            if (pick < weight)
                return (this->*command)();
            pick -= weight;
        }
        // Never reached while the weights are positive, because the pick is always below their
        // total.
        return {};
    }

private:
    int pickBelow(int n) { return int(m_random.bounded(n)); }
    template <typename T> const T& pickOf(const QList<T>& items) {
        return items[pickBelow(int(items.size()))];
    }

    frmMain& main() { return m_f.main(); }
    frmTableWindow* active() { return main().activeTableWindow(); }
    QString viewBy() { return active() ? active()->drawn().viewBy : QString(); }

    QString moveToCell() {
        frmTableWindow* w = active();
        if (!w)
            return "no window";
        FlexGrid& g = w->g();
        // Rows and columns are drawn from 1 up to count − 1, so a move never lands on row 0 or
        // column 0. With 4 rows, pickBelow(3) gives 0..2, which means rows 1..3.
        const int row = 1 + pickBelow(g.Rows() - 1);
        const int col = 1 + pickBelow(g.Cols() - 1);
        // One move in four selects a range. Its far corner is drawn on its own, so it may lie
        // above or left of the start.
        if (pickBelow(4) == 0) {
            const int rowSel = 1 + pickBelow(g.Rows() - 1);
            const int colSel = 1 + pickBelow(g.Cols() - 1);
            selectCells(g, row, col, rowSel, colSel);
            return QStringLiteral("select (%1, %2) to (%3, %4)")
                .arg(row)
                .arg(col)
                .arg(rowSel)
                .arg(colSel);
        }
        selectCells(g, row, col);
        return QStringLiteral("cell (%1, %2)").arg(row).arg(col);
    }

    QString chooseWindow() {
        const frmTableWindow* w = pickOf(main().timetableWindows());
        m_f.activateOpen(w->Tag());
        return "window " + w->windowTitle();
    }

    QString clickItem() {
        if (!active())
            return "no window";
        TreeBars& bars = main().picLeftBar();
        const int list = pickOf(listsFor(viewBy()));
        // "<Blank>" is offered alongside every top-level name of the chosen list.
        QStringList names{"<Blank>"};
        for (int i = 0; i < bars.treeBar(list).topLevelItemCount(); ++i)
            names << bars.treeBar(list).topLevelItem(i)->text(0);
        const QString name = pickOf(names);
        LeftBarDriver::clickItem(bars, list, name);
        return QStringLiteral("click %1 in list %2").arg(name).arg(list);
    }

    QString typeName() {
        if (!active())
            return "no window";
        TreeBars& bars = main().picLeftBar();
        const int list = pickOf(listsFor(viewBy()));
        const QString typed = pickOf(QStringList{"a", "b", "m", "e", "7", "r", "Zed"});
        // Typing into the list's box and then pressing Return commits the text the way a user's
        // Enter does.
        type(bars, list, typed);
        key(bars, list, Qt::Key_Return);
        return QStringLiteral("type %1 and Enter in box %2").arg(typed).arg(list);
    }

    QString undo() {
        m_f.trigger("mnuEditUndo");
        return "undo";
    }

    QString clipboard() {
        const QString item = pickOf(QStringList{"mnuEditCopy", "mnuEditCut", "mnuEditPaste"});
        m_f.trigger(item);
        return item;
    }

    QString specialPeriods() {
        const QString item =
            pickOf(QStringList{"mnuPeriodLunch", "mnuPeriodBreak", "mnuPeriodUnavailable"});
        m_f.trigger(item);
        return item;
    }

    QString lunchColumn() {
        m_f.trigger("mnuFormatDefineLunchColumn");
        return "lunch column";
    }

    QString replace() {
        if (!m_f.trigger("mnuEditReplace"))
            return "no replace";
        frmReplace* dialog = m_f.outputCommands().replace();
        if (!dialog)
            return "no replace dialog";
        // setCurrentIndex does not send QComboBox's activated signal, which Qt sends only on user
        // interaction, so it is emitted by hand to act as the user's choice.
        const int kind = pickBelow(dialog->cboType().count());
        dialog->cboType().setCurrentIndex(kind);
        emit dialog->cboType().activated(kind);
        const QStringList finds = itemTexts(dialog->lstFind());
        const QStringList replacements = itemTexts(dialog->lstReplace());
        // Cancel closes the dialog when there is nothing to pick from either list.
        if (finds.isEmpty() || replacements.isEmpty()) {
            dialog->cmdCancel().click();
            return "replace with empty lists";
        }
        const int find = pickBelow(int(finds.size()));
        const int replacement = pickBelow(int(replacements.size()));
        dialog->lstFind().setCurrentRow(find);
        dialog->lstReplace().setCurrentRow(replacement);
        dialog->cmdOK().click();
        return QStringLiteral("replace %1 by %2").arg(finds[find], replacements[replacement]);
    }

    QString autoFill() {
        if (viewBy() != "Class")
            return "no class timetable for Auto Fill";
        // Asks for 1 to 3 periods of the chosen subject.
        const int periods = 1 + pickBelow(3);
        QString subject;
        WizardScript script(12);
        // The pages are answered while the menu command below runs, so the script is queued first.
        // `subject` is filled in during the command and stays empty if the subjects page never
        // shows.
        script.then([](QDialog& page) { press(page, "cmdNext"); }).then([&](QDialog& page) {
            auto& subjects = static_cast<AutoFillSubjectsPage&>(page);
            subjects.cboSubjects().setCurrentIndex(pickBelow(subjects.cboSubjects().count()));
            subject = subjects.cboSubjects().currentText();
            subjects.cboPeriods().setCurrentText(QString::number(periods));
            press(page, "cmdAdd");
            press(page, "cmdNext");
        });
        // Three more pages after the subjects page are passed with Next.
        for (int page = 0; page < 3; ++page)
            script.then([](QDialog& dialog) { press(dialog, "cmdNext"); });
        m_f.trigger("mnuToolsAutoFill");
        return QStringLiteral("auto fill %1 x %2").arg(subject).arg(periods);
    }

    QString renameInManage() {
        const NameLists::List list = pickOf(QList<NameLists::List>{
            NameLists::Tutor, NameLists::Subject, NameLists::Room, NameLists::Class});
        // Indexed by int(list), so the buttons follow the order of NameLists::List.
        static const char* const editButtons[] = {"cmdEditTutor", "cmdEditSubject", "cmdEditRoom",
                                                  "cmdEditClass"};
        // The counter gives each rename a new name: N1, N2, and so on.
        const QString name = QStringLiteral("N%1").arg(++m_renames);
        WizardScript script(4);
        script
            .then([&](QDialog& dialog) {
                auto& manage = static_cast<frmManage&>(dialog);
                manage.SelectTab(list);
                QListWidget& names = manage.list(list);
                // An empty list skips the edit, and the editor step below then goes unused.
                // Otherwise Edit opens the record editor, answered by the second step, before the
                // tab's cancel button closes Manage.
                if (names.count() > 0) {
                    names.setCurrentRow(pickBelow(names.count()));
                    press(dialog, editButtons[int(list)]);
                }
                press(dialog, qPrintable(QStringLiteral("cmdCancel%1").arg(int(list))));
            })
            .then([&](QDialog& dialog) {
                static_cast<frmRecordEditor&>(dialog).txtName().setText(name);
                press(dialog, "cmdOK");
            });
        m_f.trigger("mnuToolsManageTutors");
        return QStringLiteral("rename one of list %1 to %2").arg(int(list)).arg(name);
    }

    QString pickStyle() {
        WizardScript script(2);
        // Stays -1 when the picker never shows, and is then logged as "style -1".
        int row = -1;
        script.then([&](QDialog& dialog) {
            auto& picker = static_cast<frmStylePicker&>(dialog);
            row = pickBelow(picker.lstStyle().count());
            picker.lstStyle().setCurrentRow(row);
            press(dialog, "cmdOK");
        });
        m_f.trigger("mnuFormatStyle");
        return QStringLiteral("style %1").arg(row);
    }

    QString dragSizes() {
        frmTableWindow* w = active();
        if (!w)
            return "no window";
        FlexGrid& g = w->g();
        // Any row or column can be resized, headers included. Widths run from 600 to 2085 and
        // heights from 300 to 1185, in steps of 15. Sizes are not compared, so this checks that
        // resizing leaves contents as stored.
        const int col = pickBelow(g.Cols());
        const int row = pickBelow(g.Rows());
        g.setColWidth(col, 600 + 15 * pickBelow(100));
        g.setRowHeight(row, 300 + 15 * pickBelow(60));
        return QStringLiteral("drag column %1 and row %2").arg(col).arg(row);
    }

    TestFixture& m_f;
    QRandomGenerator m_random;
    int m_renames = 0;
};

} // namespace

class tst_shownasstored : public QObject {
    Q_OBJECT
private slots:
    void theWrittenCellShowsTheStoredRowInThePeriodFont_data();
    void theWrittenCellShowsTheStoredRowInThePeriodFont();
    void everyOpenWindowShowsWhatIsStored_data();
    void everyOpenWindowShowsWhatIsStored();
};

// Each row gives the comma-separated text pasted into R1's cell, the text that cell should then
// show, and whether the paste makes the slot unavailable.
void tst_shownasstored::theWrittenCellShowsTheStoredRowInThePeriodFont_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unavailable");
    // 7A's English at Mon 9:00 in no room is taken over and stored as unavailable.
    QTest::newRow("unavailable period of 7A") << ",,,7A,2" << QString() << true;
    // An empty cell of R1 takes a lesson.
    QTest::newRow("lesson into an empty cell") << "Ann,Maths,,7B,1"
                                               << "Ann\r\nMaths\r\n7B" << false;
}

void tst_shownasstored::theWrittenCellShowsTheStoredRowInThePeriodFont() {
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(bool, unavailable);
    TestFixture f;
    const SmallSchool s = addSmallSchool(f.db());
    const QList<Period> periods{{"09:00:00", 40}};
    addTimetable(f.db(), "Class", s.c7A, {"Mon"}, periods);
    const int ttR1 = addTimetable(f.db(), "Room", s.r1, {"Mon"}, periods);
    // With no WHERE, both timetables get the same period font.
    QVERIFY(f.db().run("UPDATE TimeTableView SET PeriodFont = 'DejaVu Serif', PeriodFontSize = 8"));
    addSlot(f.db(), {"09:00:00", "Mon", s.c7A, 1, 1, s.english});
    f.main();
    frmTableWindow* room = f.activateOpen(ttR1);
    QVERIFY(room);
    selectCells(room->g(), 1, 1);
    QGuiApplication::clipboard()->setText(pasted);

    QVERIFY(f.trigger("mnuEditPaste"));
    QVERIFY(f.boxes.calls.isEmpty());
    // Reads the stored slot of the class the pasted row names (7A for the unavailable row, 7B
    // otherwise) and compares its fifth field with the value the row should have stored.
    QCOMPARE(classSlotText(f.db(), "09:00:00", "Mon", unavailable ? s.c7A : s.c7B).section(',', 4),
             unavailable ? "2" : "1");
    const FlexGrid& g = room->g();
    QCOMPARE(g.TextMatrix(1, 1), text);
    // An unavailable cell is grey (192, 192, 192); a lesson cell stays white.
    QCOMPARE(g.data().backColorAt(1, 1), unavailable ? QColor(192, 192, 192) : QColor(Qt::white));
    const QFont font = g.data().fontAt(1, 1, g.font());
    QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(font.pointSizeF(), 8.0);
    // The paste can also change 7A's class timetable, so every open window must still match the
    // store, not only the room's.
    for (const frmTableWindow* window : f.main().timetableWindows())
        QCOMPARE(firstDifference(f, *window), QString());
}

void tst_shownasstored::everyOpenWindowShowsWhatIsStored_data() {
    QTest::addColumn<quint32>("seed");
    // Five fixed seeds, each a run that can be replayed.
    for (const quint32 seed : {1u, 2u, 3u, 4u, 5u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void tst_shownasstored::everyOpenWindowShowsWhatIsStored() {
    QFETCH(quint32, seed);
    constexpr int Steps = 600;
    TestFixture f;
    const School s = makeSchool(f);
    // Each timetable made in makeSchool has one window open at start.
    QCOMPARE(f.main().timetableWindows().size(), s.timetables.size());
    RandomUser user(f, seed);
    QStringList log;
    for (int step = 0; step < Steps; ++step) {
        log << user.step();
        for (const frmTableWindow* window : f.main().timetableWindows()) {
            const QString difference = firstDifference(f, *window);
            // The message gives the step number, the command just given, the differing cell and up
            // to the last eight commands.
            if (!difference.isEmpty())
                QFAIL(qPrintable(QStringLiteral("after step %1 (%2):\n%3\nthe last steps: %4")
                                     .arg(step)
                                     .arg(log.constLast(), difference,
                                          log.mid(qMax(0, log.size() - 8)).join(" / "))));
        }
    }
}

QTEST_MAIN(tst_shownasstored)

#include "tst_shownasstored.moc"
