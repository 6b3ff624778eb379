#include "panes/tick/TickModeData.h"

#include "app/util/SysParam.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Save(CTickModeData& data)
{
    CXmlDoc out;
    EXPECT_TRUE(out.LoadString("<Mode Index=\"1\"/>"));
    IAttrSet* pOut = CXmlAttrSet::Create(out.GetRoot(), TRUE);
    EXPECT_TRUE(data.SaveBase(pOut, 109) && data.Save(pOut, 109));
    std::string text = static_cast<LPCTSTR>(CXmlAttrSet::RawXmlOf(pOut));
    pOut->Release();
    return text;
}

void Load(const char* pszXml, CTickModeData& data)
{
    CXmlDoc in;
    ASSERT_TRUE(in.LoadString(pszXml));
    IAttrSet* pIn = CXmlAttrSet::Create(in.GetRoot(), FALSE);
    data.SetInitFlag(1);
    EXPECT_TRUE(data.Load(pIn, 109));
    pIn->Release();
}

TEST(TickModeDataTest, AShippedPagesModeReadsTheDefaults)
{
    GetSysParam()->SetFonts("", "");
    CTickModeData data;
    Load("<Mode Index=\"1\" Init=\"1\"/>", data);
    EXPECT_EQ(data.GetCurrentLayout(), 4);
    EXPECT_EQ(data.GetTabAlignType(), 2);
    EXPECT_TRUE(data.GetShowSymbolID());
    EXPECT_EQ(data.GetYScale(), 1);
    EXPECT_EQ(data.GetPercent(), 5);
    EXPECT_EQ(data.GetTSEMarket(), 2);
    EXPECT_EQ(data.GetShowInd(), 0);
    EXPECT_EQ(data.GetBenchmarkList(2), nullptr);
    EXPECT_EQ(Save(data), "<Mode Index=\"1\" Init=\"1\"/>");
    data.SetLayoutOverride(1);
    EXPECT_EQ(data.GetCurrentLayout(), 1);
    EXPECT_EQ(data.GetLayout(), 4);
}

TEST(TickModeDataTest, TheMarketModeIsWrittenOnlyAwayFromItsDefault)
{
    GetSysParam()->SetFonts("", "");
    CTickModeData data;
    Load("<Mode Index=\"1\" Init=\"1\" TSEMarket=\"1\" Layout=\"2\" SymbolID=\"TSE.TW\" Other=\"x\"><Kept/></Mode>", data);
    EXPECT_EQ(data.GetTSEMarket(), 1);
    EXPECT_EQ(Save(data),
        "<Mode Index=\"1\" Init=\"1\" Layout=\"2\" TSEMarket=\"1\" SymbolID=\"TSE.TW\" Other=\"x\"><Kept/></Mode>");
    data.SetTSEMarket(2);
    EXPECT_EQ(Save(data), "<Mode Index=\"1\" Init=\"1\" Layout=\"2\" SymbolID=\"TSE.TW\" Other=\"x\"><Kept/></Mode>");
}

TEST(TickModeDataTest, TheChartsSettingsComeBackAsSaved)
{
    GetSysParam()->SetFonts("", "");
    CTickModeData data;
    Load("<Mode Index=\"1\" Init=\"1\"/>", data);
    EXPECT_EQ(data.GetChart(), 1);
    EXPECT_EQ(data.GetYLabel(), 1);
    EXPECT_EQ(data.GetVolume(), 2);
    EXPECT_EQ(data.GetVolumeScale(), 1);
    EXPECT_EQ(data.GetLineWidth(), 2);
    EXPECT_FALSE(data.GetShowAlertPrice());
    EXPECT_TRUE(data.GetShowAvgLine());
    EXPECT_FALSE(data.GetOddPrice());
    EXPECT_FALSE(data.GetOddPriceDif());
    const char* pszXml = "<Mode Index=\"1\" Init=\"1\" Chart=\"3\" YLabel=\"2\" Volume=\"1\" VolumeScale=\"0\" "
                         "LineWidth=\"3\" ShowAlertPrice=\"1\" ShowAvgLine=\"0\" OddPrice=\"1\" OddPriceDif=\"1\"/>";
    Load(pszXml, data);
    EXPECT_EQ(data.GetChart(), 3);
    EXPECT_EQ(data.GetYLabel(), 2);
    EXPECT_EQ(data.GetVolume(), 1);
    EXPECT_EQ(data.GetVolumeScale(), 0);
    EXPECT_EQ(data.GetLineWidth(), 3);
    EXPECT_TRUE(data.GetShowAlertPrice());
    EXPECT_FALSE(data.GetShowAvgLine());
    EXPECT_TRUE(data.GetOddPrice());
    EXPECT_TRUE(data.GetOddPriceDif());
    EXPECT_EQ(Save(data), pszXml);
}

} // namespace

// A page address's parameter names the pane's symbol, or its list; a pane
// takes typed symbols once it has a symbol of a known type.
TEST(TickModeDataParams, TheSymbolOrListOfAParameterText)
{
    CTickModeData data;
    data.SetParam("2330.TW;opt", 0);
    CString strSymbol;
    EXPECT_TRUE(data.GetSymbolID(&strSymbol));
    EXPECT_EQ(strSymbol, "2330.TW");
    data.SetParam("2317.TW|1,Mine", 0);
    data.GetSymbolID(&strSymbol);
    EXPECT_EQ(strSymbol, "2317.TW");
    // A list text is never taken for a symbol.
    data.SetParam("1,Other", 0);
    data.GetSymbolID(&strSymbol);
    EXPECT_EQ(strSymbol, "2317.TW");
}
