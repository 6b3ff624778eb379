/*
 * Cuts three parts out of a service's XML layout text and returns each as XML text. Each getter
 * fetches the whole text and hands it to a static cutter, which parses it afresh and takes its
 * part from under the "YQConfig" root. The layout and menu cutters then remove elements that do
 * not serve the given type. Nothing is kept between calls, and the cutters work on any text
 * without a connector.
 */
#include "outside/muTrade/LayoutBuilder.h"

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/include/TSGateway.h"
#include "platform/core/CodePage.h"

#include <pugixml.hpp>

#include <sstream>
#include <vector>

namespace {

// The connector's resource text of the trade-UI layout.
constexpr int kLayoutText = 0;

const char kRoot[] = "YQConfig";
const char kLayoutPart[] = "GroupDocs";
const char kMenuRoot[] = "TradeMenu";
const char kTradeBookPart[] = "TradeBook";

BOOL Serves(pugi::xml_node node, int nServiceType)
{
    pugi::xml_attribute type = node.attribute("type");
    // An element without a "type" serves everyone. One with type 6 (binary 110) serves 2 and 4,
    // but not 1 or 8.
    return nServiceType <= 0 || !type || (type.as_int() & nServiceType) != 0;
}

// Drops, below node, every element named lpszName that does not serve the
// type. The walk keeps its own stack: a connector's text may nest deeper than
// the thread's stack would hold.
void DropForeign(pugi::xml_node node, const char* pszName, int nServiceType)
{
    std::vector<pugi::xml_node> pending{node};
    while (!pending.empty()) {
        pugi::xml_node parent = pending.back();
        pending.pop_back();
        for (pugi::xml_node child = parent.first_child(); child;) {
            // Taken before the child may be removed, since a removed node can no longer lead to
            // its sibling.
            pugi::xml_node next = child.next_sibling();
            // Removal takes the whole subtree along. A child that stays is queued, so matches
            // nested deeper are still found.
            if (child.type() == pugi::node_element && strcmp(child.name(), pszName) == 0 && !Serves(child, nServiceType))
                parent.remove_child(child);
            else
                pending.push_back(child);
            child = next;
        }
    }
}

CString Text(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return CString(out.str().c_str());
}

// The node returned points into doc, so the caller must keep doc alive while using it. On failure
// it is a null node, whose children are null too, so callers need only one test.
pugi::xml_node Root(pugi::xml_document& doc, const CString& strFull)
{
    if (strFull.IsEmpty() || !doc.load_string(strFull))
        return pugi::xml_node();
    return doc.child(kRoot);
}

} // namespace

CString CLayoutBuilder::CutLayoutXML(const CString& strFull, int nServiceType)
{
    pugi::xml_document doc;
    pugi::xml_node layout = Root(doc, strFull).child(kLayoutPart);
    if (!layout)
        return CString();
    DropForeign(layout, "GroupDoc", nServiceType);
    return Text(layout);
}

CString CLayoutBuilder::CutMenuXML(const CString& strFull, int nServiceType)
{
    pugi::xml_document doc;
    pugi::xml_node root = Root(doc, strFull);
    if (!root)
        return CString();
    pugi::xml_document menu;
    pugi::xml_node menuRoot = menu.append_child(kMenuRoot);
    // The sections are copied into a second document, so the filtering below works on the copies.
    for (pugi::xml_node part : root.children())
        if (part.type() == pugi::node_element && strcmp(part.name(), kLayoutPart) != 0
            && strcmp(part.name(), kTradeBookPart) != 0)
            menuRoot.append_copy(part);
    DropForeign(menuRoot, "MenuItem", nServiceType);
    // A layout without menu sections still gives an empty "TradeMenu" element, not empty text.
    return Text(menuRoot);
}

CString CLayoutBuilder::CutTradeBookXML(const CString& strFull)
{
    pugi::xml_document doc;
    pugi::xml_node book = Root(doc, strFull).child(kTradeBookPart);
    if (!book)
        return CString();
    pugi::xml_document cut;
    pugi::xml_node root = cut.append_child(kRoot);
    for (pugi::xml_node part : book.children())
        root.append_copy(part);
    return Text(root);
}

CString CLayoutBuilder::GetLayoutXML(int nServiceType, LPCTSTR lpszTSID)
{
    return CutLayoutXML(GetServiceText(lpszTSID), nServiceType);
}

CString CLayoutBuilder::GetMenuXML(int nServiceType, LPCTSTR lpszTSID)
{
    return CutMenuXML(GetServiceText(lpszTSID), nServiceType);
}

CString CLayoutBuilder::GetTradeBookXML(LPCTSTR lpszTSID)
{
    return CutTradeBookXML(GetServiceText(lpszTSID));
}

CString CLayoutBuilder::GetServiceText(LPCTSTR lpszTSID)
{
    const int nIndex = ZKPFindTS(lpszTSID);
    ITSGateway* pGateway = nIndex >= 0 ? ZKPGetTSGateway(nIndex) : NULL;
    if (pGateway == NULL)
        return CString();
    // The texts are loaded on demand: when the first request gives NULL, one load is tried and the
    // text is asked for again.
    const char* pszText = pGateway->GetResourceText(kLayoutText);
    if (pszText == NULL && pGateway->LoadResourceTexts() == 1)
        pszText = pGateway->GetResourceText(kLayoutText);
    // Converted here because the cutters parse and return UTF-8.
    return pszText != NULL ? ZulBig5ToUtf8(pszText) : CString();
}
