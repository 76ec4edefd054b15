#pragma once

#include "platform/dialogs.h"

#include <deque>
#include <functional>
#include <vector>

namespace dunko::testing {

// Answers the message boxes in place of a player and keeps what they said.
class FakeDialogs final : public Dialogs {
public:
    struct Shown {
        QString text;
        QString title;
    };

    void showMessage(const QString& text, const QString& title) override {
        shown.push_back({text, title});
        if (whileShown) {
            whileShown();
        }
    }
    bool askYesNo(const QString& text, const QString& title) override {
        shown.push_back({text, title});
        const bool yes = answers.empty() ? false : answers.front();
        if (!answers.empty()) {
            answers.pop_front();
        }
        return yes;
    }

    std::vector<Shown> shown;
    std::deque<bool> answers;
    // Runs while a message box stands open, to look at the windows behind it.
    std::function<void()> whileShown;
};

} // namespace dunko::testing
