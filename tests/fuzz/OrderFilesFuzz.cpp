// The order files a user saves and opens again, or gets from someone else:
// the baskets and the option strategies' legs, each an "Orders" section of
// orders. Every order read saves, and what was saved reads back the same.
#include "outside/muTrade/Order.h"
#include "platform/kit/XTPPropExchangeEnumerator.h"
#include "platform/kit/XTPPropExchangeSection.h"
#include "platform/kit/XTPPropExchangeXMLNode.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const char kRoot[] = "QvxOrdersFile";
const char kOrdersSection[] = "Orders";
const char kOrderSection[] = "Order";

// Text that does not load, or lacks the expected root, gives an empty list, which the caller takes
// as nothing to test.
std::vector<std::unique_ptr<COrder>> ReadOrders(const CString& strXml)
{
    std::vector<std::unique_ptr<COrder>> orders;
    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), kRoot);
    if (!px.LoadFromString(strXml) || !px.OnBeforeExchange())
        return orders;
    CXTPPropExchangeSection section(&px, kOrdersSection);
    CXTPPropExchangeEnumeratorPtr pEnum(section->GetEnumerator(kOrderSection));
    POSITION pos = pEnum->GetPosition();
    while (pos != NULL) {
        CXTPPropExchangeSection item(pEnum->GetNext(pos));
        auto pOrder = std::make_unique<COrder>();
        // The same DoPropExchange reads here and writes in WriteOrders; the TRUE or FALSE given to
        // the root node sets the direction.
        pOrder->DoPropExchange(item);
        orders.push_back(std::move(pOrder));
    }
    return orders;
}

CString WriteOrders(const std::vector<std::unique_ptr<COrder>>& orders)
{
    CXTPPropExchangeXMLNode px(FALSE, pugi::xml_node(), kRoot);
    // A refusal here aborts, unlike in ReadOrders, since it cannot be blamed on the input.
    if (!px.OnBeforeExchange()) {
        std::fprintf(stderr, "fuzz: no order file can be written\n");
        std::abort();
    }
    CXTPPropExchangeSection section(&px, kOrdersSection);
    section->EmptySection();
    CXTPPropExchangeEnumeratorPtr pEnum(section->GetEnumerator(kOrderSection));
    // Writing has no nodes to count yet, so the enumerator is told how many orders will come.
    POSITION pos = pEnum->GetPosition(static_cast<DWORD>(orders.size()));
    // Should positions run out early, the text holds fewer orders, and the size check in the
    // caller reports it: 3 orders against 2 read back.
    for (size_t i = 0; i < orders.size() && pos != NULL; ++i) {
        CXTPPropExchangeSection item(pEnum->GetNext(pos));
        orders[i]->DoPropExchange(item);
    }
    return px.GetXML();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::unique_ptr<COrder>> orders = ReadOrders(CString(text.c_str()));
    if (orders.empty())
        return 0;
    // The first save is the reference, not the input, which may be laid out differently and still
    // hold the same orders. Orders are compared through their saved text, so a field that saving
    // leaves out goes unnoticed.
    const CString strSaved = WriteOrders(orders);
    const std::vector<std::unique_ptr<COrder>> again = ReadOrders(strSaved);
    const CString strAgain = WriteOrders(again);
    if (again.size() != orders.size() || strAgain != strSaved) {
        std::fprintf(stderr, "fuzz: saved orders read back otherwise:\n%s\n%s\n", strSaved.GetString(), strAgain.GetString());
        std::abort();
    }
    return 0;
}
