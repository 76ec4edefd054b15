#include "platform/imagecontrol.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace dunko {

ImageControl::ImageControl(QWidget* parent, int index)
    : QWidget(parent)
    , index_(index) {}

void ImageControl::setPicture(const QPixmap* picture) {
    if (picture != picture_) {
        picture_ = picture;
        update();
    }
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (picture_ != nullptr) {
        QPainter(this).drawPixmap(0, 0, *picture_);
    }
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release of the left button inside the control.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked(index_);
    }
}

} // namespace dunko
