// The scoped device-context setters: CColorText, CColorBk and CBkMode.
#include "outside/muUtil/BkMode.h"
#include "outside/muUtil/ColorBk.h"
#include "outside/muUtil/ColorText.h"
#include "platform/mfc/DC.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

TEST(ScopedDCState, NestedScopesRestoreWhatWasSetBefore)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetBkColor(RGB(4, 5, 6));
    dc.SetBkMode(OPAQUE);
    {
        CColorText text(&dc, RGB(10, 20, 30));
        CColorBk back(&dc, RGB(40, 50, 60));
        CBkMode mode(&dc, TRANSPARENT);
        EXPECT_EQ(dc.GetTextColor(), RGB(10, 20, 30));
        EXPECT_EQ(dc.GetBkColor(), RGB(40, 50, 60));
        EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
        {
            CColorText inner(&dc, RGB(70, 80, 90));
            EXPECT_EQ(dc.GetTextColor(), RGB(70, 80, 90));
        }
        EXPECT_EQ(dc.GetTextColor(), RGB(10, 20, 30));
    }
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetBkColor(), RGB(4, 5, 6));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);

    // Without a device context they do nothing.
    CColorText none(nullptr, RGB(1, 1, 1));
    CBkMode noMode(nullptr, TRANSPARENT);
}
