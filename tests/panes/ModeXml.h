// A mode's settings read from and written to one "Mode" element, the way the
// pane item hands it to them, and a pane item read and written whole.
#pragma once

#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "panes/ModeData.h"
#include "panes/PaneItem.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// "Init" first, as the pane item reads it.
inline BOOL LoadModeXml(CModeData& data, const char* pszXml)
{
    CXmlDoc in;
    EXPECT_TRUE(in.LoadString(pszXml)) << pszXml;
    IAttrSet* pIn = CXmlAttrSet::Create(in.GetRoot(), FALSE);
    data.LoadBase(pIn, 109);
    const BOOL bLoaded = data.Load(pIn, 109);
    pIn->Release();
    return bLoaded;
}

inline std::string SaveModeXml(CModeData& data)
{
    CXmlDoc out;
    out.LoadString("<Mode/>");
    IAttrSet* pOut = CXmlAttrSet::Create(out.GetRoot(), TRUE);
    EXPECT_TRUE(data.SaveBase(pOut, 109) && data.Save(pOut, 109));
    std::string text = static_cast<LPCTSTR>(CXmlAttrSet::RawXmlOf(pOut));
    pOut->Release();
    return text;
}

// Each stored mode comes back byte for byte; the last is what fresh settings
// write.
template <class TModeData>
void ExpectWrittenBackAsStored(std::initializer_list<const char*> stored)
{
    for (const char* pszXml : stored) {
        TModeData data;
        ASSERT_TRUE(LoadModeXml(data, pszXml)) << pszXml;
        EXPECT_EQ(SaveModeXml(data), pszXml);
    }
    TModeData fresh;
    EXPECT_EQ(SaveModeXml(fresh), *(stored.end() - 1));
}

struct CModeAttr {
    const char* pszName;
    const char* pszValue;
};

// Each attribute, alone in a stored mode, fails the load of settings read
// from pszStored and leaves them as they were.
template <class TModeData>
void ExpectUnreadableValuesChangeNothing(const char* pszStored, std::initializer_list<CModeAttr> attrs)
{
    for (const CModeAttr& attr : attrs) {
        TModeData data;
        ASSERT_TRUE(LoadModeXml(data, pszStored));
        const std::string strXml = std::string("<Mode Init=\"1\" ") + attr.pszName + "=\"" + attr.pszValue + "\"/>";
        EXPECT_FALSE(LoadModeXml(data, strXml.c_str())) << strXml;
        EXPECT_EQ(SaveModeXml(data), pszStored) << strXml;
    }
}

// Loads the element and saves a copy of the item again, a page's tab or
// (bAll) the default item; the saved element, or "failed".
inline std::string LoadAndSaveItem(const char* pszXml, BOOL bAll = FALSE)
{
    const int nVersion = bAll ? 100 : 109;
    CXmlDoc in;
    EXPECT_TRUE(in.LoadString(pszXml)) << pszXml;
    IAttrSet* pIn = CXmlAttrSet::Create(in.GetRoot(), FALSE);
    CPaneItem item;
    BOOL bLoaded = bAll ? item.LoadAllModes(pIn, nVersion) : item.LoadActiveMode(pIn, nVersion);
    pIn->Release();
    if (!bLoaded)
        return "failed";
    CPaneItem copy(item);
    CXmlDoc out;
    out.LoadString(bAll ? "<Page/>" : "<Modes/>");
    IAttrSet* pOut = CXmlAttrSet::Create(out.GetRoot(), TRUE);
    EXPECT_TRUE(bAll ? copy.SaveAllModes(pOut, nVersion) : copy.SaveActiveMode(pOut, nVersion));
    std::string text = static_cast<LPCTSTR>(CXmlAttrSet::RawXmlOf(pOut));
    pOut->Release();
    return text;
}
