/*
 * Checks when the second argument decides on a module: 8 to 13 are refused at 0 and admitted at 1
 * or 2, while their neighbours 7 and 14 pass at 0.
 */
#include "pages/document/ModuleAdmission.h"

#include <gtest/gtest.h>

TEST(ModuleAdmission, AccountModulesNeedTradingAndLoginDataOpensAlways)
{
    for (int nModule = 8; nModule <= 13; ++nModule) {
        EXPECT_FALSE(CheckModuleAdmission(nModule, 0, "")) << nModule;
        EXPECT_TRUE(CheckModuleAdmission(nModule, 1, "")) << nModule;
        EXPECT_TRUE(CheckModuleAdmission(nModule, 2, "")) << nModule;
    }
    EXPECT_TRUE(CheckModuleAdmission(14, 0, ""));
    EXPECT_TRUE(CheckModuleAdmission(7, 0, ""));
}
