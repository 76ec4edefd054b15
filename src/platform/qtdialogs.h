/*
 * Implements the dialog interface with Qt message boxes, which need a QApplication to exist.
 */
#pragma once

#include "platform/dialogs.h"

namespace dunko {

class QtDialogs final : public Dialogs {
public:
    void showMessage(const QString& text, const QString& title) override;
    bool askYesNo(const QString& text, const QString& title) override;
};

} // namespace dunko
