/*
 * Reads SubChartParam blocks from small XML elements and checks two things: how the indicator and
 * its parameters are converted for the document's version, and how the state affects visibility
 * without reaching the saved text. LoadSub gives both tests their block, with a default block
 * filling in what the element lacks.
 */
#include "charts/settings/SubChartParam.h"

#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

SubChartParam LoadSub(const char* pszXml, UINT nVersion)
{
    CXmlDoc doc;
    EXPECT_TRUE(doc.LoadString(pszXml));
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
    SubChartParam param;
    EXPECT_TRUE(param.Load(pSet, 0, nVersion, SubChartParam()));
    pSet->Release();
    return param;
}

} // namespace

TEST(SubChartParamTest, OldIndicatorsAreMigratedOnLoad)
{
    // The second ID is the one checked. ID 2018 turns into 2004 with parameters 6, 12, 2. ID 1016
    // at version 107 keeps its first parameter but gets 28 and 42 for the others, while at 108 its
    // 9, 10, 11 stay.
    struct Case {
        const char* pszXml;
        UINT nVersion;
        int nID, p0, p1, p2;
    } cases[] = {
        {"<Sub ID=\"2000,2018\"/>", 109, 2004, 6, 12, 2},
        {"<Sub ID=\"1000,1016\" nParam=\"9,10,11\"/>", 107, 1016, 9, 28, 42},
        {"<Sub ID=\"1000,1016\" nParam=\"9,10,11\"/>", 108, 1016, 9, 10, 11},
        {"<Sub nParam=\"1,2\"/>", 109, 1001, 6, 12, 2},
    };
    for (const Case& c : cases) {
        const SubChartParam param = LoadSub(c.pszXml, c.nVersion);
        EXPECT_EQ(param.GetIndicatorID(1), c.nID) << c.pszXml;
        EXPECT_EQ(param.GetNParam(0), c.p0) << c.pszXml;
        EXPECT_EQ(param.GetNParam(1), c.p1) << c.pszXml;
        EXPECT_EQ(param.GetNParam(2), c.p2) << c.pszXml;
    }
}

TEST(SubChartParamTest, AMaximizedNeighbourHidesTheArea)
{
    SubChartParam param = LoadSub("<Sub SubChart=\"1\" Param=\"TSE.TW\" Y=\"4\"/>", 109);
    EXPECT_TRUE(param.IsShown());
    param.SetState(3);
    EXPECT_FALSE(param.IsShown());
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadString("<Sub/>"));
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), TRUE);
    EXPECT_TRUE(param.Save(pSet, 0, 109, SubChartParam()));
    // SubChart is still 1 although the area is hidden: state 3 changes the answer of IsShown, not
    // the stored setting.
    EXPECT_EQ(std::string(CXmlAttrSet::RawXmlOf(pSet)), "<Sub SubChart=\"1\" Param=\"TSE.TW\" Y=\"4\"/>");
    pSet->Release();
}
