#include "frame/ActReportPopup.h"

#include "outside/muTrade/Order.h"

BEGIN_MESSAGE_MAP(CActReportPopup, CXTPPopupControl)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CActReportPopup::SetOrder(COrder* pOrder)
{
    ::SetWindowLongPtr(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pOrder));
}

COrder* CActReportPopup::GetOrder() const
{
    if (m_hWnd == NULL)
        return NULL;
    return reinterpret_cast<COrder*>(::GetWindowLongPtr(m_hWnd, GWLP_USERDATA));
}

void CActReportPopup::OnDestroy()
{
    COrder* pOrder = GetOrder();
    ::SetWindowLongPtr(m_hWnd, GWLP_USERDATA, 0);
    delete pOrder;
    CXTPPopupControl::OnDestroy();
}
