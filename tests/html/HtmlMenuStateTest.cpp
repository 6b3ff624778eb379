/*
 * Checks how key and value pairs are put into a menu address, and that a reset returns the menu
 * state to its starting values.
 */
#include "html/HtmlMenuState.h"

#include <gtest/gtest.h>

TEST(HtmlMenuState, ParametersReplaceOrRemoveTheirKeys)
{
    // Pairs are separated by commas, with "$" between key and value. A value replaces its key
    // wherever it occurs, so "SYMSYM" with "SYM$1" becomes "11". Empty pieces and keys the address
    // lacks change nothing.
    struct {
        const char* address;
        const char* pairs;
        const char* result;
    } const cases[] = {
        {"/help/a.htm?s=SYM&m=MODE", "SYM$2330,MODE$k", "/help/a.htm?s=2330&m=k"},
        // A piece without "$", or with more than one, removes its key.
        {"/help/a.htm?s=SYM&m=MODE", "SYM,MODE$a$b", "/help/a.htm?s=&m="},
        {"/help/a.htm?s=SYM", "OTHER$1,,SYM$2317", "/help/a.htm?s=2317"},
        {"/help/a.htm?s=SYMSYM", "SYM$1", "/help/a.htm?s=11"},
        {"/help/a.htm", "", "/help/a.htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CHtmlMenuState::ApplyParams(c.address, c.pairs), c.result) << c.pairs;
}

TEST(HtmlMenuState, AResetForgetsTheMenuAndItsRequests)
{
    CHtmlMenuState state;
    // A request that has not been set reads "-1" and not an empty string, and the reset must bring
    // back that same mark.
    EXPECT_EQ(state.GetRequestA(), "-1");
    EXPECT_EQ(state.GetRequestB(), "-1");
    state.SetRequestA("a");
    state.SetRequestB("b");
    state.SetMenuUrl("/menu.xml");
    state.SetParams("SYM$2330");
    state.SetSelection("item");
    state.Reset();
    EXPECT_EQ(state.GetRequestA(), "-1");
    EXPECT_EQ(state.GetRequestB(), "-1");
    EXPECT_EQ(state.GetMenuUrl(), "");
    EXPECT_EQ(state.GetParams(), "");
    EXPECT_EQ(state.GetSelection(), "");
}
