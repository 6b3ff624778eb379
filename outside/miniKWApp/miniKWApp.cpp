#include "outside/miniKWApp/miniKWApp.h"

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

// The mini-mode window: a small tool window over every other, captioned
// with the program's title.
class CMiniKWWindow : public CWnd, public IMiniWindow {
public:
    BOOL Make(const mInitParameter& param)
    {
        m_hMainFrame = param.hMainFrameWnd;
        return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, AfxRegisterWndClass(0), param.strTitle,
            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 240, 120, NULL, NULL);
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

private:
    HWND m_hMainFrame = NULL;
};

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
