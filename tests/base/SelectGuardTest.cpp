// The scope guards put the DC's previous font or brush back only when they selected
// one and the DC still has its handle; the token walk skips runs of
// separators, so that it never yields an empty token.
#include "base/BrushSelectGuard.h"
#include "base/FontSelectGuard.h"
#include "base/GdiObjectSelectGuard.h"
#include "base/PenSelectGuard.h"
#include "base/TokenIterator.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds nothing of its own; the base class supplies the desktop on which the device contexts are
// made.
class SelectGuardTest : public CHeadlessDesktop {};

// The iterator walks the characters of text in place, so text has to outlive the loop. A
// default-constructed iterator marks the end.
std::vector<std::string> Tokens(const std::string& text, const char* pszSeparators)
{
    std::vector<std::string> tokens;
    for (CTokenIterator it(text.data(), text.data() + text.size(), Delimiters(pszSeparators)), end; it != end; ++it)
        tokens.push_back(*it);
    return tokens;
}

TEST_F(SelectGuardTest, AFontIsSelectedForTheBlockOnlyWhenBothAreGiven)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, "Arial"));
    // The font the DC starts with is the reference for every later check that the guard put it
    // back.
    const HGDIOBJ hBefore = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT);
    {
        CFontSelectGuard guard(&dc, &font);
        EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT), font.GetSafeHandle());
    }
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT), hBefore);
    {
        // With either the font or the DC missing, a guard selects nothing and has nothing to put
        // back.
        CFontSelectGuard noFont(&dc, NULL);
        CFontSelectGuard noDC(NULL, &font);
        EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT), hBefore);
    }
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT), hBefore);
    // A DC that lost its handle within the block is not touched.
    {
        CFontSelectGuard guard(&dc, &font);
        // The guard is destroyed after this call, when the DC has no handle any more, so its
        // destructor has to check the handle before restoring.
        dc.DeleteDC();
    }
    EXPECT_EQ(dc.GetSafeHdc(), nullptr);
}

TEST_F(SelectGuardTest, ABrushIsSelectedForTheBlockOnlyWhenBothAreGiven)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CBrush brush(RGB(10, 20, 30));
    const HGDIOBJ hBefore = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_BRUSH);
    // If the DC already held this brush, the checks below could not tell selecting from doing
    // nothing.
    ASSERT_NE(hBefore, brush.GetSafeHandle());
    {
        CBrushSelectGuard guard(&dc, &brush);
        EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_BRUSH), brush.GetSafeHandle());
        // These two are made while the brush is selected and are destroyed before the first guard;
        // neither may disturb what that guard has to restore.
        CBrushSelectGuard noBrush(&dc, NULL);
        CBrushSelectGuard noDC(NULL, &brush);
    }
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_BRUSH), hBefore);
    {
        CBrushSelectGuard guard(&dc, &brush);
        // As with the font, the handle is gone before the guard's destructor runs.
        dc.DeleteDC();
    }
    EXPECT_EQ(dc.GetSafeHdc(), nullptr);
}

TEST_F(SelectGuardTest, APenIsSelectedForTheBlockOnlyWhenBothAreGiven)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CPen pen(PS_SOLID, 1, RGB(10, 20, 30));
    const HGDIOBJ hBefore = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_PEN);
    ASSERT_NE(hBefore, pen.GetSafeHandle());
    {
        CPenSelectGuard guard(&dc, &pen);
        EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_PEN), pen.GetSafeHandle());
        // Empty guards nested inside a working one again have to leave the selection alone.
        CPenSelectGuard noPen(&dc, NULL);
        CPenSelectGuard noDC(NULL, &pen);
    }
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_PEN), hBefore);
    {
        CPenSelectGuard guard(&dc, &pen);
        dc.DeleteDC();
    }
    EXPECT_EQ(dc.GetSafeHdc(), nullptr);
}

// Switching pens keeps the pen the first one replaced; NULL puts it back and
// the guard then restores nothing more.
TEST_F(SelectGuardTest, APenGuardSwitchesPensAndNullPutsTheFirstBack)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CPen pen1(PS_SOLID, 1, RGB(10, 20, 30));
    CPen pen2(PS_SOLID, 2, RGB(40, 50, 60));
    CPen pen3(PS_SOLID, 1, RGB(70, 80, 90));
    const HGDIOBJ hBefore = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_PEN);
    {
        CPenSelectGuard guard(&dc, &pen1);
        // The DC now gives back pen1 as the pen replaced, but the guard must go on remembering the
        // one from before pen1.
        guard.Select(&pen2);
        EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_PEN), pen2.GetSafeHandle());
        guard.Select(NULL);
        EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_PEN), hBefore);
        // Selected behind the guard's back after NULL has ended its work. A destructor that
        // restored once more would remove pen3, which the check after the block would show.
        dc.SelectObject(&pen3);
    }
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_PEN), pen3.GetSafeHandle());
    {
        // A guard made without a pen still knows its DC. Its first Select remembers the pen found
        // there, now pen3, and the end of the block puts that back.
        CPenSelectGuard guard(&dc, NULL);
        guard.Select(&pen1);
        EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_PEN), pen1.GetSafeHandle());
    }
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_PEN), pen3.GetSafeHandle());
    CPenSelectGuard noDC(NULL, NULL);
    // Without a DC, Select has nothing to act on; the test only requires that the call returns.
    noDC.Select(&pen1);
}

// A bitmap goes into a memory DC for the block, whichever way it ends.
TEST_F(SelectGuardTest, AnObjectIsSelectedForTheBlockOnEveryExit)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(8, 8, 1, 32, NULL));
    const HGDIOBJ hBefore = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_BITMAP);
    ASSERT_NE(hBefore, bitmap.GetSafeHandle());
    // Leaves its block either by an early return or at the closing brace, so one body covers both
    // exits.
    auto selectAndLeave = [&](bool bEarly) {
        CGdiObjectSelectGuard guard(&dc, &bitmap);
        EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_BITMAP), bitmap.GetSafeHandle());
        if (bEarly)
            return;
        CGdiObjectSelectGuard noObject(&dc, NULL);
        CGdiObjectSelectGuard noDC(NULL, &bitmap);
    };
    // The bitmap must be out of the DC after each call, or the next round would start with it
    // still selected and prove nothing.
    selectAndLeave(true);
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_BITMAP), hBefore);
    selectAndLeave(false);
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_BITMAP), hBefore);
    try {
        CGdiObjectSelectGuard guard(&dc, &bitmap);
        // Unwinding destroys the guard before the handler is entered, so the old bitmap is back by
        // the time of the check below.
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_BITMAP), hBefore);
    {
        CGdiObjectSelectGuard guard(&dc, &bitmap);
        dc.DeleteDC();
    }
    EXPECT_EQ(dc.GetSafeHdc(), nullptr);
}

TEST_F(SelectGuardTest, TokensAreTheRunsBetweenSeparators)
{
    // Separators at the start, at the end or in a row yield no empty tokens: ",a,,b," gives just a
    // and b. A text made up of separators gives none, and without separators the whole text is one
    // token.
    const struct {
        const char* pszText;
        const char* pszSeparators;
        std::vector<std::string> tokens;
    } cases[] = {
        {",a,,b,", ",", {"a", "b"}},
        {"a b\tc", " \t", {"a", "b", "c"}},
        {"", ",", {}},
        {",,,", ",", {}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tokens(c.pszText, c.pszSeparators), c.tokens) << c.pszText;
    const CTokenIterator end;
    // An end iterator equals itself, the comparison on which the loop in Tokens relies to stop.
    EXPECT_TRUE(end == end);
}

} // namespace
