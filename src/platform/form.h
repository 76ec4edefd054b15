#pragma once

#include "platform/twips.h"

#include <QWidget>
#include <span>

namespace dunko {

enum class ControlKind { Label, Button, ListBox, TextBox, Image };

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
    ControlKind kind;
    TwipsRect place;
    const char* text = "";
    Qt::Alignment alignment = Qt::AlignLeft;
    FontSpec font = {};
    Background background = Background::Window;
    int tabIndex = noFocus; // the place in the keyboard's focus order
};

struct FormSpec {
    const char* title;
    int clientWidth; // twips
    int clientHeight;
};

// A top-level window of fixed size on the table's green, without close, minimise or maximise box, with its
// controls made from their table. Controls are found by name.
class Form : public QWidget {
    Q_OBJECT

public:
    Form(const FormSpec& form, std::span<const ControlSpec> controls);

    template <typename Control>
    Control* control(const char* name) const {
        return findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }

    static QFont standardFont();
    static QFont fontOf(const FontSpec& font);
    static void place(QWidget* control, const TwipsRect& place);
};

} // namespace dunko
