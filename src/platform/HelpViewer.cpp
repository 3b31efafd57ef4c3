#include "HelpViewer.h"

#include "HelpAboveDialog.h"
#include "LiteralText.h"
#include "Resources.h"
#include "Seams.h"
#include "SideBySide.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace {

const QString ViewerName = QStringLiteral("frmHelp");
constexpr int PageRole = Qt::UserRole;
constexpr int KeywordRole = Qt::UserRole + 1;

// Hands a help command to the test seam; true when a test took it.
bool handledBySeam(const QString& command, int context) {
    if (!seams().help)
        return false;
    seams().help(command, context);
    return true;
}

// A list of page titles or index words; long lines wrap instead of scrolling sideways.
QListWidget* topicList(const QString& objectName) {
    auto* list = new QListWidget;
    list->setObjectName(objectName);
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setResizeMode(QListView::Adjust);
    list->setStyleSheet(QStringLiteral("QListWidget::item { padding: 2px 1px; }"));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

// The help window a window owns, made or not.
HelpViewer* ownedViewer(const QWidget* owner) {
    return owner->findChild<HelpViewer*>(ViewerName, Qt::FindDirectChildrenOnly);
}

// The size a window not yet shown will show at: showing fits a window nobody sized to its
// contents, so this does it first, as showing would.
QSize sizeOnShow(QWidget& window) {
    if (!window.testAttribute(Qt::WA_Resized)) {
        window.adjustSize();
        window.setAttribute(Qt::WA_Resized, false);
    }
    return window.size();
}

QListWidgetItem* pageItem(const QString& text, const QString& fileName) {
    auto* item = new QListWidgetItem(text);
    item->setData(PageRole, fileName);
    return item;
}

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(ViewerName);
    setWindowTitle(tr("Periwell Help"));
    setWindowIcon(Resources::icon(QStringLiteral("help")));
    resize(780, 540);
    // Not a window that keeps the program running: it goes with the window that owns it.
    if (parent) {
        setAttribute(Qt::WA_QuitOnClose, false);
        parent->installEventFilter(this);
    }

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tsHelp"));
    m_tabs->addTab(makeContentsTab(), tr("&Contents"));
    m_tabs->addTab(makeIndexTab(), tr("&Index"));
    m_tabs->addTab(makeSearchTab(), tr("&Search"));

    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("txtTopic"));
    // Links are followed here so that a link to a missing page shows the contents instead.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::markContentsItem);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 540});
    splitter->setChildrenCollapsible(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(splitter);

    fillContents();
    fillIndex();
    openPage(HelpCatalog::ContentsPage);
}

QWidget* HelpViewer::makeContentsTab() {
    m_contents = topicList(QStringLiteral("lstContents"));
    connect(m_contents, &QListWidget::itemClicked, this, &HelpViewer::openItem);
    connect(m_contents, &QListWidget::itemActivated, this, &HelpViewer::openItem);
    return m_contents;
}

QWidget* HelpViewer::makeIndexTab() {
    auto* tab = new QWidget;
    m_indexFilter = new QLineEdit;
    m_indexFilter->setObjectName(QStringLiteral("txtIndexFilter"));
    m_indexFilter->setPlaceholderText(tr("Type a word to look up"));
    m_indexFilter->setClearButtonEnabled(true);
    m_index = topicList(QStringLiteral("lstIndex"));
    connect(m_indexFilter, &QLineEdit::textChanged, this, &HelpViewer::filterIndex);
    connect(m_indexFilter, &QLineEdit::returnPressed, this, &HelpViewer::openFirstIndexEntry);
    connect(m_index, &QListWidget::itemActivated, this, &HelpViewer::openItem);

    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_indexFilter);
    layout->addWidget(m_index);
    return tab;
}

QWidget* HelpViewer::makeSearchTab() {
    auto* tab = new QWidget;
    m_searchText = new QLineEdit;
    m_searchText->setObjectName(QStringLiteral("txtSearch"));
    m_searchText->setPlaceholderText(tr("Words to find"));
    m_searchButton = new QPushButton(tr("&Find"));
    m_searchButton->setObjectName(QStringLiteral("cmdSearch"));
    m_searchStatus = LiteralText::label(QString(), nullptr);
    m_searchStatus->setObjectName(QStringLiteral("lblSearchStatus"));
    m_searchResults = topicList(QStringLiteral("lstSearchResults"));
    connect(m_searchText, &QLineEdit::returnPressed, this, &HelpViewer::runSearch);
    connect(m_searchButton, &QPushButton::clicked, this, &HelpViewer::runSearch);
    connect(m_searchResults, &QListWidget::itemActivated, this, &HelpViewer::openItem);

    auto* row = new QHBoxLayout;
    row->addWidget(m_searchText, 1);
    row->addWidget(m_searchButton);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(row);
    layout->addWidget(m_searchStatus);
    layout->addWidget(m_searchResults);
    return tab;
}

void HelpViewer::fillContents() {
    for (const HelpPage* page : m_catalog.contents())
        m_contents->addItem(pageItem(page->title, page->fileName));
}

void HelpViewer::fillIndex() {
    for (const HelpIndexEntry& entry : m_catalog.index()) {
        QListWidgetItem* item = pageItem(entry.label, entry.fileName);
        item->setData(KeywordRole, entry.keyword);
        m_index->addItem(item);
    }
}

void HelpViewer::filterIndex(const QString& text) {
    const QString wanted = text.trimmed();
    for (int row = 0; row < m_index->count(); ++row) {
        QListWidgetItem* item = m_index->item(row);
        item->setHidden(!item->data(KeywordRole).toString().contains(wanted, Qt::CaseInsensitive));
    }
}

void HelpViewer::openFirstIndexEntry() {
    for (int row = 0; row < m_index->count(); ++row) {
        QListWidgetItem* item = m_index->item(row);
        if (!item->isHidden()) {
            m_index->setCurrentItem(item);
            openItem(item);
            return;
        }
    }
}

void HelpViewer::runSearch() {
    m_searchResults->clear();
    const QList<const HelpPage*> found = m_catalog.search(m_searchText->text());
    for (const HelpPage* page : found)
        m_searchResults->addItem(pageItem(page->title, page->fileName));
    if (m_searchText->text().trimmed().isEmpty())
        m_searchStatus->setText(tr("Type the words to find."));
    else if (found.isEmpty())
        m_searchStatus->setText(tr("No page holds these words."));
    else if (found.size() == 1)
        m_searchStatus->setText(tr("1 page found."));
    else
        m_searchStatus->setText(tr("%1 pages found.").arg(found.size()));
}

void HelpViewer::openItem(const QListWidgetItem* item) {
    if (item)
        openPage(item->data(PageRole).toString());
}

void HelpViewer::openPage(const QString& fileName) {
    const QString shown = m_catalog.contains(fileName) ? fileName : HelpCatalog::ContentsPage;
    if (shown != currentPage())
        m_browser->setSource(HelpCatalog::urlOf(shown));
}

QString HelpViewer::currentPage() const {
    return m_catalog.pageOf(m_browser->source());
}

void HelpViewer::followLink(const QUrl& url) {
    const QUrl target = m_browser->source().resolved(url);
    if (m_catalog.pageOf(target).isEmpty())
        openPage(HelpCatalog::ContentsPage);
    else
        m_browser->setSource(target);
}

void HelpViewer::markContentsItem(const QUrl& url) {
    const QString shown = m_catalog.pageOf(url);
    for (int row = 0; row < m_contents->count(); ++row) {
        if (m_contents->item(row)->data(PageRole).toString() == shown) {
            m_contents->setCurrentRow(row);
            return;
        }
    }
    m_contents->setCurrentRow(-1);
}

void HelpViewer::showTab(Tab tab) {
    m_tabs->setCurrentIndex(int(tab));
    switch (tab) {
    case Tab::Contents:
        m_contents->setFocus();
        break;
    case Tab::Index:
        m_indexFilter->setFocus();
        m_indexFilter->selectAll();
        break;
    case Tab::Search:
        m_searchText->setFocus();
        m_searchText->selectAll();
        break;
    }
}

void HelpViewer::present(Tab tab) {
    // Qt makes a window with a parent widget its parent's transient. Without that, a window manager
    // stacks the help as a window of its own (the main window comes in front of it when clicked,
    // and each is minimized alone), and a dialog that blocks the main window leaves the help
    // open to clicks and scrolling beside it, so a tutorial can be followed while a wizard runs.
    winId();
    windowHandle()->setTransientParent(nullptr);
    show();
    m_aheadOfOwner = true;
    // Minimized alone, it comes back by itself with the next help command.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    showTab(tab);
}

bool HelpViewer::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        m_aheadOfOwner = true;
        m_focusComingBack = false;
    }
    return QWidget::event(event);
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::WindowActivate &&
        m_dialogsRunning == 0 && !std::exchange(m_focusComingBack, false))
        m_aheadOfOwner = false;
    return QWidget::eventFilter(watched, event);
}

void HelpViewer::liftWhileDialogRuns() {
    if (m_dialogsRunning++ == 0)
        HelpAboveDialog::keepAbove(*this, true);
}

void HelpViewer::putBackAfterDialog() {
    if (m_dialogsRunning == 0 || --m_dialogsRunning > 0)
        return;
    HelpAboveDialog::keepAbove(*this, false);
    // A window manager puts a window that leaves the upper layer below the owner the focus goes
    // back to: a help that stood in front goes back in front.
    if (m_aheadOfOwner && isVisible()) {
        raise();
        m_focusComingBack = true;
    }
}

HelpViewer* HelpViewer::viewerFor(QWidget* parent) {
    QWidget* owner = parent ? parent->window() : nullptr;
    if (owner) {
        if (HelpViewer* viewer = ownedViewer(owner))
            return viewer;
        return new HelpViewer(owner);
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* viewer = qobject_cast<HelpViewer*>(window);
        if (viewer && !viewer->parentWidget())
            return viewer;
    }
    // Nobody owns a window without a parent, so it goes when it is closed.
    auto* viewer = new HelpViewer;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    return viewer;
}

void HelpViewer::showContents(QWidget* parent) {
    if (handledBySeam(QStringLiteral("contents"), 0))
        return;
    HelpViewer* viewer = viewerFor(parent);
    viewer->openPage(HelpCatalog::ContentsPage);
    viewer->present(Tab::Contents);
}

void HelpViewer::showIndex(QWidget* parent) {
    if (handledBySeam(QStringLiteral("index"), 0))
        return;
    viewerFor(parent)->present(Tab::Index);
}

void HelpViewer::showSearch(QWidget* parent) {
    if (handledBySeam(QStringLiteral("search"), 0))
        return;
    viewerFor(parent)->present(Tab::Search);
}

void HelpViewer::showContext(int contextId, QWidget* parent) {
    if (handledBySeam(QStringLiteral("context"), contextId))
        return;
    HelpViewer* viewer = viewerFor(parent);
    viewer->openPage(viewer->catalog().pageForContext(contextId));
    viewer->present(Tab::Contents);
}

void HelpViewer::closeFor(QWidget* owner) {
    if (HelpViewer* viewer = ownedViewer(owner))
        viewer->close();
}

HelpViewer* HelpViewer::shownAbove(const QWidget& dialog) {
    for (const QWidget* owner = dialog.parentWidget(); owner;
         owner = owner->window()->parentWidget()) {
        HelpViewer* viewer = ownedViewer(owner->window());
        if (viewer && viewer->isVisible())
            return viewer;
    }
    return nullptr;
}

void HelpViewer::placeBeside(QWidget& dialog) {
    QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    HelpViewer* viewer = owner ? ownedViewer(owner) : nullptr;
    if (!viewer || !viewer->isVisible() || !owner->windowHandle())
        return;
    // The owner's frame stands for the two others', which the window manager may not have
    // drawn yet.
    const QMargins frame = owner->windowHandle()->frameMargins();
    const QSize dialogSize = sizeOnShow(dialog).grownBy(frame);
    // Where the dialog would open by itself, centred on its owner: a help window the user put
    // out of its way stays where it is.
    QRect centred(QPoint(), dialogSize);
    centred.moveCenter(owner->frameGeometry().center());
    if (!centred.intersects(viewer->frameGeometry()))
        return;
    const std::optional<SideBySide> places =
        SideBySide::place(owner->screen()->availableGeometry(), owner->frameGeometry(),
                          viewer->size().grownBy(frame), dialogSize);
    if (!places)
        return;
    // Placed by their insides: a move() places the frame only once Qt knows it.
    viewer->setGeometry(places->help.marginsRemoved(frame));
    dialog.setGeometry(places->dialog.marginsRemoved(frame));
}
