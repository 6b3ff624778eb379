// Pane items, the default item of def.xml and the K-line chart's settings,
// read from the elements of a document at the version its root gives: what
// reads must write, and what was written must read back and write the same.
#include "base/AppPaths.h"
#include "charts/settings/KChartModeData.h"
#include "pages/layout/PageSet.h"
#include "panes/PaneItem.h"
#include "tests/fuzz/XmlRoundTrip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Enough to reach the tabs of a page or two, few enough that a run is quick.
const int kMaxElements = 256;

// Read at the document's version first, then at the one written.
void CheckElement(IAttrSet* pSet, int nVersion, BOOL bMode)
{
    zulfuzz::CheckRoundTrip<CPaneItem>(
        "tab", "Modes", pSet,
        [&](CPaneItem& item, IAttrSet* pIn, BOOL bFirst) {
            return item.LoadActiveMode(pIn, bFirst ? nVersion : PAGESET_VERSION);
        },
        [](CPaneItem& item, IAttrSet* pOut) { return item.SaveActiveMode(pOut, PAGESET_VERSION); });
    zulfuzz::CheckRoundTrip<CPaneItem>(
        "default item", "Page", pSet,
        [](CPaneItem& item, IAttrSet* pIn, BOOL) { return CAppPaths::ReadDefaultPaneItem(pIn, item); },
        [](CPaneItem& item, IAttrSet* pOut) { return CAppPaths::WriteDefaultPaneItem(pOut, item); });
    // The K-line settings of a mode's element, whatever mode it names.
    if (!bMode)
        return;
    zulfuzz::CheckRoundTrip<CKChartModeData>(
        "K-line settings", "Mode", pSet,
        [&](CKChartModeData& data, IAttrSet* pIn, BOOL bFirst) {
            const int nRead = bFirst ? nVersion : PAGESET_VERSION;
            return data.LoadBase(pIn, nRead) && data.Load(pIn, nRead);
        },
        [](CKChartModeData& data, IAttrSet* pOut) {
            return data.SaveBase(pOut, PAGESET_VERSION) && data.Save(pOut, PAGESET_VERSION);
        });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CXmlDoc doc;
    if (!doc.LoadBuffer(data, size) || !doc.GetRoot())
        return 0;
    int nVersion = PAGESET_VERSION;
    CXmlAttrSet::ParseInt(doc.GetRoot().attribute("Version").value(), nVersion);
    if (nVersion < 100 || nVersion > PAGESET_VERSION)
        nVersion = PAGESET_VERSION;
    // The elements in document order.
    std::vector<pugi::xml_node> pending {doc.GetRoot()};
    for (int nElements = 0; !pending.empty() && nElements < kMaxElements;) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        if (node.type() != pugi::node_element)
            continue;
        ++nElements;
        CAttrSetPtr pSet(CXmlAttrSet::Create(node, FALSE));
        CheckElement(pSet.get(), nVersion, std::string(node.name()) == "Mode");
        for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
            pending.push_back(child);
    }
    return 0;
}
