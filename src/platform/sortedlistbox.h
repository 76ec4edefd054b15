#pragma once

#include "platform/sortedlines.h"

#include <QListView>
#include <functional>
#include <optional>
#include <string_view>

namespace dunko {

class SortedLinesModel;

// A sorted single-selection list box over Windows-1252 lines, shown through a model so that a million lines
// cost no widget items. click() runs whenever a line becomes the selected one: by the mouse, by the keys of
// the list, or by select().
class SortedListBox : public QListView {
    Q_OBJECT

public:
    explicit SortedListBox(QWidget* parent = nullptr);

    void clear();
    // Returns the index the line took.
    int addLine(std::string_view ansiLine);
    void addLines(const std::function<void(const SortedLines::LineSink&)>& produce);

    int count() const;
    // The view stays valid until the list next changes.
    std::string_view ansiLine(int index) const;
    QString lineText(int index) const;
    std::optional<int> firstIndexOf(std::string_view ansiLine) const;

    // -1 when no line is selected.
    int selectedIndex() const;
    // Selects the line and runs click(), also when it was selected already. An index outside the list leaves
    // no line selected and runs nothing.
    void select(int index);

signals:
    void click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    SortedLinesModel* model_;
    // Set while a press or select() changes the selection, which then run click() once themselves.
    bool clickPending_ = false;
};

} // namespace dunko
