#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"

#include <gtest/gtest.h>

namespace {

struct SetHolder {
    explicit SetHolder(IAttrSet* set) : p(set) {}
    ~SetHolder()
    {
        if (p != nullptr)
            p->Release();
    }
    IAttrSet* p;
};

// Runs body and answers the attribute name of the exception it throws, or "".
template <class Body>
CString ThrownName(Body body)
{
    try {
        body();
    } catch (CAttrSetException* e) {
        CString name = e->GetAttrName();
        e->Delete();
        return name;
    }
    return CString();
}

} // namespace

TEST(AttrSetHelper, EveryTypeReadsBackWhatItWrote)
{
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadString("<Mode/>"));
    SetHolder set(CXmlAttrSet::Create(doc.GetRoot(), TRUE));
    CAttrSetHelper out(set.p);
    CUIntArray colours;
    colours.Add(0xFF00FFu);
    colours.Add(0);
    CStringArray names;
    names.Add("2330.TW");
    names.Add("a,b\\c");
    names.Add("");
    const int pan[4] = {1, -2, 3, 4};
    out.SetAttr("Int", -17);
    out.SetAttr("Colour", 0xFFFFFFFFu);
    out.SetAttr("Flag", true);
    out.SetAttr("Face", "新細明體");
    out.SetAttr("Rect", CRect(1, 2, 30, 40));
    out.SetAttr("Size", CSize(5, -6));
    out.SetAttr("Colours", colours);
    out.SetAttr("Names", names);
    out.SetAttr("Pan", pan, 4);

    CXmlDoc reread;
    ASSERT_TRUE(reread.LoadString(doc.GetXML()));
    SetHolder in(CXmlAttrSet::Create(reread.GetRoot(), FALSE));
    CAttrSetHelper read(in.p);
    int nInt = 0;
    UINT nColour = 0;
    bool bFlag = false;
    CString face;
    CRect rect;
    CSize size;
    CUIntArray colours2;
    CStringArray names2;
    int pan2[4] = {};
    read.GetAttr("Int", nInt);
    read.GetAttr("Colour", nColour);
    read.GetAttr("Flag", bFlag);
    read.GetAttr("Face", face);
    read.GetAttr("Rect", rect);
    read.GetAttr("Size", size);
    read.GetAttr("Colours", colours2);
    read.GetAttr("Names", names2);
    read.GetAttr("Pan", pan2, 4);
    EXPECT_EQ(nInt, -17);
    EXPECT_EQ(nColour, 0xFFFFFFFFu);
    EXPECT_TRUE(bFlag);
    EXPECT_EQ(face, "新細明體");
    EXPECT_EQ(rect, CRect(1, 2, 30, 40));
    EXPECT_EQ(size, CSize(5, -6));
    ASSERT_EQ(colours2.GetSize(), 2);
    EXPECT_EQ(colours2[0], 0xFF00FFu);
    ASSERT_EQ(names2.GetSize(), 3);
    EXPECT_EQ(names2[1], "a,b\\c");
    EXPECT_EQ(names2[2], "");
    EXPECT_EQ(pan2[1], -2);
}

TEST(AttrSetHelper, RequiredReadThrowsOptionalReadTakesTheDefault)
{
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadString("<Mode Freq=\"abc\" Big=\"99999999999\" List=\"1,x\" Short=\"1,2,3\"/>"));
    SetHolder set(CXmlAttrSet::Create(doc.GetRoot(), FALSE));
    CAttrSetHelper helper(set.p);
    int n = 5;
    EXPECT_EQ(ThrownName([&] { helper.GetAttr("Missing", n); }), "Missing");
    EXPECT_EQ(ThrownName([&] { helper.GetAttr("Freq", n); }), "Freq");
    EXPECT_EQ(ThrownName([&] { helper.GetAttr("Big", n); }), "Big");
    EXPECT_EQ(n, 5);
    CUIntArray list;
    list.Add(7);
    EXPECT_EQ(ThrownName([&] { helper.GetAttr("List", list); }), "List");
    EXPECT_EQ(list.GetSize(), 1);

    helper.GetOptionalAttr("Missing", n, 3);
    EXPECT_EQ(n, 3);
    helper.GetOptionalAttr("Freq", n, 8);
    EXPECT_EQ(n, 8);

    // Old documents hold three of four values: the fourth keeps its default.
    int band[4] = {};
    const int def[4] = {20, 200, 200, 9};
    helper.GetOptionalAttr("Short", band, 4, def, 3);
    EXPECT_EQ(band[0], 1);
    EXPECT_EQ(band[2], 3);
    EXPECT_EQ(band[3], 9);
    EXPECT_EQ(ThrownName([&] { helper.GetAttr("Short", band, 4); }), "Short");

    EXPECT_EQ(ThrownName([&] { CAttrSetHelper(nullptr).SetAttr("X", 1); }), "X");
}

TEST(XmlAttrSet, WritingCreatesChildrenReadingAnswersNull)
{
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadString("<Page/>"));
    SetHolder root(CXmlAttrSet::Create(doc.GetRoot(), TRUE));
    for (int i = 0; i < 2; ++i) {
        CString index;
        index.Format("%d", i);
        SetHolder page(root.p->GetChild("Pages", "Index", index));
        ASSERT_NE(page.p, nullptr);
        EXPECT_TRUE(page.p->SetAttr("PageNo", 10 + i));
    }
    SetHolder again(root.p->GetChild("Pages", "Index", "1"));
    int no = 0;
    EXPECT_TRUE(again.p->GetAttr("PageNo", no));
    EXPECT_EQ(no, 11);
    EXPECT_EQ(doc.SelectNodes("/Page/Pages").size(), 2u);

    SetHolder reader(CXmlAttrSet::Create(doc.GetRoot(), FALSE));
    EXPECT_EQ(reader.p->GetChild("Param"), nullptr);
    EXPECT_EQ(reader.p->GetChild("Pages", "Index", "2"), nullptr);
    EXPECT_EQ(doc.SelectNodes("/Page/Param").size(), 0u);
    EXPECT_EQ(CXmlAttrSet::Create(pugi::xml_node(), FALSE), nullptr);
}
