#include "trade/quicktrade/QuickTradeStockDlg.h"

namespace {

const UINT kCaption = 59692;
const int kWidth = 520;
const int kHeight = 640;

} // namespace

CQuickTradeStockDlg::CQuickTradeStockDlg() : CQuickTradeHostDlg(kCaption, kWidth, kHeight) { }

CQuickTradeStockDlg::~CQuickTradeStockDlg()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CQuickTradeStockDlg::CreateBody(const CRect& rect)
{
    if (!m_wnd.Create(this, rect, QT_IDC_QUICKTRADEWND))
        return FALSE;
    m_wnd.InitSettings(m_wnd.GetSettings());
    return TRUE;
}
