#pragma once

#include <QLineEdit>

namespace dunko {

// The one-line name box: at most 30 characters, and only characters that the result file can store, never a
// control character, whether typed or pasted, since a line break in a name would split its stored record.
// A mouse click into the box is an event of its own.
class NameBox : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int maximumLength = 30;

    explicit NameBox(QWidget* parent);

signals:
    void click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace dunko
