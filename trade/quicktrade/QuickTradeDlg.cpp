#include "trade/quicktrade/QuickTradeDlg.h"

namespace {

const UINT kCaption = 59691;
const int kWidth = 560;
const int kHeight = 640;

} // namespace

CQuickTradeDlg::CQuickTradeDlg() : CQuickTradeHostDlg(kCaption, kWidth, kHeight) { }

CQuickTradeDlg::~CQuickTradeDlg()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CQuickTradeDlg::CreateBody(const CRect& rect)
{
    if (!m_wnd.Create(this, rect, QT_IDC_QUICKTRADEWND))
        return FALSE;
    m_wnd.InitSettings(m_wnd.GetSettings());
    return TRUE;
}
