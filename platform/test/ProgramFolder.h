// A suite whose tests share one program folder: the system works out its
// program folder once per process, so a suite sets ZUL_HOME once, on a
// stopped clock, and its tests clear what they use. And reading back the
// files they write.
#pragma once

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zultest {

class CProgramFolderTest : public ::testing::Test {
protected:
    // 2024-01-02 09:00 in Taipei.
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static std::string File(const std::string& name) { return s_pRoot->File(name); }

private:
    static CTempFolder* s_pRoot;
    static std::optional<std::string> s_savedHome;
};

} // namespace zultest
