#pragma once

#include "platform/sortedlines.h"

#include <QAbstractListModel>
#include <string_view>

namespace dunko {

// Shows SortedLines to a view one row a line, converting only the rows that the view asks for, and announces
// every insertion so that the view's selection stays on its line.
class SortedLinesModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit SortedLinesModel(QObject* parent = nullptr);

    const SortedLines& lines() const { return lines_; }

    // The view asks for the index of every row each time it lays the list out, so this one skips the generic
    // checks and their virtual calls.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int addLine(std::string_view ansiLine);
    // A reset rather than row insertions: one signal for the whole load, and no row stays selected.
    void addLines(const std::function<void(const SortedLines::LineSink&)>& produce);
    void clear();

private:
    SortedLines lines_;
};

} // namespace dunko
