#include "trade/ExplorerWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A scripted browser: its one connection point keeps the sink it is given,
// and the calls it took are recorded.
class CScriptedBrowser : public IWebBrowser2, public IConnectionPointContainer, public IConnectionPoint {
public:
    static CScriptedBrowser* s_pLast;
    static int s_nQuitCalls;
    static HRESULT Create(REFIID riid, void** ppv)
    {
        auto* pBrowser = new CScriptedBrowser;
        const HRESULT hr = pBrowser->QueryInterface(riid, ppv);
        pBrowser->Release();
        return hr;
    }
    virtual ~CScriptedBrowser()
    {
        if (s_pLast == this)
            s_pLast = NULL;
    }

    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IWebBrowser2)
            *ppv = static_cast<IWebBrowser2*>(this);
        else if (riid == IID_IConnectionPointContainer)
            *ppv = static_cast<IConnectionPointContainer*>(this);
        else
            return *ppv = NULL, E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_nRefs; }
    ULONG Release() override
    {
        const ULONG nRefs = --m_nRefs;
        if (nRefs == 0)
            delete this;
        return nRefs;
    }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, char**, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
    HRESULT Navigate2(VARIANT* pUrl, VARIANT* pFlags, VARIANT*, VARIANT* pPost, VARIANT*) override
    {
        calls.push_back(std::string("Navigate2 ") + pUrl->bstrVal + " " + std::to_string(pFlags->lVal)
            + (pPost->vt == (VT_ARRAY | VT_UI1) ? " bytes" : " ?"));
        return S_OK;
    }
    HRESULT put_Visible(VARIANT_BOOL bVisible) override
    {
        calls.push_back(bVisible == VARIANT_TRUE ? "Visible" : "Hidden");
        return S_OK;
    }
    HRESULT Quit() override
    {
        ++s_nQuitCalls;
        calls.push_back("Quit");
        return S_OK;
    }
    HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) override
    {
        if (!(riid == DIID_DWebBrowserEvents2))
            return CONNECT_E_NOCONNECTION;
        *ppCP = this;
        AddRef();
        return S_OK;
    }
    HRESULT Advise(IUnknown* pSink, DWORD* pdwCookie) override
    {
        if (FAILED(pSink->QueryInterface(DIID_DWebBrowserEvents2, reinterpret_cast<void**>(&m_pSink))))
            return E_NOINTERFACE;
        *pdwCookie = 7;
        calls.push_back("Advise");
        return S_OK;
    }
    HRESULT Unadvise(DWORD dwCookie) override
    {
        calls.push_back("Unadvise " + std::to_string(dwCookie));
        if (m_pSink != NULL)
            m_pSink->Release();
        m_pSink = NULL;
        return S_OK;
    }

    // An event as the browser fires it: arguments last first.
    void Fire(DISPID dispid, std::vector<VARIANT> args)
    {
        DISPPARAMS params = {args.data(), NULL, static_cast<UINT>(args.size()), 0};
        if (m_pSink != NULL)
            m_pSink->Invoke(dispid, IID_IUnknown, 0, 1, &params, NULL, NULL, NULL);
    }
    void FireDocumentComplete(IUnknown* pFrame)
    {
        VARIANT url;
        VARIANT frame;
        VariantInit(&url);
        VariantInit(&frame);
        frame.vt = VT_DISPATCH;
        frame.punkVal = pFrame;
        Fire(DISPID_DOCUMENTCOMPLETE, {url, frame});
    }

    std::vector<std::string> calls;

private:
    CScriptedBrowser() { s_pLast = this; }
    ULONG m_nRefs = 1;
    IDispatch* m_pSink = NULL;
};
CScriptedBrowser* CScriptedBrowser::s_pLast = NULL;
int CScriptedBrowser::s_nQuitCalls = 0;

class COwner : public IExplorerWindowOwner {
public:
    void OnDocumentComplete(IWebBrowser2*) override { ++nCompleted; }
    void OnQuit() override { ++nQuits; }
    int nCompleted = 0;
    int nQuits = 0;
};

} // namespace

TEST(ExplorerWindowTest, WithoutABrowserOpenFailsCleanly)
{
    CExplorerWindow window;
    EXPECT_EQ(window.Open("https://broker.example/"), REGDB_E_CLASSNOTREG);
    window.Close(TRUE);
}

// Frames complete without a word; the top-level page once. After the user
// closed the browser, Close(TRUE) asks nothing more of it; the destructor
// never asks it to quit.
TEST(ExplorerWindowTest, TheOwnerHearsTheTopPageAndTheQuit)
{
    ASSERT_TRUE(ZulRegisterComClass(CLSID_InternetExplorer, &CScriptedBrowser::Create));
    COwner owner;
    {
        CExplorerWindow window;
        window.SetOwner(&owner);
        ASSERT_EQ(window.Open("https://broker.example/login"), S_OK);
        CScriptedBrowser* pBrowser = CScriptedBrowser::s_pLast;
        ASSERT_NE(pBrowser, nullptr);
        pBrowser->AddRef();
        void* pOther = NULL;
        ASSERT_EQ(CScriptedBrowser::Create(IID_IUnknown, &pOther), S_OK);
        pBrowser->FireDocumentComplete(static_cast<IUnknown*>(pOther));
        EXPECT_EQ(owner.nCompleted, 0) << "a frame inside the page";
        pBrowser->FireDocumentComplete(static_cast<IWebBrowser2*>(pBrowser));
        EXPECT_EQ(owner.nCompleted, 1);
        static_cast<IUnknown*>(pOther)->Release();

        pBrowser->Fire(DISPID_ONQUIT, {});
        EXPECT_EQ(owner.nQuits, 1);
        window.Close(TRUE);
        EXPECT_EQ(pBrowser->calls,
            (std::vector<std::string>{"Advise", "Visible", "Navigate2 https://broker.example/login 0 bytes", "Unadvise 7"}));

        ASSERT_EQ(window.Open("https://broker.example/again"), S_OK);
        pBrowser->Release();
    }
    ZulRevokeComClass(CLSID_InternetExplorer);
    EXPECT_EQ(CScriptedBrowser::s_pLast, nullptr) << "the destructor let go of the second browser";
    EXPECT_EQ(CScriptedBrowser::s_nQuitCalls, 0) << "neither browser was asked to quit";
}
