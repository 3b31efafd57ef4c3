#include "TestFixture.h"
#include "WizardScript.h"

#include "app/frmMain.h"
#include "platform/HelpCatalog.h"
#include "platform/HelpViewer.h"
#include "platform/ModalRunner.h"
#include "platform/Resources.h"
#include "platform/Seams.h"
#include "platform/SideBySide.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include <utility>

namespace {

// The source folder of the resources, next to the schema script the fixture uses.
QDir sourceResources() {
    return QFileInfo(QStringLiteral(PERIWELL_DB_SQL)).dir();
}

QStringList visibleTexts(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        if (!list.item(row)->isHidden())
            texts.append(list.item(row)->text());
    }
    return texts;
}

QStringList fileNames(const QList<const HelpPage*>& pages) {
    QStringList names;
    for (const HelpPage* page : pages)
        names.append(page->fileName);
    return names;
}

HelpViewer* viewerOf(QWidget& window) {
    return window.findChild<HelpViewer*>(QStringLiteral("frmHelp"));
}

// The owner each showing of a window's help names to the window manager, which would keep the
// help above that window for good.
class OwnerAtEachShowing : public QObject {
public:
    explicit OwnerAtEachShowing(QWidget& window) : m_window(window) {
        qApp->installEventFilter(this);
    }
    ~OwnerAtEachShowing() override { qApp->removeEventFilter(this); }

    QList<QWindow*> owners;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const HelpViewer* viewer = viewerOf(m_window);
        if (event->type() == QEvent::Show && viewer && watched == viewer->windowHandle())
            owners << viewer->windowHandle()->transientParent();
        return false;
    }

private:
    QWidget& m_window;
};

bool keptAbove(const QWidget& window) {
    return window.windowHandle() &&
           window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace

class tst_help : public QObject {
    Q_OBJECT

private slots:
    void everySourceFileIsCompiledIn();
    void everyPageHasATitleAndText();
    void everyLinkLeadsToAPage();
    void contentsListsEveryPage();
    void contextOpensItsPage_data();
    void contextOpensItsPage();
    void commandsReuseOneWindowAndShowTheirTab();
    void windowWithoutOwnerIsReusedThenFreed();
    void missingPageShowsTheContents();
    void searchFindsThePagesHoldingEveryWord_data();
    void searchFindsThePagesHoldingEveryWord();
    void searchTabListsAndOpensResults();
    void indexIsSortedAndFilters();
    void seamTakesEveryCommand();
    void pagesSayWhatTheProgramDoes_data();
    void pagesSayWhatTheProgramDoes();
    void iconsLoadAtTheirSizes_data();
    void iconsLoadAtTheirSizes();
    void helpIsAWindowOfItsOwn_data();
    void helpIsAWindowOfItsOwn();
    void helpStandsAboveOnlyWhileADialogRuns();
    void helpGoesBackWhereItStoodAfterADialog();
    void helpAndDialogStandSideBySide_data();
    void helpAndDialogStandSideBySide();
    void firstRunTutorialStandsBesideEachWizardPage();
    void helpPutOutOfTheWayStaysWhereItIs();
};

void tst_help::everySourceFileIsCompiledIn() {
    Resources::init();
    const QDir source = sourceResources();
    for (const QString& folder : {QStringLiteral("help"), QStringLiteral("icons")}) {
        const QStringList files = QDir(source.filePath(folder)).entryList(QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        QCOMPARE(QDir(QStringLiteral(":/") + folder).entryList(QDir::Files, QDir::Name), files);
    }
}

void tst_help::everyPageHasATitleAndText() {
    const HelpCatalog catalog;
    QCOMPARE(catalog.pages().size(), qsizetype(14));
    for (const HelpPage& page : catalog.pages()) {
        QVERIFY2(!page.title.isEmpty(), qPrintable(page.fileName));
        QVERIFY2(page.plainText.size() > 200, qPrintable(page.fileName));
        QVERIFY2(!page.keywords.isEmpty(), qPrintable(page.fileName));
    }
}

void tst_help::pagesSayWhatTheProgramDoes_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("never"); // what an older page said wrongly
    QTest::newRow("tutorial: Undo restores its own cell")
        << "getting-started.html"
        << "it restores the cell it changed"
        << "writes the old content into the current cell";
    QTest::newRow("lessons: Undo restores its own cell")
        << "entering-lessons.html"
        << "it restores the cell it changed"
        << "writes the old content into whichever cell is current";
    QTest::newRow("tutorial: the lists open from their links")
        << "getting-started.html"
        << "Click Show Tutors under the tutor box"
        << "On the left you see the lists";
    QTest::newRow("tutorial: a new school's names are typed first")
        << "getting-started.html"
        << "A name that is not in the list yet is added to it, and the tutor is written"
        << "simply start typing the tutor's name";
    QTest::newRow("wizard: a typed owner stays after Cancel")
        << "new-timetable-wizard.html"
        << "stays in the list after a Cancel"
        << "Cancel on any page creates nothing";
    QTest::newRow("wizard: custom hours in the order of the day")
        << "new-timetable-wizard.html"
        << "in the order of the day, whatever order you add them in"
        << "used in the order you add them";
    QTest::newRow("lessons: Ctrl+Z in a name box")
        << "entering-lessons.html"
        << "a name the box completed goes back to the letters you typed"
        << "";
    QTest::newRow("windows: opened maximised beside a maximised one") << "timetable-windows.html"
                                                                      << "opens maximised too"
                                                                      << "";
    QTest::newRow("windows: scroll bars reach every window") << "timetable-windows.html"
                                                             << "scroll bars appear"
                                                             << "";
    QTest::newRow("windows: nine listed, the rest under More Windows")
        << "timetable-windows.html"
        << "More Windows... lists them all"
        << "";
    QTest::newRow("windows: a new one opens inside the work area") << "timetable-windows.html"
                                                                   << "wholly inside the work area"
                                                                   << "";
    QTest::newRow("tutorial: help stays usable beside the wizard") << "getting-started.html"
                                                                   << "stays usable while a wizard"
                                                                   << "";
    QTest::newRow("clipboard: a paste of unknown names does nothing")
        << "clipboard.html"
        << "a paste whose names are not all in the lists does nothing"
        << "";
    QTest::newRow("exports: File > Save does nothing") << "printing-exporting.html"
                                                       << "not needed and does nothing"
                                                       << "";
}

void tst_help::pagesSayWhatTheProgramDoes() {
    QFETCH(QString, page);
    QFETCH(QString, says);
    QFETCH(QString, never);
    const HelpCatalog catalog;
    const HelpPage* found = nullptr;
    for (const HelpPage& each : catalog.pages()) {
        if (each.fileName == page)
            found = &each;
    }
    QVERIFY2(found, qPrintable(page));
    const QString text = found->plainText.simplified();
    QVERIFY2(text.contains(says), qPrintable(says));
    if (!never.isEmpty())
        QVERIFY2(!text.contains(never), qPrintable(never));
}

void tst_help::everyLinkLeadsToAPage() {
    const HelpCatalog catalog;
    int links = 0;
    for (const HelpPage& page : catalog.pages()) {
        for (const QString& link : page.links) {
            const QUrl target = HelpCatalog::urlOf(page.fileName).resolved(QUrl(link));
            QVERIFY2(!catalog.pageOf(target).isEmpty(), qPrintable(page.fileName + " -> " + link));
            ++links;
        }
        if (page.fileName != HelpCatalog::ContentsPage)
            QVERIFY2(page.links.contains(HelpCatalog::ContentsPage), qPrintable(page.fileName));
    }
    QVERIFY(links > 40);
}

void tst_help::contentsListsEveryPage() {
    const HelpCatalog catalog;
    const QStringList listed = fileNames(catalog.contents());
    QCOMPARE(listed.first(), HelpCatalog::ContentsPage);
    QCOMPARE(listed.at(1), HelpCatalog::GettingStartedPage);
    QCOMPARE(listed.size(), catalog.pages().size());
}

void tst_help::contextOpensItsPage_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("page");
    QTest::newRow("contents") << 1 << "contents.html";
    QTest::newRow("getting started") << 3 << "getting-started.html";
    QTest::newRow("no such topic") << 2 << "contents.html";
    QTest::newRow("zero") << 0 << "contents.html";
    QTest::newRow("negative") << -2 << "contents.html";
    QTest::newRow("large") << 99999 << "contents.html";
}

void tst_help::contextOpensItsPage() {
    QFETCH(int, context);
    QFETCH(QString, page);
    SeamsReset reset;
    QWidget window;
    HelpViewer::showContext(context, &window);
    HelpViewer* viewer = viewerOf(window);
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Periwell Help"));
    QCOMPARE(viewer->currentPage(), page);
    const auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("txtTopic"));
    QCOMPARE(browser->documentTitle(), viewer->catalog().page(page)->title);
    const auto* contents = viewer->findChild<QListWidget*>(QStringLiteral("lstContents"));
    QCOMPARE(contents->currentItem()->text(), viewer->catalog().page(page)->title);
}

void tst_help::commandsReuseOneWindowAndShowTheirTab() {
    SeamsReset reset;
    QWidget window;
    QWidget child(&window);
    HelpViewer::showContext(3, &child);
    HelpViewer* viewer = viewerOf(window);
    QVERIFY(viewer);
    const auto* tabs = viewer->findChild<QTabWidget*>(QStringLiteral("tsHelp"));

    HelpViewer::showIndex(&window);
    QCOMPARE(tabs->currentIndex(), int(HelpViewer::Tab::Index));
    QCOMPARE(viewer->currentPage(), HelpCatalog::GettingStartedPage);
    HelpViewer::showSearch(&child);
    QCOMPARE(tabs->currentIndex(), int(HelpViewer::Tab::Search));
    viewer->close();
    HelpViewer::showContents(&window);
    QCOMPARE(tabs->currentIndex(), int(HelpViewer::Tab::Contents));
    QCOMPARE(viewer->currentPage(), HelpCatalog::ContentsPage);
    QVERIFY(viewer->isVisible());
    QCOMPARE(window.findChildren<HelpViewer*>().size(), qsizetype(1));
}

void tst_help::windowWithoutOwnerIsReusedThenFreed() {
    SeamsReset reset;
    HelpViewer::showContents(nullptr);
    HelpViewer::showContext(3, nullptr);
    QList<HelpViewer*> viewers;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<HelpViewer*>(top))
            viewers.append(viewer);
    }
    QCOMPARE(viewers.size(), qsizetype(1));
    QCOMPARE(viewers.first()->currentPage(), HelpCatalog::GettingStartedPage);
    QPointer<HelpViewer> viewer = viewers.first();
    viewer->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(viewer.isNull());
}

void tst_help::missingPageShowsTheContents() {
    SeamsReset reset;
    QWidget window;
    HelpViewer::showContext(3, &window);
    HelpViewer* viewer = viewerOf(window);
    auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("txtTopic"));

    emit browser->anchorClicked(QUrl(QStringLiteral("clashes.html")));
    QCOMPARE(viewer->currentPage(), QStringLiteral("clashes.html"));
    emit browser->anchorClicked(QUrl(QStringLiteral("no-such-page.html")));
    QCOMPARE(viewer->currentPage(), HelpCatalog::ContentsPage);
    viewer->openPage(QStringLiteral("autofill.html"));
    emit browser->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    QCOMPARE(viewer->currentPage(), HelpCatalog::ContentsPage);
    viewer->openPage(QStringLiteral("../db.sql"));
    QCOMPARE(viewer->currentPage(), HelpCatalog::ContentsPage);
}

void tst_help::searchFindsThePagesHoldingEveryWord_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("one page") << "semicolons" << QStringList{"printing-exporting.html"};
    QTest::newRow("case ignored") << "PERIODS teaching" << QStringList{"capacity-report.html"};
    QTest::newRow("every word") << "semicolons  CSV" << QStringList{"printing-exporting.html"};
    QTest::newRow("words on different pages") << "semicolons boundaries" << QStringList{};
    QTest::newRow("not in the help") << "xylophone" << QStringList{};
    QTest::newRow("blank") << "   " << QStringList{};
    // Index words are not page text.
    QTest::newRow("keyword only") << "workload" << QStringList{};
}

void tst_help::searchFindsThePagesHoldingEveryWord() {
    QFETCH(QString, words);
    QFETCH(QStringList, pages);
    const HelpCatalog catalog;
    QCOMPARE(fileNames(catalog.search(words)), pages);
}

void tst_help::searchTabListsAndOpensResults() {
    SeamsReset reset;
    QWidget window;
    HelpViewer::showSearch(&window);
    HelpViewer* viewer = viewerOf(window);
    auto* text = viewer->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    auto* button = viewer->findChild<QPushButton*>(QStringLiteral("cmdSearch"));
    auto* results = viewer->findChild<QListWidget*>(QStringLiteral("lstSearchResults"));
    auto* status = viewer->findChild<QLabel*>(QStringLiteral("lblSearchStatus"));

    text->setText(QStringLiteral("lunch column"));
    QTest::mouseClick(button, Qt::LeftButton);
    const QStringList titles = visibleTexts(*results);
    QVERIFY(titles.contains(QStringLiteral("Breaks, lunch and unavailable periods")));
    QVERIFY(!titles.contains(QStringLiteral("Copying, cutting and pasting cells")));
    QStringList sorted = titles;
    sorted.sort(Qt::CaseInsensitive);
    QCOMPARE(titles, sorted);
    QCOMPARE(status->text(), QStringLiteral("%1 pages found.").arg(titles.size()));

    emit results->itemActivated(
        results->item(int(titles.indexOf("Breaks, lunch and unavailable periods"))));
    QCOMPARE(viewer->currentPage(), QStringLiteral("breaks-and-lunch.html"));

    text->setText(QStringLiteral("xylophone"));
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(results->count(), 0);
    QCOMPARE(status->text(), QStringLiteral("No page holds these words."));
}

void tst_help::indexIsSortedAndFilters() {
    SeamsReset reset;
    QWidget window;
    HelpViewer::showIndex(&window);
    HelpViewer* viewer = viewerOf(window);
    auto* filter = viewer->findChild<QLineEdit*>(QStringLiteral("txtIndexFilter"));
    auto* index = viewer->findChild<QListWidget*>(QStringLiteral("lstIndex"));
    QVERIFY(filter->hasFocus() || !QApplication::focusWidget());

    QStringList all = visibleTexts(*index);
    QStringList sorted = all;
    sorted.sort(Qt::CaseInsensitive);
    QCOMPARE(all, sorted);
    // A word on several pages names each page.
    QVERIFY(all.contains(QStringLiteral("undo (Getting started)")));
    QVERIFY(all.contains(QStringLiteral("undo (Entering lessons and the name boxes)")));
    QVERIFY(all.contains(QStringLiteral("clipboard")));

    // The filter looks at the words, not at the page titles beside them.
    QTest::keyClicks(filter, QStringLiteral("lun"));
    QCOMPARE(visibleTexts(*index), (QStringList{"lunch", "lunch column"}));
    filter->clear();
    QTest::keyClicks(filter, QStringLiteral("CLIPB"));
    QCOMPARE(visibleTexts(*index), QStringList{QStringLiteral("clipboard")});
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(viewer->currentPage(), QStringLiteral("clipboard.html"));

    filter->setText(QStringLiteral("tutor"));
    const QStringList tutors = visibleTexts(*index);
    QVERIFY(tutors.size() > 3);
    for (const QString& text : tutors)
        QVERIFY2(text.contains(QStringLiteral("tutor"), Qt::CaseInsensitive), qPrintable(text));

    filter->setText(QStringLiteral("no such word"));
    QVERIFY(visibleTexts(*index).isEmpty());
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(viewer->currentPage(), QStringLiteral("clipboard.html"));

    filter->clear();
    QCOMPARE(visibleTexts(*index), all);
}

void tst_help::seamTakesEveryCommand() {
    SeamsReset reset;
    QList<std::pair<QString, int>> calls;
    seams().help = [&](const QString& command, int context) { calls.append({command, context}); };
    QWidget window;
    HelpViewer::showContents(&window);
    HelpViewer::showIndex(&window);
    HelpViewer::showSearch(nullptr);
    HelpViewer::showContext(3, &window);
    const QList<std::pair<QString, int>> expected{
        {"contents", 0}, {"index", 0}, {"search", 0}, {"context", 3}};
    QCOMPARE(calls, expected);
    QVERIFY(!viewerOf(window));
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<HelpViewer*>(top));
}

void tst_help::iconsLoadAtTheirSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    for (const char* name : {"busy", "free", "tutor", "subject", "room", "class"})
        QTest::newRow(name) << name << 16;
    for (const char* name :
         {"new", "open", "view", "print", "cut", "copy", "paste", "undo", "manage", "autofill",
          "find", "help", "lunch", "break", "unavailable", "blank"})
        QTest::newRow(name) << name << 24;
    QTest::newRow("periwell") << "periwell" << 64;
    QTest::newRow("periwell-256") << "periwell-256" << 256;
}

void tst_help::iconsLoadAtTheirSizes() {
    QFETCH(QString, name);
    QFETCH(int, size);
    QVERIFY(!Resources::icon(name).isNull());
    const QImage image(QStringLiteral(":/icons/%1.png").arg(name));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    // A shape on a see-through ground: the corner is clear and a fair part is drawn.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    int drawn = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            drawn += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    }
    QVERIFY2(drawn > size * size / 8, qPrintable(QString::number(drawn)));
}

void tst_help::helpIsAWindowOfItsOwn_data() {
    QTest::addColumn<QStringList>("items"); // chosen after the first run's answers
    QTest::addColumn<bool>("tutorial");
    QTest::newRow("first-run tutorial") << QStringList{} << true;
    QTest::newRow("Help > Contents") << QStringList{"mnuHelpContents"} << false;
    QTest::newRow("Help > Index again after closing the help")
        << QStringList{"mnuHelpContents", "close", "mnuHelpIndex"} << false;
}

// Shown without an owner, as an ordinary window: the main window comes in front of it when the
// user brings it forward, each is minimized alone, and a dialog that blocks the main window
// leaves the help usable.
void tst_help::helpIsAWindowOfItsOwn() {
    QFETCH(QStringList, items);
    QFETCH(bool, tutorial);
    TestFixture f;
    frmMain& main = f.main();
    OwnerAtEachShowing showings(main);
    f.boxes.answers = {tutorial ? vb::vbYes : vb::vbNo, vb::vbNo};
    main.FirstRun();
    for (const QString& item : items) {
        if (item == QLatin1String("close"))
            viewerOf(main)->close();
        else
            QVERIFY(f.trigger(item));
    }

    HelpViewer* help = viewerOf(main);
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowType(), Qt::Window);
    QCOMPARE(showings.owners, QList<QWindow*>(items.count(QStringLiteral("close")) + 1, nullptr));
    QCOMPARE(help->windowHandle()->transientParent(), nullptr);
    QVERIFY(!keptAbove(*help));
}

// While a dialog of the main window runs, the help and the dialog stand above the other windows,
// a dialog run inside it too; after it both are ordinary windows again. Without a help on
// screen, a dialog is left as it is.
void tst_help::helpStandsAboveOnlyWhileADialogRuns() {
    TestFixture f;
    frmMain& main = f.main();
    QDialog alone(&main);
    QList<bool> aloneAbove;
    seams().modal = [&](QDialog& dialog) {
        aloneAbove << keptAbove(dialog);
        return int(QDialog::Rejected);
    };
    runModal(alone);
    QCOMPARE(aloneAbove, QList<bool>{false});

    HelpViewer::showContents(&main);
    HelpViewer* help = viewerOf(main);
    QVERIFY(help && help->isVisible());
    QDialog outer(&main);
    QDialog inner(&outer);
    QList<bool> above; // the help's, then each running dialog's
    seams().modal = [&](QDialog& dialog) {
        above << keptAbove(*help) << keptAbove(dialog);
        if (&dialog == &outer) {
            runModal(inner);
            above << keptAbove(*help) << keptAbove(outer) << keptAbove(inner);
        }
        return int(QDialog::Rejected);
    };
    runModal(outer);
    QCOMPARE(above, (QList<bool>{true, true, true, true, true, true, false}));
    QVERIFY(!keptAbove(*help));
    QVERIFY(!keptAbove(outer));
    QVERIFY(help->isVisible());
}

// In front of the main window or behind it, as the user last left the two: the main window
// coming back with the focus from its dialog is not the user's doing.
void tst_help::helpGoesBackWhereItStoodAfterADialog() {
    TestFixture f;
    frmMain& main = f.main();
    const auto activate = [](QWidget& window) {
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    };
    HelpViewer::showContents(&main);
    HelpViewer* help = viewerOf(main);
    QVERIFY(help);
    QTRY_COMPARE(QApplication::activeWindow(), help);
    QVERIFY(help->isAheadOfOwner());
    QDialog dialog(&main);
    // While the dialog runs, the main window is activated with it; the dialog has the focus last.
    QWidget dialogStandIn;
    dialogStandIn.show();
    seams().modal = [&](QDialog&) {
        activate(main);
        activate(dialogStandIn);
        return int(QDialog::Rejected);
    };
    runModal(dialog);
    QVERIFY(help->isAheadOfOwner());
    activate(main); // the focus coming back from the dialog
    QVERIFY(help->isAheadOfOwner());

    activate(dialogStandIn);
    activate(main); // the user brings the main window forward
    QVERIFY(!help->isAheadOfOwner());
    runModal(dialog);
    activate(main);
    QVERIFY(!help->isAheadOfOwner());
}

void tst_help::helpAndDialogStandSideBySide_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("help");   // empty when the two do not fit side by side
    QTest::addColumn<QRect>("dialog"); // the size of each is the size given

    const QSize help(782, 565);
    const QSize dialog(522, 355);
    const QRect owner(150, 62, 1102, 775); // its middle is 449 down
    QTest::newRow("wide screen") << QRect(0, 0, 1400, 900) << owner << QRect(QPoint(618, 167), help)
                                 << QRect(QPoint(84, 272), dialog);
    QTest::newRow("second screen, under a panel")
        << QRect(1920, 28, 1400, 872) << QRect(2070, 90, 1102, 775)
        << QRect(QPoint(2538, 195), help) << QRect(QPoint(2004, 300), dialog);
    QTest::newRow("just wide enough")
        << QRect(0, 0, 1316, 900) << owner << QRect(QPoint(534, 167), help)
        << QRect(QPoint(0, 272), dialog);
    QTest::newRow("a pixel too narrow")
        << QRect(0, 0, 1315, 900) << owner << QRect() << QRect(QPoint(), dialog);
    QTest::newRow("narrow screen")
        << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 740) << QRect() << QRect(QPoint(), dialog);
    // Neither leaves the bottom of the screen, nor its top when taller than the screen.
    QTest::newRow("owner low on the screen")
        << QRect(0, 0, 1400, 900) << QRect(150, 600, 1102, 775) << QRect(QPoint(618, 335), help)
        << QRect(QPoint(84, 545), dialog);
    QTest::newRow("help taller than the screen")
        << QRect(0, 0, 1400, 500) << QRect(0, 0, 1400, 500) << QRect(QPoint(618, 0), help)
        << QRect(QPoint(84, 72), dialog);
}

void tst_help::helpAndDialogStandSideBySide() {
    QFETCH(QRect, available);
    QFETCH(QRect, owner);
    QFETCH(QRect, help);
    QFETCH(QRect, dialog);
    const QSize helpSize(782, 565);
    const std::optional<SideBySide> places =
        SideBySide::place(available, owner, helpSize, dialog.size());
    QCOMPARE(places.has_value(), !help.isNull());
    if (!places)
        return;
    QCOMPARE(places->help, help);
    QCOMPARE(places->dialog, dialog);
    QVERIFY(!places->help.intersects(places->dialog));
}

void tst_help::firstRunTutorialStandsBesideEachWizardPage() {
    TestFixture f;
    frmMain& main = f.main();
    const QRect available = main.screen()->availableGeometry();
    QVERIFY2(available.width() >= 1400, "run through ctest, which gives a screen 1400 wide");
    QList<QRect> helpPlaces;
    QList<QRect> pagePlaces;
    const auto showAndNote = [&](QDialog& page) {
        page.show(); // as the modal runner does on a desktop
        const HelpViewer* help = viewerOf(main);
        QVERIFY(help && help->isVisible());
        helpPlaces << help->frameGeometry();
        pagePlaces << page.frameGeometry();
        page.hide();
    };
    WizardScript script(3);
    script
        .then([&](QDialog& page) {
            showAndNote(page);
            press(page, "cmdNext");
        })
        .then([&](QDialog& page) {
            showAndNote(page);
            press(page, "cmdCancel");
        });
    f.boxes.answers = {vb::vbYes}; // the tutorial, then the wizard
    main.FirstRun();

    QVERIFY(script.finished());
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(pagePlaces.size(), 2);
    // The two pages differ in width; the help stays put at the screen's right edge.
    QVERIFY(pagePlaces[0].width() != pagePlaces[1].width());
    QCOMPARE(helpPlaces[1], helpPlaces[0]);
    QCOMPARE(helpPlaces[0].right(), available.right());
    for (const QRect& page : std::as_const(pagePlaces)) {
        QVERIFY2(!page.intersects(helpPlaces[0]), qPrintable(QStringLiteral("page %1,%2 %3x%4")
                                                                 .arg(page.x())
                                                                 .arg(page.y())
                                                                 .arg(page.width())
                                                                 .arg(page.height())));
        QVERIFY(available.contains(page));
        QVERIFY(page.right() < helpPlaces[0].left());
    }
}

void tst_help::helpPutOutOfTheWayStaysWhereItIs() {
    TestFixture f;
    frmMain& main = f.main();
    const QRect available = main.screen()->availableGeometry();
    QVERIFY2(available.width() >= 1400, "run through ctest, which gives a screen 1400 wide");
    HelpViewer::showContents(&main);
    HelpViewer* help = viewerOf(main);
    QVERIFY(help && help->isVisible());
    // Dragged to the screen's left edge and narrowed, clear of a dialog centred on the window.
    help->setGeometry(QRect(available.topLeft() + QPoint(10, 40), QSize(200, 300)));
    const QRect putAway = help->geometry();
    QRect pagePlace;
    WizardScript script(1);
    script.then([&](QDialog& page) {
        page.show();
        pagePlace = page.frameGeometry();
        page.hide();
        press(page, "cmdCancel");
    });
    emit main.newTimetableWizardRequested();

    QVERIFY(script.finished());
    QCOMPARE(help->geometry(), putAway);
    QVERIFY(!pagePlace.intersects(help->frameGeometry()));
}

QTEST_MAIN(tst_help)

#include "tst_help.moc"
