/*
 * Builds one credit position row: the market text, the shared position cells, then a button cell,
 * in the order of the RAVQC_ indexes.
 */
#include "trade/queryviews/edition/RAVStockQueryCreditRec.h"

#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutBaseRecItem.h"
#include "trade/viewbase/MutRecItemTextButtons.h"

IMPLEMENT_DYNCREATE(CRAVStockQueryCreditRec, CStockTradeRec)

namespace {

const UINT kListedText = 61262;
const UINT kCounterText = 61263;
const UINT kDetailCaption = 61031;
const int kButtonWidth = 38;

}

CRAVStockQueryCreditRec::CRAVStockQueryCreditRec(const CREDIT_POSITION* pPosition) : m_pPosition(pPosition)
{
    SetOrder(nullptr);
    if (pPosition == nullptr)
        return;
    // The market takes index 0, so the shared cells start at RAVQC_TYPE.
    AddItem(new CXTPReportRecordItemText(MarketText(pPosition->strMarket)));
    AddCreditPositionCells(*this, *pPosition);
    auto* pButtons = new CRowCmdLinkArray;
    pButtons->Add(new CRowCmdText(RAVQC_DETAIL_BUTTON_ID, CStrUtil::LoadResourceString(kDetailCaption), TRUE));
    AddItem(new CMutRecItemTextButtons(pButtons, kButtonWidth));
}

// The match is exact and case-sensitive: "T" and "O" have their own texts, and any other code, an
// empty one included, shows "--".
CString CRAVStockQueryCreditRec::MarketText(const CString& strMarket)
{
    if (strMarket == "T")
        return CStrUtil::LoadResourceString(kListedText);
    if (strMarket == "O")
        return CStrUtil::LoadResourceString(kCounterText);
    return "--";
}
