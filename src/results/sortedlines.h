#pragma once

#include "results/resultrecord.h"

#include <QAbstractListModel>
#include <optional>
#include <vector>

namespace dunko {

// Result lines in ascending order of their bytes, equal lines kept, as a model that converts only the rows a
// view asks for: a line costs its 52 bytes and nothing else.
class SortedLines final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const ResultLine& line(int row) const { return lines_.at(static_cast<std::size_t>(row)); }
    std::optional<int> firstIndexOf(const ResultLine& line) const;

    // A view's selection stays on its line.
    void add(const ResultLine& line);
    // Sorts once for the whole lot; no line stays selected.
    void addAll(std::vector<ResultLine> lines);
    void clear();

private:
    void resetTo(std::vector<ResultLine> lines);

    std::vector<ResultLine> lines_;
};

} // namespace dunko
