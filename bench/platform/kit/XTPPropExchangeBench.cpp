// Loading a trade-UI layout of 12 groups x 20 views and reading it with the
// PX_ functions as the trade workspace does (target: under 5 ms), beside
// pugixml parsing the same text alone, its floor.
#include "platform/kit.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds the text that both benchmarks parse, so they work on equal input.
std::string Layout()
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"big5\"?>\n<YQConfig><GroupDocs CompactMode=\"1\" "
                      "InitDoc=\"508\" IconSize=\"24,24\" ButtonSize=\"60,40\" BmpBar=\"1\" ColorBase=\"2\" "
                      "ClassBarLayoutHandler=\"CTradeBarLayout\" SupportTrade=\"31\">";
    for (int g = 0; g < 12; ++g) {
        // Group 3 gets ID 503, and its order, query and match views become "503,0", "503,1" and
        // "503,2".
        std::string id = std::to_string(500 + g);
        xml += "<GroupDoc type=\"31\" ID=\"" + id + "\" Description=\"證券下單\" Tips=\"下單\" InitView=\"0\" "
               "OrderView=\"" + id + ",0\" QueryView=\"" + id + ",1\" PreOrderView=\"-1,-1\" MatchView=\"" + id +
               ",2\" OrderBucket=\"-1,-1\" ViewCount=\"20\" PreCreate=\"0\" HtmlMode=\"0\">";
        // The index is part of the element's name, View-0 to View-19, and the reader builds the
        // same names. The bound must agree with the ViewCount written above, which tells the
        // reader how many to ask for.
        for (int v = 0; v < 20; ++v)
            xml += "<View-" + std::to_string(v) + " Class=\"CCmdTarget\" Description=\"庫存查詢\" NoTitle=\"0\" "
                   "ViewData=\"" + std::to_string(v) + "\" Footer=\"3001\" IconIndex=\"" + std::to_string(v % 8) +
                   "\"><TradeBar><TradeStock><Order ID=\"2330\" BS=\"B\" Vol=\"1\" Price=\"580\" OT=\"0\" PT=\"0\" "
                   "DealType=\"0\"/></TradeStock></TradeBar></View-" + std::to_string(v) + ">";
        xml += "</GroupDoc>";
    }
    return xml + "</GroupDocs></YQConfig>";
}

void ReadView(CXTPPropExchange* pView, benchmark::State& state)
{
    CRuntimeClass* pClass = nullptr;
    CString strDescription;
    int nFooter = 0;
    int nIconIndex = 0;
    BOOL bNoTitle = FALSE;
    int nViewData = 0;
    // CObject is the class to fall back on when the attribute is missing.
    PX_RuntimeClass(pView, "Class", pClass, RUNTIME_CLASS(CObject));
    PX_Int(pView, "Footer", nFooter, 0);
    PX_String(pView, "Description", strDescription);
    PX_Int(pView, "IconIndex", nIconIndex, -1);
    PX_Bool(pView, "NoTitle", bNoTitle, FALSE);
    PX_Int(pView, "ViewData", nViewData, 0);
    // Each view was written with a description, so an empty one means the view was not found or
    // not read. SkipWithError only marks the run as failed; the remaining views are still read.
    if (strDescription.IsEmpty())
        state.SkipWithError("a view without its description");
}

void LoadAndReadLayout(benchmark::State& state)
{
    const CString strXml(Layout());
    for (auto _ : state) {
        CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), "YQConfig");
        // Loading and OnBeforeExchange come before any section is opened. The break is needed
        // because SkipWithError does not leave the loop.
        if (!px.LoadFromString(strXml) || !px.OnBeforeExchange()) {
            state.SkipWithError("the layout did not load");
            break;
        }
        CXTPPropExchangeSection docs(&px, "GroupDocs");
        CXTPPropExchangeEnumeratorPtr pEnum(docs->GetEnumerator("GroupDoc"));
        // GetNext moves pos on, so the loop has no step of its own.
        for (POSITION pos = pEnum->GetPosition(); pos != NULL;) {
            CXTPPropExchangeSection group(pEnum->GetNext(pos));
            DWORD dwID = 0;
            // Stays 0 if the attribute is missing, and then no view is read.
            DWORD dwViewCount = 0;
            int nInitView = -1;
            POINT ptOrder = {-1, -1};
            PX_DWord(group, "ID", dwID, 0);
            PX_DWord(group, "ViewCount", dwViewCount, 0);
            PX_Int(group, "InitView", nInitView, -1);
            PX_Point(group, "OrderView", ptOrder, CPoint(-1, -1));
            for (DWORD i = 0; i < dwViewCount; ++i) {
                CString strView;
                strView.Format("%s%d", "View-", static_cast<int>(i));
                CXTPPropExchangeSection view(group, strView);
                // The inner cast takes the section's exchange pointer; the outer one goes down to
                // the XML class unchecked, relying on sections of an XML exchange being XML nodes
                // too.
                auto* pView = static_cast<CXTPPropExchangeXMLNode*>(static_cast<CXTPPropExchange*>(view));
                benchmark::DoNotOptimize(pView->GetXML(TRUE));
                ReadView(view, state);
            }
        }
    }
}

void ParseOnly(benchmark::State& state)
{
    const std::string xml = Layout();
    for (auto _ : state) {
        pugi::xml_document doc;
        // The encoding is named, so pugixml does not have to detect it and the declaration's big5
        // plays no part. The document is also freed inside the timed loop.
        benchmark::DoNotOptimize(doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8));
    }
}

} // namespace

BENCHMARK(ParseOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadAndReadLayout)->Unit(benchmark::kMicrosecond);
