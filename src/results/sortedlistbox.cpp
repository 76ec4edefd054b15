#include "results/sortedlistbox.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace dunko {

SortedListBox::SortedListBox(QWidget* parent)
    : QListView(parent) {
    setModel(lines_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // One line's height serves for all, so the view never measures a million rows.
    setUniformItemSizes(true);
    // Scrolling by items makes every scroll to a line walk all the lines above it.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        bar->setContextMenuPolicy(Qt::NoContextMenu); // Qt's menu is in English
    }
    connect(lines_, &SortedLines::modelReset, this, &SortedListBox::scrollToTop);
}

int SortedListBox::selectedIndex() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void SortedListBox::select(int index) {
    const QScopedValueRollback once(clickOnSelectionChange_, false);
    selectionModel()->setCurrentIndex(lines_->index(index), QItemSelectionModel::ClearAndSelect);
    scrollTo(currentIndex());
    emit lineClicked();
}

QItemSelectionModel::SelectionFlags SortedListBox::selectionCommand(const QModelIndex& index,
                                                                    const QEvent*) const {
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void SortedListBox::mousePressEvent(QMouseEvent* event) {
    const QScopedValueRollback once(clickOnSelectionChange_, false);
    QListView::mousePressEvent(event);
    // A press on the line that is already selected changes nothing, yet it is a click on that line.
    if (selectionModel()->isSelected(indexAt(event->position().toPoint()))) {
        emit lineClicked();
    }
}

void SortedListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QListView::selectionChanged(selected, deselected);
    if (clickOnSelectionChange_ && !selected.isEmpty()) {
        emit lineClicked();
    }
}

} // namespace dunko
