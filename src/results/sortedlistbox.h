#pragma once

#include "results/sortedlines.h"

#include <QListView>

namespace dunko {

// A list box over sorted result lines, in which the player can select one line but never unselect it.
// lineClicked() runs whenever a line becomes the selected one: by the mouse, by the keys of the list, or by
// select().
class SortedListBox : public QListView {
    Q_OBJECT

public:
    explicit SortedListBox(QWidget* parent);

    SortedLines& lines() { return *lines_; }

    // -1 when no line is selected.
    int selectedIndex() const;
    // Selects the line and runs lineClicked(), also when it was selected already.
    void select(int index);

signals:
    void lineClicked();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    SortedLines* lines_ = new SortedLines(this);
    // Off while a press or select() changes the selection, since these run lineClicked() themselves.
    bool clickOnSelectionChange_ = true;
};

} // namespace dunko
