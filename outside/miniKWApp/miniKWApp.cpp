#include "outside/miniKWApp/miniKWApp.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muUtil/XMLHelper.h"
#include "outside/muUtil/XmlDoc.h"
#include "outside/muUtil/XmlUtil.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/mfc.h"
#include "platform/mfc/WndClass.h"

#include <filesystem>

namespace {
CString HotkeyPath(const CString& strFile, bool bRelative)
{
    return bRelative ? ZulWritableRootWindows() + strFile : strFile;
}
}

BOOL GetHotkey(int& nKey, int nWhich, const CString& strFile, bool bRelative)
{
    if (strFile.IsEmpty())
        return FALSE;
    CString path = HotkeyPath(strFile, bRelative);
    pugi::xml_document doc;
    if (!CXMLHelper::ParseXMLFile(path, doc))
        return FALSE;
    for (pugi::xml_node hotKey : doc.child("MiniMode").children("HotKey")) {
        int nEntry = -1;
        int nValue = 0;
        if (!CXmlUtil::GetAttr(hotKey, "Which", nEntry) || nEntry != nWhich)
            continue;
        if (!CXmlUtil::GetAttr(hotKey, "Key", nValue) || nValue < 1 || nValue > 254)
            return FALSE;
        nKey = nValue;
        return TRUE;
    }
    return FALSE;
}

BOOL SetHotkey(int nWhich, int nKey, const CString& strFile, bool bRelative)
{
    if (strFile.IsEmpty() || (nWhich != 0 && nWhich != 1))
        return FALSE;
    const CString path = HotkeyPath(strFile, bRelative);
    pugi::xml_document doc;
    CXMLHelper::ParseXMLFile(path, doc);
    pugi::xml_node root = doc.child("MiniMode");
    if (!root)
        root = doc.append_child("MiniMode");
    pugi::xml_node entry;
    for (pugi::xml_node hotKey : root.children("HotKey")) {
        int nEntry = -1;
        if (CXmlUtil::GetAttr(hotKey, "Which", nEntry) && nEntry == nWhich)
            entry = hotKey;
    }
    if (!entry) {
        entry = root.append_child("HotKey");
        CXmlUtil::SetAttr(entry, "Which", nWhich);
    }
    CXmlUtil::SetAttr(entry, "Key", nKey);
    const std::filesystem::path native(ZulNativePath(path));
    std::error_code error;
    std::filesystem::create_directories(native.parent_path(), error);
    return XmlSaveAtomically(doc, native.string(), "  ", pugi::format_default, pugi::encoding_utf8);
}

namespace {

// What the main window takes from the mini-mode window (its mini-mode
// requests): 0 close it, 5 the normal display again.
const UINT kMsgMiniModeRequest = 0x40C;
const WPARAM kRequestClose = 0;
const WPARAM kRequestNormal = 5;
const UINT kMenuRestore = 1;
const UINT kMenuClose = 2;
// The menu's texts and the window's empty line.
const UINT kTextRestore = 47292;
const UINT kTextClose = 47293;
const UINT kTextNoQuote = 47294;
const UINT kTextNoFeed = 43779;
const UINT_PTR kRefreshTimer = 1;
const UINT kRefreshMs = 2000;
const int kWidth = 280;
const int kRowHeight = 20;
const int kMargin = 8;
const COLORREF kBackground = RGB(0, 0, 0);
const COLORREF kNameColor = RGB(255, 255, 255);
const COLORREF kUpColor = RGB(255, 64, 64);
const COLORREF kDownColor = RGB(0, 224, 0);
const COLORREF kFlatColor = RGB(255, 255, 0);

// The quotes it stands for the main windows with: the two markets, the
// largest stock and Hong Kong's index.
const char* const kSymbols[] = {"TSE.TW", "OTC.TW", "2330.TW", "HSI.HK"};
const int kRows = static_cast<int>(sizeof(kSymbols) / sizeof(kSymbols[0]));

struct CQuoteRow {
    CStockKey key;
    BOOL bKnown = FALSE;
    CString strName;
    CString strLast;
    CString strChange;
    int nDirection = 0;
};

// The mini-mode window: a small tool window over every other, captioned with
// the program's title, in the corner of the work area beside the clock,
// showing a few quotes. Its close box and its menu lead back to the main windows.
class CMiniKWWindow : public CWnd, public IMiniWindow {
public:
    BOOL Make(const mInitParameter& param)
    {
        m_hMainFrame = param.hMainFrameWnd;
        m_strTitle = param.strTitle;
        for (int i = 0; i < kRows; ++i)
            m_rows[i].bKnown = m_rows[i].key.Setup(kSymbols[i], 0, nullptr, "", 1, FALSE);
        const DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
        const DWORD dwExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
        CRect rc(0, 0, kWidth, kRows * kRowHeight + 2 * kMargin);
        ::AdjustWindowRectEx(&rc, dwStyle, FALSE, dwExStyle);
        MONITORINFO info = {};
        info.cbSize = sizeof(info);
        if (::GetMonitorInfo(::MonitorFromWindow(m_hMainFrame, MONITOR_DEFAULTTOPRIMARY), &info))
            rc.OffsetRect(info.rcWork.right - kMargin - rc.right, info.rcWork.bottom - kMargin - rc.bottom);
        if (!CreateEx(dwExStyle, AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW)), param.strTitle,
                dwStyle, rc.left, rc.top, rc.Width(), rc.Height(), NULL, NULL))
            return FALSE;
        Refresh();
        SetTimer(kRefreshTimer, kRefreshMs, NULL);
        return TRUE;
    }
    HWND GetHwnd() override { return m_hWnd; }
    void Show(BOOL bShow) override
    {
        if (m_hWnd != NULL)
            ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    }
    void Destroy() override
    {
        if (m_hWnd != NULL)
            DestroyWindow();
        delete this;
    }
    // Its own keys reach it untranslated: no frame's accelerator acts on
    // them.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (m_hWnd == NULL || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
            return FALSE;
        if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
            return FALSE;
        ::TranslateMessage(pMsg);
        ::DispatchMessage(pMsg);
        return TRUE;
    }
    void Restore(int) override
    {
        if (m_hWnd == NULL)
            return;
        ShowWindow(IsIconic() ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow();
    }
    BOOL CanRestore() override { return m_hWnd != NULL && (IsIconic() || !IsWindowVisible()); }
    HWND GetMainFrameHwnd() override { return m_hMainFrame; }
    BOOL Reinit(mInitParameter* pParam) override
    {
        if (pParam == NULL || pParam->hMainFrameWnd == NULL)
            return FALSE;
        m_hMainFrame = pParam->hMainFrameWnd;
        return TRUE;
    }

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        dc.FillSolidRect(&rc, kBackground);
        CFont* pOld = dc.SelectObject(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
        dc.SetBkMode(TRANSPARENT);
        for (int i = 0; i < kRows; ++i) {
            const CQuoteRow& row = m_rows[i];
            CRect rcRow(kMargin, kMargin + i * kRowHeight, rc.right - kMargin, kMargin + (i + 1) * kRowHeight);
            dc.SetTextColor(kNameColor);
            dc.DrawText(row.strName.IsEmpty() ? CString(kSymbols[i]) : row.strName, &rcRow,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            dc.SetTextColor(row.nDirection > 0 ? kUpColor : row.nDirection < 0 ? kDownColor : kFlatColor);
            CRect rcLast(rcRow.left + rcRow.Width() * 2 / 5, rcRow.top, rcRow.left + rcRow.Width() * 3 / 4, rcRow.bottom);
            CRect rcChange(rcLast.right, rcRow.top, rcRow.right, rcRow.bottom);
            const CString strNoQuote = LoadText(kTextNoQuote, "--");
            dc.DrawText(row.strLast.IsEmpty() ? strNoQuote : row.strLast, &rcLast, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            dc.DrawText(row.strChange.IsEmpty() ? strNoQuote : row.strChange, &rcChange,
                DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        }
        dc.SelectObject(pOld);
    }
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnTimer(UINT_PTR nIDEvent)
    {
        if (nIDEvent != kRefreshTimer) {
            CWnd::OnTimer(nIDEvent);
            return;
        }
        Refresh();
    }
    afx_msg void OnContextMenu(CWnd*, CPoint point)
    {
        CMenu menu;
        if (!menu.CreatePopupMenu())
            return;
        menu.AppendMenu(MF_STRING, kMenuRestore, LoadText(kTextRestore, "Restore"));
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, kMenuClose, LoadText(kTextClose, "Exit"));
        if (point.x == -1 && point.y == -1) {
            CRect rc;
            GetWindowRect(&rc);
            point = rc.TopLeft();
        }
        const UINT nChosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, this);
        if (nChosen == kMenuRestore)
            Ask(kRequestNormal);
        else if (nChosen == kMenuClose)
            Ask(kRequestClose);
    }
    afx_msg void OnLButtonDblClk(UINT, CPoint) { Ask(kRequestNormal); }
    // Without the feed its figures would pass for live ones: they go, and the
    // caption says why, until the next login brings the feed back.
    afx_msg LRESULT OnQuoteNotify(WPARAM wParam, LPARAM lParam)
    {
        if (static_cast<int>(wParam) != ZNS_SystemStatus || lParam == 0)
            return 0;
        const int nStatus = reinterpret_cast<const ZNSystemStatus*>(lParam)->m_nStatus;
        if (nStatus == ZNS_STATUS_DISCONNECTED) {
            m_bOffline = TRUE;
            for (CQuoteRow& row : m_rows) {
                row.strLast.Empty();
                row.strChange.Empty();
                row.nDirection = 0;
            }
            SetWindowText(m_strTitle + " - " + LoadText(kTextNoFeed, "no quotes"));
            Invalidate(FALSE);
        } else if (nStatus == ZNS_STATUS_CONNECTED) {
            m_bOffline = FALSE;
            SetWindowText(m_strTitle);
            Refresh();
        }
        return 0;
    }
    // Closing the stand-in brings back what it stands for.
    afx_msg void OnClose() { Ask(kRequestNormal); }
    DECLARE_MESSAGE_MAP()

private:
    static CString LoadText(UINT nID, LPCTSTR lpszFallback)
    {
        CString strText;
        return strText.LoadString(nID) ? strText : CString(lpszFallback);
    }
    // Posted: the answer may take this window away.
    void Ask(WPARAM nRequest) const
    {
        if (::IsWindow(m_hMainFrame))
            ::PostMessage(m_hMainFrame, kMsgMiniModeRequest, nRequest, 0);
    }
    void Refresh()
    {
        if (m_bOffline)
            return;
        for (CQuoteRow& row : m_rows) {
            if (!row.bKnown)
                continue;
            row.key.LoadSnapshot();
            row.key.GetFieldString(MU_FIELD_NAME, row.strName);
            row.key.GetFieldString(MU_FIELD_LAST, row.strLast);
            const int nChange = row.key.GetFieldString(MU_FIELD_CHANGE, row.strChange);
            row.nDirection = nChange == MU_NOVALUE || nChange == 0 ? 0 : nChange > 0 ? 1 : -1;
            if (row.key.GetField(MU_FIELD_LAST) == MU_NOVALUE) {
                row.strLast.Empty();
                row.strChange.Empty();
            }
        }
        Invalidate(FALSE);
    }

    HWND m_hMainFrame = NULL;
    CString m_strTitle;
    BOOL m_bOffline = FALSE;
    CQuoteRow m_rows[kRows];
};

BEGIN_MESSAGE_MAP(CMiniKWWindow, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_TIMER()
    ON_WM_CONTEXTMENU()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CLOSE()
    ON_MESSAGE(ZN_WM_NOTIFY, OnQuoteNotify)
END_MESSAGE_MAP()

} // namespace

IMiniWindow* mCreateMiniKW(mInitParameter* pParam)
{
    if (pParam == NULL || pParam->hMainFrameWnd == NULL)
        return NULL;
    auto* pWindow = new CMiniKWWindow;
    if (!pWindow->Make(*pParam)) {
        delete pWindow;
        return NULL;
    }
    return pWindow;
}
