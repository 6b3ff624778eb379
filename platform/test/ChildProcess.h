// Tests that need a second process (a crash in the middle of a write, another
// instance of the program) re-run their own test program as that process.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace zultest {

using ChildMain = int (*)(const std::vector<std::string>& args);

// Called by ZUL_TEST_CHILD at static-initialisation time.
bool RegisterChild(const char* name, ChildMain entry);

// Runs the registered child NAME when the program was started as
// "<program> --zul-child NAME args..."; returns false otherwise.
bool RunChildIfAsked(int argc, char** argv, int* exitCode);

// Starts this test program as child NAME; returns its pid.
pid_t SpawnChild(const std::string& name, const std::vector<std::string>& args = {});

// Waits for the child; its exit code, or 128 + signal when it was killed.
int WaitChild(pid_t pid);

} // namespace zultest

#define ZUL_TEST_CHILD(name)                                                                    \
    static int name##_ChildMain(const std::vector<std::string>& args);                         \
    [[maybe_unused]] static const bool name##_registered =                                     \
        ::zultest::RegisterChild(#name, &name##_ChildMain);                                     \
    static int name##_ChildMain([[maybe_unused]] const std::vector<std::string>& args)
