// The quote server's toasts: real-time messages, which stack, a popup per
// warning type, and the one-line warning strip in a main window's corner.
#include "base/AppPaths.h"
#include "frame/FrameMgr.h"

#include "base/TextUtil.h"
#include "base/NavigateInExplorer.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "frame/PopupPlacement.h"
#include "frame/PopupRichEdit.h"
#include "outside/muUtil/BitmapUtil.h"
#include "servers/MgrMus.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/WebLink.h"

#include <cstdlib>
#include <vector>

namespace {
const UINT kAppTitle = 57344;
const UINT kRTMsgCaption = 37029;
const UINT kRTMsgLink = 37066;
const UINT kRTMsgBrowserTitle = 37093;
const UINT kHomeAddress = 37094;
const UINT kCloseAll = 37240;
const UINT kWarnHeadline = 64966;
const UINT kWarnOther = 64960;
const UINT kWarnText1 = 64961;
const UINT kWarnText2 = 64962;
const UINT kWarnText3 = 64963;
const UINT kWarnText2NoParam = 64964;
const UINT kWarnText4 = 64965;
const UINT kAppIcon = 2;
const UINT kWarnIcon = 7050;
const UINT kCloseIcon = 6545;
const int kIdMsgLink = 6541;
const int kIdClose = 6542;
const int kIdTitle = 6543;
const int kIdCloseAll = 6919;
const int kMsgBoxID = 1;
const CSize kRTMsgSize(320, 240);
const CSize kWarnSize(320, 160);
const COLORREF kFrameBack = RGB(192, 225, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kGreyBorder = RGB(64, 64, 64);
const COLORREF kToastBack = RGB(255, 255, 211);
const COLORREF kIconTransparent = RGB(192, 192, 192);
const BYTE kToastTransparency = 200;
const DWORD kMsgBoxStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_WANTRETURN;

CXTPPopupItem* AddItem(CXTPPopupControl& popup, CRect rect, LPCTSTR lpszText = NULL,
    COLORREF clrBack = static_cast<COLORREF>(-1), COLORREF clrBorder = static_cast<COLORREF>(-1))
{
    return popup.AddItem(new CXTPPopupItem(rect, lpszText, clrBack, clrBorder));
}

// The item keeps its own copy of the icon.
void SetItemIcon(CXTPPopupItem* pItem, HICON hIcon)
{
    if (hIcon == NULL)
        return;
    pItem->SetIcon(hIcon);
    ::DestroyIcon(hIcon);
}

CXTPPopupItem* AddCloseButton(CXTPPopupControl& popup, CRect rect, HICON hIcon)
{
    CXTPPopupItem* pItem = AddItem(popup, rect);
    SetItemIcon(pItem, hIcon);
    pItem->SetID(kIdClose);
    pItem->SetButton(TRUE);
    return pItem;
}

// The kit's regular font, nPixels high at 96 dots per inch.
LOGFONT ScaledRegularFont(int nPixels)
{
    LOGFONT lf = {};
    if (CFont* pFont = XTPPaintManager()->GetRegularFont(); pFont != NULL && pFont->GetSafeHandle() != NULL)
        pFont->GetLogFont(&lf);
    CWindowDC screen(NULL);
    lf.lfHeight = (nPixels * screen.GetDeviceCaps(LOGPIXELSY) + 48) / 96;
    return lf;
}

struct WARNING {
    int nType;
    int nParam;
    BOOL bOn;
};

WARNING ReadWarning(const CPopupInfo& info)
{
    return {std::atoi(info.m_strText), std::atoi(info.m_strLinkText), std::atoi(info.m_strLinkParam) != 0};
}

CString WarnHeadline(int nType)
{
    return LoadResString(nType >= 1 && nType <= 4 ? kWarnHeadline + static_cast<UINT>(nType - 1) : kWarnOther);
}

BOOL AnyBorderlessFullScreen(const CFrameMgr& mgr)
{
    for (int i = 0; i < mgr.GetMainFrameCount(); ++i)
        if (CMainFrame* pFrame = mgr.GetMainFrameAt(i); pFrame != NULL && pFrame->IsBorderlessFullScreen())
            return TRUE;
    return FALSE;
}

CString NowPrefix()
{
    return CTime::GetCurrentTime().Format("%H:%M:%S ");
}
} // namespace

CXTPPopupControl* CFrameMgr::GetDataPopupAt(int nIndex) const
{
    POSITION pos = m_listDataPopups.FindIndex(nIndex);
    return pos != NULL ? static_cast<CXTPPopupControl*>(m_listDataPopups.GetAt(pos)) : NULL;
}

void CFrameMgr::ShowDataPopup(CXTPPopupControl* pPopup)
{
    pPopup->SetPopupPos(StackPopupPos(pPopup->GetPopupPos(), pPopup->GetPopupSize(), PopupRectsOf(m_listDataPopups)));
    pPopup->Show(this);
    m_listDataPopups.AddTail(pPopup);
    m_pLastDataPopup = pPopup;
}

void CFrameMgr::DeleteDataPopup(CXTPPopupControl* pPopup)
{
    if (POSITION pos = m_listDataPopups.Find(pPopup))
        m_listDataPopups.RemoveAt(pos);
    if (auto it = m_dataPopupBoxes.find(pPopup); it != m_dataPopupBoxes.end()) {
        if (it->second->GetSafeHwnd() != NULL)
            it->second->DestroyWindow();
        m_dataPopupBoxes.erase(it);
    }
    for (CXTPPopupControl*& pWarn : m_pWarnPopup)
        if (pWarn == pPopup)
            pWarn = NULL;
    if (m_pLastDataPopup == pPopup)
        m_pLastDataPopup = NULL;
    if (pPopup->GetSafeHwnd() != NULL)
        pPopup->DestroyWindow();
    delete pPopup;
}

void CFrameMgr::DeleteWarnToast()
{
    if (m_pWarnToast == NULL)
        return;
    if (m_pWarnToast->GetSafeHwnd() != NULL)
        m_pWarnToast->DestroyWindow();
    delete m_pWarnToast;
    m_pWarnToast = NULL;
}

void CFrameMgr::CloseAllDataPopups()
{
    // Each close tells the manager, which takes the popup off the list.
    for (CXTPPopupControl* pPopup : PopupsOf(m_listDataPopups))
        pPopup->Close();
}

void CFrameMgr::ShowRTMsgPopup()
{
    auto* pPopup = new CXTPPopupControl;
    pPopup->SetPopupSize(kRTMsgSize);
    pPopup->RemoveAllItems();
    AddItem(*pPopup, CRect(0, 0, 320, 240), NULL, kFrameBack, kBlack);
    AddItem(*pPopup, CRect(5, 25, 315, 235), NULL, RGB(225, 232, 255), kGreyBorder);
    CStringArray tokens;
    SplitString(m_RTMsgInfo.m_strLinkParam, tokens, ',');
    const CString strSuffix = tokens.GetSize() > 0 ? tokens[0] : CString();
    const CString strAddress = tokens.GetSize() > 1 ? tokens[1] : CString();

    CXTPPopupItem* pTitle = AddItem(*pPopup, CRect(50, 28, 200, 42), LoadResString(kAppTitle));
    pTitle->SetTextColor(RGB(0, 61, 178));
    pTitle->SetBold(TRUE);
    pTitle->SetID(kIdTitle);
    pTitle->SetHyperLink(TRUE);
    CXTPPopupItem* pSubject
        = AddItem(*pPopup, CRect(50, 50, 312, 66), m_RTMsgInfo.m_strLinkText, RGB(192, 192, 192), RGB(192, 192, 192));
    pSubject->SetTextAlignment(DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    pSubject->SetTextColor(kBlack);
    pSubject->SetHyperLink(FALSE);
    if (!strAddress.IsEmpty()) {
        CXTPPopupItem* pLink = AddItem(*pPopup, CRect(190, 28, 312, 45), LoadResString(kRTMsgLink));
        pLink->SetTextAlignment(DT_SINGLELINE | DT_RIGHT | DT_END_ELLIPSIS);
        pLink->SetID(static_cast<int>(m_RTMsgInfo.m_nLinkID));
        pLink->SetHyperLink(TRUE);
    }
    SetItemIcon(AddItem(*pPopup, CRect(12, 30, 12, 47)), CBitmapUtil::LoadAndResizeIcon(kAppIcon, 32, 32));
    CString strCaption;
    strCaption.Format("%s [%s]", (LPCTSTR)LoadResString(kRTMsgCaption), (LPCTSTR)strSuffix);
    CXTPPopupItem* pCaption = AddItem(*pPopup, CRect(5, 1, 320, 25), strCaption);
    pCaption->SetTextAlignment(DT_SINGLELINE | DT_VCENTER);
    pCaption->SetTextColor(RGB(255, 0, 0));
    pCaption->SetBold(TRUE);
    pCaption->SetHyperLink(FALSE);
    AddCloseButton(*pPopup, CRect(300, 5, 317, 21), CBitmapUtil::LoadAndResizeIcon(kCloseIcon, 16, 16));

    pPopup->SetTheme(new CXTPPopupPaintManager);
    pPopup->RedrawControl();
    pPopup->SetTransparency(static_cast<BYTE>(m_RTMsgInfo.m_nTransparency & 0xFF));
    pPopup->SetPopupAnimation(0);
    pPopup->SetAnimateDelay(m_RTMsgInfo.m_nAnimateDelay);
    pPopup->SetShowDelay(m_RTMsgInfo.m_nShowDelay);
    pPopup->AllowMove(TRUE);
    ShowDataPopup(pPopup);

    if (m_fontRTMsg.GetSafeHandle() == NULL) {
        LOGFONT lf = ScaledRegularFont(16);
        lf.lfHeight = -16;
        m_fontRTMsg.CreateFontIndirect(&lf);
    }
    auto pBox = std::make_unique<CEdit>();
    if (pPopup->GetSafeHwnd() != NULL && pBox->Create(kMsgBoxStyle, CRect(8, 70, 312, 232), pPopup, kMsgBoxID)) {
        pBox->SetWindowText(m_RTMsgInfo.m_strText);
        pBox->SetFont(&m_fontRTMsg);
        m_dataPopupBoxes[pPopup] = std::move(pBox);
    }
    if (!strAddress.IsEmpty() && pPopup->GetSafeHwnd() != NULL)
        pPopup->SetWindowText(strAddress);
}

void CFrameMgr::ShowWarningPopup()
{
    if (AnyBorderlessFullScreen(*this))
        return;
    const WARNING warning = ReadWarning(m_WarnInfo);
    if (warning.nType < 1 || warning.nType > 4)
        return;
    if (CXTPPopupControl* pOld = m_pWarnPopup[warning.nType]; pOld != NULL && m_listDataPopups.Find(pOld) != NULL)
        DeleteDataPopup(pOld);
    if (!warning.bOn)
        return;
    auto* pPopup = new CXTPPopupControl;
    pPopup->SetPopupSize(kWarnSize);
    pPopup->RemoveAllItems();
    AddItem(*pPopup, CRect(0, 0, 320, 160), NULL, kFrameBack, kBlack);
    AddItem(*pPopup, CRect(5, 25, 315, 155), NULL, kToastBack, kGreyBorder);
    LOGFONT lf = ScaledRegularFont(16);
    CXTPPopupItem* pTitle = AddItem(*pPopup, CRect(12, 5, 200, 25), LoadResString(kAppTitle));
    pTitle->SetTextColor(RGB(19, 113, 199));
    pTitle->SetTextFont(&lf);
    pTitle->SetHyperLink(FALSE);
    CXTPPopupItem* pIcon = AddItem(*pPopup, CRect(13, 33, 48, 68));
    SetItemIcon(pIcon, CBitmapUtil::LoadAndResizeIcon(kWarnIcon, 35, 35));
    pIcon->SetHyperLink(FALSE);
    pIcon->SetButton(FALSE);
    CXTPPopupItem* pHeadline = AddItem(*pPopup, CRect(56, 44, 300, 60), WarnHeadline(warning.nType));
    pHeadline->SetTextAlignment(DT_SINGLELINE | DT_VCENTER);
    pHeadline->SetTextColor(kBlack);
    pHeadline->SetTextFont(&lf);
    pHeadline->SetBold(TRUE);
    pHeadline->SetButton(FALSE);
    pHeadline->SetHyperLink(FALSE);
    CXTPPopupItem* pCloseAll = AddItem(*pPopup, CRect(220, 1, 300, 25), LoadResString(kCloseAll));
    pCloseAll->SetTextAlignment(DT_SINGLELINE | DT_VCENTER);
    pCloseAll->SetTextFont(&lf);
    pCloseAll->SetTextColor(kBlack);
    pCloseAll->SetID(kIdCloseAll);
    AddCloseButton(*pPopup, CRect(300, 5, 317, 21), CBitmapUtil::LoadAndResizeIcon(kCloseIcon, 16, 16));

    pPopup->SetTheme(new CXTPPopupPaintManager);
    pPopup->RedrawControl();
    pPopup->SetPopupAnimation(0);
    pPopup->SetAnimateDelay(m_WarnInfo.m_nAnimateDelay);
    pPopup->SetShowDelay(0);
    pPopup->AllowMove(TRUE);
    ShowDataPopup(pPopup);

    if (m_fontWarn.GetSafeHandle() == NULL)
        m_fontWarn.CreateFontIndirect(&lf);
    const CString strTitle = LoadResString(kAppTitle);
    CString strText;
    switch (warning.nType) {
    case 1:
        strText.Format(LoadResString(kWarnText1), warning.nParam);
        break;
    case 2:
        if (warning.nParam > 0)
            strText.Format(LoadResString(kWarnText2), warning.nParam);
        else
            strText = LoadResString(kWarnText2NoParam);
        break;
    case 3:
        strText = LoadResString(kWarnText3);
        break;
    default:
        strText.Format(LoadResString(kWarnText4), warning.nParam, (LPCTSTR)strTitle,
            (LPCTSTR)GetAppPaths()->GetRootFolder(), (LPCTSTR)strTitle);
        break;
    }
    auto pBox = std::make_unique<CPopupRichEdit>();
    if (pPopup->GetSafeHwnd() != NULL && pBox->Create(kMsgBoxStyle, CRect(6, 78, 312, 154), pPopup, kMsgBoxID)) {
        pBox->SetFont(&m_fontWarn);
        pBox->SetWindowText(NowPrefix() + strText);
        pBox->Invalidate();
        m_dataPopupBoxes[pPopup] = std::move(pBox);
    }
    m_pWarnPopup[warning.nType] = pPopup;
}

void CFrameMgr::ShowWarningToast()
{
    if (AnyBorderlessFullScreen(*this))
        return;
    const WARNING warning = ReadWarning(m_WarnInfo);
    if (warning.nType < 1 || warning.nType > 4)
        return;
    CSysParam* pParams = GetSysParam();
    DeleteWarnToast();
    if ((pParams != NULL && pParams->GetMiniWarningMsg()) || !warning.bOn)
        return;
    const CString strText = NowPrefix() + WarnHeadline(warning.nType);
    LOGFONT lf = ScaledRegularFont(18);
    CSize szText;
    CSize szChar;
    {
        CWindowDC dc(this);
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* pOld = dc.SelectObject(&font);
        szText = dc.GetTextExtent(strText + "國");
        szChar = dc.GetTextExtent("國");
        dc.SelectObject(pOld);
    }
    const int v = (::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYMENUSIZE)) * 96 / 72;
    const int m = v / 6;
    const int nWidth = szText.cx + 2 * v;

    m_pWarnToast = new CXTPPopupControl;
    CXTPPopupControl& toast = *m_pWarnToast;
    toast.RemoveAllItems();
    AddItem(toast, CRect(0, 0, nWidth, v), NULL, kToastBack);
    CXTPPopupItem* pIcon = AddItem(toast, CRect(m, m, 5 * v / 6, 5 * v / 6));
    SetItemIcon(pIcon, CBitmapUtil::LoadAndResizeIcon(kAppIcon, 5 * v / 6 - m, 5 * v / 6 - m));
    pIcon->SetHyperLink(FALSE);
    pIcon->SetButton(FALSE);
    const int nTop = (v - szText.cy) / 2;
    CXTPPopupItem* pText = AddItem(toast, CRect(v, nTop, v + szText.cx, nTop + szText.cy), strText, kToastBack);
    pText->SetTextFont(&lf);
    pText->SetBold(TRUE);
    pText->SetTextColor(RGB(86, 85, 84));
    pText->SetTextAlignment(DT_WORDBREAK | DT_NOPREFIX);
    pText->SetHyperLink(FALSE);
    pText->CalculateHeight();
    HICON hClose = CBitmapUtil::LoadAndResizeIcon(kCloseIcon, 16, 16);
    CBitmap bmClose;
    if (hClose != NULL && CBitmapUtil::IconToBitmap(hClose, bmClose, kIconTransparent)) {
        ::DestroyIcon(hClose);
        hClose = CBitmapUtil::HICONFromCBitmap(bmClose, kIconTransparent);
    }
    AddCloseButton(toast, CRect(nWidth - szChar.cx - m, m, nWidth - m, szChar.cy + m), hClose);

    toast.SetTheme(new CXTPPopupPaintManager);
    toast.RedrawControl();
    toast.SetPopupAnimation(0);
    toast.SetShowDelay(0);
    toast.SetTransparency(kToastTransparency);
    toast.SetPopupSize(CSize(nWidth, v));
    toast.AllowMove(FALSE);
    for (CMainFrame* pFrame : m_frames) {
        if (pFrame->GetSafeHwnd() == NULL || !pFrame->IsWindowVisible() || !pFrame->IsWindowEnabled()
            || pFrame->IsIconic())
            continue;
        CRect rcFrame;
        pFrame->GetWindowRect(&rcFrame);
        toast.SetPopupPos(CPoint(rcFrame.right, rcFrame.top + v));
        toast.Show(this);
        break;
    }
}

BOOL CFrameMgr::OnDataPopupNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam == XTP_PCN_ITEMCLICK) {
        auto* pItem = reinterpret_cast<CXTPPopupItem*>(lParam);
        if (pItem == NULL)
            return FALSE;
        CXTPPopupControl* pPopup = pItem->GetPopupControl();
        if (m_pWarnToast != NULL && pPopup == m_pWarnToast && pItem->GetID() == kIdClose) {
            DeleteWarnToast();
            return TRUE;
        }
        if (pPopup == NULL || m_listDataPopups.Find(pPopup) == NULL)
            return FALSE;
        switch (pItem->GetID()) {
        case kIdMsgLink: {
            CString strUrl;
            if (pPopup->GetSafeHwnd() != NULL)
                pPopup->GetWindowText(strUrl);
            if (strUrl.IsEmpty())
                break;
            CString strHeaders;
            if (CMgrMus* pMus = GetMgrMus())
                pMus->GetHeaderBlock(strHeaders);
            if (CMgrZK2* pTrade = GetMgrZK())
                strUrl.Replace("@TSID", pTrade->GetServiceID(0));
            // The address comes from the server: only a web address opens.
            if (IsWebLink(strUrl))
                NavigateInExplorer(strUrl, strHeaders, LoadResString(kRTMsgBrowserTitle), CString());
            break;
        }
        case kIdTitle:
            NavigateInExplorer(LoadResString(kHomeAddress), CString(), CString(), CString());
            break;
        case kIdCloseAll:
            CloseAllDataPopups();
            return TRUE;
        default:
            break;
        }
        if (auto it = m_dataPopupBoxes.find(pPopup); it != m_dataPopupBoxes.end()) {
            if (it->second->GetSafeHwnd() != NULL)
                it->second->DestroyWindow();
            m_dataPopupBoxes.erase(it);
        }
        pPopup->Close();
        return TRUE;
    }
    if (wParam != XTP_PCN_STATECHANGED)
        return FALSE;
    auto* pPopup = reinterpret_cast<CXTPPopupControl*>(lParam);
    if (pPopup == NULL || pPopup->GetPopupState() != xtpPopupStateClosed || m_listDataPopups.Find(pPopup) == NULL)
        return FALSE;
    DeleteDataPopup(pPopup);
    return TRUE;
}
