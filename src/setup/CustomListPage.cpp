/*
 * Lays out the add-and-remove list of a wizard sub-page and leaves its entries to a subclass. Add
 * asks the subclass for an entry with takeEntry, then for its row with placeOf, and inserts it
 * there. Next reaches storeAnswers, which checks the count against the minimum before passing the
 * entries, in list order, to storeEntries. The subclass must call setInput before Add or Next
 * runs, since both put the focus back in that box.
 */
#include "CustomListPage.h"

#include "WizardControls.h"
#include "app/ListHelpers.h"
#include "platform/MsgBox.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CustomListPage::CustomListPage(WizardProgress& progress, const Texts& texts, QWidget* parent)
    : WizardPage(progress, Kind::SubPage, parent), m_texts(texts) {
    setObjectName(texts.formName);
    setWindowTitle(texts.title);
    addMessage(texts.message);
    body().addSpacing(8);
    addLabel(QStringLiteral("Label1"), texts.addCaption);
    m_cmdAdd = WizardControls::listButton(QStringLiteral("cmdAdd"), QStringLiteral("&Add"), this);
    m_entryRow = new QHBoxLayout;
    m_entryRow->addWidget(m_cmdAdd);
    body().addLayout(m_entryRow);
    body().addSpacing(8);
    addLabel(QStringLiteral("Label2"), texts.listCaption);
    m_list = new QListWidget(this);
    m_list->setObjectName(texts.listName);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_cmdRemove =
        WizardControls::listButton(QStringLiteral("cmdRemove"), QStringLiteral("&Remove"), this);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_list, 1);
    listRow->addWidget(m_cmdRemove, 0, Qt::AlignTop);
    body().addLayout(listRow, 1);

    connect(m_cmdAdd, &QPushButton::clicked, this, &CustomListPage::cmdAdd_Click);
    connect(m_cmdRemove, &QPushButton::clicked, this, &CustomListPage::cmdRemove_Click);
}

// Index 0 puts the box before Add, which was added first; the tab order then runs from the box to
// Add.
void CustomListPage::setInput(QWidget* input) {
    m_input = input;
    m_entryRow->insertWidget(0, input, 1);
    setTabOrder(input, m_cmdAdd);
}

// Either hook may refuse with nothing, and then the list stays as it was; the focus goes back to
// the box in every case.
void CustomListPage::cmdAdd_Click() {
    if (const std::optional<QString> entry = takeEntry()) {
        if (const std::optional<int> row = placeOf(*entry, entries()))
            m_list->insertItem(*row, *entry);
    }
    m_input->setFocus();
}

// Appends by default: with three entries, the new one goes at row 3.
std::optional<int> CustomListPage::placeOf(const QString&, const QStringList& entries) {
    return static_cast<int>(entries.size());
}

void CustomListPage::cmdRemove_Click() {
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        MsgBox(m_texts.noSelection, vb::vbCritical, this);
        m_list->setFocus();
        return;
    }
    // Selection is single, so the first selected item is the only one.
    RemoveListItem(*m_list, selected.first());
}

bool CustomListPage::storeAnswers() {
    // With a minimum of 2 and one entry, the page refuses and stays.
    if (m_list->count() < m_texts.minimum) {
        MsgBox(m_texts.tooFew, vb::vbCritical, this);
        m_input->setFocus();
        return false;
    }
    storeEntries(entries());
    return true;
}

QStringList CustomListPage::entries() const {
    QStringList texts;
    for (int row = 0; row < m_list->count(); ++row)
        texts << m_list->item(row)->text();
    return texts;
}
