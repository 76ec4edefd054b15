/*
 * Wraps the sorted lines in a flat Qt list model, bracketing each change with the begin and end
 * calls that attached views rely on. Lines stay in Windows-1252 bytes and become a QString only in
 * data().
 */
#include "platform/sortedlinesmodel.h"

#include "platform/ansitext.h"

namespace dunko {

SortedLinesModel::SortedLinesModel(QObject* parent)
    : QAbstractListModel(parent) {}

QModelIndex SortedLinesModel::index(int row, int column, const QModelIndex& parent) const {
    const bool inList =
        row >= 0 && static_cast<std::size_t>(row) < lines_.size() && column == 0 && !parent.isValid();
    return inList ? createIndex(row, column) : QModelIndex();
}

int SortedLinesModel::rowCount(const QModelIndex& parent) const {
    // A row has no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant SortedLinesModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    return fromAnsi(lines_.line(static_cast<std::size_t>(index.row())));
}

Qt::ItemFlags SortedLinesModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

int SortedLinesModel::addLine(std::string_view ansiLine) {
    // Views must learn the row before the list changes; add then picks the same row, since nothing
    // alters the list in between.
    const int row = static_cast<int>(lines_.insertionIndex(ansiLine));
    beginInsertRows({}, row, row);
    lines_.add(ansiLine);
    endInsertRows();
    return row;
}

void SortedLinesModel::addLines(const std::function<void(const SortedLines::LineSink&)>& produce) {
    beginResetModel();
    try {
        lines_.addAll(produce);
    } catch (...) {
        // Lines handed over before the exception remain in the list, so the reset must still end
        // for views to show them.
        endResetModel();
        throw;
    }
    endResetModel();
}

void SortedLinesModel::clear() {
    beginResetModel();
    lines_.clear();
    endResetModel();
}

} // namespace dunko
