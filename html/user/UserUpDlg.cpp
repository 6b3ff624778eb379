/*
 * Fills a page once, in OnInitDialog, from the frame services' application list. CreateAppList
 * turns each existing record into a list item inside a pager and stores the record's pointer in
 * it. FillAppText then walks those items and writes the same records, with their history, into the
 * text control. So the list must be filled before the text, and the records must outlive the items
 * that point to them.
 */
#include "html/user/UserUpDlg.h"

#include "base/TextUtil.h"
#include "base/FileUtil.h"
#include "base/FrameServices.h"
#include "servers/AppList.h"

// The four mouse handlers are empty and do not call the base class, so its own reaction to these
// messages never runs.
IMPLEMENT_DYNAMIC(CAppMenuListBox, CXTMenuListBox)

BEGIN_MESSAGE_MAP(CAppMenuListBox, CXTMenuListBox)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

void CAppMenuListBox::OnMouseMove(UINT, CPoint) {}

void CAppMenuListBox::OnLButtonDown(UINT, CPoint) {}

void CAppMenuListBox::OnLButtonUp(UINT, CPoint) {}

void CAppMenuListBox::OnMouseLeave() {}

namespace {
const int kPagerID = 6540;
const int kListID = 6659;
const int kTextID = 6661;
const int kButtonID = 741;
const UINT kKitQuery = 0x273B;
const UINT kVersionLabel = 37032;
const UINT kSecondLabel = 37106;
const UINT kProgramIcon = 2;

// Only this program carries an icon the page can show: the other programs'
// files hold none.
HICON LoadProgramIcon(const CString& strFile)
{
    char szModule[MAX_PATH] = {};
    ::GetModuleFileName(NULL, szModule, MAX_PATH);
    CString strOwn = szModule;
    CString strPath = strFile;
    strOwn.Replace('\\', '/');
    strPath.Replace('\\', '/');
    // An existing file matches when the running module's path ends with it, whatever the case or
    // slash direction: "Bin\Main.exe" matches "C:/App/bin/main.exe". An empty path is refused
    // first, because Right(0) is empty too and would count as a match.
    if (strPath.IsEmpty() || !FileExists(strFile) || strOwn.Right(strPath.GetLength()).CompareNoCase(strPath) != 0)
        return NULL;
    // LoadIcon returns a shared icon, so nobody has to destroy it.
    return ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(kProgramIcon));
}
}

IMPLEMENT_DYNCREATE(CUserUpDlg, CUserForm)

BEGIN_MESSAGE_MAP(CUserUpDlg, CUserForm)
    ON_WM_SHOWWINDOW()
    ON_BN_CLICKED(kButtonID, OnButton)
    ON_NOTIFY(PGN_CALCSIZE, kPagerID, OnPagerCalcSize)
    ON_NOTIFY(PGN_SCROLL, kPagerID, OnPagerScroll)
    ON_MESSAGE(kKitQuery, OnKitQuery)
END_MESSAGE_MAP()

CUserUpDlg::CUserUpDlg() : CUserForm(IDD, NULL) {}

CUserUpDlg::CUserUpDlg(CWnd* pParent) : CUserForm(IDD, pParent) {}

BOOL CUserUpDlg::OnInitDialog()
{
    CUserForm::OnInitDialog();
    if (CWnd* pButton = GetDlgItem(kButtonID)) {
        m_button.SubclassWindow(pButton->GetSafeHwnd());
        m_button.ShowWindow(SW_HIDE);
        m_button.EnableWindow(FALSE);
    }
    SetResize(kTextID, CXTResizePoint(0, 0), CXTResizePoint(1, 1));
    CreateAppList();
    // CreateAppList can return before the pager has a window, hence the test.
    if (m_pager.GetSafeHwnd() != NULL)
        SetResize(kPagerID, CXTResizePoint(0, 0), CXTResizePoint(0, 1));
    FillAppText();
    return TRUE;
}

BOOL CUserUpDlg::CreateAppList()
{
    if (!CreatePagedList(m_pager, kPagerID, m_list, kListID))
        return FALSE;
    m_list.ModifyDisplay(0, XTMLB_ICONLEFT | XTMLB_TEXTHEIGHT);
    IFrameServices* pFrame = GetFrameServices();
    CAppList* pApps = pFrame != NULL ? pFrame->GetAppList() : NULL;
    if (pApps != NULL) {
        const CString strVersion = LoadResString(kVersionLabel);
        const CString strSecond = LoadResString(kSecondLabel);
        for (POSITION pos = pApps->GetStartPosition(); pos != NULL;) {
            int nKey = 0;
            CAppRecord* pRecord = NULL;
            pApps->GetNextAssoc(pos, nKey, pRecord);
            if (pRecord == NULL || !pRecord->m_bExists)
                continue;
            CString strText;
            strText.Format("%s\n%s: %s\n%s: %s", (LPCTSTR)pRecord->m_strName, (LPCTSTR)strVersion,
                (LPCTSTR)pRecord->m_strVersion, (LPCTSTR)strSecond, (LPCTSTR)pRecord->m_strInstallDate);
            const int nItem = m_list.AddMenuItem(0, strText);
            if (nItem < 0)
                continue;
            m_list.SetItemIcon(nItem, LoadProgramIcon(pRecord->m_strExecutable));
            m_list.SetItemDataPtr(nItem, pRecord);
        }
    }
    // Only now is the item count final; the recalculation makes the pager ask for its height
    // through OnPagerCalcSize.
    m_pager.RecalcSize();
    return pApps != NULL;
}

void CUserUpDlg::AppendText(const CString& strText)
{
    CWnd* pText = GetDlgItem(kTextID);
    if (pText == NULL)
        return;
    // A start of -1 drops the selection, so EM_REPLACESEL inserts at the caret and overwrites
    // nothing. Each insertion leaves the caret behind the new text, which keeps successive calls
    // in order.
    pText->SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), -1);
    pText->SendMessage(EM_SCROLLCARET);
    pText->SendMessage(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>((LPCTSTR)strText));
}

void CUserUpDlg::FillAppText()
{
    const CString strVersion = LoadResString(kVersionLabel);
    for (int i = 0; i < m_list.GetCount(); ++i) {
        const auto* pRecord = static_cast<const CAppRecord*>(m_list.GetItemDataPtr(i));
        if (pRecord == NULL)
            continue;
        CString strText;
        strText.Format("%s: \r\n", (LPCTSTR)pRecord->m_strName);
        AppendText(strText);
        // The history parts come first, in stored order; the record's own version and date close
        // the block, followed by a blank line.
        for (INT_PTR j = 0; j < pRecord->GetHistoryCount(); ++j) {
            const APPHISTORY* pPart = pRecord->GetHistory(j);
            strText.Format("%s: %s ( %s )\r\n", (LPCTSTR)strVersion, (LPCTSTR)pPart->strFirst, (LPCTSTR)pPart->strSecond);
            AppendText(strText);
        }
        strText.Format("%s: %s ( %s )\r\n\r\n", (LPCTSTR)strVersion, (LPCTSTR)pRecord->m_strVersion,
            (LPCTSTR)pRecord->m_strInstallDate);
        AppendText(strText);
    }
}

void CUserUpDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CUserForm::OnShowWindow(bShow, nStatus);
    if (CWnd* pText = GetDlgItem(kTextID)) {
        pText->SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), -1);
        pText->SendMessage(EM_SCROLLCARET);
    }
}

void CUserUpDlg::OnButton() {}

void CUserUpDlg::OnPagerCalcSize(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pCalc = reinterpret_cast<NMPGCALCSIZE*>(pNMHDR);
    // Four items with 32-pixel icons ask for 4 * 32 * 3 = 384 pixels. A width request is left as
    // the pager filled it in.
    if (pCalc->dwFlag == PGF_CALCHEIGHT)
        pCalc->iHeight = m_list.GetCount() * ::GetSystemMetrics(SM_CYICON) * 3;
    *pResult = 0;
}

void CUserUpDlg::OnPagerScroll(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

LRESULT CUserUpDlg::OnKitQuery(WPARAM, LPARAM)
{
    return 1;
}
