/*
 * Shows one order's price or take-off quantity in a small dialog and writes the typed value back
 * into it. The static m_nModifyType passes the choice from RunOn to the constructor, which fixes
 * it in m_nType. OnInitDialog fills the controls from that type, and OnOK closes only once the
 * virtual Apply accepts the text.
 */
#include "outside/muTrade/OrderModifyStock.h"

#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"

#include <cmath>
#include <cstdlib>

namespace {
const int IDC_MODIFY_LABEL = 1001;
const int IDC_MODIFY_VALUE = 1002;
const UINT IDS_NEW_PRICE = 62511;
const UINT IDS_TAKE_OFF = 62512;
const int kPriceModify = 1;
const int kTakeOffModify = 0;
const int kHongKongDeal = 4;
}

int COrderModifyStock::m_nModifyType = kPriceModify;

COrderModifyStock::COrderModifyStock(COrder* pOrder, CWnd* pParent)
    : CDialog(IDD_ORDER_MODIFY, pParent), m_pOrder(pOrder),
      // The Hong Kong desk changes an order only by taking shares off it.
      m_nType(pOrder != NULL && pOrder->m_nDeal == kHongKongDeal ? kTakeOffModify : m_nModifyType)
{
}

INT_PTR COrderModifyStock::RunOn(COrder& order, int nModifyType, CWnd* pParent)
{
    // Set before the dialog is constructed, because the constructor reads it; the value then stays
    // for later dialogs.
    m_nModifyType = nModifyType;
    COrderModifyStock dialog(&order, pParent);
    dialog.SetCreditType(DealMgr()->GetCreditType());
    return muDoModal(&dialog);
}

BOOL COrderModifyStock::ReadNumber(const CString& strValue, double& dValue)
{
    CString strTrimmed = strValue;
    strTrimmed.Trim();
    if (strTrimmed.IsEmpty())
        return FALSE;
    char* pEnd = nullptr;
    dValue = std::strtod(strTrimmed.GetString(), &pEnd);
    // Text left over after the number, as in "12a", fails, and so do "inf", "nan" and an overflow
    // such as "1e999".
    return pEnd != nullptr && *pEnd == '\0' && std::isfinite(dValue);
}

BOOL COrderModifyStock::ApplyValue(int nModifyType, const CString& strValue, COrder& order)
{
    double dValue = 0;
    if (!ReadNumber(strValue, dValue) || dValue <= 0)
        return FALSE;
    if (nModifyType == kPriceModify) {
        order.SetPrice(dValue);
        return TRUE;
    }
    // With 10 ordered, 3 matched and 2 cancelled, 5 are open: 5 passes, 6 and 2.5 are refused
    // before anything is written.
    const int nOpen = order.GetQuantity() - order.m_nMatchQty - order.m_nCancelQty;
    if (dValue != std::floor(dValue) || dValue > nOpen)
        return FALSE;
    // Any nonzero value makes StockModifyRow mark the change as one of quantity, not price.
    order.m_nChangeQty = -1;
    order.m_nCancelQty = static_cast<int>(dValue);
    return TRUE;
}

BOOL COrderModifyStock::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString strLabel;
    CString strValue;
    if (m_pOrder != NULL) {
        strLabel.Format("%s %s", m_pOrder->GetSymbol().GetString(),
            CStrUtil::LoadResourceString(m_nType == kPriceModify ? IDS_NEW_PRICE : IDS_TAKE_OFF).GetString());
        // A negative decimal count falls through to the general format; a take-off leaves the box
        // empty.
        if (m_nType == kPriceModify && m_pOrder->GetPriceDecimals() >= 0)
            strValue.Format("%.*f", m_pOrder->GetPriceDecimals(), m_pOrder->GetPrice());
        else if (m_nType == kPriceModify)
            strValue.Format("%g", m_pOrder->GetPrice());
    }
    SetDlgItemText(IDC_MODIFY_LABEL, strLabel);
    SetDlgItemText(IDC_MODIFY_VALUE, strValue);
    return TRUE;
}

BOOL COrderModifyStock::Apply(const CString& strValue)
{
    // Dereferences the order unchecked, relying on OnOK to test for NULL first.
    return ApplyValue(m_nType, strValue, *m_pOrder);
}

void COrderModifyStock::OnOK()
{
    CString strValue;
    GetDlgItemText(IDC_MODIFY_VALUE, strValue);
    // A value the order cannot take keeps the dialog open.
    if (m_pOrder == NULL || !Apply(strValue)) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    CDialog::OnOK();
}
