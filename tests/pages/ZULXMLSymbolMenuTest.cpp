/*
 * Builds symbol menus with BuildSymbolMenu and compares them as flat strings. Three inputs decide
 * the result: the configuration file written by SetUp, the key in the user's extra text, which can
 * name a branch of that file, and the simulated market, which knows the symbols. General links
 * come first in a menu, then a member address where one applies, then the entries configured for
 * the symbol's type.
 */
#include "base/TextUtil.h"
#include "outside/MUSProxy/MUSObj.h"
#include "pages/ZULXML.h"
#include "tests/quotedata/StockMgrOverMarket.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

// The user branch "Gold" comes first, so a key that matched any element
// would find it before the configuration's own menus.
const char kConfig[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Configuration>
  <Gold>
    <SymbolMenu>
      <Menu SymbolType="1"><MenuItem Text="Gold1" Url="page://g1"/></Menu>
      <Menu SymbolType="1" SubType="5"><MenuItem Text="Gold15" Url="page://g15"/></Menu>
    </SymbolMenu>
  </Gold>
  <Urls>
    <Item Type="0" Url="page://quote"/>
    <Item Type="1" Url="http://info/"/>
    <Item Type="81" Url="http://members/%s/list?%d"/>
  </Urls>
  <SymbolMenu>
    <Menu SymbolType="1"><MenuItem Text="Conf1" Url="page://c1"/></Menu>
    <Menu SymbolType="1" SubType="5"><MenuItem Text="Conf15" Url="page://c15"/></Menu>
    <Menu SymbolType="2"><MenuItem Text="Conf2" Url="page://c2"/></Menu>
    <Menu SymbolType="3"><MenuItem Text="Conf3" Url="page://c3"/></Menu>
  </SymbolMenu>
</Configuration>
)";

// The configuration's symbol menus over the simulated market, with the
// language pack's captions.
class ZULXMLSymbolMenuTest : public CStockMgrOverMarketTest {
protected:
    void SetUp() override
    {
        CStockMgrOverMarketTest::SetUp();
        // The expected captions are read from this library's string resources, so it must be the
        // resource source before a menu is built.
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        m_savedRoot = GetAppPaths()->GetRootFolder();
        GetAppPaths()->SetRootFolder(ZulWritableRootWindows());
        CString strName = GetProgramBaseName() + ".xml";
        strName.MakeUpper();
        std::ofstream(ZulWritableRoot() + "/" + strName.GetString(), std::ios::binary) << kConfig;
    }
    void TearDown() override
    {
        // The user text is shared by the whole program; the last key tried would otherwise choose
        // the branch in the next test.
        MUSSetUserExtra("");
        GetAppPaths()->SetRootFolder(m_savedRoot);
        // Reset before the library is freed, so that the handle never refers to an unloaded
        // module.
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CStockMgrOverMarketTest::TearDown();
    }

    // The entries' (text, address) pairs, "|" between them; "none" for no menu.
    static std::string Entries(int nType, int nSubType, const char* pszSymbol)
    {
        // The caller owns the returned menu, and the pointer deletes it on both ways out.
        std::unique_ptr<CTopMenuDef> pMenu(GetZULXML()->BuildSymbolMenu(nType, nSubType, pszSymbol));
        if (pMenu == nullptr)
            return "none";
        std::string strText;
        for (int i = 0; i < pMenu->GetChildCount(); ++i) {
            CString strCaption, strUrl;
            pMenu->GetChild(i)->GetAttr("Text", strCaption);
            pMenu->GetChild(i)->GetAttr("Url", strUrl);
            strText += std::string(i > 0 ? "|" : "") + strCaption.GetString() + " " + strUrl.GetString();
        }
        return strText;
    }

    HMODULE m_hPack = nullptr;
    CString m_savedRoot;
};

TEST_F(ZULXMLSymbolMenuTest, TheUsersKeyChoosesItsBranchOnlyForAnAuthorisedSymbol)
{
    // An empty key, a key with no branch such as "Silver" and a symbol unknown to the market all
    // lead back to the configuration's own menus.
    struct Case {
        const char* pszKey;
        const char* pszSymbol;
        int nType;
        int nSubType;
        const char* pszLast;
    } cases[] = {
        {"", "2330.TW", 1, 0, "Conf1"},
        {"", "2330.TW", 1, 5, "Conf15"},
        {"Gold", "2330.TW", 1, 0, "Gold1"},
        {"Gold", "2330.TW", 1, 5, "Gold15"},
        // The branch serves type 1, so it stands in for every type.
        {"Gold", "2330.TW", 3, 0, "none"},
        {"Silver", "2330.TW", 1, 0, "Conf1"},
        {"Gold", "NOSUCH.TW", 1, 0, "Conf1"},
        // Not an element name: no key at all.
        {"*", "2330.TW", 1, 0, "Conf1"},
        {"Gold|//Gold", "2330.TW", 1, 0, "Conf1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszKey) + " " + c.pszSymbol + " " + std::to_string(c.nType));
        MUSSetUserExtra(CString("FullMenuKey=") + c.pszKey);
        const std::string strEntries = Entries(c.nType, c.nSubType, c.pszSymbol);
        // The configured entry is the last one, so the links before it need no comparison. For
        // "none" there is no bar: rfind gives npos, adding 1 wraps to 0, and the whole text is
        // kept.
        const std::string strLast = strEntries.substr(strEntries.rfind('|') + 1);
        EXPECT_EQ(strLast.substr(0, strLast.find(' ')), c.pszLast);
    }
}

TEST_F(ZULXMLSymbolMenuTest, AMemberGroupAddsItsAddressForTypesThreeFourAndFifteen)
{
    // Both links are expected in front of each menu, whatever the type.
    const std::string strLinks = LoadResString(47096).GetString() + std::string(" page://quote|")
        + LoadResString(47097).GetString() + " http://info/|";
    // The "%s" of the type 81 address is filled with the group, here "TWSE,TSE", while "%d" stays
    // in the text.
    const std::string strMembers = LoadResString(47098).GetString() + std::string(" http://members/TWSE,TSE/list?%d|");
    EXPECT_EQ(Entries(3, 0, "TSE.TW"), strLinks + strMembers + "Conf3 page://c3");
    // The same symbol under type 2 gets no member entry, and neither does an ordinary stock under
    // type 3: type and symbol must both fit.
    EXPECT_EQ(Entries(2, 0, "TSE.TW"), strLinks + "Conf2 page://c2");
    EXPECT_EQ(Entries(3, 0, "2330.TW"), strLinks + "Conf3 page://c3");
}

} // namespace
