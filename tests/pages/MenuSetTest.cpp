/*
 * Checks how module maps are read from a configuration document, and what reading them enters in
 * two shared tables, the address titles and the page numbers. Each test loads the same small
 * document into a CMenuSet and then looks maps up by number or index.
 */
#include "pages/MenuSet.h"

#include "outside/muUtil/XmlDoc.h"
#include "pages/PageNumberTable.h"
#include "pages/ZULXML.h"

#include <gtest/gtest.h>

namespace {

// Several entries are faulty on purpose: two nodes lack an address or a name, one map lacks its
// columns, one element is not a Map, and the number 1500 occurs twice.
const char* const kModules = R"(<Configuration><Module>
  <Map ID="1500" Name="Trade" Col="3" Desc="Trade maps">
    <Node Name="Orders" Url="module://5?1501" Desc="Order pages" Code="41"/>
    <Node Name="No address"/>
    <Node Url="module://5?1502"/>
    <Node Name="Futures" Url="page://Fut" AccFlag="2" Code="1200"/>
  </Map>
  <Map ID="1501" Name="Without columns"><Node Name="Lost" Url="page://Lost"/></Map>
  <Group ID="1502" Name="Not a map" Col="2"/>
  <Map ID="1500" Name="Second of its number" Col="2"/>
  <Map ID="1505" Name="Password" Col="2"><Node Name="Change" Url="page://Pwd"/></Map>
</Module></Configuration>)";

class MenuSetTest : public ::testing::Test {
protected:
    // The title and page tables outlive a test, so they are emptied both before and after it;
    // leftovers could otherwise satisfy or spoil a later check.
    void SetUp() override
    {
        ASSERT_TRUE(m_doc.LoadString(kModules));
        GetZULXML()->Release();
        GetPageNumberTable()->ClearMenuPages();
    }
    void TearDown() override
    {
        GetZULXML()->Release();
        GetPageNumberTable()->ClearMenuPages();
    }
    CXmlDoc m_doc;
};

// A map needs its number, name and columns; a node its name and address;
// the first map of a number is the one found.
TEST_F(MenuSetTest, ModuleMapsKeepTheirWholeNodesAndTheFirstOfANumberWins)
{
    CMenuSet set;
    ASSERT_TRUE(set.LoadModules(m_doc));
    // Both maps numbered 1500 are kept, with 1505 behind them. That is why 1505 is found at index
    // 2 below, although a look-up of 1500 reaches only the first.
    EXPECT_EQ(set.GetCount(), 3);

    CMenuMap map;
    ASSERT_TRUE(set.GetMap(1500, map));
    EXPECT_EQ(map.m_strName, "Trade");
    EXPECT_EQ(map.m_nCol, 3);
    ASSERT_EQ(map.GetCount(), 2);
    EXPECT_EQ(map.m_nodes[0].m_strName, "Orders");
    // The node has no AccFlag attribute, which reads as 0.
    EXPECT_EQ(map.m_nodes[0].m_nAccFlag, 0);
    EXPECT_EQ(map.m_nodes[1].m_strUrl, "page://Fut");
    EXPECT_EQ(map.m_nodes[1].m_nAccFlag, 2);
    EXPECT_FALSE(set.GetMap(1501, map));
    EXPECT_FALSE(set.GetMap(1502, map));
    int nIndex = -1;
    ASSERT_TRUE(set.FindMapIndex(1505, &nIndex));
    EXPECT_EQ(nIndex, 2);

    // Reading registers the descriptions and the page codes up to 999.
    CString strDesc;
    EXPECT_TRUE(GetZULXML()->GetUrlTitle("module://5?1501", strDesc));
    EXPECT_EQ(strDesc, "Order pages");
    CString strUrl;
    CString strName;
    EXPECT_TRUE(GetPageNumberTable()->GetEntry(41, strUrl, strName));
    EXPECT_EQ(strUrl, "module://5?1501");

    EXPECT_EQ(CMenuSet::MakeModuleAddress(2000), "module://5?2000");
}

TEST_F(MenuSetTest, ADocumentWithoutModulesGivesAnEmptySet)
{
    CMenuSet set;
    // The set is filled first, so the later count of 0 shows that a failed load removes the
    // earlier maps.
    ASSERT_TRUE(set.LoadModules(m_doc));
    CXmlDoc other;
    ASSERT_TRUE(other.LoadString("<Configuration/>"));
    EXPECT_FALSE(set.LoadModules(other));
    EXPECT_EQ(set.GetCount(), 0);
}

}
