#pragma once

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dunko::testing {

// Runs checks that may hang, or that change the process for good, in a child. The test fails when one of them
// fails or throws, and when they are not done in ten seconds.
template <typename Checks>
void inChildProcess(Checks checks) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(10);
        EXPECT_NO_THROW(checks());
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0) << (WIFSIGNALED(status) ? "the child hung or crashed"
                                                 : "a check failed in the child");
}

// For a child process: no file can grow beyond the size any more, as on a disk that runs full.
inline void limitFileSize(rlim_t size) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{size, size};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
}

} // namespace dunko::testing
