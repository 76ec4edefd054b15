#pragma once

#include "platform/twips.h"

#include <QWidget>
#include <optional>
#include <span>

namespace dunko {

class ImageControl;

// A font asked for by name; Debian's metric twins stand in when the named face is not installed.
struct FontSpec {
    const char* family = nullptr; // nullptr: the window's standard font
    double points = 0;
};

enum class Background { Window, ButtonFace };

inline constexpr int noFocus = -1;

// One control of a window: every place, size, text and font of a window stands in one table of these.
struct ControlSpec {
    const char* name;
    QWidget* (*create)(const ControlSpec& row, QWidget* form);
    TwipsRect place;
    const char* text = "";
    Qt::Alignment alignment = Qt::AlignLeft;
    FontSpec font = {};
    Background background = Background::Window;
    int tabIndex = noFocus; // the place in the keyboard's focus order
};

// The kinds of control: a label that wraps its text, or any widget class.
QWidget* makeLabel(const ControlSpec& row, QWidget* form);

template <typename Control>
QWidget* make(const ControlSpec& row, QWidget* form) {
    auto* control = new Control(form);
    if constexpr (requires { control->setText(row.text); }) {
        control->setText(row.text);
    }
    return control;
}

struct FormSpec {
    const char* title;
    int clientWidth; // twips
    int clientHeight;
    QRgb background;
    // Where on the screen the client area opens each time. Without one the window first opens centred, and
    // then where the player left it.
    std::optional<TwipsPoint> fixedPlace = {};
};

// A top-level window of fixed size without close, minimise or maximise box, with its controls made from their
// table.
class Form : public QWidget {
    Q_OBJECT

public:
    Form(const FormSpec& form, std::span<const ControlSpec> controls);

    // Never null: asking for a control that the window does not have is a bug, and ends the program.
    template <typename Control>
    Control* control(const char* name) const {
        auto* found = findChild<Control*>(name, Qt::FindDirectChildrenOnly);
        if (found == nullptr) {
            qFatal("the window has no %s named %s", Control::staticMetaObject.className(), name);
        }
        return found;
    }

    void setVisible(bool visible) override;

protected:
    // The member of an image array named "array(index)". It lies over the controls made before it.
    ImageControl* addImage(const char* array, int index, const TwipsRect& place);

private:
    std::optional<TwipsPoint> fixedPlace_;
    QRect lastPlace_;
};

} // namespace dunko
