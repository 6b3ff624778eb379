#include "trade/records/StockTradeRec.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/MutPricePicker2.h"
#include "outside/muTrade/MutVolPicker.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TableNumSpinCtrl.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muTrade/TradeUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/RUVServiceInfo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/ViewTitleReport.h"

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_DYNAMIC(CStockTradeRec, CXTPReportRecord)

namespace {

int RowColorMode(LPCTSTR lpszTSID)
{
    RUVServiceInfo* pInfo = GetTSServiceInfo(lpszTSID);
    return pInfo != NULL ? pInfo->GetColorMode() : -1;
}

int SideTextColor(int nBS)
{
    return nBS == 'B' ? 0 : nBS == 'S' ? 1 : 5;
}

double Power10(int nDecimals)
{
    return std::pow(10.0, std::max(nDecimals, 0));
}

// The key of the order's price: the spread's product for a futures combination.
CString PriceSymbol(const COrder* pOrder)
{
    if (pOrder->m_nDeal != 6)
        return pOrder->m_strSymbol;
    CString strProdID;
    COrderUtil::MakeFutureMProdID(pOrder->m_strSymbol, pOrder->m_strSymbol2, strProdID);
    return strProdID;
}

}

CStockTradeRec::~CStockTradeRec()
{
    m_pOrder = nullptr;
}

COrder* CStockTradeRec::OrderOfItem(CXTPReportRecordItem* pItem)
{
    auto* pRecord = pItem != NULL ? dynamic_cast<CStockTradeRec*>(pItem->GetRecord()) : NULL;
    return pRecord != NULL ? pRecord->GetOrder() : NULL;
}

std::unique_ptr<CStockKey> CStockTradeRec::FindStockKey(const CString& strSymbol)
{
    CStockKey* pKey = NULL;
    if (strSymbol.IsEmpty() || !StockMgr()->GetNewStockKey(strSymbol, &pKey, TRUE, FALSE))
        return nullptr;
    return std::unique_ptr<CStockKey>(pKey);
}

CString CStockTradeRec::GetColumnText(CWnd* pParent, CXTPReportRow* pRow, int nItem)
{
    auto* pView = dynamic_cast<CViewTitleReport*>(pParent);
    return pView != NULL ? GetCellCaption(pView, pRow, nItem) : CString();
}

CString CStockTradeRec::GetCellCaption(CViewTitleReport*, CXTPReportRow*, int)
{
    return CString();
}

void CStockTradeRec::CalcCaptionMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    if (pDrawArgs == NULL || pDrawArgs->pRow == NULL || pDrawArgs->pColumn == NULL || pItemMetrics == NULL)
        return;
    auto* pView = pDrawArgs->pControl != NULL ? dynamic_cast<CViewTitleReport*>(pDrawArgs->pControl->GetParent()) : NULL;
    pItemMetrics->strText = GetCellCaption(pView, pDrawArgs->pRow, pDrawArgs->pColumn->GetItemIndex());
    CStockTradeRec::GetItemMetrics(pDrawArgs, pItemMetrics);
}

CString CStockTradeRec::GetTradeReportColumnText(CTradeReportPane*, CXTPReportRow*, int)
{
    return CString();
}

CString CStockTradeRec::GetQuickReportColumnText(CQuickReportPane*, CXTPReportRow*, int)
{
    return CString();
}

CString CStockTradeRec::GetColumnTextFor(CWnd* pParent, CXTPReportRow* pRow, int nItem)
{
    return GetColumnText(pParent, pRow, nItem);
}

COLORREF CStockTradeRec::GetSideColor()
{
    if (m_pOrder == NULL)
        return GetColor(14);
    return GetColor(m_pOrder->m_nBS == 'B' ? 39 : m_pOrder->m_nBS == 'S' ? 40 : 4);
}

COLORREF CStockTradeRec::GetRowBkColor(int nRow)
{
    return GetColor(nRow % 2 != 0 ? 47 : 46);
}

int CStockTradeRec::GetRowIndexInParent(CXTPReportRow* pRow)
{
    if (pRow == NULL)
        return -1;
    CXTPReportRow* pParent = pRow->GetParentRow();
    if (pParent == NULL)
        return pRow->GetIndex();
    CXTPReportRows* pChildren = pParent->GetChilds();
    for (int i = 0; pChildren != NULL && i < pChildren->GetCount(); ++i)
        if (pChildren->GetAt(i)->GetRecord() == pRow->GetRecord())
            return i;
    return -1;
}

void CStockTradeRec::ApplyRowColorMode(int nMode, XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
    XTP_REPORTRECORDITEM_METRICS* pMetrics, CColorSet* pColorSet)
{
    if (nMode == 0) {
        pMetrics->clrBackground = GetSideColor();
    } else if (nMode == 1 && pDrawArgs != NULL && pDrawArgs->pRow != NULL) {
        CXTPReportRow* pRow = pDrawArgs->pRow->GetParentRow() != NULL ? pDrawArgs->pRow->GetParentRow() : pDrawArgs->pRow;
        int nIndex = GetRowIndexInParent(pRow);
        if (nIndex == -1)
            return;
        if (pColorSet != NULL)
            pMetrics->clrBackground = pColorSet->GetColor(nIndex % 2 != 0 ? 58 : 59);
        else
            pMetrics->clrBackground = GetRowBkColor(nIndex);
    }
}

void CStockTradeRec::CalcItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    if (pMetrics == NULL)
        return;
    pMetrics->clrBackground = GetColor(14);
    ApplyRowColorMode(RowColorMode(DealMgr()->GetActServiceTSID()), pDrawArgs, pMetrics, NULL);
}

void CStockTradeRec::CalcItemMetricsColorSet(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    if (pMetrics == NULL)
        return;
    CColorSet* pColorSet = pDrawArgs != NULL && pDrawArgs->pControl != NULL ? GetColorSetOf(pDrawArgs->pControl) : NULL;
    ApplyColorSetMetrics(RowColorMode(DealMgr()->GetActServiceTSID()), pDrawArgs, pMetrics, pColorSet);
}

void CStockTradeRec::ApplyColorSetMetrics(int nMode, XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
    XTP_REPORTRECORDITEM_METRICS* pMetrics, CColorSet* pColorSet)
{
    // A side background is the trade table's and its text the grid's own:
    // the colour set's text is made for the colour set's backgrounds and
    // may not read on it.
    if (pColorSet == NULL || nMode == 0 || pDrawArgs == NULL || pDrawArgs->pControl == NULL) {
        pMetrics->clrBackground = GetColor(14);
        ApplyRowColorMode(nMode, pDrawArgs, pMetrics, NULL);
        return;
    }
    COLORREF clrText = pColorSet->GetColor(21);
    pDrawArgs->pControl->GetPaintManager()->m_clrWindowText.SetCustomValue(clrText);
    pMetrics->clrForeground = clrText;
    pMetrics->clrBackground = pColorSet->GetColor(20);
    ApplyRowColorMode(nMode, pDrawArgs, pMetrics, pColorSet);
}

void CStockTradeRec::CalcItemMetricsVirtual(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    CalcItemMetrics(pDrawArgs, pMetrics);
}

void CStockTradeRec::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    CalcItemMetrics(pDrawArgs, pMetrics);
}

void CStockTradeRec::SetSideTextColor(CXTPReportRecordItem* pItem, COrder* pOrder, BOOL bSecondLeg)
{
    if (pItem == NULL || pOrder == NULL || RowColorMode(pOrder->m_strTSID) != 1)
        return;
    int nBS = pOrder->m_nBS;
    if (bSecondLeg && (pOrder->m_nTradeType == 8 || pOrder->m_nTradeType == 10))
        nBS = pOrder->m_anExt[5];
    pItem->SetTextColor(GetColor(SideTextColor(nBS)));
}

void CStockTradeRec::SetSideTextColorByTSID(CXTPReportRecordItem* pItem, CString strTSID, int nBS)
{
    if (pItem == NULL || RowColorMode(strTSID) != 1)
        return;
    pItem->SetTextColor(GetColor(SideTextColor(nBS)));
}

CString CStockTradeRec::GetPriceFormat(int nDecimals)
{
    if (nDecimals < 0)
        return "%f";
    CString format;
    format.Format("%%.%df", nDecimals);
    return format;
}

CString GetOrderPriceTypeText(const COrder* pOrder)
{
    UINT nID = 39128;
    if (pOrder != NULL && (pOrder->m_nTradeType == 0 || pOrder->m_nTradeType == 1)) {
        static const UINT kKinds[] = {39128, 37226, 37227, 37228, 37229};
        if (pOrder->m_nPriceType >= 1 && pOrder->m_nPriceType <= 4)
            nID = kKinds[pOrder->m_nPriceType];
    } else if (pOrder != NULL && pOrder->m_nTradeType == 2) {
        nID = 37231;
    }
    return CStrUtil::LoadResourceString(nID);
}

CString GetPriceTypeText(int nTradeType, int nPriceType)
{
    UINT nID = 39128;
    if ((nTradeType == 0 || nTradeType == 1) && nPriceType >= 1 && nPriceType <= 3)
        nID = 37225 + static_cast<UINT>(nPriceType);
    else if (nTradeType == 2)
        nID = 37231;
    return CStrUtil::LoadResourceString(nID);
}

int CStockTradeRec::FillPickerData(CObject* pPicker)
{
    if (auto* pVolPicker = dynamic_cast<CMutVolPicker*>(pPicker))
        return SetupVolumePicker(pVolPicker);
    auto* pPricePicker = dynamic_cast<CMutPricePicker2*>(pPicker);
    if (pPricePicker == NULL || m_pOrder == NULL)
        return 0;
    std::vector<int> lists[5];
    auto range = [](std::vector<int>& list, int nFrom, int nTo) {
        for (int n = nFrom; n <= nTo; ++n)
            list.push_back(n);
    };
    if (m_pOrder->m_nTradeType == 1 || m_pOrder->m_nTradeType == 11) {
        range(lists[0], 827, 831);
        range(lists[1], 832, 836);
        range(lists[2], 837, 841);
        range(lists[3], 842, 846);
        lists[4] = {853, 854, 228, 850, 174, 175, 48};
    } else {
        range(lists[0], 17, 21);
        range(lists[1], 22, 26);
        range(lists[2], 27, 31);
        range(lists[3], 32, 36);
        lists[4] = {10, 11, 48, 6, 174, 175};
    }
    std::unique_ptr<CStockKey> pKey = FindStockKey(PriceSymbol(m_pOrder));
    return CTradeUtility::FillPriceData(pPricePicker, pKey.get(), lists);
}

BOOL CStockTradeRec::SetupVolumePicker(CMutVolPicker* pPicker)
{
    if (pPicker != NULL && pPicker->GetPickerType() != 6)
        return TRUE;
    if (pPicker == NULL || m_pOrder == NULL)
        return FALSE;
    int nLot = 1;
    int nUnitFlag = 0;
    StockMgr()->GetProdLotSize(m_pOrder->m_strSymbol, &nLot, &nUnitFlag);
    pPicker->SetMinLotSize(nUnitFlag != 0 ? nLot : 0);
    pPicker->SetTradeUnit(nLot);
    return TRUE;
}

int CStockTradeRec::GetSpinFormat(void*, CTableNumSpinCtrl*, CString&)
{
    return 0;
}

double CStockTradeRec::GetSpinValue(void*, int nSteps, CTableNumSpinCtrl* pSpin, double dValue)
{
    if (m_pOrder == NULL || pSpin == NULL)
        return 0;
    if (pSpin->GetSpinKind() == MUT_SPIN_PRICE)
        return GetPriceSpinValue(nSteps, dValue);
    if (pSpin->GetSpinKind() == MUT_SPIN_VOLUME)
        return GetVolumeSpinValue(nSteps, dValue);
    return 0;
}

double CStockTradeRec::GetPriceSpinValue(int nSteps, double dValue)
{
    const int nDeal = m_pOrder->m_nDeal;
    const double dScale = Power10(m_pOrder->m_nPriceDecimals);
    if (nDeal == 3)
        return (dValue * dScale + nSteps) / dScale;
    std::unique_ptr<CStockKey> pKey = FindStockKey(PriceSymbol(m_pOrder));
    if (nDeal != 6 && dValue == 0)
        return CStockMgr2::GetPriceNow(pKey.get(), NULL, m_pOrder->m_strSymbol);
    if (pKey == NULL) {
        // Without a tick table the last decimal steps.
        double v = std::floor(dValue * dScale + 0.1) + nSteps;
        return v / dScale;
    }
    const int nBase = CStockMgr2::GetDecimalBase(pKey.get(), 0);
    int v = static_cast<int>(dValue * nBase + 0.1);
    if (nSteps == 0)
        v = CStockMgr2::FindNearestPrice(v, pKey.get());
    for (int i = 0; i < std::abs(nSteps); ++i) {
        if (nDeal == 6)
            v = nSteps > 0 ? pKey->FindUpperPrice2(v + 1) : pKey->FindLowerPrice2(v - 1);
        else
            v = nSteps > 0 ? pKey->FindUpperPrice1(v + 1) : pKey->FindLowerPrice1(v - 1);
    }
    int nUp = 0;
    int nDown = 0;
    if ((nDeal == 0 || nDeal == 1 || nDeal == 2 || nDeal == 6)
        && CStockMgr2::GetProdUpDowmLimit(pKey.get(), &nUp, &nDown))
        v = std::clamp(v, nDown, nUp);
    return static_cast<double>(v) / nBase;
}

double CStockTradeRec::GetVolumeSpinValue(int nSteps, double dValue)
{
    int nLot = 1;
    int nUnitFlag = 0;
    StockMgr()->GetProdLotSize(m_pOrder->m_strSymbol, &nLot, &nUnitFlag);
    nLot = std::max(nLot, 1);
    if (dValue == 0)
        return nLot;
    long long v = static_cast<long long>(dValue);
    long long m = 1;
    if (m_pOrder->m_nDeal == 5 && ((v >= 1000 && nSteps > 0) || (v > 1001 && nSteps < 0)))
        m = 1000;
    if (nUnitFlag != 0) {
        v += nSteps;
    } else {
        long long h = nLot * m;
        if (nSteps != 0) {
            v += h * nSteps;
            v -= v % h;
        } else {
            long long nRest = v % h;
            v = nRest > h / 2 ? v - nRest + h : v - nRest;
        }
    }
    v = std::max<long long>(v, nLot);
    if (m_pOrder->m_nDeal != 4) {
        long long nMax = m_nMaxVolume;
        if (m_pOrder->m_nTradeType == 0 || m_pOrder->m_nTradeType == 2)
            nMax /= std::max(m_pOrder->GetVolUnit(), 1);
        std::unique_ptr<CStockKey> pKey = FindStockKey(m_pOrder->m_strSymbol);
        nMax = std::min<long long>(nMax, m_pOrder->GetMaxVol(pKey.get()));
        v = std::min(v, nMax);
    }
    return static_cast<double>(v);
}
