#pragma once

#include <QLineEdit>

namespace dunko {

// What the result file can store, but for the control characters: a line break would split the record.
bool isNameCharacter(char32_t codePoint);

// The one-line name box: no longer than the record's name field, and only name characters, whether typed or
// pasted. A mouse click into the box is an event of its own.
class NameBox : public QLineEdit {
    Q_OBJECT

public:
    explicit NameBox(QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace dunko
