// The trade plug-in of the plug-in tests: a small window titled with a number
// the host's trade service formats. Closing the window asks the host to
// finish the plug-in; a disabled window is not ready to be shown. As it
// starts it reads the colours of the host's frame service, and it counts the
// colour-set changes it is told of; KestrelReadings gives both to the tests.
#include "frame/KWApp.h"
#include "frame/KWFrameService.h"
#include "frame/KWPlugin.h"
#include "frame/KWTradeService.h"
#include "frame/PluginSite.h"
#include "tests/plugins/KestrelReadings.h"

namespace {
const char kWindowClass[] = "muKestrelTradeWnd";
const UINT kAskFinish = WM_APP + 1;

class CKestrelTrade final : public IKWPlugin, public IKWFrameListener {
public:
    explicit CKestrelTrade(IKWApp* pApp) : m_pApp(pApp)
    {
        m_pFrame = pApp->GetFrameService();
        m_readings.bService = m_pFrame != NULL;
        if (m_pFrame == NULL)
            return;
        m_readings.nStyle = m_pFrame->GetColorStyle();
        m_readings.crColor0 = m_pFrame->GetColor(0);
        m_readings.crSymbol = m_pFrame->GetSymbolColor("2330.TW");
        m_readings.crStyle12 = m_pFrame->GetStyleColor(12, -1);
        m_readings.nAlpha = m_pFrame->GetColorAlpha(0);
        m_pFrame->AddListener(this);
    }
    // The class goes with the window: the library may be unloaded after.
    ~CKestrelTrade()
    {
        if (m_hWnd == NULL)
            return;
        ::DestroyWindow(m_hWnd);
        ::UnregisterClass(kWindowClass, NULL);
    }

    void Reserved0() override {}
    void Show(BOOL bShow) override
    {
        if (bShow && m_hWnd == NULL)
            Create();
        if (m_hWnd != NULL)
            ::ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
    }
    bool IsShown() override { return m_hWnd != NULL && ::IsWindowVisible(m_hWnd); }
    bool IsReady() override { return m_hWnd == NULL || ::IsWindowEnabled(m_hWnd); }
    void Reserved4() override {}
    void SetSite(IKWPluginSite* pSite) override { m_pSite = pSite; }
    // The host does not say when a frame service ends: the listener leaves
    // the service only while the host still hands out that one.
    void ReleaseSite(IKWPluginSite*) override
    {
        m_pSite = NULL;
        if (m_pFrame != NULL && m_pApp->GetFrameService() == m_pFrame)
            m_pFrame->RemoveListener(this);
        m_pFrame = NULL;
    }
    void OnColorSetChanged() override { ++m_readings.nChanges; }

    HWND m_hWnd = NULL;
    KestrelReadings m_readings = {};

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* pSelf = reinterpret_cast<CKestrelTrade*>(::GetWindowLongPtr(hWnd, GWLP_USERDATA));
        if (message == WM_CLOSE && pSelf != NULL) {
            ::ShowWindow(hWnd, SW_HIDE);
            ::PostMessage(hWnd, kAskFinish, 0, 0);
            return 0;
        }
        if (message == kAskFinish && pSelf != NULL && pSelf->m_pSite != NULL) {
            pSelf->m_pSite->Notify(pSelf, 2);
            return 0;
        }
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }

    void Create()
    {
        WNDCLASS wc = {};
        wc.lpfnWndProc = WindowProc;
        wc.lpszClassName = kWindowClass;
        if (::RegisterClass(&wc) == 0)
            return;
        IKWTradeService* pTrade = m_pApp != NULL ? m_pApp->GetTradeService() : NULL;
        CString strTitle = "Kestrel " + (pTrade != NULL ? pTrade->FormatNumber(2.5) : CString("?"));
        m_hWnd = ::CreateWindowEx(0, kWindowClass, strTitle, WS_OVERLAPPEDWINDOW, 100, 100, 320, 160, NULL, NULL, NULL,
            NULL);
        if (m_hWnd != NULL)
            ::SetWindowLongPtr(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }

    IKWApp* m_pApp;
    // The frame service of the window the plug-in started in.
    IKWFrameService* m_pFrame = NULL;
    IKWPluginSite* m_pSite = NULL;
};

CKestrelTrade* s_pLast = NULL;
} // namespace

extern "C" IKWPlugin* KWPluginInit(IKWApp* pApp, CFrameMgr*)
{
    if (pApp == NULL)
        return NULL;
    s_pLast = new CKestrelTrade(pApp);
    return s_pLast;
}

extern "C" void KWPluginFini(IKWPlugin* pPlugin)
{
    if (pPlugin == s_pLast)
        s_pLast = NULL;
    delete static_cast<CKestrelTrade*>(pPlugin);
}

// Keys typed into the plug-in's window are its own.
extern "C" int KWPluginPreTranslateMessage(MSG* pMsg)
{
    return s_pLast != NULL && s_pLast->m_hWnd != NULL && pMsg->hwnd == s_pLast->m_hWnd && pMsg->message == WM_KEYDOWN;
}

// The main window that started it closed: it hides until it is started again.
extern "C" void KWPluginReset(IKWPlugin* pPlugin, IKWApp*)
{
    if (pPlugin != NULL)
        pPlugin->Show(FALSE);
}

extern "C" BOOL KestrelReadings(KestrelReadings* pReadings)
{
    if (s_pLast == NULL || pReadings == NULL)
        return FALSE;
    *pReadings = s_pLast->m_readings;
    return TRUE;
}
