/*
 * Writes the active timetable window's current cell from the left bar's list selections and keeps
 * a one-step undo of that write. A list click reaches UpdateSlot. Its writeInOneTransaction wraps
 * writeCurrentCell in a redraw batch and one database transaction. writeCurrentCell turns the grid
 * cell into a slot key, writes the chosen ids with SlotWriter, keeps the undo record and redraws.
 * Any clash or failed step comes back as a CellWriteProblem that UpdateSlot shows.
 * mnuEditUndo_Click writes the kept record back, and the Undo menu item is switched along with the
 * record.
 */
#include "CellEditor.h"

#include "ActiveTimetable.h"
#include "ErrorReport.h"
#include "MainMenus.h"
#include "ModMain.h"
#include "NameBox.h"
#include "TimetableDrawing.h"
#include "TreeBars.h"
#include "WindowRedraws.h"
#include "data/CellLookup.h"
#include "data/SlotWriter.h"
#include "data/TimetableLook.h"
#include "data/TimetableView.h"
#include "frmMain.h"
#include "frmTableWindow.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "platform/RedrawOff.h"

#include <QAction>

#include <utility>

CellEditor::CellEditor(frmMain& main) : QObject(&main), m_main(main) {
    setObjectName(QStringLiteral("CellEditor"));
    TreeBars& bars = main.picLeftBar();
    // The write's result is kept for writeThroughClick to return; a click made outside such a call
    // just overwrites it.
    connect(&bars, &TreeBars::writeRequested, this,
            [this](int index) { m_clickWrite = UpdateSlot(index); });
    connect(&bars, &TreeBars::enterPressed, this, &CellEditor::nameBoxEnter);
    main.menus().connectItem("mnuEditUndo", this, &CellEditor::mnuEditUndo_Click);
}

// Cleared first, so a click that writes nothing returns success instead of an older click's
// result; the exchange also leaves it empty for the next caller.
Result<void> CellEditor::writeThroughClick(const std::function<void()>& click) {
    m_clickWrite = {};
    click();
    return std::exchange(m_clickWrite, {});
}

// The enabled flag is read from the menu item, since disableUndo can turn it off while a record is
// still kept.
CellEditor::UndoState CellEditor::undoState() const {
    return {m_undo, m_main.menus().item(QStringLiteral("mnuEditUndo"))->isEnabled()};
}

void CellEditor::restoreUndo(const UndoState& state) {
    m_undo = state.record;
    setUndoEnabled(state.enabled);
}

void CellEditor::dropUndo() {
    m_undo.reset();
    setUndoEnabled(false);
}

void CellEditor::disableUndo() {
    setUndoEnabled(false);
}

void CellEditor::setUndoEnabled(bool enabled) {
    m_main.menus().item(QStringLiteral("mnuEditUndo"))->setEnabled(enabled);
}

// The index is not used. With no active window, or with the current cell in row or column 0,
// nothing is written. A clash is shown in a message box and returns success; only a failed
// database step is also returned.
Result<void> CellEditor::UpdateSlot(int) {
    frmTableWindow* f = m_main.activeTableWindow();
    if (!f || f->g().Row() < 1 || f->g().Col() < 1)
        return {};
    const std::optional<CellWriteProblem> problem = writeInOneTransaction(*f);
    if (!problem)
        return {};
    if (problem->error)
        reportError(problem->text, *problem->error, &m_main);
    else
        MsgBox(problem->text, vb::vbCritical, &m_main);
    if (problem->reloadCell)
        f->ClickMyGrid();
    if (problem->error)
        return *problem->error;
    return {};
}

std::optional<CellEditor::CellWriteProblem> CellEditor::writeInOneTransaction(frmTableWindow& f) {
    // Every window that shows the written cell, this one too, draws it once the write is
    // committed or rolled back: what it shows is what stayed.
    WindowRedraws::Batch drawnAsStored(m_main.redraws());
    // One transaction for the whole click: the write and the reads that load it into the lists
    // share one lock instead of each statement taking and giving back its own.
    Transaction click(m_main.state().db());
    if (!click.started())
        return CellWriteProblem{QStringLiteral("The period could not be written."),
                                click.started().error(), true};
    if (std::optional<CellWriteProblem> problem = writeCurrentCell(f))
        return problem;
    // The record kept by writeCurrentCell describes a write that did not stay, so Undo must not
    // offer it.
    if (Result<void> committed = click.commit(); !committed) {
        dropUndo();
        return CellWriteProblem{QStringLiteral("The period could not be written."),
                                committed.error(), true};
    }
    return std::nullopt;
}

// A missing view, a view with no kind or a cell with no slot key writes nothing and shows nothing;
// read failures leave the lists as they are (reloadCell false).
std::optional<CellEditor::CellWriteProblem> CellEditor::writeCurrentCell(frmTableWindow& f) {
    ModMain& state = m_main.state();
    TreeBars& bars = m_main.picLeftBar();
    FlexGrid& g = f.g();
    Result<std::optional<TimetableView>> view = TimetableView::read(state.db(), f.Tag());
    if (!view)
        return CellWriteProblem{QStringLiteral("The timetable could not be read."), view.error(),
                                false};
    if (!view.value() || !view.value()->kind())
        return std::nullopt;
    Result<std::optional<SlotKey>> key =
        CellLookup::keyForCell(state.db(), *view.value(), g.RowData(g.Row()), g.ColData(g.Col()));
    if (!key)
        return CellWriteProblem{QStringLiteral("The period could not be read."), key.error(),
                                false};
    if (!key.value())
        return std::nullopt;

    // An empty list selection gives id 1, the id of the <Blank> item in TreeBars.
    SlotIds chosen;
    chosen.tutorId = bars.selectedId(TreeBars::Tutors);
    chosen.subjectId = bars.selectedId(TreeBars::Subjects);
    chosen.roomId = bars.selectedId(TreeBars::Rooms);
    chosen.classId = bars.selectedId(TreeBars::Classes);
    chosen.specialId = state.CurrentSpecialID;
    Result<SlotWriteOutcome> outcome = SlotWriter(state.db()).write(*key.value(), chosen);
    if (!outcome)
        return CellWriteProblem{QStringLiteral("The period could not be written."), outcome.error(),
                                true};
    if (!outcome.value().wrote())
        return CellWriteProblem{outcome.value().clash.message, std::nullopt, true};
    m_undo = outcome.value().undo;
    setUndoEnabled(true);
    // The writer may store other ids than the chosen ones; the lists select those with
    // TreeClickWritesSlot off, so each selection's click does not start a second write.
    if (outcome.value().tookOver) {
        const SlotIds& written = outcome.value().written;
        FlagGuard selecting(state.TreeClickWritesSlot, false);
        bars.SelectTreeBarNodeById(TreeBars::Tutors, written.tutorId);
        bars.SelectTreeBarNodeById(TreeBars::Subjects, written.subjectId);
        bars.SelectTreeBarNodeById(TreeBars::Rooms, written.roomId);
        bars.SelectTreeBarNodeById(TreeBars::Classes, written.classId);
    }
    state.TreeClickWritesSlot = true;
    DisplayCurrentSlot(*key.value(), outcome.value().undo.before, outcome.value().written);
    return std::nullopt;
}

void CellEditor::DisplayCurrentSlot(const SlotKey& key, const SlotIds& before,
                                    const SlotIds& after) {
    frmTableWindow* f = m_main.activeTableWindow();
    if (!f)
        return;
    // Drawn from the row as stored, not from the lists: a takeover or a special period reloads
    // the lists, and only the stored row says what the cell now holds.
    m_main.redraws().cellWritten(key.start, key.dow, before, after, {});
    f->ClickMyGrid();
}

// Undo is disabled before anything else, so a failed or clashing undo leaves the menu item off
// while the record is still kept. The row is read before the undo so the redraw gets what the cell
// held; if the row is gone, the record's own before ids are used instead.
void CellEditor::mnuEditUndo_Click() {
    frmTableWindow* f = m_main.activeTableWindow();
    if (!f || !m_undo)
        return;
    setUndoEnabled(false);
    const SlotWriter writer(m_main.state().db());
    Result<std::optional<SlotRow>> current = writer.readRow(m_undo->rowId);
    if (!current) {
        reportError(QStringLiteral("The last change could not be undone."), current.error(),
                    &m_main);
        return;
    }
    Result<ClashCheck> undone = writer.undo(*m_undo);
    if (!undone) {
        reportError(QStringLiteral("The last change could not be undone."), undone.error(),
                    &m_main);
        return;
    }
    if (undone.value().clash) {
        MsgBox(undone.value().message, vb::vbCritical, &m_main);
        return;
    }
    // Cleared here so the same record cannot be written back twice.
    const SlotUndo undoneRecord = *std::exchange(m_undo, std::nullopt);
    // The undone row may belong to another cell than the current one: redraw the whole grid.
    m_main.redraws().cellWritten(undoneRecord.key.start, undoneRecord.key.dow,
                                 current.value() ? current.value()->ids : undoneRecord.before,
                                 undoneRecord.before, {f});
    m_main.RefreshTable(*f);
    f->ClickMyGrid();
}

// Column and row 0 are skipped. With Cols() 6 and Rows() 4, cell (2,5) moves to (3,1) and cell
// (3,5) wraps to (1,1).
void CellEditor::SelectNextCell(frmTableWindow& f) {
    FlexGrid& g = f.g();
    RedrawOff redrawOff(g);
    if (g.Col() < g.Cols() - 1) {
        g.setCol(g.Col() + 1);
    } else if (g.Row() < g.Rows() - 1) {
        g.setRow(g.Row() + 1);
        g.setCol(1);
    } else {
        g.setCol(1);
        g.setRow(1);
    }
}

void CellEditor::nameBoxEnter(int index) {
    TreeBars& bars = m_main.picLeftBar();
    bars.NameBoxDeleting = false;
    const ActiveTimetable active = m_main.activeTimetable();
    if (!active || !active.view->kind())
        return;
    frmTableWindow* f = active.window;
    // The Enter walk per kind: the next box, -1 for nothing, Finish after the last box.
    constexpr int Finish = 9;
    // Rows follow ViewKind as cast to int, columns the list indexes. For a Tutor view, Enter in
    // the Subjects box (1) focuses Rooms, Enter in Rooms focuses Classes, and Enter in Classes (3)
    // finishes.
    constexpr int walk[3][TreeBars::Count] = {
        /* Class */ {TreeBars::Subjects, TreeBars::Rooms, Finish, -1},
        /* Tutor */ {-1, TreeBars::Rooms, TreeBars::Classes, Finish},
        /* Room */ {TreeBars::Subjects, TreeBars::Classes, -1, Finish},
    };
    const ViewKind kind = *active.view->kind();
    const int next = walk[static_cast<int>(kind)][index];
    if (next == -1)
        return;
    if (next != Finish) {
        bars.nameBox(next).setFocus(Qt::TabFocusReason);
        return;
    }
    // The left box's text is committed to the cell before the grid moves on; focus then goes to
    // the first box of this kind's walk.
    bars.nameBoxLeft(index);
    SelectNextCell(*f);
    bars.nameBox(kind == ViewKind::Tutor ? TreeBars::Subjects : TreeBars::Tutors)
        .setFocus(Qt::TabFocusReason);
}
