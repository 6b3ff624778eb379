/*
 * Checks the order in which a text view calls its overridable steps from creation to destruction,
 * and how a failed step unwinds. A recording hub takes the place of the global g_pStockMgr during
 * each test, and a step view writes the name of each step into a log that the fixture owns.
 * Creation registers the window with the hub, then makes the content, then starts the data.
 */
#include "pages/views/TextViewWnd.h"

#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "quotedata/StockMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A hub that can refuse the registration and keeps who is registered.
class CRecordingStockMgr : public CStockMgr {
public:
    BOOL AddNotifyWnd(HWND hWnd) override
    {
        if (!m_bAccept)
            return FALSE;
        m_registered.push_back(hWnd);
        return TRUE;
    }
    BOOL RemoveNotifyWnd(HWND hWnd) override
    {
        m_removed.push_back(hWnd);
        return TRUE;
    }
    BOOL m_bAccept = TRUE;
    std::vector<HWND> m_registered;
    std::vector<HWND> m_removed;
};

// The view deletes itself with its window: the steps go to the test's log.
class CStepView : public CTextViewWnd {
public:
    CStepView(std::vector<std::string>* pLog, BOOL bContent) : m_pLog(pLog), m_bContent(bContent) {}
    // The comma operator logs the step before it returns the flag, so a view made with FALSE
    // leaves "create" in the log and still fails.
    BOOL CreateContent() override { return Step("create"), m_bContent; }
    void DestroyContent() override { Step("destroy"); }
    BOOL OnColorSetChange() override { return Step("colors"), TRUE; }
    BOOL StartData() override { return Step("start"), TRUE; }
    void StopData() override { Step("stop"); }
    void RefreshData() override { Step("refresh"); }
    BOOL Redraw() override { return Step("redraw"), TRUE; }

private:
    void Step(const char* pszName) { m_pLog->push_back(pszName); }
    std::vector<std::string>* m_pLog;
    BOOL m_bContent;
};

class TextViewWndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_pSaved = g_pStockMgr;
        g_pStockMgr = &m_hub;
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        // A view still open goes with its parent here, while g_pStockMgr still points to m_hub, so
        // its removal reaches the hub it registered with.
        DestroyWindow(m_hParent);
        g_pStockMgr = m_pSaved;
        CHeadlessDesktop::TearDown();
    }
    CTextViewWnd* Open(CTextViewWnd* pView)
    {
        // After a failed Create the view has deleted itself with its window, so the caller must
        // neither use nor delete the pointer it passed in.
        if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 300, 200),
                CWnd::FromHandle(m_hParent), 1))
            return nullptr;
        return pView;
    }

    CRecordingStockMgr m_hub;
    CStockMgr* m_pSaved = nullptr;
    HWND m_hParent = nullptr;
    std::vector<std::string> m_log;
};

TEST_F(TextViewWndTest, TheStepsRunInTheirOrderOverTheWindowsLife)
{
    CTextViewWnd* pView = Open(new CStepView(&m_log, TRUE));
    ASSERT_NE(pView, nullptr);
    // Saved now, because pView dangles once DestroyWindow returns.
    HWND hView = pView->m_hWnd;
    EXPECT_EQ(m_hub.m_registered, std::vector<HWND>{hView});
    EXPECT_EQ(pView->GetStyle() & WS_BORDER, 0u);
    pView->SendMessage(0x605);
    pView->SendMessage(0x604);
    pView->DestroyWindow();
    EXPECT_EQ(m_log, (std::vector<std::string>{"create", "start", "refresh", "redraw", "colors", "stop", "destroy"}));
    EXPECT_EQ(m_hub.m_removed, std::vector<HWND>{hView});
}

TEST_F(TextViewWndTest, AFailedRegistrationOrContentFailsTheCreation)
{
    m_hub.m_bAccept = FALSE;
    EXPECT_EQ(Open(new CStepView(&m_log, TRUE)), nullptr);
    // StopData and DestroyContent run even though nothing was created or started, so overrides
    // must cope with having nothing to undo.
    EXPECT_EQ(m_log, (std::vector<std::string>{"stop", "destroy"})) << "no content without the hub";

    m_log.clear();
    m_hub.m_bAccept = TRUE;
    // Cleared so that the list holds what the second view removes and nothing from the refused
    // one.
    m_hub.m_removed.clear();
    EXPECT_EQ(Open(new CStepView(&m_log, FALSE)), nullptr);
    EXPECT_EQ(m_log, (std::vector<std::string>{"create", "stop", "destroy"})) << "no data without content";
    ASSERT_EQ(m_hub.m_registered.size(), 1u);
    EXPECT_EQ(m_hub.m_removed, m_hub.m_registered) << "the registration is undone";
}

} // namespace
