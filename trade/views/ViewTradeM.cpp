#include "trade/views/ViewTradeM.h"

#include "app/util/FileUtil.h"
#include "platform/kernel/AppPaths.h"
#include "frame/FrameMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "platform/kit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CViewTradeM, CViewBase)

namespace {
const int kSharesPerLot = 1000;
const int kMostLotsFromShares = 499;
const int kShareTradeType = 1;
const int kHongKongKind = 4;
const int kNotWholeError = -12;
const int kAnyTradeType = 999;
const char kOrdersSection[] = "Orders";
const char kOrderSection[] = "Order";
const char kUserFolder[] = "User";
const char kBucketFolder[] = "OrderBucket";
}

BOOL CViewTradeM::AddOrders(const CPtrArray* pOrders)
{
    if (pOrders == nullptr)
        return FALSE;
    for (INT_PTR i = 0; i < pOrders->GetSize(); ++i)
        if (const auto* pOrder = static_cast<const COrder*>(pOrders->GetAt(i)))
            m_orders.push_back(*pOrder);
    return TRUE;
}

int CViewTradeM::GetQuantityUnit(const COrder& order)
{
    return order.m_nDeal == kHongKongKind || order.GetTradeType() == kShareTradeType ? 1 : kSharesPerLot;
}

int CViewTradeM::GetShownQuantity(int nIndex) const
{
    const COrder& order = GetOrderAt(nIndex);
    return order.GetQuantity() / GetQuantityUnit(order);
}

BOOL CViewTradeM::ChangeOrderTradeType(int nIndex, int nTradeType)
{
    if (nIndex < 0 || nIndex >= GetOrderCount())
        return FALSE;
    COrder& order = m_orders[static_cast<size_t>(nIndex)];
    const int nOld = order.GetTradeType();
    if (nOld != nTradeType) {
        if (nOld == kShareTradeType && (nTradeType == 0 || nTradeType == 2))
            order.SetQuantity(std::min(order.GetQuantity(), kMostLotsFromShares) * kSharesPerLot);
        else if ((nOld == 0 || nOld == 2) && nTradeType == kShareTradeType)
            order.SetQuantity(order.GetQuantity() / kSharesPerLot);
    }
    order.SetTradeType(nTradeType);
    return TRUE;
}

BOOL CViewTradeM::EditOrderQuantity(int nIndex, const CString& strText)
{
    if (nIndex < 0 || nIndex >= GetOrderCount())
        return FALSE;
    COrder& order = m_orders[static_cast<size_t>(nIndex)];
    char* pEnd = nullptr;
    const double dValue = std::strtod(strText, &pEnd);
    const bool bNumber = pEnd != strText.GetString() && *pEnd == '\0';
    // Checked before multiplying: v × 1000 overflows above 2,147,483.
    if (!bNumber || dValue != std::floor(dValue) || dValue < 0 || dValue > order.GetMaxVol(nullptr)) {
        ShowTopMessageStr(COrderUtil::OrderCheckErrorString(kNotWholeError, "", kAnyTradeType), this, MB_OK);
        return FALSE;
    }
    order.SetQuantity(static_cast<int>(dValue) * GetQuantityUnit(order));
    return TRUE;
}

BOOL CViewTradeM::ExchangeOrders(CXTPPropExchange* pPX)
{
    if (pPX == nullptr)
        return FALSE;
    CXTPPropExchangeSection orders(pPX, kOrdersSection);
    CXTPPropExchangeEnumeratorPtr pEnum(orders->GetEnumerator(kOrderSection));
    if (pPX->IsStoring()) {
        POSITION pos = pEnum->GetPosition(static_cast<DWORD>(m_orders.size()));
        for (COrder& order : m_orders) {
            if (pos == NULL)
                break;
            CXTPPropExchangeSection item(pEnum->GetNext(pos));
            order.DoPropExchange(item);
        }
        return TRUE;
    }
    std::vector<COrder> loaded;
    POSITION pos = pEnum->GetPosition();
    while (pos != NULL) {
        CXTPPropExchangeSection item(pEnum->GetNext(pos));
        loaded.emplace_back().DoPropExchange(item);
    }
    m_orders.insert(m_orders.end(), loaded.begin(), loaded.end());
    return TRUE;
}

CString CViewTradeM::GetBasketFolder()
{
    CString strUser;
    strUser.Format("%s\\%s", (LPCTSTR)ZulWritableRootWindows(), kUserFolder);
    CString strFolder;
    strFolder.Format("%s\\%s", (LPCTSTR)strUser, kBucketFolder);
    for (const CString& strPath : {strUser, strFolder})
        if (!IsDirectory(strPath) && !CreateDirectory(strPath, nullptr))
            return CString();
    return strFolder + "\\";
}

BOOL CViewTradeM::LoadBasketFile(LPCTSTR lpszPath)
{
    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), BASKET_FILE_ROOT);
    if (!px.LoadFromFile(lpszPath) || !px.OnBeforeExchange())
        return FALSE;
    std::vector<COrder> kept;
    kept.swap(m_orders);
    if (!ExchangeOrders(&px)) {
        m_orders.swap(kept);
        return FALSE;
    }
    return TRUE;
}

BOOL CViewTradeM::SaveBasketFile(LPCTSTR lpszPath)
{
    CXTPPropExchangeXMLNode px(FALSE, pugi::xml_node(), BASKET_FILE_ROOT);
    px.OnBeforeExchange();
    ExchangeOrders(&px);
    px.SetCompactMode(FALSE);
    return px.SaveToFile(lpszPath, TRUE);
}
