/*
 * Builds a fixed-size window from a table of control rows and keeps track of where it stands on
 * the screen. The constructor lets each row's create function make its widget, then applies name,
 * place, font and focus in the same way for all kinds. The widgets are children of the form, which
 * deletes them, and control() later finds them by the object name set here.
 */
#include "platform/form.h"

#include "platform/imagecontrol.h"

#include <QLabel>
#include <QScreen>
#include <map>

namespace dunko {
namespace {

// Liberation Sans runs wider than the face it stands in for; at this size the labels' texts fit their boxes.
constexpr FontSpec standardFont{"MS Sans Serif", 7.5};

QFont fontOf(const FontSpec& asked) {
    const QString family = asked.family;
    QFont font;
    font.setFamilies(family == "Courier New" ? QStringList{family, "Liberation Mono", "DejaVu Sans Mono"}
                                             : QStringList{family, "Liberation Sans", "DejaVu Sans"});
    font.setPointSizeF(asked.points);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

QWidget* makeLabel(const ControlSpec& row, QWidget* form) {
    auto* label = new QLabel(row.text, form);
    label->setWordWrap(true);
    label->setAlignment(row.alignment | Qt::AlignTop);
    // A label paints its own background only with this set; the role then chooses between the
    // form's colour and the button colour.
    label->setAutoFillBackground(true);
    if (row.background == Background::ButtonFace) {
        label->setBackgroundRole(QPalette::Button);
    }
    return label;
}

Form::Form(const FormSpec& form, std::span<const ControlSpec> controls)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , fixedPlace_(form.fixedPlace) {
    setWindowTitle(form.title);
    setFixedSize(pixels(form.clientWidth), pixels(form.clientHeight));
    // Centred here so that the first show has a place to use when the form has no fixed one.
    lastPlace_ = rect();
    lastPlace_.moveCenter(screen()->geometry().center());
    setFont(fontOf(standardFont));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, form.background);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    // Ordered by tab index, so rows may stand in the table in any order. Two rows with the same
    // index would leave only the later one in the chain.
    std::map<int, QWidget*> focusOrder;
    for (const ControlSpec& row : controls) {
        QWidget* control = row.create(row, this);
        control->setObjectName(row.name);
        control->setGeometry(pixels(row.place));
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

// GNOME's window managers move a window by its frame each time it is hidden and shown, unless it is told its
// place anew.
void Form::setVisible(bool visible) {
    // The place is read before the base class hides the window, and set before it shows it. A call
    // that shows an already visible window only records where it is and does not move it.
    if (isVisible()) {
        lastPlace_ = geometry();
    } else if (visible) {
        setGeometry(fixedPlace_ ? QRect(pixels(*fixedPlace_), size()) : lastPlace_);
    }
    QWidget::setVisible(visible);
}

ImageControl* Form::addImage(const char* array, int index, const TwipsRect& place) {
    auto* image = new ImageControl(this, index);
    image->setObjectName(QStringLiteral("%1(%2)").arg(array).arg(index));
    image->setGeometry(pixels(place));
    return image;
}

} // namespace dunko
