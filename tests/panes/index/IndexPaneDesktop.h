// The index panes' test bench: a key whose numbered lists a test writes row
// by row, and a shown main window over the simulated market on a stopped
// clock whose records reach the pane as the quote hub sends them.
#pragma once

#include "base/FontMgr2.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStock.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/PaneWnd.h"
#include "platform/test/desktop/PlainWindow.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/MainFrameFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

// Rows of numbered lists, each row its fields; a field a row lacks reads
// as the no-value mark, a row past the list as a record without time.
class CScriptedKey : public CStockKey {
public:
    using Row = std::map<int, int>;

    void SetList(int nList, std::vector<Row> rows) { m_lists[nList] = std::move(rows); }
    void AddRow(int nList, Row row) { m_lists[nList].push_back(std::move(row)); }
    void SetQuoteField(int nField, int nValue) { m_quote[nField] = nValue; }

    int GetTickCurrentIndex(int nList) const override
    {
        auto it = m_lists.find(nList);
        return it != m_lists.end() ? static_cast<int>(it->second.size()) : 0;
    }
    int GetTickField(int nList, int nIndex, int nFieldID) const override
    {
        auto it = m_lists.find(nList);
        if (it == m_lists.end() || nIndex < 0 || nIndex >= static_cast<int>(it->second.size()))
            return MU_NOVALUE;
        auto field = it->second[static_cast<size_t>(nIndex)].find(nFieldID);
        return field != it->second[static_cast<size_t>(nIndex)].end() ? field->second : MU_NOVALUE;
    }
    int GetTickFieldString(int nList, int nIndex, int nFieldID, CString& strText, int = 0) const override
    {
        const int nValue = GetTickField(nList, nIndex, nFieldID);
        if (nValue == MU_NOVALUE)
            strText = "--";
        else if (nFieldID == MU_FIELD_TIME)
            strText.Format("%02d:%02d:%02d", nValue / 3600, nValue / 60 % 60, nValue % 60);
        else
            strText.Format("%d", nValue);
        return nValue;
    }
    int GetField(int nFieldID) const override
    {
        auto it = m_quote.find(nFieldID);
        return it != m_quote.end() ? it->second : MU_NOVALUE;
    }

private:
    std::map<int, std::vector<Row>> m_lists;
    std::map<int, int> m_quote;
};

// A record of kinds 3 to 6: the symbol, then for kinds 4 and 5 the count
// and lists, for kind 6 one list.
struct CNotifyRecord {
    alignas(int) BYTE bytes[ZN_NOTIFY_SIZE] = {};
    CNotifyRecord(const char* pszSymbol, int nKind, std::vector<short> lists)
    {
        strncpy(reinterpret_cast<char*>(bytes), pszSymbol, 19);
        if (nKind == 6) {
            if (!lists.empty())
                memcpy(bytes + 20, lists.data(), sizeof(short));
            return;
        }
        const int nCount = static_cast<int>(lists.size());
        memcpy(bytes + 20, &nCount, sizeof nCount);
        if (!lists.empty())
            memcpy(bytes + 24, lists.data(), lists.size() * sizeof(short));
    }
    LPARAM Get() { return reinterpret_cast<LPARAM>(bytes); }
};

// One numbered-list row for the market: its time and fields.
inline ZNListRow MakeListRow(int nTime, std::initializer_list<std::pair<short, int>> fields)
{
    ZNListRow row = {};
    row.m_nFields[0] = MU_FIELD_TIME;
    row.m_nValues[0] = nTime;
    row.m_nCount = 1;
    for (const auto& field : fields) {
        row.m_nFields[row.m_nCount] = field.first;
        row.m_nValues[row.m_nCount] = field.second;
        ++row.m_nCount;
    }
    return row;
}

class CIndexPaneDesktop : public CMainFrameFixture {
protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        GetFontMgr2()->Init();
        m_hFeed = zultest::CreatePlainWindow();
        ASSERT_NE(m_hFeed, nullptr);
        ZNSimConfigure(7, SimUtcMillis(20240614, 10 * 3600000LL), 0);
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1") && ZNSInit(m_hFeed, 1, "ZUL", "1", 3) && ZNRTConnect(&info));
        ASSERT_TRUE(m_hubParent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_hub.Create(&m_hubParent, ZUL_IDW_STOCKMGR));
        ASSERT_TRUE(m_hub.Init());
        g_pStockMgr = &m_hub;
        ZNSimAdvance(60000);
        Deliver();
    }
    void TearDown() override
    {
        if (m_pPane != NULL) {
            m_hub.RemoveNotifyWnd(m_pPane->GetSafeHwnd());
            // The pane deletes itself with its window.
            m_pPane->DestroyWindow();
        }
        g_pStockMgr = NULL;
        m_hub.Term();
        m_hubParent.DestroyWindow();
        ZNSFini();
        ZNFini();
        ::DestroyWindow(m_hFeed);
        CMainFrameFixture::TearDown();
    }

    // A pane of the main window, set up as the pane framework sets it up.
    template <class TPane>
    TPane* Open(int nWidth, int nHeight)
    {
        auto* pPane = new TPane;
        if (!pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, nWidth, nHeight), m_pFrame, 0x7F00))
            return NULL;
        m_pPane = pPane;
        m_hub.AddNotifyWnd(pPane->GetSafeHwnd());
        pPane->InitialUpdate();
        Deliver();
        return pPane;
    }

    // The pane's paint, into a bitmap of its client size.
    static void PaintPane(CPaneWnd* pPane)
    {
        CRect rc;
        pPane->GetClientRect(&rc);
        CClientDC screen(pPane);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&screen, rc.Width(), rc.Height());
        CBitmap* pOld = dc.SelectObject(&bitmap);
        pPane->DrawPane(&dc);
        dc.SelectObject(pOld);
    }

    // Every record the market posted, sent to the pane as the hub sends it.
    void Deliver()
    {
        ZNSimSync();
        MSG msg;
        while (::PeekMessage(&msg, m_hFeed, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
            alignas(int) BYTE record[ZN_NOTIFY_SIZE];
            int nKind = -1;
            if (!ZNGetNotify(msg.lParam, record, &nKind))
                continue;
            if (m_pPane != NULL)
                m_pPane->SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(record));
            muStockZNSDataNotify(m_hFeed, nKind, reinterpret_cast<LPARAM>(record));
        }
        PumpUntilIdle();
    }

    HWND m_hFeed = NULL;
    CWnd m_hubParent;
    CStockMgr m_hub;
    CWnd* m_pPane = NULL;
};
