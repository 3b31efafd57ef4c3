#pragma once

#include "HelpCatalog.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QTextBrowser;

// The help window ("frmHelp"): the pages on the right, and Contents, Index and Search tabs on
// the left. One window per main window: it is a child of the caller's window and is shown again,
// not made again, by the next help command. On screen it is a window of its own, which the main
// window covers when the user brings it forward; only while a dialog of the main window runs does
// it stand above the others (see AboveWhileDialogRuns).
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    enum class Tab { Contents, Index, Search };

    // While a dialog runs, the help of its owner (or of the owner's owner) and the dialog stand
    // above the other windows: a window manager raises the owner with its dialog, and would bury
    // the help under it. Between themselves they stack as ordinary windows, so a click brings
    // either forward. Once the dialog has run, both are ordinary windows again and the help keeps
    // its place above the owner; a help already above (the dialog runs inside another) stays so.
    class AboveWhileDialogRuns {
    public:
        explicit AboveWhileDialogRuns(QWidget& dialog);
        ~AboveWhileDialogRuns();
        AboveWhileDialogRuns(const AboveWhileDialogRuns&) = delete;
        AboveWhileDialogRuns& operator=(const AboveWhileDialogRuns&) = delete;

    private:
        QPointer<HelpViewer> m_help;
        QPointer<QWidget> m_dialog;
    };

    explicit HelpViewer(QWidget* parent = nullptr);

    // The help commands of the menus and the first-run prompt. Each shows the help window of
    // `parent`'s window, or hands the command to the test seam when one is set.
    static void showContents(QWidget* parent);
    static void showIndex(QWidget* parent);
    static void showSearch(QWidget* parent);
    static void showContext(int contextId, QWidget* parent);

    // The help window of `parent`'s window (a window of its own when `parent` is null), made on
    // first use.
    static HelpViewer* viewerFor(QWidget* parent);
    // Closes the help window of `owner`, when it has one: it goes with its owner.
    static void closeFor(QWidget* owner);
    // A dialog about to be shown over its owner's help window: the help moves to the right edge
    // of the screen and the dialog to its left, so that neither covers the other. Where the
    // screen is too narrow for both, or the dialog would not cover the help, nothing moves.
    static void placeBeside(QWidget& dialog);

    const HelpCatalog& catalog() const { return m_catalog; }
    // Shows a page by its file name; the contents page when there is no such page.
    void openPage(const QString& fileName);
    // The file name of the page shown.
    QString currentPage() const;

private:
    void showTab(Tab tab);
    QWidget* makeContentsTab();
    QWidget* makeIndexTab();
    QWidget* makeSearchTab();
    void fillContents();
    void fillIndex();
    void filterIndex(const QString& text);
    void openFirstIndexEntry();
    void runSearch();
    void openItem(const QListWidgetItem* item);
    void followLink(const QUrl& url);
    void markContentsItem(const QUrl& url);
    void present(Tab tab);
    // The help window on screen of `dialog`'s owner, or else of the owner's owner, and so on.
    static HelpViewer* shownAbove(const QWidget& dialog);

    HelpCatalog m_catalog;
    QTabWidget* m_tabs = nullptr;
    QListWidget* m_contents = nullptr;
    QLineEdit* m_indexFilter = nullptr;
    QListWidget* m_index = nullptr;
    QLineEdit* m_searchText = nullptr;
    QPushButton* m_searchButton = nullptr;
    QLabel* m_searchStatus = nullptr;
    QListWidget* m_searchResults = nullptr;
    QTextBrowser* m_browser = nullptr;
};
