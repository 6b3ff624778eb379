/*
 * Checks an XML property exchange in both directions: nodes built with FALSE as the first argument
 * write, those built with TRUE load. One shared exchange routine runs the same calls for both, and
 * a table of expected texts pins the layout. Further tests cover repeated elements, absent
 * sections, a section below another root, and files on disk, where one node is loaded, switched to
 * writing and saved. Texts are compared exactly, so attribute order, escaping and white space
 * count as part of the format.
 */
#include "platform/kit.h"
#include "platform/test/ProgramFolder.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The inbox's message, as its files hold it: three attributes, then elements.
struct MessageValues {
    CString strIDType = "1";
    CString strID = "u01";
    CString strAppID = "ZUL";
    CString strSource = "QVXMSG";
    CString strSeqNo = "7";
    CString strTitle = "盤後公告";
    CString strContent = "a < b & c";
    CString strLink;
    COleDateTime time = COleDateTime(2024, 1, 2, 9, 30, 5);
};

// Serves both directions: the node's loading flag decides whether a PX_ call reads from msg or
// assigns to it, hence the non-const reference. bAttributes governs the first three values and
// bElements the other six. The order of the calls is the order in the written XML.
void Exchange(CXTPPropExchangeXMLNode& px, MessageValues& msg, BOOL bAttributes, BOOL bElements)
{
    px.SetCompactMode(bAttributes);
    PX_String(&px, "IDType", msg.strIDType);
    PX_String(&px, "ID", msg.strID);
    PX_String(&px, "AppID", msg.strAppID);
    // The mode holds for the calls after it, so it is switched between AppID and Source. The flag
    // is inverted: the "compact" row passes TRUE and FALSE, so both calls set TRUE and all nine
    // values become attributes.
    px.SetCompactMode(!bElements);
    PX_String(&px, "Source", msg.strSource);
    PX_String(&px, "SeqNo", msg.strSeqNo);
    PX_String(&px, "Title", msg.strTitle);
    PX_String(&px, "Content", msg.strContent);
    PX_String(&px, "Link", msg.strLink);
    PX_DateTime(&px, "Time", msg.time);
}

struct LayoutCase {
    const char* name;
    BOOL bAttributes;
    BOOL bElements;
    const char* xml;
};

// Link is empty in the default values, so each row also pins how an empty string is written: as an
// empty element or an empty attribute, not left out.
const LayoutCase kLayouts[] = {
    {"inbox", TRUE, TRUE,
        "<Msg IDType=\"1\" ID=\"u01\" AppID=\"ZUL\"><Source>QVXMSG</Source><SeqNo>7</SeqNo><Title>盤後公告</Title>"
        "<Content>a &lt; b &amp; c</Content><Link/><Time>2024-01-02 09:30:05</Time></Msg>"},
    {"compact", TRUE, FALSE,
        "<Msg IDType=\"1\" ID=\"u01\" AppID=\"ZUL\" Source=\"QVXMSG\" SeqNo=\"7\" Title=\"盤後公告\" "
        "Content=\"a &lt; b &amp; c\" Link=\"\" Time=\"2024-01-02 09:30:05\"/>"},
    {"elements", FALSE, TRUE,
        "<Msg><IDType>1</IDType><ID>u01</ID><AppID>ZUL</AppID><Source>QVXMSG</Source><SeqNo>7</SeqNo>"
        "<Title>盤後公告</Title><Content>a &lt; b &amp; c</Content><Link/><Time>2024-01-02 09:30:05</Time></Msg>"},
};

} // namespace

TEST(XTPPropExchangeXMLNode, ValuesGoToAttributesOrElementsInCallOrderAndLoadEitherWay)
{
    for (const LayoutCase& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        CXTPPropExchangeXMLNode store(FALSE, pugi::xml_node(), "Msg");
        MessageValues written;
        Exchange(store, written, layout.bAttributes, layout.bElements);
        EXPECT_STREQ(store.GetXML(), layout.xml);

        // The reader's mode does not matter: it finds attributes and elements alike.
        for (BOOL bCompact : {FALSE, TRUE}) {
            CXTPPropExchangeXMLNode load(TRUE, pugi::xml_node(), "Msg");
            ASSERT_TRUE(load.LoadFromString(layout.xml));
            MessageValues read;
            // A new MessageValues already holds the expected values, so these fields are spoilt
            // first to prove that loading assigns them. strLink must even become empty instead of
            // keeping its old text.
            read.strIDType = read.strTitle = read.strLink = "stale";
            Exchange(load, read, bCompact, !bCompact);
            EXPECT_EQ(read.strIDType, "1");
            EXPECT_EQ(read.strTitle, "盤後公告");
            EXPECT_EQ(read.strContent, "a < b & c");
            EXPECT_EQ(read.strLink, "");
            EXPECT_EQ(read.time.Format("%Y-%m-%d %H:%M:%S"), "2024-01-02 09:30:05");
        }
    }
}

TEST(XTPPropExchangeXMLNode, EnumeratorsAppendWhileWritingAndWalkInOrderWhileLoading)
{
    CXTPPropExchangeXMLNode store(FALSE, pugi::xml_node(), "CommLog");
    store.SetCompactMode(TRUE);
    // Each batch asks a new enumerator for two positions. The second batch must append after the
    // first: its values are 1 * 2 + 0 = 2 and 1 * 2 + 1 = 3.
    for (int nBatch = 0; nBatch < 2; ++nBatch) {
        CXTPPropExchangeEnumeratorPtr pEnum(store.GetEnumerator("Log"));
        POSITION pos = pEnum->GetPosition(2);
        for (int i = 0; pos != NULL; ++i) {
            CXTPPropExchangeSection sec(pEnum->GetNext(pos));
            int nValue = nBatch * 2 + i;
            PX_Int(sec, "N", nValue);
        }
    }
    EXPECT_STREQ(store.GetXML(), "<CommLog><Log N=\"0\"/><Log N=\"1\"/><Log N=\"2\"/><Log N=\"3\"/></CommLog>");

    CXTPPropExchangeXMLNode load(TRUE, pugi::xml_node(), "CommLog");
    // The first Log holds N as an attribute and the second as a child element; both must load.
    // Other lies between them and must be passed over.
    ASSERT_TRUE(load.LoadFromString("<CommLog><Log N=\"5\"/><Other/><Log><N>6</N></Log></CommLog>"));
    CXTPPropExchangeEnumeratorPtr pEnum(load.GetEnumerator("Log"));
    std::vector<int> values;
    for (POSITION pos = pEnum->GetPosition(); pos != NULL;) {
        CXTPPropExchangeSection sec(pEnum->GetNext(pos));
        int nValue = -1;
        PX_Int(sec, "N", nValue);
        values.push_back(nValue);
    }
    EXPECT_EQ(values, (std::vector<int> {5, 6}));
    // A name without a match has no first position, so a loop over it runs zero times.
    CXTPPropExchangeEnumeratorPtr pNone(load.GetEnumerator("Missing"));
    EXPECT_EQ(pNone->GetPosition(), nullptr);
}

TEST(XTPPropExchangeXMLNode, MissingSectionIsEmptyAndWritesItsNameAlone)
{
    // A group that counts two views but holds one: the second view is the empty section's text.
    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), "YQConfig");
    ASSERT_TRUE(px.LoadFromString("<YQConfig><GroupDoc ID=\"500\" ViewCount=\"2\">"
                                  "<View-0 Class=\"CViewA\" Description=\"庫存\"/></GroupDoc></YQConfig>"));
    ASSERT_TRUE(px.OnBeforeExchange());
    CXTPPropExchangeSection group(&px, "GroupDoc");
    // The section converts to the general exchange type; the XML text and the existence check need
    // the node type behind it.
    auto* pGroup = DYNAMIC_DOWNCAST(CXTPPropExchangeXMLNode, static_cast<CXTPPropExchange*>(group));
    ASSERT_NE(pGroup, nullptr);

    CXTPPropExchangeSection view0(pGroup, "View-0");
    CXTPPropExchangeSection view1(pGroup, "View-1");
    auto* pView0 = DYNAMIC_DOWNCAST(CXTPPropExchangeXMLNode, static_cast<CXTPPropExchange*>(view0));
    auto* pView1 = DYNAMIC_DOWNCAST(CXTPPropExchangeXMLNode, static_cast<CXTPPropExchange*>(view1));
    // The formatted text has a space before the closing slash, and Trim drops white space around
    // the element. A missing section gives the same bare text in both forms.
    EXPECT_STREQ(pView0->GetXML(TRUE).Trim(), "<View-0 Class=\"CViewA\" Description=\"庫存\" />");
    EXPECT_STREQ(pView1->GetXML(TRUE), "<View-1/>");
    EXPECT_STREQ(pView1->GetXML(FALSE), "<View-1/>");
    EXPECT_FALSE(pView1->IsSectionExists());
    CString strDescription;
    // An absent value takes the default passed in. Without a default, as for Class below, the
    // string is emptied, so "stale" must go, even in a section opened below a missing one.
    PX_String(view1, "Description", strDescription, "Unkown");
    EXPECT_EQ(strDescription, "Unkown");
    CXTPPropExchangeSection deeper(view1, "View-0");
    CString strClass = "stale";
    PX_String(deeper, "Class", strClass);
    EXPECT_EQ(strClass, "");
}

TEST(XTPPropExchangeXMLNode, SectionIsFoundBelowAnotherRootAndBadTextKeepsTheNode)
{
    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), "GroupDocs");
    ASSERT_TRUE(px.LoadFromString("<YQConfig><GroupDocs CompactMode=\"1\" SupportTrade=\"3\"/></YQConfig>"));
    ASSERT_TRUE(px.OnBeforeExchange());
    EXPECT_TRUE(px.IsCompactMode());
    // One text is cut short, the other is well formed but has no GroupDocs. After both failures
    // the earlier node must still answer: SupportTrade reads 3, not the default -1.
    EXPECT_FALSE(px.LoadFromString("<YQConfig><GroupDocs"));
    EXPECT_FALSE(px.LoadFromString("<YQConfig/>"));
    int nSupport = 0;
    PX_Int(&px, "SupportTrade", nSupport, -1);
    EXPECT_EQ(nSupport, 3);
}

TEST(XTPPropExchangeXMLNode, Big5DeclaredFileLoadsAsUtf8AndSavesWithUtf8Declaration)
{
    zultest::CTempFolder folder;
    std::string path = folder.File("MSGREC20240102.xml");
    // The declaration says big5, but the title is written with the bytes of this source's literal.
    // It must come back unchanged, so the declared encoding may not be applied to it.
    std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"big5\"?>\n"
                                             "<MsgRec><Msg ID=\"u01\"><Title>台股收盤</Title></Msg></MsgRec>";

    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), "MsgRec");
    ASSERT_TRUE(px.LoadFromFile(path.c_str()));
    {
        CXTPPropExchangeSection msg(&px, "Msg");
        CString strTitle;
        PX_String(msg, "Title", strTitle);
        EXPECT_EQ(strTitle, "台股收盤");
    }

    // Switching to writing keeps the loaded tree, so the save holds the old u01 message followed
    // by the appended u02.
    px.SetLoading(FALSE);
    px.SetEncoding("big5");
    CXTPPropExchangeXMLNode added(FALSE, pugi::xml_node(), "Msg");
    CString strID = "u02";
    added.SetCompactMode(TRUE);
    PX_String(&added, "ID", strID);
    ASSERT_TRUE(px.PutSection(&added));
    ASSERT_TRUE(px.SaveToFile(path.c_str(), FALSE));
    // The node reports the encoding it was given, while the saved declaration says UTF-8.
    EXPECT_EQ(px.GetEncoding(), "big5");
    EXPECT_EQ(zultest::ReadAll(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<MsgRec><Msg ID=\"u01\"><Title>台股收盤</Title></Msg><Msg ID=\"u02\"/></MsgRec>");
}

TEST(XTPPropExchangeXMLNode, MissingFileLeavesAnEmptyRootToWriteTo)
{
    zultest::CTempFolder folder;
    std::string path = folder.File("CommRT20240102.xml");
    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), "CommLog");
    // The load fails, yet the node keeps a root with the constructor's name, and the section below
    // is written into it.
    EXPECT_FALSE(px.LoadFromFile(path.c_str()));
    px.SetLoading(FALSE);
    px.SetCompactMode(TRUE);
    CString strDesc = "連線";
    {
        CXTPPropExchangeSection log(&px, "Log");
        PX_String(log, "Desc", strDesc);
    }
    ASSERT_TRUE(px.SaveToFile(path.c_str()));
    // Saved without a second argument, the elements are indented with tabs on lines of their own;
    // the FALSE in the test above puts them on one line.
    EXPECT_EQ(zultest::ReadAll(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CommLog>\n\t<Log Desc=\"連線\" />\n</CommLog>\n");
}
