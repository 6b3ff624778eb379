/*
 * Drives MainChartParam through its setters and through XML attribute sets, and checks what is
 * kept, refused, written or read back. LoadMain and SaveMain each parse a small document, wrap its
 * root in an attribute set and release the set once the block has used it; chaining them gives the
 * round trips. The version passed to both decides the unit of the two middle BBand values: up to
 * 107 the document holds them a hundred times smaller than the block does.
 */
#include "charts/settings/MainChartParam.h"

#include "outside/MULog/MULog.h"
#include "outside/muUtil/MuLogMgr.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads a "Main" element of the given attributes at a document version.
MainChartParam LoadMain(LPCTSTR lpszXml, UINT nVersion, BOOL* pResult = nullptr)
{
    CXmlDoc doc;
    // EXPECT and not ASSERT, because a fatal gtest assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(doc.LoadString(lpszXml));
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
    MainChartParam param;
    // The last argument is a block of defaults; attributes that the element lacks take their
    // values from it.
    const BOOL bResult = param.Load(pSet, nVersion, MainChartParam());
    pSet->Release();
    if (pResult != nullptr)
        *pResult = bResult;
    return param;
}

// The block saved at a version into an empty "Main" element.
std::string SaveMain(const MainChartParam& param, int nVersion)
{
    CXmlDoc doc;
    EXPECT_TRUE(doc.LoadString("<Main/>"));
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), TRUE);
    // Save compares with the block given last and writes only what differs, so the tests see short
    // elements rather than a full dump.
    EXPECT_TRUE(param.Save(pSet, nVersion, MainChartParam()));
    // The text is copied into a std::string while the set is still held, so the result depends on
    // neither the set nor the document.
    std::string xml = static_cast<LPCTSTR>(CXmlAttrSet::RawXmlOf(pSet));
    pSet->Release();
    return xml;
}

} // namespace

TEST(MainChartParamTest, DefaultsSwitchOnTheFirstFourAverages)
{
    const MainChartParam param;
    // One period for each average. The loop below runs to MA_COUNT, so a larger count needs more
    // entries here.
    const int periods[6] = {5, 22, 65, 130, 200, 260};
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i) {
        EXPECT_EQ(param.IsMAShown(i), i < 4 ? TRUE : FALSE) << i;
        EXPECT_EQ(param.GetMAPeriod(i), periods[i]) << i;
        EXPECT_EQ(param.GetMACalcType(i), 0) << i;
        EXPECT_EQ(param.GetMABasisType(i), 0) << i;
    }
    EXPECT_FALSE(param.IsMAChannelOn());
    EXPECT_FALSE(param.IsBBandOn());
    EXPECT_FALSE(param.IsAlligatorOn());
    EXPECT_FALSE(param.IsSAROn());
    EXPECT_FALSE(param.IsCDPOn());
    EXPECT_FALSE(param.IsIKHOn());
    const int channel[4] = {10, 3, 3, 1};
    const int band[4] = {20, 200, 200, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(param.GetMAChannelParam(i), channel[i]);
        EXPECT_EQ(param.GetBBandParam(i), band[i]);
    }
    EXPECT_EQ(param.GetSARParam(0), 2);
    EXPECT_EQ(param.GetIKHParam(2), 44);
    // The averages are numbered 0 to 5, so 6 is one past the end. A getter answers -1 for an index
    // out of range, below zero as well as above.
    EXPECT_EQ(param.GetMAPeriod(6), -1);
    EXPECT_EQ(param.GetBBandParam(-1), -1);
}

TEST(MainChartParamTest, RefusedValuesLeaveTheBlockAsItWas)
{
    MainChartParam param;
    // Each of these four calls is refused silently: 3 is past the last coordinate and calculation
    // type, 6 is no basis type, and 6 is no average. The value 2 is taken further down, so the
    // setters refuse by range and not altogether.
    param.SetCoord(3);
    param.SetMACalcType(0, 3);
    param.SetMABasisType(0, 6);
    param.SetMAPeriod(6, 99);
    EXPECT_EQ(param, MainChartParam());
    param.SetCoord(2);
    param.SetMACalcType(0, 2);
    EXPECT_EQ(param.GetCoord(), 2);
    EXPECT_EQ(param.GetMACalcType(0), 2);
}

TEST(MainChartParamTest, BandWidthsOfOldDocumentsAreReadInHundredths)
{
    struct Case {
        UINT nVersion;
        int expected[4];
    } cases[] = {
        {107, {20, 200, 200, 1}},
        {100, {20, 200, 200, 1}},
        {108, {20, 2, 2, 1}},
    };
    // The same text is read at each version. At 107 the 2 becomes 2 * 100 = 200, at 108 it stays
    // 2. The first and last values, 20 and 1, are not scaled at any version.
    for (const Case& c : cases) {
        BOOL bResult = FALSE;
        const MainChartParam param = LoadMain("<Main bBBand=\"1\" BBand=\"20,2,2,1\"/>", c.nVersion, &bResult);
        EXPECT_TRUE(bResult);
        EXPECT_TRUE(param.IsBBandOn());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(param.GetBBandParam(i), c.expected[i]) << c.nVersion << " value " << i;
    }
}

// The defaults are in hundredths already: an old document without bands
// keeps them as they are.
TEST(MainChartParamTest, OldDocumentWithoutBandsKeepsTheDefaultWidths)
{
    // Multiplying without looking whether the attribute was there would turn the default 200 into
    // 20000.
    const MainChartParam param = LoadMain("<Main bMA=\"1,0,0,0,0,0\" MAChannel=\"12,4,5\"/>", 107);
    EXPECT_EQ(param.GetBBandParam(1), 200);
    EXPECT_EQ(param.GetBBandParam(2), 200);
    EXPECT_TRUE(param.IsMAShown(0));
    // Averages 0 to 3 are on by default, so the zero in the list really switches this one off.
    EXPECT_FALSE(param.IsMAShown(1));
    // Three channel values are enough; the fourth keeps its default.
    EXPECT_EQ(param.GetMAChannelParam(0), 12);
    EXPECT_EQ(param.GetMAChannelParam(2), 5);
    EXPECT_EQ(param.GetMAChannelParam(3), 1);
}

TEST(MainChartParamTest, UnreadableBandsOfAnOldDocumentKeepTheDefaults)
{
    // Reading stops being possible at the x, so both widths stay at 200, and that default is not
    // multiplied although the version is 107.
    const MainChartParam param = LoadMain("<Main bBBand=\"1\" BBand=\"20,x\"/>", 107);
    EXPECT_EQ(param.GetBBandParam(0), 20);
    EXPECT_EQ(param.GetBBandParam(1), 200);
    EXPECT_EQ(param.GetBBandParam(2), 200);
    MainChartParam missing;
    // Load reports a null set by returning FALSE.
    EXPECT_FALSE(missing.Load(nullptr, 110, MainChartParam()));
}

// Each save of a block read at an old version must read back the same, or
// the widths grow a hundredfold every time.
TEST(MainChartParamTest, BandsSavedAtTheirVersionReadBackTheSame)
{
    for (int nVersion : {100, 107, 108, 109}) {
        MainChartParam param = LoadMain("<Main bBBand=\"1\" BBand=\"21,3,4,2\"/>", nVersion);
        const MainChartParam first = param;
        // At 107 the 3 is read as 300, saved as 300 / 100 = 3 and read as 300 again. Equality with
        // the first load after four rounds shows that no round adds a factor.
        for (int nRound = 0; nRound < 4; ++nRound)
            param = LoadMain(SaveMain(param, nVersion).c_str(), nVersion);
        EXPECT_EQ(param, first) << nVersion;
        EXPECT_EQ(param.GetBBandParam(1), nVersion <= 107 ? 300 : 3) << nVersion;
    }
    // Read at 109 the widths are taken as they stand, and the save at 107 divides them: 250 gives
    // 2.5 and is written as 3, 150 gives 1.5 and is written as 2, so halves round up. The list is
    // written whole, including the 20 and the 1 that equal the defaults.
    EXPECT_EQ(SaveMain(LoadMain("<Main BBand=\"20,250,150,1\"/>", 109), 107), "<Main BBand=\"20,3,2,1\"/>");
}

TEST(MainChartParamTest, WidthsBeyondTheLimitsFallBackToTheDefaultAndAreLogged)
{
    zultest::CTempFolder logs;
    // The log has to run before the first load, since the messages are looked for in its file at
    // the end.
    ASSERT_TRUE(MULogInit(ZulWindowsPath(logs.Path()), 0, MULOG_DEFAULT_LEVELS, FALSE, FALSE, 0));
    ASSERT_TRUE(CMuLogMgr::Init(MULOG_CHANNEL_TS));
    // The range 1 to 1000 applies after scaling: 10 at version 107 becomes 1000 and is kept, 11
    // becomes 1100 and gives the default 200. Each width falls back on its own, so a bad lower one
    // leaves the upper one alone.
    const struct {
        const char* pszBand;
        UINT nVersion;
        int nUpper;
        int nLower;
    } cases[] = {
        {"20,1000,1,1", 109, 1000, 1},
        {"20,1001,0,1", 109, 200, 200},
        {"20,10,11,1", 107, 1000, 200},
        {"20,250000000,-3,1", 100, 200, 200},
        {"20,2147483647,-2147483647,1", 107, 200, 200},
    };
    for (const auto& c : cases) {
        const std::string xml = std::string("<Main BBand=\"") + c.pszBand + "\"/>";
        const MainChartParam param = LoadMain(xml.c_str(), c.nVersion);
        EXPECT_EQ(param.GetBBandParam(1), c.nUpper) << c.pszBand << " " << c.nVersion;
        EXPECT_EQ(param.GetBBandParam(2), c.nLower) << c.pszBand << " " << c.nVersion;
    }
    // The path is asked for and the file read before MULogFini, while the channel is still set up.
    const std::string log = zultest::ReadAll(CMULog::GetFilePath(MULOG_CHANNEL_TS).GetString());
    MULogFini();
    EXPECT_NE(log.find("band width 1 of 1001 is outside 1 to 1000: the default 200 is used"), std::string::npos)
        << log;
    // 250000000 * 100 does not fit in 32 bits. The full number in the message shows that the
    // product is formed in a wider type, so it cannot wrap round into the valid range.
    EXPECT_NE(log.find("band width 1 of 25000000000 is outside"), std::string::npos) << log;
    EXPECT_NE(log.find("band width 2 of -214748364700 is outside"), std::string::npos) << log;
}

TEST(MainChartParamTest, CompareSymbolCountsOnlyForTheCompareType)
{
    MainChartParam a;
    MainChartParam b;
    b.SetCompareSymbol("2330.TW");
    // The symbols differ, but with the default chart type equality leaves them out. With type 4 on
    // both sides the same difference counts.
    EXPECT_EQ(a, b);
    a.SetChartType(4);
    b.SetChartType(4);
    EXPECT_NE(a, b);
    // State 3 overrides the type that was set: GetChartType answers 5 instead of 4, and there is
    // no main chart.
    a.SetState(3);
    EXPECT_EQ(a.GetChartType(), 5);
    EXPECT_FALSE(a.HasMainChart());
}

TEST(MainChartParamTest, SavingWritesOnlyWhatDiffers)
{
    struct Case {
        void (*change)(MainChartParam&);
        const char* pszXml;
    } cases[] = {
        {[](MainChartParam&) {}, "<Main/>"},
        {[](MainChartParam& p) { p.SetCompareSymbol("TSE.TW"); }, "<Main CompareSymbol=\"TSE.TW\"/>"},
        {[](MainChartParam& p) {
             // Coord is changed first but written after Type and bSAR, so the order of the
             // attributes is Save's own. One changed calculation type writes the list of all six.
             p.SetCoord(2);
             p.SetChartType(4);
             p.SetMACalcType(1, 2);
             p.SetSAROn(TRUE);
         },
         "<Main Type=\"4\" bSAR=\"1\" Coord=\"2\" MACalcType=\"0,2,0,0,0,0\"/>"},
    };
    for (const Case& c : cases) {
        MainChartParam param;
        c.change(param);
        CXmlDoc doc;
        ASSERT_TRUE(doc.LoadString("<Main/>"));
        IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), TRUE);
        // The symbol is written even where equality ignores it, as the second case shows, so Save
        // must not skip its work because two blocks compare equal.
        EXPECT_TRUE(param.Save(pSet, 109, MainChartParam()));
        EXPECT_EQ(std::string(CXmlAttrSet::RawXmlOf(pSet)), c.pszXml);
        pSet->Release();
    }
}
