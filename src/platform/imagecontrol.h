#pragma once

#include <QWidget>

class QPixmap;

namespace dunko {

// An image of a control array: shows a picture it does not own at its own size at the top-left corner, the
// form's background elsewhere, and reports a click with its index.
class ImageControl : public QWidget {
    Q_OBJECT

public:
    explicit ImageControl(QWidget* parent, int index = 0);

    const QPixmap* picture() const { return picture_; }
    // nullptr shows no picture.
    void setPicture(const QPixmap* picture);

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    const QPixmap* picture_ = nullptr;
};

} // namespace dunko
