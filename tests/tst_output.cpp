/*
 * Qt Test cases for the capacity report dialog and for the CSV, web page and bitmap exports of the
 * active timetable window. Each test builds a TestFixture database through the TestData helpers
 * and usually opens a timetable window. It then routes the save dialog through
 * seams().commonDialog or every modal dialog through seams().modal, and triggers a menu item by
 * its object name. Checks read the files written in the fixture's folder, the message boxes
 * recorded in f.boxes, and the grid the window shows. The anonymous namespace holds the helpers: a
 * scripted save dialog, a report reader, a strict CSV reader, and a driver that works Qt's real
 * file dialog while a timer answers any box it raises.
 */
#include "TestData.h"
#include "TestFixture.h"
#include "app/MainMenus.h"
#include "app/frmMain.h"
#include "app/frmTableWindow.h"
#include "output/ExportCommands.h"
#include "output/ExportText.h"
#include "output/OutputCommands.h"
#include "output/frmCapacityReport.h"
#include "platform/CommonDialog.h"
#include "platform/FlexGrid.h"
#include "platform/FlexGridData.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace TestData;

namespace {

// Answers the save dialog with a scripted name ("" is a cancel) and keeps what it was asked.
class SaveDialog : public CommonDialog {
public:
    // Returned unchanged by every call; tests point it at a file in the fixture's folder.
    QString answer;
    // Lets a test check that an export asked exactly once, or never when it had nothing to save.
    int calls = 0;
    // The start path and filter string of the latest call, kept so tests can compare them with
    // what the export offered.
    QString path;
    QString filter;

    QString chosenFilter; // reported as the filter the user picked, when set

    // Records its arguments and fills the caller's selected filter only when one is scripted, so
    // with an empty chosenFilter the caller's own value stays.
    QString getSaveFileName(QWidget*, const QString&, const QString& startPath,
                            const QString& fileFilter, QString* selectedFilter) override {
        ++calls;
        path = startPath;
        filter = fileFilter;
        if (selectedFilter && !chosenFilter.isEmpty())
            *selectedFilter = chosenFilter;
        return answer;
    }
};

// A file that cannot be opened reads as the marker "(missing)", not as empty bytes, so a missing
// output differs from an empty one in a comparison.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(missing)";
    return file.readAll();
}

// Truncate makes the new bytes the whole file, which the tests rely on when they plant a user's
// file to be kept or replaced.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// What a capacity report showed: one "name=count" per row below the header.
struct Report {
    QStringList headers;
    QStringList rows;
    // The two column widths as ColWidth returns them, in the twips that Twips::toPixels converts
    // elsewhere.
    std::pair<int, int> widths;
    // Stays -1 until readReport has read the grid.
    int fixedCols = -1;
    QString caption, label, close;
};

// Row 0 is the header row; every later row becomes one "name=count" entry, so a report whose one
// body row is blank reads as "=". The label and close button are read from the dialog's own
// widgets.
Report readReport(const frmCapacityReport& dialog) {
    const FlexGrid& g = dialog.g();
    Report report;
    report.headers = {g.TextMatrix(0, 0), g.TextMatrix(0, 1)};
    for (int r = 1; r < g.Rows(); ++r)
        report.rows << g.TextMatrix(r, 0) + "=" + g.TextMatrix(r, 1);
    report.widths = {g.ColWidth(0), g.ColWidth(1)};
    report.fixedCols = g.FixedCols();
    report.caption = dialog.windowTitle();
    report.label = dialog.findChild<QLabel*>("Label2")->text();
    report.close = dialog.cmdCancel().text();
    return report;
}

// Opens the report from its menu item and reads it; nullopt when no report was shown.
std::optional<Report> openReport(TestFixture& f) {
    std::optional<Report> shown;
    int calls = 0;
    // Only the first modal dialog is inspected: a report is read and then closed through its Close
    // button, so the dialog's result is what that button set. Any later modal dialog is rejected
    // unshown, so no test waits for a user.
    seams().modal = [&](QDialog& dialog) {
        if (++calls > 1)
            return int(QDialog::Rejected);
        if (auto* report = qobject_cast<frmCapacityReport*>(&dialog)) {
            shown = readReport(*report);
            report->cmdCancel().click();
        }
        return dialog.result();
    };
    // If the report cannot be made, no report dialog is shown and `shown` stays empty.
    f.trigger("mnuToolsCapacityReport");
    return shown;
}

// A class timetable of two days with a lunch column: a three-line lesson, a lesson without a
// room (two lines shown), an unavailable period and an empty cell.
int addSmallTimetable(TestFixture& f) {
    const DBConnection& db = f.db();
    const int class7 = addName(db, "Class", "7A");
    const int ann = addName(db, "Tutor", "Ann");
    const int bob = addName(db, "Tutor", "Bob");
    const int maths = addName(db, "Subject", "Maths");
    const int art = addName(db, "Subject", "Art");
    const int lab = addName(db, "Room", "Lab 1");
    // Days become the grid's body rows and periods its columns after the header column, giving
    // three rows by four columns; the grid cell (2, 1) is Tuesday at 09:00.
    const int id = addTimetable(db, "Class", class7, {"Mon", "Tue"},
                                {{"09:00:00", 40}, {"12:00:00", 60, 3}, {"13:00:00", 40}});
    // Slot fields are given in the order time, day, class, tutor, room, subject, plus an optional
    // last value.
    addSlot(db, {"09:00:00", "Mon", class7, ann, lab, maths});
    addSlot(db, {"13:00:00", "Mon", class7, bob, 1, art});
    addSlot(db, {"09:00:00", "Tue", class7, 1, 1, 1, 2});
    return id;
}

// Reads CSV by RFC 4180: CR LF ends every record; a value between double quotes may hold
// commas and doubled quotes; a quote anywhere else is malformed. Nothing when malformed.
std::optional<QList<QStringList>> readCsv(const QString& text) {
    QList<QStringList> records;
    QStringList record;
    qsizetype i = 0;
    while (i < text.size()) {
        QString value;
        // Inside quotes a doubled quote adds one quote and a lone quote closes the value. Commas,
        // CR and LF are kept as text. Reaching the end of the text before the closing quote is
        // malformed.
        if (text[i] == '"') {
            for (++i;; ++i) {
                if (i >= text.size())
                    return std::nullopt;
                if (text[i] == '"' && text.mid(i + 1, 1) != "\"")
                    break;
                if (text[i] == '"')
                    ++i;
                value += text[i];
            }
            // Steps past the closing quote; what follows must be a comma or CR LF.
            ++i;
        } else {
            // An unquoted value ends at a comma or CR, and a quote or a bare LF in it is
            // malformed. Example `a,"b""c"\r\n`: "a" stops at the comma, the quoted part yields
            // b"c, and CR LF closes the record ["a", "b\"c"].
            for (; i < text.size() && text[i] != ',' && text[i] != '\r'; ++i) {
                if (text[i] == '"' || text[i] == '\n')
                    return std::nullopt;
                value += text[i];
            }
        }
        record << value;
        if (text.mid(i, 1) == ",") {
            ++i;
            continue;
        }
        // A lone CR, or text straight after a closing quote, fails here.
        if (text.mid(i, 2) != "\r\n")
            return std::nullopt;
        i += 2;
        records << record;
        record.clear();
    }
    // A last record without its CR LF, or text ending in a comma, is malformed; empty text gives
    // no records.
    if (!record.isEmpty())
        return std::nullopt;
    return records;
}

// The values a CSV reader should find in a grid: the cells' texts, line breaks as ";", each
// with the blank of the separator before it but the first of a line.
QList<QStringList> csvValues(const FlexGrid& g) {
    QList<QStringList> rows;
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < g.Cols(); ++c)
            row << (c == 0 ? "" : " ") + QString(g.TextMatrix(r, c)).replace("\r\n", ";");
        rows << row;
    }
    return rows;
}

// A user at Qt's own save dialog as the modal runner hands it over: picks `filter` ("" keeps
// the first), types `typed` and presses Save, answers the dialog's own boxes with `answer`, and
// cancels when the dialog stays open (the file kept). One dialog only; a file dialog shown past
// the runner is cancelled, so none waits for a user.
class FileDialogUser : public QObject {
public:
    // The timer starts at construction and fires while run() waits or clicks, because
    // QTest::qWaitFor and the dialog's own loops process events.
    FileDialogUser(QString folder, QString filter, QString typed,
                   QMessageBox::StandardButton answer)
        : m_folder(std::move(folder)), m_filter(std::move(filter)), m_typed(std::move(typed)),
          m_answer(answer) {
        connect(&m_timer, &QTimer::timeout, this, &FileDialogUser::look);
        m_timer.start(20);
    }

    int calls = 0;
    // Counts file dialogs other than the one being driven; each is rejected, so a second dialog
    // cannot block a test.
    int strayDialogs = 0;
    // The filter the dialog reports as selected after pickFilter, so a test can check that the
    // requested one was really reached.
    QString filterUsed;
    QStringList questions; // the texts of the dialog's own boxes

    // Returns Rejected for a second call or for any dialog that is not a QFileDialog. Otherwise
    // the dialog is shown in the given folder, and the filter is picked before the name is typed.
    int run(QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (++calls > 1 || !files)
            return QDialog::Rejected;
        // Remembered so that look() does not reject the very dialog being driven.
        m_running = files;
        files->setDirectory(m_folder);
        files->show();
        files->activateWindow();
        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
        auto* buttons = files->findChild<QDialogButtonBox*>("buttonBox");
        // A dialog counts as active while its owner is: wait for the dialog itself.
        if (!QTest::qWaitFor([files] { return QApplication::activeWindow() == files; }) || !name ||
            !buttons || !buttons->button(QDialogButtonBox::Save))
            return QDialog::Rejected;
        pickFilter(*files);
        name->setFocus();
        QTest::keyClicks(name, m_typed);
        // Pressing Save closes the list of names the box offers.
        if (QWidget* offered = QApplication::activePopupWidget())
            offered->close();
        buttons->button(QDialogButtonBox::Save)->click();
        // The dialog stays open when the user declined its own replace question; Cancel then
        // closes it, and the export sees a rejection.
        if (files->result() != QDialog::Accepted)
            buttons->button(QDialogButtonBox::Cancel)->click();
        return files->result();
    }

private:
    // Presses Down until the wanted text is current or the last entry is reached, so an unknown
    // filter ends on the last one rather than looping.
    void pickFilter(QFileDialog& files) {
        auto* types = files.findChild<QComboBox*>("fileTypeCombo");
        while (types && !m_filter.isEmpty() && types->currentText() != m_filter &&
               types->currentIndex() < types->count() - 1)
            QTest::keyClick(types, Qt::Key_Down);
        filterUsed = files.selectedNameFilter();
    }

    // Every visible message box has its text recorded and is answered with m_answer, or rejected
    // when it has no such button.
    void look() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                questions << box->text();
                if (QAbstractButton* button = box->button(m_answer))
                    button->click();
                else
                    box->reject();
            } else if (auto* files = qobject_cast<QFileDialog*>(window);
                       files && files != m_running) {
                ++strayDialogs;
                files->reject();
            }
        }
    }

    QString m_folder, m_filter, m_typed;
    QMessageBox::StandardButton m_answer;
    // A QPointer turns null when the dialog is deleted, so a dialog shown later never matches a
    // stale address.
    QPointer<QFileDialog> m_running;
    QTimer m_timer;
};

// The exact replace question the tests expect, built from the bare file name rather than its full
// path.
QString replaceQuestion(const QString& fileName) {
    return fileName + " already exists.\nDo you want to replace it?";
}

ExportCommands& exportCommands(TestFixture& f) {
    return *f.outputCommands().findChild<ExportCommands*>();
}

// The object names of the three export menu items, for tests that check every export alike.
const QStringList ExportItems = {"mnuFileSaveAsCSV", "mnuFileSaveAsWebPage", "mnuFileSaveAsImage"};

} // namespace

// Each _data slot supplies the rows for the test slot of the same name, which QtTest then runs
// once per row.
class tst_output : public QObject {
    Q_OBJECT
private slots:
    void reportCountsEverySlotOfEachTutor();
    void reportWithoutTutorsShowsOneEmptyRow();
    void reportReadErrorIsShown();
    void exportsMatchTheGoldenFiles_data();
    void exportsMatchTheGoldenFiles();
    void webPageEscapesAndCsvKeepsText_data();
    void webPageEscapesAndCsvKeepsText();
    void webPageTitleIsTheOwnersNameAsTyped();
    void saveDialogAsksWithEmptyNameAndFilter_data();
    void saveDialogAsksWithEmptyNameAndFilter();
    void savingOverALongerFileLeavesNoOldBytes();
    void failingTargetGivesOneBoxAndKeepsTheFile_data();
    void failingTargetGivesOneBoxAndKeepsTheFile();
    void withoutTimetableWindowNothingHappens();
    void bitmapIsTheWholeGrid();
    void nameWithoutExtensionGetsTheTypes_data();
    void nameWithoutExtensionGetsTheTypes();
    void bitmapIsClosedOnEverySide();
    void csvReadsBackAsTheGrid_data();
    void csvReadsBackAsTheGrid();
    void bareNameAsksBeforeReplacing_data();
    void bareNameAsksBeforeReplacing();
    void fileDialogAsksOnceBeforeReplacing_data();
    void fileDialogAsksOnceBeforeReplacing();
};

void tst_output::reportCountsEverySlotOfEachTutor() {
    TestFixture f;
    const DBConnection& db = f.db();
    // Two tutors share the name Bob under different ids, and "ann" is lower case, so the ordering
    // is checked without case and by id.
    const int bob1 = addName(db, "Tutor", "Bob");
    const int ann = addName(db, "Tutor", "ann");
    const int bob2 = addName(db, "Tutor", "Bob");
    // Carl has no slots and must still be listed, with 0.
    addName(db, "Tutor", "Carl");
    const int class7 = addName(db, "Class", "7A");
    // The first Bob gets three slots, counted whatever their class or period; Ann and the second
    // Bob get one slot each.
    addSlot(db, {"09:00:00", "Mon", class7, bob1});
    addSlot(db, {"10:00:00", "Mon", class7, bob1, 1, 1, 3}); // a special period counts
    addSlot(db, {"09:00:00", "Tue", 1, bob1});               // so does a slot no timetable shows
    addSlot(db, {"09:00:00", "Mon", 1, ann});
    addSlot(db, {"09:00:00", "Wed", class7, bob2});
    addSlot(db, {"11:00:00", "Mon", class7, 1}); // no tutor: nobody's
    // The menu item carries the shortcut Ctrl+R.
    QCOMPARE(f.main().menus().item("mnuToolsCapacityReport")->shortcut(), QKeySequence("Ctrl+R"));

    const std::optional<Report> report = openReport(f);
    QVERIFY(report);
    QCOMPARE(report->caption, QStringLiteral("Capacity Report"));
    QCOMPARE(report->label, QStringLiteral("Tutor Capacity Report:"));
    QCOMPARE(report->close, QStringLiteral("Close"));
    QCOMPARE(report->headers, QStringList({"Tutor Name", "Periods Teaching"}));
    // The widths are 2800 and 1500, the same units ColWidth returns.
    QCOMPARE(report->widths, std::pair(2800, 1500));
    QCOMPARE(report->fixedCols, 0);
    // By name without case, equal names by id; the last tutor is the last row.
    QCOMPARE(report->rows, QStringList({"ann=1", "Bob=3", "Bob=1", "Carl=0"}));
    // A report made without errors raises no message box.
    QVERIFY(f.boxes.calls.isEmpty());
}

void tst_output::reportWithoutTutorsShowsOneEmptyRow() {
    TestFixture f;
    addSlot(f.db(), {"09:00:00", "Mon", 1, 1});
    const std::optional<Report> report = openReport(f);
    QVERIFY(report);
    QCOMPARE(report->headers, QStringList({"Tutor Name", "Periods Teaching"}));
    // With no tutors at all, the grid still has one body row, and both its cells are empty.
    QCOMPARE(report->rows, QStringList({"="}));
}

void tst_output::reportReadErrorIsShown() {
    TestFixture f;
    // Builds the main window before the table is dropped, so only the report's own read meets the
    // missing table.
    f.main();
    QVERIFY(f.db().run("DROP TABLE Slot"));
    // No report dialog appears; instead one critical box starts with the failure message and names
    // the missing table.
    QVERIFY(!openReport(f));
    QCOMPARE(f.boxes.calls.size(), 1);
    QCOMPARE(f.boxes.last().icon, int(vb::vbCritical));
    QVERIFY(f.boxes.last().text.startsWith("The capacity report could not be made."));
    QVERIFY(f.boxes.last().text.contains("Slot"));
}

void tst_output::exportsMatchTheGoldenFiles_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("golden");
    // QFINDTESTDATA locates each golden file near the test, and the export must match it byte for
    // byte.
    QTest::newRow("CSV") << "mnuFileSaveAsCSV"
                         << "golden/timetable.csv";
    QTest::newRow("web page") << "mnuFileSaveAsWebPage"
                              << "golden/timetable.html";
}

void tst_output::exportsMatchTheGoldenFiles() {
    QFETCH(QString, item);
    QFETCH(QString, golden);
    TestFixture f;
    const int id = addSmallTimetable(f);
    QVERIFY(f.activateOpen(id));
    SaveDialog dialog;
    // The name has an extension, so the export writes exactly this file whatever the export type.
    dialog.answer = f.folder() + "/out.txt";
    seams().commonDialog = &dialog;

    QVERIFY(f.trigger(item));
    const QString goldenPath = QFINDTESTDATA(golden);
    QVERIFY(!goldenPath.isEmpty());
    QCOMPARE(readFile(dialog.answer), readFile(goldenPath));
    QVERIFY(f.boxes.calls.isEmpty());
}

void tst_output::webPageEscapesAndCsvKeepsText_data() {
    // For each cell text, the expected cell in the HTML and the expected second line of the CSV.
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("htmlCell");
    QTest::addColumn<QString>("csvLine");
    QTest::newRow("markup") << "A & B <i>x</i>"
                            << "A &amp; B &lt;i&gt;x&lt;/i&gt;"
                            << "h, A & B <i>x</i>";
    // Escaping comes before the line break turns into <br>; otherwise the tag itself would be
    // escaped. In the CSV the same break becomes ";".
    QTest::newRow("escaped before the breaks") << "<\r\n&"
                                               << "&lt;<br>&amp;"
                                               << "h, <;&";
    // A value holding a comma is quoted together with the blank written before it.
    QTest::newRow("comma quoted") << "Smith, J"
                                  << "Smith, J"
                                  << "h,\" Smith, J\"";
    // Every character beyond ASCII becomes a decimal reference of its code point, and the emoji,
    // two UTF-16 units, takes a single reference.
    QTest::newRow("beyond ASCII") << QString::fromUtf8("Zoë Ł 😀") << "Zo&#235; &#321; &#128512;"
                                  << QString::fromUtf8("h, Zoë Ł 😀");
    // Existing references are not recognised: their ampersand is escaped again.
    QTest::newRow("already a reference") << "&amp;"
                                         << "&amp;amp;"
                                         << "h, &amp;";
}

void tst_output::webPageEscapesAndCsvKeepsText() {
    QFETCH(QString, cell);
    QFETCH(QString, htmlCell);
    QFETCH(QString, csvLine);
    FlexGridData grid;
    // Only row 1 is filled, so the tested values sit on the second line of each output.
    grid.setRows(2);
    grid.setCols(2);
    grid.setText(1, 0, "h");
    grid.setText(1, 1, cell);
    const QString html = htmlText(grid, "Title " + cell);
    QVERIFY2(html.contains("\r\n<TD><center>" + htmlCell + "</center></TD>\r\n"), qPrintable(html));
    // A title has no line breaks to turn into <br>.
    const QString htmlTitle = "Title " + QString(htmlCell).remove("<br>");
    QVERIFY(htmlText(grid, "Title " + QString(cell).remove("\r\n"))
                .contains("<TITLE>" + htmlTitle + "</TITLE>\r\n"));
    // Comparing only the first four characters of the escaped cell checks that the page heading is
    // escaped as well.
    QVERIFY(html.contains("<center><b>Title " + htmlCell.left(4)));
    // Every character of the page must be ASCII, which the "beyond ASCII" row proves through its
    // references.
    for (const QChar c : html)
        QVERIFY(c.unicode() < 0x80);
    QCOMPARE(csvText(grid).split("\r\n").value(1), csvLine);
}

void tst_output::webPageTitleIsTheOwnersNameAsTyped() {
    TestFixture f;
    // "[*]" is the placeholder that Qt window titles use for the modified mark; the page title
    // must keep it literally, after the owner type.
    const int room = addName(f.db(), "Room", "A [*] B");
    const int id = addTimetable(f.db(), "Room", room, {"Mon"}, {{"09:00:00", 40}});
    QVERIFY(f.activateOpen(id));
    SaveDialog dialog;
    dialog.answer = f.folder() + "/out.html";
    seams().commonDialog = &dialog;
    QVERIFY(f.trigger("mnuFileSaveAsWebPage"));
    QVERIFY(readFile(dialog.answer).contains("<TITLE>Room A [*] B</TITLE>"));
}

void tst_output::saveDialogAsksWithEmptyNameAndFilter_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("filter");
    // Qt filter strings, with the alternatives separated by ";;"; the first is the default type.
    QTest::newRow("CSV") << "mnuFileSaveAsCSV"
                         << "CSV (*.csv);;Text documents (*.txt)";
    QTest::newRow("web page") << "mnuFileSaveAsWebPage"
                              << "HTML (*.html);;HTM (*.htm)";
    QTest::newRow("image") << "mnuFileSaveAsImage"
                           << "Bitmap (*.bmp)";
}

// A cancel writes nothing and says nothing.
void tst_output::saveDialogAsksWithEmptyNameAndFilter() {
    QFETCH(QString, item);
    QFETCH(QString, filter);
    TestFixture f;
    QVERIFY(f.activateOpen(addSmallTimetable(f)));
    SaveDialog dialog;
    // Preset, so a call that passes an empty start path differs from no call at all.
    dialog.path = "(unset)";
    seams().commonDialog = &dialog;
    const QStringList before = QDir(f.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

    // The answer is left empty, which counts as a cancel.
    QVERIFY(f.trigger(item));
    QCOMPARE(dialog.calls, 1);
    QCOMPARE(dialog.path, QString());
    QCOMPARE(dialog.filter, filter);
    QCOMPARE(QDir(f.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    QVERIFY(f.boxes.calls.isEmpty());
    QVERIFY(f.main().isVisible());
}

void tst_output::savingOverALongerFileLeavesNoOldBytes() {
    TestFixture f;
    QVERIFY(f.activateOpen(addSmallTimetable(f)));
    SaveDialog dialog;
    dialog.answer = f.folder() + "/over.csv";
    seams().commonDialog = &dialog;
    // 20000 bytes is longer than the small timetable's CSV, and none of its texts holds an "x", so
    // any "x" left over shows the file was not truncated.
    writeFile(dialog.answer, QByteArray(20000, 'x'));

    QVERIFY(f.trigger("mnuFileSaveAsCSV"));
    const QByteArray written = readFile(dialog.answer);
    QCOMPARE(written, csvText(f.main().activeTableWindow()->g().data()).toUtf8());
    QVERIFY(!written.contains('x'));
}

void tst_output::failingTargetGivesOneBoxAndKeepsTheFile_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("target");
    for (const QString& item : ExportItems) {
        // One row per export item for each of two failing targets: a folder that does not exist,
        // and a name taken by an existing folder.
        QTest::addRow("%s, missing folder", qPrintable(item)) << item << "missing/out.file";
        QTest::addRow("%s, a folder", qPrintable(item)) << item << "folder.out";
    }
}

void tst_output::failingTargetGivesOneBoxAndKeepsTheFile() {
    QFETCH(QString, item);
    QFETCH(QString, target);
    TestFixture f;
    QVERIFY(f.activateOpen(addSmallTimetable(f)));
    // The folder holds a file, so a failed write must leave both the folder and its content
    // untouched.
    QVERIFY(QDir(f.folder()).mkdir("folder.out"));
    writeFile(f.folder() + "/folder.out/kept.txt", "kept");
    SaveDialog dialog;
    dialog.answer = f.folder() + "/" + target;
    seams().commonDialog = &dialog;

    QVERIFY(f.trigger(item));
    QCOMPARE(f.boxes.calls.size(), 1);
    const MsgBoxCall& box = f.boxes.last();
    QCOMPARE(box.icon, int(vb::vbCritical));
    // The box names the target in native separators, as the user typed it.
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(dialog.answer)), qPrintable(box.text));
    // A reason follows the name.
    QVERIFY2(box.text.section("\n\n", 1).trimmed().size() > 3, qPrintable(box.text));
    QVERIFY(QFileInfo(f.folder() + "/folder.out").isDir());
    QCOMPARE(readFile(f.folder() + "/folder.out/kept.txt"), QByteArray("kept"));
    QVERIFY(!QFileInfo::exists(f.folder() + "/missing"));
    // The program goes on: the next export works.
    dialog.answer = f.folder() + "/next.out";
    QVERIFY(f.trigger(item));
    QVERIFY(QFileInfo(dialog.answer).size() > 0);
    QCOMPARE(f.boxes.calls.size(), 1);
}

void tst_output::withoutTimetableWindowNothingHappens() {
    TestFixture f;
    SaveDialog dialog;
    dialog.answer = f.folder() + "/out";
    seams().commonDialog = &dialog;
    ExportCommands& commands = exportCommands(f);
    QVERIFY(f.main().activeTableWindow() == nullptr);
    // trigger() is false for a disabled item; the handlers are then called directly, and each must
    // also return without asking or writing.
    for (const QString& item : ExportItems)
        QVERIFY(!f.trigger(item)); // disabled
    commands.mnuFileSaveAsCSV_Click();
    commands.mnuFileSaveAsWebPage_Click();
    commands.mnuFileSaveAsImage_Click();
    QCOMPARE(dialog.calls, 0);
    QVERIFY(!QFileInfo::exists(dialog.answer));
    QVERIFY(f.boxes.calls.isEmpty());
}

void tst_output::bitmapIsTheWholeGrid() {
    TestFixture f;
    const frmTableWindow* window = f.activateOpen(addSmallTimetable(f));
    QVERIFY(window);
    // The window then shows only part of the grid, yet the bitmap must match the grid's full size.
    window->g().parentWidget()->resize(150, 120); // the window shows a part of the grid only
    SaveDialog dialog;
    dialog.answer = f.folder() + "/grid.bmp";
    seams().commonDialog = &dialog;

    QVERIFY(f.trigger("mnuFileSaveAsImage"));
    const QByteArray bytes = readFile(dialog.answer);
    QVERIFY(bytes.startsWith("BM"));
    QImage image;
    QVERIFY(image.loadFromData(bytes, "BMP"));
    const FlexGrid& g = window->g();
    QCOMPARE(image.size(), g.fullSizePixels());
    // The unavailable period on Tuesday at nine, in the middle of its cell.
    const QColor unavailable = g.data().backColorAt(2, 1);
    QVERIFY(unavailable != g.data().backColorAt(1, 1));
    // Column 0's width plus half of column 1 in twips, converted to pixels; the y value likewise
    // sums rows 0 and 1 and half of row 2, the middle of Tuesday 09:00.
    const int x = Twips::toPixels(g.ColWidth(0) + g.ColWidth(1) / 2);
    const int y = Twips::toPixels(g.RowHeight(0) + g.RowHeight(1) + g.RowHeight(2) / 2);
    QCOMPARE(image.pixelColor(x, y), unavailable);
    // The last column, which the window does not show, is in the picture too.
    QCOMPARE(image.pixelColor(image.width() - 5, y), g.data().backColorAt(2, 3));
}

void tst_output::nameWithoutExtensionGetsTheTypes_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosenFilter"); // "" when the dialog reports none
    QTest::addColumn<QString>("saved");
    const QString csv = "mnuFileSaveAsCSV", web = "mnuFileSaveAsWebPage",
                  image = "mnuFileSaveAsImage";
    // Each row gives a test name, item, typed name, reported filter and expected saved name. A
    // bare name takes the reported filter's extension or, without one, the export's default. A
    // typed extension stays even when another filter was chosen, a trailing dot is not doubled, a
    // dot in a folder name or a leading dot does not count as an extension.
    const QList<QStringList> rows = {
        {"CSV", csv, "7b", "", "7b.csv"},
        {"web page", web, "7b", "", "7b.htm"},
        {"bitmap", image, "7b", "", "7b.bmp"},
        {"text documents chosen", csv, "7b", "Text documents (*.txt)", "7b.txt"},
        {"HTML chosen", web, "7b", "HTML (*.html)", "7b.html"},
        {"extension kept", csv, "7b.txt", "CSV (*.csv)", "7b.txt"},
        {"any extension kept", image, "week 1.7b", "", "week 1.7b"},
        {"dot at the end", image, "7b.", "", "7b.bmp"},
        {"dot in the folder", csv, "term.2/7b", "", "term.2/7b.csv"},
        {"hidden file", web, ".7b", "", ".7b.htm"},
    };
    for (const QStringList& row : rows)
        QTest::newRow(qPrintable(row[0])) << row[1] << row[2] << row[3] << row[4];
}

void tst_output::nameWithoutExtensionGetsTheTypes() {
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(QString, chosenFilter);
    QFETCH(QString, saved);
    TestFixture f;
    QVERIFY(f.activateOpen(addSmallTimetable(f)));
    // Needed by the "dot in the folder" row, whose typed name sits in this folder.
    QVERIFY(QDir(f.folder()).mkdir("term.2"));
    SaveDialog dialog;
    dialog.answer = f.folder() + "/" + typed;
    dialog.chosenFilter = chosenFilter;
    seams().commonDialog = &dialog;

    QVERIFY(f.trigger(item));
    QVERIFY(f.boxes.calls.isEmpty());
    QVERIFY(QFileInfo(f.folder() + "/" + saved).size() > 0);
    // When an extension was added, the bare name must not have been written as well.
    if (saved != typed)
        QVERIFY(!QFileInfo::exists(dialog.answer));
}

// Cells draw their right and bottom lines; the picture also has lines along its top and left
// edges, where the grid's frame closes it on screen.
void tst_output::bitmapIsClosedOnEverySide() {
    TestFixture f;
    const frmTableWindow* window = f.activateOpen(addSmallTimetable(f));
    QVERIFY(window);
    SaveDialog dialog;
    dialog.answer = f.folder() + "/grid.bmp";
    seams().commonDialog = &dialog;
    QVERIFY(f.trigger("mnuFileSaveAsImage"));
    QImage image;
    QVERIFY(image.load(dialog.answer, "BMP"));
    // Only the four outermost pixel lines are checked, so each edge holds the line colour along
    // its whole length.
    const QColor line = window->g().data().colors().gridFixed;
    QCOMPARE(line, window->g().data().colors().grid); // one colour for every line of a timetable
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (int x = 0; x <= right; ++x) {
        QCOMPARE(image.pixelColor(x, 0), line);
        QCOMPARE(image.pixelColor(x, bottom), line);
    }
    for (int y = 0; y <= bottom; ++y) {
        QCOMPARE(image.pixelColor(0, y), line);
        QCOMPARE(image.pixelColor(right, y), line);
    }
    // Inside the edges, the cells as before: the corner cell's own colour.
    QCOMPARE(image.pixelColor(2, 2), window->g().data().colors().backFixed);
}

void tst_output::csvReadsBackAsTheGrid_data() {
    QTest::addColumn<QString>("tutor");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("line"); // the first day's line as written
    // The tutor, subject and room cells join with ";" inside one value, written with its leading
    // blank. The whole value is quoted with its quotes doubled, and the empty lunch and afternoon
    // cells follow as ", , ".
    QTest::newRow("comma and quotes")
        << "Dr O'Brien, Siobhan"
        << "French \"Conversation\""
        << "Mon"
        << "mon,\" Dr O'Brien, Siobhan;French \"\"Conversation\"\";R1\", , ";
    QTest::newRow("quotes alone") << "\"Ann\""
                                  << "\""
                                  << "Mon"
                                  << "mon,\" \"\"Ann\"\";\"\";R1\", , ";
    QTest::newRow("commas alone") << ","
                                  << ",,"
                                  << "Mon"
                                  << "mon,\" ,;,,;R1\", , ";
    // A name pasted with a line break is stored as typed; the break stays inside its value.
    QTest::newRow("line feed") << "Dan\nEve"
                               << "Maths"
                               << "Mon"
                               << "mon,\" Dan\nEve;Maths;R1\", , ";
    QTest::newRow("carriage return alone") << "Dan\rEve"
                                           << "Maths"
                                           << "Mon"
                                           << "mon,\" Dan\rEve;Maths;R1\", , ";
    // The first column has no leading blank, so the quoted day value begins straight with its
    // quote.
    QTest::newRow("first value quoted without a blank")
        << "Ann"
        << "Maths"
        << "Mon, \"early\""
        << "\"mon, \"\"early\"\"\", Ann;Maths;R1, , ";
}

// Read back by the common CSV rules, every line has one value per column, each the cell's text.
void tst_output::csvReadsBackAsTheGrid() {
    QFETCH(QString, tutor);
    QFETCH(QString, subject);
    QFETCH(QString, day);
    QFETCH(QString, line);
    TestFixture f;
    const DBConnection& db = f.db();
    const int class7 = addName(db, "Class", "7A");
    const int tutorId = addName(db, "Tutor", tutor);
    const int subjectId = addName(db, "Subject", subject);
    const int room = addName(db, "Room", "R1");
    const int id = addTimetable(db, "Class", class7, {day, "Tue"},
                                {{"09:00:00", 40}, {"12:00:00", 60, 3}, {"13:00:00", 40}});
    // The room is given only on the first day, so the first line shows three lines in its cell.
    addSlot(db, {"09:00:00", day, class7, tutorId, room, subjectId});
    addSlot(db, {"13:00:00", "Tue", class7, tutorId, 1, subjectId});
    const frmTableWindow* window = f.activateOpen(id);
    QVERIFY(window);
    SaveDialog dialog;
    dialog.answer = f.folder() + "/out.csv";
    seams().commonDialog = &dialog;

    QVERIFY(f.trigger("mnuFileSaveAsCSV"));
    const QString text = QString::fromUtf8(readFile(dialog.answer));
    // Lone CR and LF sit inside quotes, so splitting on CR LF still finds the first day's line at
    // index 1.
    QCOMPARE(text.split("\r\n").value(1), line);
    const std::optional<QList<QStringList>> records = readCsv(text);
    QVERIFY2(records, qPrintable(text));
    const QList<QStringList> expected = csvValues(window->g());
    // One record per grid row and one value per column, which also proves that no break inside
    // quotes split a record.
    QCOMPARE(records->size(), window->g().Rows());
    for (const QStringList& record : *records)
        QCOMPARE(record.size(), window->g().Cols());
    QCOMPARE(*records, expected);
}

void tst_output::bareNameAsksBeforeReplacing_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("chosenFilter"); // "" when the dialog reports none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    struct Row {
        const char* name;
        QString item, chosenFilter, typed, existing;
        int answer;
        bool asked;
    };
    const QString csv = "mnuFileSaveAsCSV", web = "mnuFileSaveAsWebPage",
                  image = "mnuFileSaveAsImage";
    // Each row names the file already there and the scripted answer, and whether a question is
    // expected. Bare names extended by the program must ask, using the name actually written.
    const QList<Row> rows = {
        {"CSV, kept", csv, "", "7b", "7b.csv", vb::vbNo, true},
        {"CSV, replaced", csv, "", "7b", "7b.csv", vb::vbYes, true},
        {"web page, kept", web, "", "7b", "7b.htm", vb::vbNo, true},
        {"image, dot at the end, replaced", image, "", "7b.", "7b.bmp", vb::vbYes, true},
        {"text documents chosen, kept", csv, "Text documents (*.txt)", "7b", "7b.txt", vb::vbNo,
         true},
        // The dialog asked about the name it returned.
        {"name the dialog checked", csv, "", "7b.csv", "7b.csv", vb::vbNo, false},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.item << row.chosenFilter << row.typed << row.existing
                                << row.answer << row.asked;
}

// A dialog that returns a name without the extension: the program asks about the file it writes.
void tst_output::bareNameAsksBeforeReplacing() {
    QFETCH(QString, item);
    QFETCH(QString, chosenFilter);
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    TestFixture f;
    QVERIFY(f.activateOpen(addSmallTimetable(f)));
    const QString target = f.folder() + "/" + existing;
    writeFile(target, "the user's own file");
    const QStringList before = QDir(f.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    SaveDialog dialog;
    dialog.answer = f.folder() + "/" + typed;
    dialog.chosenFilter = chosenFilter;
    seams().commonDialog = &dialog;
    // The scripted reply given to the program's message box.
    f.boxes.answers = {answer};

    QVERIFY(f.trigger(item));
    QCOMPARE(f.boxes.calls.size(), asked ? 1 : 0);
    if (asked) {
        // The question names the file that is written, not the bare name the dialog returned.
        QCOMPARE(f.boxes.last().text, replaceQuestion(existing));
        QCOMPARE(f.boxes.last().buttons, int(vb::vbYesNo));
    }
    // No question means the file was written over; otherwise only Yes replaces it.
    const bool replaced = !asked || answer == vb::vbYes;
    QCOMPARE(readFile(target) == "the user's own file", !replaced);
    // Nothing new appears in the folder: neither a bare-named file nor a second copy.
    QCOMPARE(QDir(f.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
}

void tst_output::fileDialogAsksOnceBeforeReplacing_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("filter"); // the one the user picks, "" for the first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("target"); // the file the export goes to
    QTest::addColumn<bool>("yes");
    struct Row {
        const char* name;
        QString item, filter, typed;
        QStringList existing;
        QString target;
        bool yes;
    };
    const QString csv = "mnuFileSaveAsCSV", web = "mnuFileSaveAsWebPage",
                  image = "mnuFileSaveAsImage";
    const QString txt = "Text documents (*.txt)";
    // The target is the file actually written. The rows with a different target check that no
    // question is raised for a file that only shares the bare name or the other filter's
    // extension.
    const QList<Row> rows = {
        {"bare name, kept", csv, "", "7b", {"7b.csv"}, "7b.csv", false},
        {"bare name, replaced", csv, "", "7b", {"7b.csv"}, "7b.csv", true},
        {"extension typed, kept", csv, "", "7b.csv", {"7b.csv"}, "7b.csv", false},
        {"bare name, no file", csv, "", "7b", {}, "7b.csv", false},
        {"bare name, a file of that bare name", csv, "", "7b", {"7b"}, "7b.csv", false},
        {"web page, kept", web, "", "7b", {"7b.html"}, "7b.html", false},
        {"image, kept", image, "", "7b", {"7b.bmp"}, "7b.bmp", false},
        {"image, dot at the end, kept", image, "", "7b.", {"7b.bmp"}, "7b.bmp", false},
        {"other filter, kept", csv, txt, "7b", {"7b.csv", "7b.txt"}, "7b.txt", false},
        {"other filter, replaced", csv, txt, "7b", {"7b.csv", "7b.txt"}, "7b.txt", true},
        {"other filter, no such file", web, "HTM (*.htm)", "7b", {"7b.html"}, "7b.htm", false},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.item << row.filter << row.typed << row.existing << row.target
                                << row.yes;
}

// Qt's own dialog as the user sees it: one question at most, about the very file written.
void tst_output::fileDialogAsksOnceBeforeReplacing() {
    QFETCH(QString, item);
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QStringList, existing);
    QFETCH(QString, target);
    QFETCH(bool, yes);
    TestFixture f;
    QVERIFY(f.activateOpen(addSmallTimetable(f)));
    const QString folder = f.folder() + "/out";
    QVERIFY(QDir().mkdir(folder));
    for (const QString& name : existing)
        writeFile(folder + "/" + name, "the user's own " + name.toUtf8());
    // Without the scripted dialog the export shows Qt's own file dialog, which reaches the modal
    // hook and is driven by FileDialogUser.
    seams().commonDialog = nullptr;
    FileDialogUser user(folder, filter, typed, yes ? QMessageBox::Yes : QMessageBox::No);
    seams().modal = [&user](QDialog& dialog) { return user.run(dialog); };
    // The program's box and the dialog's own box get the same answer, so whichever asks, the
    // outcome matches `yes`.
    f.boxes.answers = {yes ? vb::vbYes : vb::vbNo};

    QVERIFY(f.trigger(item));
    QCOMPARE(user.strayDialogs, 0);
    QCOMPARE(user.calls, 1);
    if (!filter.isEmpty())
        QCOMPARE(user.filterUsed, filter);
    // The questions from the file dialog and the program's boxes are joined, so a question asked
    // twice, once by each, fails the comparison.
    QStringList questions = user.questions;
    for (const MsgBoxCall& box : f.boxes.calls)
        questions << box.text;
    const bool present = existing.contains(target);
    QCOMPARE(questions, present ? QStringList{replaceQuestion(target)} : QStringList());
    const bool written = !present || yes;
    for (const QString& name : existing) {
        const bool mine = readFile(folder + "/" + name) == "the user's own " + name.toUtf8();
        // A file keeps the user's content unless it is the target and the export wrote it.
        QVERIFY2(mine != (written && name == target), qPrintable(name));
    }
    QStringList files = existing;
    if (written && !present)
        files << target;
    files.sort();
    // The folder holds the planted files plus the target only if it was newly written, so the bare
    // name never appears as a file of its own.
    QCOMPARE(QDir(folder).entryList(QDir::Files), files);
    // The target exists and is not empty in every row, whether it was written or kept.
    QVERIFY(QFileInfo(folder + "/" + target).size() > 0);
}

// QTEST_MAIN makes the QApplication that the dialogs, timers and widgets need, then runs the
// slots.
QTEST_MAIN(tst_output)
#include "tst_output.moc"
