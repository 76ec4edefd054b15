/*
 * Tests that Form::control finds a control by name and type together, and ends the process with a
 * message when either one does not match.
 */
#include "platform/form.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <gtest/gtest.h>

namespace dunko {
namespace {

TEST(FormDeathTest, AskingForAControlThatIsNotInTheTableEndsTheProgram) {
    // The threadsafe style runs the test program afresh for each death check instead of only
    // forking, which matters if other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Form form({"", 1500, 1500, 0},
                    std::array{ControlSpec{"Label1", makeLabel, {0, 0, 900, 300}, "Hej"}});
    EXPECT_EQ(form.control<QLabel>("Label1")->text(), "Hej");
    EXPECT_DEATH(form.control<QLabel>("Label2"), "no QLabel named Label2");
    EXPECT_DEATH(form.control<QPushButton>("Label1"), "no QPushButton named Label1");
}

} // namespace
} // namespace dunko
