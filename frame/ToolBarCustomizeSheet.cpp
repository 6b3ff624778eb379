#include "frame/ToolBarCustomizeSheet.h"

#include "base/TextUtil.h"

IMPLEMENT_DYNAMIC(CToolBarCustomizeSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CToolBarCustomizeSheet, CPropertySheet)
    ON_COMMAND_RANGE(1105, 1106, OnPageKey)
END_MESSAGE_MAP()

namespace {
const UINT kCaption = 36071;
const UINT kFirstTab = 6997;
const UINT kFirstPageKey = 1105;
}

CToolBarCustomizeSheet::CToolBarCustomizeSheet(CWnd* pParent, const UINT* pCommands, int nCount)
    : CPropertySheet(LoadResString(kCaption), pParent)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~static_cast<DWORD>(PSH_HASHELP);
    for (CToolBarCustomizePage& page : m_pages) {
        page.SetCommands(pCommands, nCount);
        AddPage(&page);
    }
}

CToolBarCustomizePage* CToolBarCustomizeSheet::GetPage(int nPage)
{
    return nPage == 0 || nPage == 1 ? &m_pages[nPage] : NULL;
}

BOOL CToolBarCustomizeSheet::OnInitDialog()
{
    BOOL bResult = CPropertySheet::OnInitDialog();
    if (CTabCtrl* pTabs = GetTabControl())
        for (int i = 0; i < 2; ++i) {
            CString strTab = LoadResString(kFirstTab + static_cast<UINT>(i));
            TCITEM item = {};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<LPSTR>(strTab.GetString());
            pTabs->SetItem(i, &item);
        }
    const std::pair<int, LPCTSTR> marks[] = {{IDOK, "(&K)"}, {IDCANCEL, "(&C)"}};
    for (const auto& mark : marks)
        if (CWnd* pButton = GetDlgItem(mark.first)) {
            CString strText;
            pButton->GetWindowText(strText);
            pButton->SetWindowText(strText + mark.second);
        }
    const LPCTSTR kKeys[] = {"(&A)", "(&B)"};
    for (int i = 0; i < 2; ++i)
        m_btnPage[i].Create("BUTTON", kKeys[i], WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 0, 0), this,
            kFirstPageKey + static_cast<UINT>(i));
    return bResult;
}

void CToolBarCustomizeSheet::OnPageKey(UINT nID)
{
    SetActivePage(static_cast<int>(nID - kFirstPageKey));
}
