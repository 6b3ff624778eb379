#include "panes/PaneItem.h"

#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads the tab and saves it again; the saved element, or "failed".
std::string LoadAndSave(const char* pszXml)
{
    CXmlDoc in;
    EXPECT_TRUE(in.LoadString(pszXml)) << pszXml;
    IAttrSet* pIn = CXmlAttrSet::Create(in.GetRoot(), FALSE);
    CPaneItem item;
    BOOL bLoaded = item.LoadActiveMode(pIn, 109);
    pIn->Release();
    if (!bLoaded)
        return "failed";
    CPaneItem copy(item);
    CXmlDoc out;
    out.LoadString("<Modes/>");
    IAttrSet* pOut = CXmlAttrSet::Create(out.GetRoot(), TRUE);
    EXPECT_TRUE(copy.SaveActiveMode(pOut, 109));
    std::string text = static_cast<LPCTSTR>(CXmlAttrSet::RawXmlOf(pOut));
    pOut->Release();
    return text;
}

} // namespace

TEST(PaneItem, ATabKeepsItsParamAndTheModeItShows)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"<Modes><Param Rect=\"1,2,3,4\" Mode=\"4\" SyncID=\"2\" PaneName=\"a\"/><Mode Index=\"3\" F=\"1\"/>"
         "<Mode Index=\"4\" Init=\"1\"><Col W=\"5\"/></Mode></Modes>",
            "<Modes><Param Rect=\"1,2,3,4\" Mode=\"4\" SyncID=\"2\" PaneName=\"a\"/>"
            "<Mode Index=\"4\" Init=\"1\"><Col W=\"5\"/></Mode></Modes>"},
        {"<Modes><Param Rect=\"0,0,1,1\" Mode=\"17\" SyncID=\"-1\" ToolDataCommand=\"\"/>"
         "<Mode Index=\"17\"/></Modes>",
            "<Modes><Param Rect=\"0,0,1,1\" Mode=\"0\" SyncID=\"-1\"/></Modes>"},
        {"<Modes><Param Rect=\"0,0,1,1\" Mode=\"5\" SyncID=\"-1\"/></Modes>",
            "<Modes><Param Rect=\"0,0,1,1\" Mode=\"5\" SyncID=\"-1\"/></Modes>"},
        {"<Modes><Param Rect=\"0,0,1,1\" Mode=\"5\"/></Modes>", "failed"},
        {"<Modes/>", "failed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.out, LoadAndSave(c.in)) << c.in;
}
