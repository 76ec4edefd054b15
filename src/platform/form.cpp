#include "platform/form.h"

#include "platform/namebox.h"
#include "platform/sortedlistbox.h"

#include <QLabel>
#include <QPushButton>
#include <map>

namespace dunko {
namespace {

const QColor tableGreen(0, 128, 0);

QStringList fallbacksFor(const char* family) {
    if (QString::fromLatin1(family) == QLatin1String("Courier New")) {
        return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                QStringLiteral("DejaVu Sans Mono")};
    }
    return {QString::fromLatin1(family), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

QWidget* createLabel(const ControlSpec& row, QWidget* form) {
    auto* label = new QLabel(QString::fromUtf8(row.text), form);
    label->setWordWrap(true);
    label->setAlignment(row.alignment | Qt::AlignTop);
    label->setAutoFillBackground(true);
    if (row.background == Background::ButtonFace) {
        label->setBackgroundRole(QPalette::Button);
    }
    return label;
}

QWidget* createControl(const ControlSpec& row, QWidget* form) {
    switch (row.kind) {
    case ControlKind::Label:
        return createLabel(row, form);
    case ControlKind::Button: {
        auto* button = new QPushButton(QString::fromUtf8(row.text), form);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::ListBox:
        return new SortedListBox(form);
    case ControlKind::TextBox: {
        auto* box = new NameBox(form);
        box->setText(QString::fromUtf8(row.text));
        return box;
    }
    case ControlKind::Image:
        break;
    }
    return nullptr;
}

} // namespace

Form::Form(const FormSpec& form, std::span<const ControlSpec> controls)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QString::fromUtf8(form.title));
    setFixedSize(pixels(form.clientWidth), pixels(form.clientHeight));
    setFont(standardFont());
    QPalette green = palette();
    green.setColor(QPalette::Window, tableGreen);
    green.setColor(QPalette::WindowText, Qt::black);
    setPalette(green);
    setAutoFillBackground(true);

    std::map<int, QWidget*> focusOrder;
    for (const ControlSpec& row : controls) {
        QWidget* control = createControl(row, this);
        if (control == nullptr) {
            continue; // images are made by the window that holds the pictures
        }
        control->setObjectName(QString::fromLatin1(row.name));
        place(control, row.place);
        if (row.font.family != nullptr) {
            control->setFont(fontOf(row.font));
        }
        if (row.tabIndex == noFocus) {
            control->setFocusPolicy(Qt::NoFocus);
        } else {
            focusOrder[row.tabIndex] = control;
        }
    }
    QWidget* previous = nullptr;
    for (const auto& [index, control] : focusOrder) {
        if (previous != nullptr) {
            setTabOrder(previous, control);
        }
        previous = control;
    }
}

// Liberation Sans runs wider than the face it stands in for; at this size the labels' texts fit their boxes.
QFont Form::standardFont() {
    return fontOf({"MS Sans Serif", 7.5});
}

QFont Form::fontOf(const FontSpec& asked) {
    QFont font;
    font.setFamilies(fallbacksFor(asked.family));
    font.setPointSizeF(asked.points);
    font.setWeight(QFont::Normal);
    return font;
}

void Form::place(QWidget* control, const TwipsRect& place) {
    control->setGeometry(pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height));
}

} // namespace dunko
