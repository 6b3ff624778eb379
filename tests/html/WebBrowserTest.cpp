/*
 * Takes the browser view through one page load from a local server, then checks the members that
 * give only an empty answer. The view is made through its runtime class and placed in a plain
 * popup window. Loading needs the message queue pumped until the ready state is complete. At the
 * end the view goes before its parent, and the server stops last.
 */
#include "html/WebBrowser.h"

#include "brokersim/BrokerSim.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using WebBrowserTest = CLanguagePackDesktop;

} // namespace

TEST_F(WebBrowserTest, TheBrowserViewAnswersWhatItCanAndTheRestIsUnavailable)
{
    CRuntimeClass* pClass = CRuntimeClass::FromName("CWebBrowser");
    ASSERT_NE(pClass, nullptr);
    std::unique_ptr<CWebBrowser> pBrowser(dynamic_cast<CWebBrowser*>(pClass->CreateObject()));
    ASSERT_NE(pBrowser, nullptr);
    CBrokerSim server;
    ASSERT_TRUE(server.Start());
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, NULL, NULL));
    ASSERT_TRUE(pBrowser->Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 5));

    const std::string url = "http://127.0.0.1:" + std::to_string(server.GetPort()) + "/html/symbol/info.htm?s=2330.TW";
    VARIANT address;
    VariantInit(&address);
    address.vt = VT_BSTR;
    address.bstrVal = SysAllocString(url.c_str());
    pBrowser->Navigate2(&address, NULL, NULL, NULL, NULL);
    // This frees the address string while the load may still be running, so the view must not
    // depend on the caller's copy.
    VariantClear(&address);
    // At most 500 rounds of 10 ms, about five seconds, so a page that never completes fails the
    // check below and does not hang the test.
    for (int i = 0; i < 500 && pBrowser->GetReadyState() != WEB_READYSTATE_COMPLETE; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        PumpUntilIdle();
    }
    EXPECT_EQ(pBrowser->GetReadyState(), WEB_READYSTATE_COMPLETE);
    EXPECT_EQ(pBrowser->GetLocationURL(), url.c_str());
    EXPECT_EQ(pBrowser->GetLocationName(), "2330.TW 台積電");
    IDispatch* pDoc = pBrowser->GetDocument();
    ASSERT_NE(pDoc, nullptr);
    // GetDocument hands out a reference that the caller must release.
    pDoc->Release();

    EXPECT_EQ(pBrowser->GetApplication(), nullptr);
    EXPECT_FALSE(pBrowser->GetVisible());
    EXPECT_EQ(pBrowser->GetFullName(), "");
    EXPECT_EQ(pBrowser->QueryStatusWB(1), 0);
    EXPECT_EQ(pBrowser->GetProperty("x").vt, VT_EMPTY);
    EXPECT_EQ(static_cast<int>(WEBDISPID_READYSTATE), -525);

    pBrowser->DestroyWindow();
    parent.DestroyWindow();
    server.Stop();
}
