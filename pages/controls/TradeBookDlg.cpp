#include "pages/controls/TradeBookDlg.h"

IMPLEMENT_DYNAMIC(CTradeBookDlg, CXTResizeDialog)

BEGIN_MESSAGE_MAP(CTradeBookDlg, CXTResizeDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTradeBookDlg::CTradeBookDlg(CWnd* pParent) : CXTResizeDialog(TRADEBOOKDLG_IDD, pParent) {}

CTradeBookDlg::~CTradeBookDlg() = default;

BOOL CTradeBookDlg::OnInitDialog()
{
    m_book.Create(this);
    CXTResizeDialog::OnInitDialog();
    CRect rcClient;
    GetClientRect(&rcClient);
    m_book.Fit(rcClient.Width(), rcClient.Height());
    return TRUE;
}

void CTradeBookDlg::Init()
{
    m_book.Refresh();
}

void CTradeBookDlg::OnSize(UINT nType, int cx, int cy)
{
    CXTResizeDialog::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        m_book.Fit(cx, cy);
}

void CTradeBookDlg::OnDestroy()
{
    m_book.Destroy();
    CXTResizeDialog::OnDestroy();
}
