#include "outside/muUtil/CheckFileName.h"

#include <gtest/gtest.h>

#include <string>

TEST(CheckFileName, NamesEverySystemTakes)
{
    struct Case {
        std::string name;
        BOOL bValid;
    } const cases[] = {
        {"看盤", TRUE},
        {"Quote 2", TRUE},
        {"a.b", TRUE},
        {"CONSOLE", TRUE},
        {"COM0", TRUE},
        {"", FALSE},
        {".", FALSE},
        {"..", FALSE},
        {"a/b", FALSE},
        {"a\\b", FALSE},
        {"C:x", FALSE},
        {"a*b", FALSE},
        {"a?b", FALSE},
        {"a\"b", FALSE},
        {"a<b>", FALSE},
        {"a|b", FALSE},
        {"tab\there", FALSE},
        {"trailing ", FALSE},
        {"trailing.", FALSE},
        {"con", FALSE},
        {"Nul.txt", FALSE},
        {"LPT9", FALSE},
        {"com1.mup", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCheckFileName::IsValidName(c.name.c_str(), NULL, FALSE), c.bValid) << c.name;
}
