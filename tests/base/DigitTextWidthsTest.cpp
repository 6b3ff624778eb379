/*
 * Checks a table of character widths that gives the width of number texts by adding. For several
 * faces, sizes and weights the sum must equal what the font itself measures. Fonts the table
 * cannot be built for, and texts it does not cover, give -1.
 */
#include "base/DigitTextWidths.h"

#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class DigitTextWidthsTest : public CHeadlessDesktop {};

} // namespace

TEST_F(DigitTextWidthsTest, AddedAdvancesAreTheMeasuredWidths)
{
    CFontMgr2 mgr;
    mgr.Init();
    const std::vector<CString> faces = {mgr.GetDefaultFace(), "Arial", "DejaVu Sans", "DejaVu Sans Mono"};
    // The last text has 32 characters, the longest length that is still answered.
    const char* const numbers[] = {"0", "7", "2330", "12,345", "1,234,567,890", "09:30:15", "+1.25%", "-0.50",
        " 99.5/100", "--", "+0.00%", "111", "1.1", "10:01", "98765432109876543210987654321098"};
    // Refused for a letter, a character beyond ASCII, a letter at the end, and a length of 33.
    const char* const others[] = {"12.3K", "國", "1 2 3a", "123456789012345678901234567890123"};
    CClientDC dc(NULL);
    int nReady = 0;
    for (const CString& strFace : faces) {
        for (int nSize : {12, 14, 16, 20}) {
            for (int nWeight : {FW_NORMAL, FW_BOLD}) {
                // A negative height asks for the character height, without the internal leading.
                CFontRef font(::CreateFont(-nSize, 0, 0, 0, nWeight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                    strFace));
                CDigitTextWidths widths;
                // Build may turn a font down; after that every text has to give -1 and not a wrong
                // sum.
                const BOOL bReady = widths.Build(&dc, &font);
                nReady += bReady ? 1 : 0;
                const CString strFont = strFace + " " + std::to_string(nSize).c_str() + (nWeight == FW_BOLD ? " bold" : "");
                for (const char* pszText : numbers) {
                    if (bReady)
                        EXPECT_EQ(widths.Width(pszText), font.DoCalcTextSize(&dc, pszText).cx) << strFont << " " << pszText;
                    else
                        EXPECT_EQ(widths.Width(pszText), -1) << strFont << " " << pszText;
                }
                for (const char* pszText : others)
                    EXPECT_EQ(widths.Width(pszText), -1) << strFont << " " << pszText;
                EXPECT_EQ(widths.Width(""), -1);
            }
        }
    }
    // The table is of use: the program's faces have whole-pixel digits.
    EXPECT_GT(nReady, 0);
    CDigitTextWidths none;
    EXPECT_FALSE(none.Build(&dc, NULL));
    EXPECT_EQ(none.Width("1"), -1);
}
