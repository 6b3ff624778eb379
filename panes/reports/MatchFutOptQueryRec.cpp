#include "panes/reports/MatchFutOptQueryRec.h"

#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit/XTPReportHyperlink.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "platform/kit/XTPReportRecordItemText.h"
#include "platform/kit/XTPReportRecords.h"
#include "platform/kit/XTPReportRow.h"
#include "trade/reports/ReportFormat.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

#include <algorithm>
#include <cstdlib>
#include <string>

IMPLEMENT_DYNAMIC(CMatchFutOptQueryRec, CAuthMatchReportRec)

namespace {

const int kNoValue = static_cast<int>(0x80000000);
const int kPriceField = 48;
const int kChangeField = 78;
const int kAskPriceColumn = 6;
const int kFillPriceColumn = 9;
const int kPriceColumn = 12;
const int kNoPriceKind = 4;

CString SideText(int nSide)
{
    if (nSide == 'B')
        return CStrUtil::LoadResourceString(37201);
    if (nSide == 'S')
        return CStrUtil::LoadResourceString(37202);
    return CString();
}

CString ConditionText(int nCode)
{
    switch (nCode) {
    case 0:
        return CStrUtil::LoadResourceString(50355);
    case 1:
        return CStrUtil::LoadResourceString(50356);
    case 3:
        return CStrUtil::LoadResourceString(50361);
    default:
        return CString();
    }
}

CString OpenCloseText(int nFlag)
{
    if (nFlag == 1)
        return CStrUtil::LoadResourceString(50354);
    if (nFlag == 2)
        return CStrUtil::LoadResourceString(50353);
    return CString();
}

// The key's last price as text, "--" without one.
CString PriceText(CStockKey* pKey)
{
    CString strText = "--";
    if (pKey == NULL || pKey->GetFieldString(kPriceField, strText, 0) == kNoValue)
        strText = "--";
    return strText;
}

CXTPReportRecordItemNumber* NumberCell(double dValue, BOOL bBlankZero)
{
    auto* pItem = new CReportRecordItemNumber(dValue, -1, CString(), CString(), 0);
    pItem->SetBlankWhenZero(bBlankZero);
    return pItem;
}

} // namespace

CMatchFutOptQueryRec::CMatchFutOptQueryRec(
    const COrder* pOrder, CStockKey* pKey, CStockKey* pKey2, ColorSchemePtr pColors)
    : CAuthMatchReportRec(pOrder, pKey, std::move(pColors))
{
    if (IsComboOrder(m_order.m_nDeal))
        BuildComboRow(pKey2);
    else
        BuildSingleRow();
}

int CMatchFutOptQueryRec::CalcRemainVolume(const COrder* pOrder)
{
    if (!IsComboOrder(pOrder->m_nDeal))
        return CAuthMatchReportRec::CalcRemainVolume(pOrder);
    int nFilled = pOrder->m_nMatchQty;
    for (const COrder& fill : pOrder->m_arFills)
        nFilled += fill.m_nMatchQty;
    const int nUnit = std::max(1, pOrder->GetVolUnit());
    return (pOrder->GetQuantity() - nFilled / 2) / nUnit;
}

void CMatchFutOptQueryRec::AddOrderCells(int nSide)
{
    const int nUnit = std::max(1, m_order.GetVolUnit());
    AddTimeCell(m_order.m_tOrderTime, "--");
    AddItem(new CXTPReportRecordItemText(m_order.GetOrderNo()));
    AddSymbolCell();
    AddItem(new CXTPReportRecordItemText(SideText(nSide)));
    AddItem(new CXTPReportRecordItemText(ConditionText(m_order.m_nOpenClose)));
    AddItem(new CXTPReportRecordItemText(OpenCloseText(m_order.m_nOpenClose)));
    if (m_order.GetPriceType() == kNoPriceKind) {
        auto* pPrice = new CXTPReportRecordItemNumber(0);
        pPrice->SetCaption(CStrUtil::LoadResourceString(37229));
        AddItem(pPrice);
    } else {
        AddPriceCell(m_order.GetPrice());
    }
    AddItem(NumberCell(m_order.GetQuantity() / nUnit, FALSE));
    AddStateCell();
    CXTPReportRecordItemNumber* pFillPrice = NumberCell(m_order.m_dMatchPrice, TRUE);
    pFillPrice->SetCaption(FormatReportPrice(m_order.m_dMatchPrice, m_pStockKey, "%.2f"));
    AddItem(pFillPrice);
    AddItem(NumberCell(m_order.m_nMatchQty / nUnit, TRUE));
    AddItem(NumberCell(CalcRemainVolume(&m_order), FALSE));
    AddCurrentPriceCell();
    AddSourceCell();
}

BOOL CMatchFutOptQueryRec::BuildSingleRow()
{
    AddOrderCells(m_order.GetSide());
    return AddFillRows();
}

BOOL CMatchFutOptQueryRec::BuildComboRow(CStockKey* pKey2)
{
    AddOrderCells(ComboSide(m_order));
    return AddSecondLegRow(pKey2);
}

void CMatchFutOptQueryRec::AddFillCells(const COrder& fill, CStockKey* pKey, BOOL bBlankZero)
{
    CXTPReportRecordItemNumber* pPrice = NumberCell(fill.m_dMatchPrice, TRUE);
    pPrice->SetCaption(FormatReportPrice(fill.m_dMatchPrice, pKey, "%.2f"));
    AddItem(pPrice);
    AddItem(NumberCell(fill.m_nMatchQty / std::max(1, m_order.GetVolUnit()), bBlankZero));
}

BOOL CMatchFutOptQueryRec::AddFillRows()
{
    CXTPReportRecords* pChildren = GetChilds();
    if (m_order.m_arFills.empty() || pChildren == NULL)
        return FALSE;
    for (const COrder& fill : m_order.m_arFills) {
        auto* pChild = new CMatchFutOptQueryRec();
        pChild->SetOrder(m_order);
        pChild->SetStockKey(m_pStockKey);
        pChild->SetColorScheme(m_spColorScheme);
        pChild->AddPlainCells(9);
        pChild->AddFillCells(fill, m_pStockKey, FALSE);
        pChild->AddPlainCells(3);
        pChildren->Add(pChild);
    }
    return TRUE;
}

BOOL CMatchFutOptQueryRec::AddSecondLegRow(CStockKey* pKey2)
{
    CXTPReportRecords* pChildren = GetChilds();
    if (m_order.m_arFills.empty() || pChildren == NULL)
        return FALSE;
    const COrder& first = m_order.m_arFills.front();
    auto* pChild = new CMatchFutOptQueryRec();
    pChild->AddPlainCells(2);

    CString strName;
    if (pKey2 != NULL) {
        strName = pKey2->GetName();
        CString strID;
        pKey2->GetID(strID, 0);
        m_order.SetSymbol2(strID);
    } else {
        strName = m_order.GetSymbol2();
    }
    m_order.m_strSymbolDisp2 = strName;
    auto* pSymbol = new CReportRecordItemProdID(strName, m_order.GetSymbol2());
    pSymbol->SetTooltip(m_order.GetSymbol2());
    if (pKey2 != NULL)
        pSymbol->AddHyperlink(new CXTPReportHyperlink(0, strName.GetLength()));
    pChild->AddItem(pSymbol);

    pChild->AddItem(new CXTPReportRecordItemText(SideText(ComboSide(first))));
    pChild->AddPlainCells(5);
    CXTPReportRecordItemNumber* pPrice = NumberCell(first.m_dMatchPrice, TRUE);
    pPrice->SetCaption(FormatReportPrice(first.m_dMatchPrice, pKey2, "%.2f"));
    pChild->AddItem(pPrice);
    pChild->AddItem(NumberCell(first.m_nMatchQty / std::max(1, m_order.GetVolUnit()), TRUE));
    pChild->AddPlainCells(1);

    const CString strPrice = PriceText(pKey2);
    m_order.m_vExtValue1 = atof(strPrice);
    auto* pCurrent = new CXTPReportRecordItemNumber(std::get<double>(m_order.m_vExtValue1));
    pCurrent->SetCaption(strPrice);
    pChild->AddItem(pCurrent);
    pChild->AddPlainCells(1);

    pChild->SetOrder(m_order);
    pChild->SetStockKey(pKey2);
    pChild->SetColorScheme(m_spColorScheme);
    pChildren->Add(pChild);
    AddComboFillRows(pKey2);
    return TRUE;
}

BOOL CMatchFutOptQueryRec::AddComboFillRows(CStockKey* pKey2)
{
    const std::vector<COrder>& fills = m_order.m_arFills;
    CXTPReportRecords* pChildren = GetChilds();
    if (fills.size() <= 1 || pChildren == NULL)
        return FALSE;
    // The fills after the first alternate between the legs, the first leg first.
    CStockKey* const keys[2] = { m_pStockKey, pKey2 };
    for (size_t i = 1; i < fills.size(); ++i) {
        CStockKey* pKey = keys[(i - 1) % 2];
        auto* pChild = new CMatchFutOptQueryRec();
        pChild->SetOrder(m_order);
        pChild->SetStockKey(pKey);
        pChild->SetColorScheme(m_spColorScheme);
        pChild->AddPlainCells(9);
        pChild->AddFillCells(fills[i], pKey, FALSE);
        pChild->AddPlainCells(3);
        pChildren->Add(pChild);
    }
    return TRUE;
}

int CMatchFutOptQueryRec::RowSide(CXTPReportRow* pRow) const
{
    if (!IsComboOrder(m_order.m_nDeal))
        return m_order.GetSide();
    if (pRow->GetParentRow() == NULL)
        return ComboSide(m_order);
    // Child k shows fill k; a row out of the fills' range has no side.
    const int nIndex = GetIndex();
    if (nIndex < 0 || nIndex >= static_cast<int>(m_order.m_arFills.size()))
        return 0;
    return ComboSide(m_order.m_arFills[nIndex]);
}

BOOL CMatchFutOptQueryRec::IsAtLimit(CXTPReportRecordItem* pItem, int nColumn) const
{
    if (nColumn != kAskPriceColumn && nColumn != kFillPriceColumn && nColumn != kPriceColumn)
        return FALSE;
    auto* pNumber = dynamic_cast<CXTPReportRecordItemNumber*>(pItem);
    if (pNumber == NULL)
        return FALSE;
    const std::string strSymbol(m_order.GetSymbol());
    return MatchesQuoteField10(strSymbol, pNumber->GetValue(), m_pStockKey)
        || MatchesQuoteField11(strSymbol, pNumber->GetValue(), m_pStockKey);
}

COLORREF CMatchFutOptQueryRec::GetItemBackColor(CXTPReportRecordItem* pItem, COLORREF clrDefault)
{
    if (pItem == NULL || IsSymbolType6(std::string(m_order.GetSymbol()), m_pStockKey))
        return clrDefault;
    const int nColumn = pItem->GetIndex();
    if (!IsAtLimit(pItem, nColumn))
        return clrDefault;
    const double dValue = static_cast<CXTPReportRecordItemNumber*>(pItem)->GetValue();
    return Color(MatchesQuoteField10(std::string(m_order.GetSymbol()), dValue, m_pStockKey) ? 3 : 4);
}

COLORREF CMatchFutOptQueryRec::GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault)
{
    if (pItem == NULL || pRow == NULL)
        return clrDefault;
    const int nColumn = pItem->GetIndex();
    const int nState = m_order.m_nStateCode;
    COLORREF clr = clrDefault;
    switch (nColumn) {
    case 0:
        clr = Color(178);
        break;
    case 1:
        clr = Color(179);
        break;
    case 2:
        clr = Color(180);
        break;
    case 3:
        clr = GetSideStateColor(RowSide(pRow), nState, m_spColorScheme);
        break;
    case 4:
    case 6:
        clr = GetSideStateColor(m_order.GetSide(), nState, m_spColorScheme);
        break;
    case 5:
        clr = Color(189);
        break;
    case 7:
    case 11:
        clr = Color(194);
        break;
    case 8:
        clr = GetStateColor(nState, m_spColorScheme);
        break;
    case 9:
        clr = GetSideColor(RowSide(pRow), m_spColorScheme);
        break;
    case 10:
        clr = Color(199);
        break;
    case 12:
        clr = GetPriceChangeColor(m_pStockKey, m_spColorScheme);
        break;
    case 13:
        clr = Color(1);
        break;
    default:
        return clrDefault;
    }
    // A limit price stands out on its red or green background.
    if (!IsSymbolType6(std::string(m_order.GetSymbol()), m_pStockKey) && IsAtLimit(pItem, nColumn))
        clr = Color(1);
    return clr;
}

COLORREF CMatchFutOptQueryRec::GetRowBackColor(BOOL bEven)
{
    return Color(bEven ? 176 : 177);
}

COLORREF CMatchFutOptQueryRec::GetSideStateColor(int nSide, int nState, ColorSchemePtr pColors)
{
    if (nSide != 'B' && nSide != 'S')
        return SchemeColor(pColors, 1);
    const bool bBuy = nSide == 'B';
    if (nState == 501 || nState == 502)
        return SchemeColor(pColors, bBuy ? 183 : 184);
    if (nState == 500)
        return SchemeColor(pColors, bBuy ? 181 : 182);
    return SchemeColor(pColors, 1);
}

COLORREF CMatchFutOptQueryRec::GetStateColor(int nState, ColorSchemePtr pColors)
{
    if (nState == 501 || nState == 502)
        return SchemeColor(pColors, 35);
    if (nState == 500 || nState == 0)
        return SchemeColor(pColors, 34);
    return SchemeColor(pColors, 1);
}

COLORREF CMatchFutOptQueryRec::GetSideColor(int nSide, ColorSchemePtr pColors)
{
    return SchemeColor(pColors, nSide == 'B' ? 36 : nSide == 'S' ? 37 : 1);
}

COLORREF CMatchFutOptQueryRec::GetPriceChangeColor(CStockKey* pKey, ColorSchemePtr pColors)
{
    if (pKey == NULL)
        return SchemeColor(pColors, 1);
    const int nChange = pKey->GetField(kChangeField);
    if (nChange == kNoValue)
        return SchemeColor(pColors, 1);
    return SchemeColor(pColors, nChange > 0 ? 39 : nChange == 0 ? 40 : 41);
}
