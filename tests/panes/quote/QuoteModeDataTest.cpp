#include "panes/quote/QuoteModeData.h"

#include "app/util/SysParam.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "panes/ModeDataClassTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string LoadAndSave(const char* pszXml, CQuoteModeData* pData)
{
    CXmlDoc in;
    EXPECT_TRUE(in.LoadString(pszXml));
    IAttrSet* pIn = CXmlAttrSet::Create(in.GetRoot(), FALSE);
    pData->SetInitFlag(1);
    EXPECT_TRUE(pData->Load(pIn, 109));
    pIn->Release();
    CQuoteModeData copy;
    copy.CopyFrom(pData);
    CXmlDoc out;
    EXPECT_TRUE(out.LoadString("<Mode Index=\"4\"/>"));
    IAttrSet* pOut = CXmlAttrSet::Create(out.GetRoot(), TRUE);
    EXPECT_TRUE(copy.SaveBase(pOut, 109) && copy.Save(pOut, 109));
    std::string text = static_cast<LPCTSTR>(CXmlAttrSet::RawXmlOf(pOut));
    pOut->Release();
    return text;
}

} // namespace

TEST(QuoteModeDataTest, APageRoundTripsWithTheAttributesItDoesNotRead)
{
    GetSysParam()->SetFonts("", "");
    EXPECT_EQ(GetModeDataClass(4), RUNTIME_CLASS(CQuoteModeData));
    struct Case {
        const char* pszIn;
        int nRow, nColumn, nStart;
    } cases[] = {
        // Defaults that the page spelt out stay spelt out.
        {"<Mode Index=\"4\" Init=\"1\" Row=\"1\" Column=\"3\" ScreenStart=\"12\" Fields=\"1,2,48\" Sort=\"x\">"
         "<Cue On=\"1\"/></Mode>",
            1, 3, 12},
        {"<Mode Index=\"4\" Init=\"1\"/>", 1, 1, 0},
        {"<Mode Index=\"4\" Init=\"1\" CycleMode=\"1\" ListID=\"5:2330.TW,2317.TW\"/>", 1, 1, 0},
    };
    for (const Case& c : cases) {
        CQuoteModeData data;
        EXPECT_EQ(LoadAndSave(c.pszIn, &data), c.pszIn);
        EXPECT_EQ(data.m_nRow, c.nRow) << c.pszIn;
        EXPECT_EQ(data.m_nColumn, c.nColumn) << c.pszIn;
        EXPECT_EQ(data.m_nScreenStart, c.nStart) << c.pszIn;
    }
    CQuoteModeData data;
    LoadAndSave("<Mode Index=\"4\" Init=\"1\" ListID=\"5:2330.TW,2317.TW\"/>", &data);
    EXPECT_EQ(data.GetListID(0)->GetType(), 5);
    EXPECT_EQ(std::string(data.GetListID(0)->GetID()), "2330.TW,2317.TW");
}

// The layout divides the table by Row and Column.
TEST(QuoteModeDataTest, NoMatrixDimensionStaysBelowOne)
{
    GetSysParam()->SetFonts("", "");
    CQuoteModeData data;
    LoadAndSave("<Mode Index=\"4\" Init=\"1\" Row=\"0\" Column=\"-2\" ScreenStart=\"-5\"/>", &data);
    EXPECT_EQ(data.m_nRow, 1);
    EXPECT_EQ(data.m_nColumn, 1);
    EXPECT_EQ(data.m_nScreenStart, 0);
    data.m_nRow = 0;
    data.Validate();
    EXPECT_EQ(data.m_nRow, 1);
}
