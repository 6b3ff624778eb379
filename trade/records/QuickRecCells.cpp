/*
 * Builds cells, texts and colours for the quick report rows, mostly from a COrder. The functions
 * that make cells return heap objects for the caller to place in a row. Two functions work
 * together at draw time: TakeQuickTextColor refreshes a row's stored text colour and
 * UpdateQuickOrderColors then applies it, so they are called in that order.
 */
#include "trade/records/QuickRecCells.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeColor.h"
#include "platform/core/Time.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportHyperlink.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemText.h"
#include "platform/kit/XTPReportRow.h"
#include "trade/RUVServiceInfo.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/ReportRecordItemNumber.h"

namespace {
const UINT kBuyWord = 37201;
const UINT kSellWord = 37202;
const UINT kNeitherWord = 37142;
const UINT kPriceKind5 = 51030;
const UINT kDetailCmd = 6914;
const int kDetailImage = 12;
}

CXTPReportRecordItem* NewQuickTimeCell(time_t tTime, LPCTSTR lpszFormat)
{
    // The two branches return different cell classes, so a caller can rely on CXTPReportRecordItem
    // alone.
    if (tTime < 1)
        return new CXTPReportRecordItemText(CString());
    auto* pItem = new CXTPReportRecordItemDateTime(COleDateTime(tTime));
    pItem->SetFormatString(lpszFormat);
    pItem->SetTooltip(CTime(tTime).Format("%Y/%m/%d %H:%M:%S"));
    return pItem;
}

int QuickPriceDecimals(int nDecimals)
{
    // -1 gives 2, while 0 is kept as a real setting of no decimals.
    return nDecimals < 0 ? 2 : nDecimals;
}

int QuickSideColorIndex(int nBS)
{
    return nBS == 'B' ? 0 : nBS == 'S' ? 1 : 5;
}

void SetQuickSideColor(CXTPReportRecordItem* pItem, int nBS)
{
    // Accepts NULL, so a GetItem result can be passed without a check.
    if (pItem != NULL)
        pItem->SetTextColor(GetColor(QuickSideColorIndex(nBS)));
}

CString QuickOverseasSideText(const COrder& order)
{
    CString strText = LoadResString(order.m_nBS == 'B' ? kBuyWord : order.m_nBS == 'S' ? kSellWord : kNeitherWord);
    if (order.m_nPriceType == 5)
        strText += "(" + LoadResString(kPriceKind5) + ")";
    return strText;
}

CString QuickSourceName(const COrder& order)
{
    CString strName;
    const RUVServiceInfo* pInfo = GetTSServiceInfo(order.m_strTSID);
    // Three things must hold for the list's name to be used: the service is found, the lookup
    // succeeds and the name is not empty.
    if (pInfo != NULL && pInfo->GetSourceName(1, order.m_chSource, strName) && !strName.IsEmpty())
        return strName;
    return order.m_strSourceText;
}

CRowCmdLinkArray* NewQuickDetailButton()
{
    auto* pLinks = new CRowCmdLinkArray;
    pLinks->Add(new CRowCmdLink(kDetailCmd, kDetailImage, TRUE));
    return pLinks;
}

CXTPReportRecordItem* NewQuickDetailCell()
{
    return new CMutRecItemImageButtons(NewQuickDetailButton(), QUICKREC_DETAIL_BITMAP, 32, 16);
}

int QuickVolumeUnit(const COrder& order)
{
    // Volumes are divided by this, so a unit of 0 or less becomes 1.
    return order.GetVolUnit() > 0 ? order.GetVolUnit() : 1;
}

CXTPReportRecordItem* NewQuickVolumeCell(int nVolume, const COrder& order)
{
    // Integer division drops the remainder: 2500 at a unit of 1000 shows 2.
    return new CReportRecordItemNumber(nVolume / QuickVolumeUnit(order), -1, CString(), CString(), 0);
}

void UpdateQuickOrderColors(CXTPReportRecord* pRecord, XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, int nColumn,
    BOOL bTradeReport, COLORREF clrText, int nSideItem, int nStatusItem)
{
    // The cast yields NULL for a NULL record or one of another class, and either ends here with no
    // colour changed.
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRecord);
    COrder* pOrder = pRow != NULL ? pRow->GetOrder() : NULL;
    if (pDrawArgs == NULL || pOrder == NULL)
        return;
    // Runs first, so the side and status colours below overwrite the black where the drawn cell is
    // one of them.
    if (bTradeReport)
        if (CXTPReportRecordItem* pItem = pRow->GetItem(nColumn))
            pItem->SetTextColor(0);
    // A grid row with a parent is a second leg: its side comes from m_cSide2 and its status is
    // left uncoloured.
    const BOOL bLeg = pDrawArgs->pRow != NULL && pDrawArgs->pRow->GetParentRow() != NULL;
    SetQuickSideColor(pRow->GetItem(nSideItem), bLeg ? pOrder->m_cSide2 : pOrder->m_nBS);
    CXTPReportRecordItem* pStatus = bLeg ? NULL : pRow->GetItem(nStatusItem);
    if (pStatus == NULL)
        return;
    const BOOL bPlain = bTradeReport || pDrawArgs->pControl == NULL || pDrawArgs->pControl->GetPaintManager() == NULL;
    pStatus->SetTextColor(pOrder->m_nResult != 1 ? RGB(255, 0, 0) : bPlain ? 0 : clrText);
}

void TakeQuickTextColor(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, COLORREF& clrText)
{
    // On failure clrText keeps its previous value, from an earlier successful call or the caller's
    // initial one.
    if (pDrawArgs == NULL || pDrawArgs->pControl == NULL || pDrawArgs->pControl->GetPaintManager() == NULL)
        return;
    if (CColorSet* pColorSet = GetColorSetOf(pDrawArgs->pControl))
        clrText = pColorSet->GetColor(21);
}

CXTPReportRecordItem* NewQuickMessageCell(const COrder& order)
{
    auto* pItem = new CXTPReportRecordItemText(order.m_strMessage);
    if (order.m_nResult != 1)
        pItem->AddHyperlink(new CXTPReportHyperlink(0, order.m_strMessage.GetLength()));
    return pItem;
}
