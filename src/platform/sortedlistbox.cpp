#include "platform/sortedlistbox.h"

#include "platform/ansitext.h"
#include "platform/sortedlinesmodel.h"

#include <QMouseEvent>

namespace dunko {

SortedListBox::SortedListBox(QWidget* parent)
    : QListView(parent)
    , model_(new SortedLinesModel(this)) {
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One line's height serves for all, so the view never measures a million rows.
    setUniformItemSizes(true);
    // Scrolling by items makes every scroll to a line walk all the lines above it.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void SortedListBox::clear() {
    model_->clear();
}

int SortedListBox::addLine(std::string_view ansiLine) {
    return model_->addLine(ansiLine);
}

void SortedListBox::addLines(const std::function<void(const SortedLines::LineSink&)>& produce) {
    model_->addLines(produce);
}

int SortedListBox::count() const {
    return model_->rowCount();
}

std::string_view SortedListBox::ansiLine(int index) const {
    return model_->lines().line(static_cast<std::size_t>(index));
}

QString SortedListBox::lineText(int index) const {
    return fromAnsi(ansiLine(index));
}

std::optional<int> SortedListBox::firstIndexOf(std::string_view ansiLine) const {
    const auto found = model_->lines().firstIndexOf(ansiLine);
    if (!found) {
        return std::nullopt;
    }
    return static_cast<int>(*found);
}

int SortedListBox::selectedIndex() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void SortedListBox::select(int index) {
    const QModelIndex target = model_->index(index);
    if (!target.isValid()) {
        selectionModel()->clearSelection();
        return;
    }
    clickPending_ = true;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    clickPending_ = false;
    scrollTo(target);
    emit click();
}

void SortedListBox::mousePressEvent(QMouseEvent* event) {
    clickPending_ = true;
    QListView::mousePressEvent(event);
    clickPending_ = false;
    // A press on the line that is already selected changes nothing, yet it is a click on that line.
    const QModelIndex pressed = indexAt(event->position().toPoint());
    if (pressed.isValid() && selectionModel()->isSelected(pressed)) {
        emit click();
    }
}

void SortedListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QListView::selectionChanged(selected, deselected);
    if (!clickPending_ && !selected.isEmpty()) {
        emit click();
    }
}

} // namespace dunko
