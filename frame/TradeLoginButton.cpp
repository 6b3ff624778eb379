#include "frame/TradeLoginButton.h"

#include "platform/controls/ButtonControl.h"

CTradeLoginButton* CTradeLoginButton::Obtain(CWnd* pFrame, UINT nID, UINT nIDBitmap)
{
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL)
        return NULL;
    // The bar that shows it makes it its own child.
    if (auto* pButton = dynamic_cast<CTradeLoginButton*>(pFrame->GetDescendantWindow(static_cast<int>(nID), TRUE)))
        return pButton;
    auto* pButton = new CTradeLoginButton;
    BITMAP info = {};
    if (!pButton->m_image.LoadBitmap(nIDBitmap) || pButton->m_image.GetBitmap(&info) == 0) {
        delete pButton;
        return NULL;
    }
    const CRect rc(0, 0, info.bmWidth, info.bmHeight);
    if (!pButton->Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_OWNERDRAW, rc, pFrame, nID)) {
        delete pButton;
        return NULL;
    }
    pButton->SetBorderGap(0);
    pButton->SetBitmap(CSize(info.bmWidth, info.bmHeight), static_cast<HBITMAP>(pButton->m_image), FALSE);
    return pButton;
}

// The window owns its children: the button goes when its window does.
void CTradeLoginButton::PostNcDestroy()
{
    CXTButton::PostNcDestroy();
    delete this;
}
