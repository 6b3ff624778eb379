#include "trade/othereditions/DUVStockTransPressRec.h"

#include "trade/othereditions/NamedQueryRow.h"
#include "trade/viewbase/MutBaseRecItem.h"

IMPLEMENT_DYNCREATE(CDUVStockTransPressRec, CStockTradeRec)

namespace {

CXTPReportRecordItem* AmountCell(const CString& strText)
{
    if (NamedQueryNumber(strText) > 0)
        return NamedQueryNumberCell(strText, "%.0f");
    return NamedQueryTextCell(CString());
}

}

CDUVStockTransPressRec::CDUVStockTransPressRec(const CString (&texts)[DUVPRESS_TEXTS])
{
    SetOrder(nullptr);
    AddItem(NamedQueryTextCell(texts[0]));
    AddItem(NamedQueryTextCell(texts[1]));
    AddItem(AmountCell(texts[2]));
    AddItem(AmountCell(texts[3]));
    AddItem(NamedQueryTextCell(texts[4]));
    AddItem(NamedQueryTextCell(texts[5]));
}
