#include "results/sortedlines.h"

#include "platform/codepage1252.h"

#include <QtEndian>
#include <algorithm>
#include <utility>

namespace dunko {
namespace {

// Byte order. Nearly all lines differ in their first 16 bytes, and comparing those as two numbers spares the
// sort twenty million calls of memcmp for a million lines.
constexpr auto precedes = [](const ResultLine& a, const ResultLine& b) {
    for (const int at : {0, 8}) {
        const auto wordOfA = qFromBigEndian<quint64>(a.text().data() + at);
        const auto wordOfB = qFromBigEndian<quint64>(b.text().data() + at);
        if (wordOfA != wordOfB) {
            return wordOfA < wordOfB;
        }
    }
    return a.text() < b.text();
};

} // namespace

// The view asks for the index of every row each time it lays the list out, so this one skips the generic
// checks and their virtual calls.
QModelIndex SortedLines::index(int row, int column, const QModelIndex& parent) const {
    return row >= 0 && row < rowCount(parent) && column == 0 ? createIndex(row, column) : QModelIndex();
}

int SortedLines::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant SortedLines::data(const QModelIndex& index, int role) const {
    return role == Qt::DisplayRole && index.isValid() ? cp1252::decode(line(index.row()).text()) : QVariant();
}

std::optional<int> SortedLines::firstIndexOf(const ResultLine& line) const {
    const auto [first, last] = std::equal_range(lines_.begin(), lines_.end(), line, precedes);
    return first == last ? std::nullopt : std::optional(static_cast<int>(first - lines_.begin()));
}

void SortedLines::add(const ResultLine& line) {
    const auto place = std::upper_bound(lines_.begin(), lines_.end(), line, precedes);
    const int row = static_cast<int>(place - lines_.begin());
    beginInsertRows({}, row, row);
    lines_.insert(place, line);
    endInsertRows();
}

void SortedLines::addAll(std::vector<ResultLine> lines) {
    lines.insert(lines.end(), lines_.begin(), lines_.end());
    std::sort(lines.begin(), lines.end(), precedes);
    resetTo(std::move(lines));
}

void SortedLines::clear() {
    resetTo({});
}

void SortedLines::resetTo(std::vector<ResultLine> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

} // namespace dunko
