// The trade server's texts: its XML info answers, read by row, and the trade
// layout a connector carries, cut into the layout and menu a service type
// shows. What is read has the shape asked for, and what is cut is XML again.
#include "outside/muTrade/LayoutBuilder.h"
#include "trade/TradeInfoReader.h"
#include "trade/TradeXmlInfo.h"

#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* pszWhat, const std::string& text)
{
    std::fprintf(stderr, "fuzz: %s: %s\n", pszWhat, text.c_str());
    std::abort();
}

// An order query's fields, one of them switched off.
const INFO_FIELD kFields[] = {
    {0, "OrderNo", 1, 1},
    {1, "Symbol", 1, 1},
    {2, "Price", 1, 0},
    {3, "Qty", 1, 1},
    {4, "", 0, 0},
};
// The enabled fields above: every row has this many texts.
const INT_PTR kEnabledFields = 3;

void CheckRows(CPtrArray& rows)
{
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        std::unique_ptr<CStringArray> pRow(static_cast<CStringArray*>(rows[i]));
        if (pRow->GetSize() != kEnabledFields)
            Fail("an info row without its fields", std::to_string(pRow->GetSize()));
    }
    rows.RemoveAll();
}

void CheckCut(const CString& strCut, const std::string& text)
{
    pugi::xml_document doc;
    if (!strCut.IsEmpty() && !doc.load_string(strCut.GetString()))
        Fail("a cut layout that is no XML", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CString strText(text.c_str());
    std::vector<TradeXmlInfoRow> infoRows;
    ReadTradeXmlInfo(strText, infoRows);
    CPtrArray rows;
    ReadInfoData(strText, kFields, rows);
    CheckRows(rows);
    for (const char* pszSection : {"Orders", "Row[@OrderNo='B1']", "Orders/"}) {
        ReadInfoDataSection(strText, kFields, rows, pszSection);
        CheckRows(rows);
    }
    for (int nServiceType : {0, 1, 14, -1}) {
        CheckCut(CLayoutBuilder::CutLayoutXML(strText, nServiceType), text);
        CheckCut(CLayoutBuilder::CutMenuXML(strText, nServiceType), text);
    }
    return 0;
}
