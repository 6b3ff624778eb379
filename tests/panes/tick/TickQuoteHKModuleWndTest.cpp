/*
 * Drives the ratio strip of a Hong Kong stock in a small window of the fixture's desktop. Each
 * test opens the window at a chosen size, paints it into an image or calls one method directly,
 * then reads back pixels, the two share texts or a shortened text. The share texts are filled by
 * painting, so they are read after a paint or a forced repaint.
 */
#include "panes/tick/TickQuoteHKModuleWnd.h"

#include "tests/panes/tick/HKModuleDesktop.h"

#include <set>

namespace {

class CExposedRatioModule : public CTickQuoteHKModuleWnd {
public:
    using CTickQuoteHKModuleWnd::FitText;
};

class TickQuoteHKModuleWndTest : public CHKModuleDesktop {
protected:
    // Masks off the alpha byte, so 0xFF102030 is kept as 0x102030. The set holds a colour once
    // however many pixels have it, which lets a test compare the whole palette of a paint.
    std::set<QRgb> Colors(const QImage& image)
    {
        std::set<QRgb> colors;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colors.insert(image.pixel(x, y) & 0xFFFFFF);
        return colors;
    }
    // COLORREF has red in its low byte and QRgb has blue there, so the channels are taken apart
    // and packed again. The mask matches the one in Colors, since qRgb sets alpha to 0xFF.
    QRgb Rgb(int nIndex) const
    {
        const COLORREF cr = Color(nIndex);
        return qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr)) & 0xFFFFFF;
    }
};

TEST_F(TickQuoteHKModuleWndTest, AHongKongStockShowsTheBarAndTheRatioLine)
{
    auto* pModule = OpenModule<CExposedRatioModule>("0700.HK", 300, 60);
    ASSERT_NE(pModule, nullptr);
    const QImage image = Paint();
    image.save(QString::fromStdString(zultest::ArtifactFile("tick/hk-ratio.png")), "PNG");
    EXPECT_TRUE(pModule->GetLeftRatio().Right(1) == "%") << pModule->GetLeftRatio().GetString();
    EXPECT_TRUE(pModule->GetRightRatio().Right(1) == "%") << pModule->GetRightRatio().GetString();
    // The first caption and share in the falling colour, the second pair in the rising one.
    const std::set<QRgb> colors = Colors(image);
    EXPECT_TRUE(colors.count(Rgb(29)) != 0);
    EXPECT_TRUE(colors.count(Rgb(28)) != 0);
    // The frame: the top edge and both sides, not the bottom.
    EXPECT_TRUE(IsColor(image, 150, 0, Color(70)));
    EXPECT_TRUE(IsColor(image, 0, 30, Color(70)));
    EXPECT_TRUE(IsColor(image, 299, 30, Color(70)));
    // In a window of 300 by 60 the last column is 299 and the last row 59, so this samples the
    // very edge where a bottom line would be.
    EXPECT_FALSE(IsColor(image, 150, 59, Color(70)));
}

// Another symbol, or a window lower than a row: background and frame only.
TEST_F(TickQuoteHKModuleWndTest, AnotherSymbolShowsBackgroundAndFrameOnly)
{
    ASSERT_NE(OpenModule<CExposedRatioModule>("2330.TW", 300, 60), nullptr);
    EXPECT_EQ(Colors(Paint()), (std::set<QRgb> {Rgb(20), Rgb(70)}));
}

TEST_F(TickQuoteHKModuleWndTest, AWindowLowerThanARowShowsBackgroundAndFrameOnly)
{
    ASSERT_NE(OpenModule<CExposedRatioModule>("0700.HK", 300, 8), nullptr);
    // The sets must be equal: one pixel of text, even a blended edge, would add a third colour and
    // fail.
    EXPECT_EQ(Colors(Paint()), (std::set<QRgb> {Rgb(20), Rgb(70)}));
}

TEST_F(TickQuoteHKModuleWndTest, ATextTooLongForItsPlaceBecomesAnEllipsis)
{
    auto* pModule = OpenModule<CExposedRatioModule>("0700.HK", 300, 60);
    ASSERT_NE(pModule, nullptr);
    CClientDC dc(pModule);
    // One digit and the ellipsis. A pixel less leaves no room for even one character, so the
    // ellipsis stands alone; a place exactly as wide as the text still keeps it whole, and a width
    // of 0 still gives "...".
    const int nSample = dc.GetTextExtent("9...").cx;
    const struct {
        const char* pszText;
        int cx;
        const char* pszShown;
    } cases[] = {
        {"45.67%", 200, "45.67%"},
        {"45.67%", nSample - 1, "..."},
        {"9", dc.GetTextExtent("9").cx, "9"},
        {"9", 0, "..."},
    };
    for (const auto& c : cases) {
        CString strText = c.pszText;
        CRect rc(0, 0, c.cx, 20);
        pModule->FitText(&dc, &strText, &rc, TRUE);
        EXPECT_STREQ(strText.GetString(), c.pszShown) << c.cx;
    }
}

// Before a paint has filled the shares the fast tick repaints at once.
TEST_F(TickQuoteHKModuleWndTest, PlaceholderSharesRepaintOnTheFastTick)
{
    auto* pModule = OpenModule<CExposedRatioModule>("0700.HK", 300, 60);
    ASSERT_NE(pModule, nullptr);
    // Clears the pending update region, so a paint after this comes from the call below. No
    // message is pumped before the share is read, so the call itself has to paint.
    pModule->ValidateRect(NULL);
    pModule->RepaintIfPlaceholder();
    ASSERT_FALSE(pModule->GetLeftRatio().IsEmpty());
    Paint();
    if (pModule->GetLeftRatio() != "0.00%" && pModule->GetLeftRatio() != "100.00%") {
        pModule->ValidateRect(NULL);
        const CString strBefore = pModule->GetLeftRatio();
        pModule->RepaintIfPlaceholder();
        EXPECT_EQ(pModule->GetLeftRatio(), strBefore);
    }
}

} // namespace
