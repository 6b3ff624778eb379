/*
 * Checks the copy of the arguments that is meant for logs: the launch token must read as eight
 * asterisks while the rest stays as typed.
 */
#include "app/CmdLineParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each argument is closed with '|', so an empty one still shows: "zulKOR" and "" give "zulKOR||".
std::string Joined(const std::vector<CString>& arguments)
{
    std::string joined;
    for (const CString& argument : arguments)
        joined += std::string(argument) + "|";
    return joined;
}

// The launch token never reaches a log, however the launch command came.
TEST(CmdLineParserTest, LoggableArgumentsMaskTheLaunchToken)
{
    // The token may be the next argument or share one with the switch, quoted or not. Case and a
    // leading '-' make no difference, but "/launchUdraX" is another switch. Only the token is
    // replaced: "x", "/other v" and doubled blanks survive.
    struct Case {
        std::vector<std::string> arguments;
        const char* shown;
    } cases[] = {
        {{"zulKOR", "/launchUdra", "a,b"}, "zulKOR|/launchUdra|********|"},
        {{"zulKOR", "/launchUdra a,b"}, "zulKOR|/launchUdra ********|"},
        {{"zulKOR", "\"/launchUdra a,b\""}, "zulKOR|\"/launchUdra ********|"},
        {{"zulKOR", "-LAUNCHUDRA", "t", "x"}, "zulKOR|-LAUNCHUDRA|********|x|"},
        {{"zulKOR", "/launchUdra  t  /other v"}, "zulKOR|/launchUdra  ********  /other v|"},
        {{"zulKOR", "/launchUdra"}, "zulKOR|/launchUdra|"},
        {{"zulKOR", "x", "/launchUdraX", "y"}, "zulKOR|x|/launchUdraX|y|"},
        {{"zulKOR", ""}, "zulKOR||"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Joined(CCmdLineParser::LoggableArguments(c.arguments)), c.shown) << c.shown;
}

} // namespace
