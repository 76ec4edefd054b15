#pragma once

#include "platform/form.h"

namespace dunko {

class CardPictures;

// The rules and a finished layout. Made on the first "Hjälp" and kept; "OK" brings the table back.
class HelpWindow : public Form {
    Q_OBJECT

public:
    HelpWindow(const CardPictures& pictures, QWidget& table);

protected:
    // Closing by the window manager does what "OK" does, so the player is never left without a window.
    void closeEvent(QCloseEvent* event) override;

private:
    void Command1_Click();

    QWidget& table_;
};

} // namespace dunko
