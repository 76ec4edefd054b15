#pragma once

#include <QString>

namespace dunko {

// Modal message boxes without an icon; tests answer them without a person.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A box with an OK button only; returns when the player has closed it.
    virtual void showMessage(const QString& text, const QString& title) = 0;
    // A box with Yes and No, Yes the default; true for Yes.
    virtual bool askYesNo(const QString& text, const QString& title) = 0;
};

} // namespace dunko
