#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "platform/mfc/DC.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/win32.h"
#include "tests/outside/muKWSymbolAlertMgr/AlertedSymbols.h"
#include "tests/outside/muKWSymbolAlertMgr/RecordingExaminer.h"

#include <string>
#include <vector>

namespace {

CSymbolAlertMark Mark(LPCTSTR lpszID, const CRect& rect)
{
    CSymbolAlertMark mark;
    mark.m_strID = lpszID;
    mark.m_rect = rect;
    return mark;
}

class KWSymbolAlertWatchTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_data.m_symbols = {"2330.TW"};
        ASSERT_TRUE(InitKWSymbolAlertMgr(&m_data, reinterpret_cast<IKWApp*>(&m_data)));
        m_pMgr = GetIKWSymbolAlertMgr();
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        // A colour bitmap: a memory DC's own is monochrome.
        HDC hScreen = GetDC(nullptr);
        m_hBitmap = CreateCompatibleBitmap(hScreen, 100, 40);
        ReleaseDC(nullptr, hScreen);
        m_hOld = m_dc.SelectObject(m_hBitmap);
        m_dc.FillSolidRect(CRect(0, 0, 100, 40), RGB(255, 255, 255));
    }

    void TearDown() override
    {
        m_dc.SelectObject(m_hOld);
        DeleteObject(m_hBitmap);
        FiniKWSymbolAlertMgr();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }

    BOOL Draw(LPCTSTR lpszID, const CRect& rect)
    {
        return m_pMgr->DrawMarks(m_hWnd, &m_dc, {Mark(lpszID, rect)}, 0);
    }

    BOOL Painted(int x, int y) { return GetPixel(m_dc.GetSafeHdc(), x, y) != RGB(255, 255, 255); }

    CAlertedSymbols m_data;
    IKWSymbolAlertMgr* m_pMgr = nullptr;
    HWND m_hWnd = nullptr;
    CDC m_dc;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    CRecordingInspector m_inspector;
};

} // namespace

TEST_F(KWSymbolAlertWatchTest, MarksAreDrawnOnlyForSymbolsWithAnAlert)
{
    const CRect alerted(2, 2, 18, 18);
    const CRect quiet(30, 2, 46, 18);
    EXPECT_FALSE(m_pMgr->RegisterMarks(m_hWnd, {Mark("2330.TW", alerted)}, 0, nullptr, nullptr));
    ASSERT_TRUE(m_pMgr->RegisterMarks(m_hWnd, {Mark("2330.TW", alerted)}, 0, &m_inspector, nullptr));
    ASSERT_TRUE(m_pMgr->RegisterMarks(m_hWnd, {Mark("2317.TW", quiet)}, 0, &m_inspector, nullptr));
    EXPECT_TRUE(m_pMgr->HasSymbolAlert("2330.TW"));
    EXPECT_FALSE(m_pMgr->HasSymbolAlert("2317.TW"));

    EXPECT_TRUE(Draw("2330.TW", alerted));
    EXPECT_FALSE(Draw("2317.TW", quiet));
    EXPECT_FALSE(Draw("0050.TW", quiet));
    EXPECT_TRUE(Painted(10, 10));
    EXPECT_FALSE(Painted(38, 10));
    EXPECT_TRUE(m_pMgr->OnMarkMouse(0, m_hWnd, CPoint(10, 10), 0));
    EXPECT_FALSE(m_pMgr->OnMarkMouse(0, m_hWnd, CPoint(38, 10), 0));

    // Hidden: no room, or all hidden; moved: drawn at the new place.
    EXPECT_TRUE(m_pMgr->SetMarksState(m_hWnd, {Mark("2330.TW", CRect())}, 1, 0));
    EXPECT_FALSE(Draw("2330.TW", alerted));
    const CRect moved(60, 2, 76, 18);
    EXPECT_TRUE(m_pMgr->UpdateMarks(m_hWnd, {Mark("2330.TW", moved)}, 1, 0));
    EXPECT_TRUE(Draw("2330.TW", moved));
    EXPECT_TRUE(Painted(68, 10));
    EXPECT_TRUE(m_pMgr->UpdateMarks(m_hWnd, {Mark("2330.TW", moved)}, 0, 0));
    EXPECT_FALSE(Draw("2330.TW", moved));
}

TEST_F(KWSymbolAlertWatchTest, RemovingWithAnEmptySymbolDropsEveryMarkOfTheWindow)
{
    HWND hOther = zultest::CreatePlainWindow();
    const CRect rect(2, 2, 18, 18);
    m_data.m_symbols.insert("2317.TW");
    for (HWND hWnd : {m_hWnd, hOther}) {
        ASSERT_TRUE(m_pMgr->RegisterMarks(hWnd, {Mark("2330.TW", rect), Mark("2317.TW", rect)}, 0, &m_inspector, nullptr));
    }
    EXPECT_TRUE(m_pMgr->RemoveMarks(m_hWnd, "2317.TW"));
    EXPECT_FALSE(Draw("2317.TW", rect));
    EXPECT_TRUE(Draw("2330.TW", rect));
    EXPECT_TRUE(m_pMgr->RemoveMarks(m_hWnd, ""));
    EXPECT_FALSE(Draw("2330.TW", rect));
    EXPECT_FALSE(m_pMgr->RemoveMarks(m_hWnd, ""));
    // The other window keeps its marks.
    EXPECT_TRUE(m_pMgr->DrawMarks(hOther, &m_dc, {Mark("2317.TW", rect)}, 0));
    DestroyWindow(hOther);
}

TEST_F(KWSymbolAlertWatchTest, APressOnAMarkOpensTheWindowsInspectorOnTheSymbolAtTheCursorOnce)
{
    const CRect rect(10, 10, 20, 20);
    ASSERT_TRUE(m_pMgr->RegisterMarks(m_hWnd, {Mark("2330.TW", rect)}, 0, &m_inspector, nullptr));
    EXPECT_TRUE(m_pMgr->OnMarkMouse(0, m_hWnd, CPoint(15, 15), 0));
    EXPECT_TRUE(m_inspector.m_calls.empty()) << "a move only answers";
    EXPECT_FALSE(m_pMgr->OnMarkMouse(1, m_hWnd, CPoint(50, 15), 0));
    EXPECT_TRUE(m_inspector.m_calls.empty());

    EXPECT_TRUE(m_pMgr->OnMarkMouse(1, m_hWnd, CPoint(15, 15), 0));
    EXPECT_EQ(m_inspector.m_calls, (std::vector<std::string>{"SetSymbol 2330.TW", "MoveTo", "Show"}));
    POINT screen = {15, 15};
    ClientToScreen(m_hWnd, &screen);
    EXPECT_EQ(m_inspector.m_pt.x, screen.x);
    EXPECT_EQ(m_inspector.m_pt.y, screen.y);

    m_pMgr->RemoveSink(&m_inspector);
    m_inspector.m_calls.clear();
    EXPECT_TRUE(m_pMgr->OnMarkMouse(1, m_hWnd, CPoint(15, 15), 0));
    EXPECT_TRUE(m_inspector.m_calls.empty()) << "a removed inspector is never called";
}

TEST_F(KWSymbolAlertWatchTest, TheInspectorReadsItsSymbolsAlertsNewestFirstAPageAtATime)
{
    for (int i = 0; i < 5; ++i)
        m_data.Fire("2330.TW", 90000 + i, std::to_string(i).c_str());
    m_data.Fire("2317.TW", 91000, "other");
    m_inspector.SetSymbol("2330.TW");
    EXPECT_EQ(m_pMgr->GetAlertCount(&m_inspector), 5);
    SymbolAlertRecordList records;
    const struct {
        int nFirst;
        int nCount;
        std::vector<std::string> texts;
    } cases[] = {{0, 2, {"4", "3"}}, {3, 5, {"1", "0"}}, {5, 3, {}}, {-1, 3, {}}, {0, 0, {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(m_pMgr->GetAlerts(&m_inspector, c.nFirst, c.nCount, records), static_cast<int>(c.texts.size()));
        std::vector<std::string> texts;
        for (const SymbolAlertRecordPtr& p : records)
            texts.emplace_back(p->m_strText.GetString());
        EXPECT_EQ(texts, c.texts) << c.nFirst << " " << c.nCount;
    }
    m_inspector.SetSymbol("");
    EXPECT_EQ(m_pMgr->GetAlertCount(&m_inspector), 0);
    EXPECT_EQ(m_pMgr->GetAlertCount(nullptr), 0);
}
