#include "outside/muUI/MyXTColorPopup.h"
#include "outside/muUI/MyXTColorPopup2.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Input.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// The popup's parent, keeping what the popup told it.
class CListener : public CWnd {
public:
    std::vector<std::pair<UINT, WPARAM>> m_heard;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == MYXTCP_PICKED || message == MYXTCP_CLOSED)
            m_heard.emplace_back(message, wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class MyXTColorPopupTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE,
            CRect(0, 0, 200, 200), nullptr, 0));
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    // A self-deleting popup below the parent's cell (10, 10)-(60, 30).
    template <class TPopup>
    TPopup* Open(COLORREF clrCurrent, COLORREF clrDefault = RGB(9, 9, 9))
    {
        auto* pPopup = new TPopup(TRUE, 0);
        CRect cell(10, 10, 60, 30);
        m_parent.ClientToScreen(&cell);
        if (!pPopup->Create(cell, &m_parent, static_cast<int>(m_colors.size()), m_colors.data(), clrCurrent,
                clrDefault)) {
            delete pPopup;
            return nullptr;
        }
        pPopup->SetFocus();
        PumpUntilIdle();
        return pPopup;
    }

    void ClickCell(CMyXTColorPopup* pPopup, int nCell)
    {
        const CPoint center = pPopup->GetCellRect(nCell).CenterPoint();
        Click(pPopup->m_hWnd, center.x, center.y);
        PumpUntilIdle();
    }

    CListener m_parent;
    std::vector<COLORREF> m_colors {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(1, 2, 3), RGB(4, 5, 6),
        RGB(7, 8, 9), RGB(10, 11, 12), RGB(13, 14, 15), RGB(16, 17, 18), RGB(19, 20, 21)};
};

using Heard = std::vector<std::pair<UINT, WPARAM>>;

} // namespace

// Every way out tells the parent exactly once, and the popup goes (the
// leak checker sees a popup that stayed).
TEST_F(MyXTColorPopupTest, EachEndSendsOneMessage)
{
    const struct {
        const char* what;
        std::function<void(CMyXTColorPopup*)> end;
        Heard expected;
    } cases[] = {
        {"a click on the third colour", [this](CMyXTColorPopup* p) { ClickCell(p, 3); },
            {{MYXTCP_PICKED, RGB(0, 0, 255)}}},
        {"a click on the default row", [this](CMyXTColorPopup* p) { ClickCell(p, 0); },
            {{MYXTCP_PICKED, RGB(9, 9, 9)}}},
        {"Escape", [this](CMyXTColorPopup* p) { PressKey(p->m_hWnd, VK_ESCAPE); },
            {{MYXTCP_CLOSED, 0}}},
        {"a click outside",
            [this](CMyXTColorPopup* p) {
                CRect rect;
                p->GetWindowRect(&rect);
                ButtonOnScreen(WM_LBUTTONDOWN, POINT {rect.right + 20, rect.bottom + 20});
                ButtonOnScreen(WM_LBUTTONUP, POINT {rect.right + 20, rect.bottom + 20});
            },
            {{MYXTCP_CLOSED, 0}}},
        {"the focus leaving", [this](CMyXTColorPopup*) { m_parent.SetFocus(); },
            {{MYXTCP_CLOSED, 0}}},
        {"the current colour moved right and taken with Enter",
            [this](CMyXTColorPopup* p) {
                PressKey(p->m_hWnd, VK_RIGHT);
                PressKey(p->m_hWnd, VK_RETURN);
            },
            {{MYXTCP_PICKED, RGB(1, 2, 3)}}},
        {"a move down from the first row's end, which has no cell below, then Enter",
            [this](CMyXTColorPopup* p) {
                for (int i = 0; i < 8; ++i)
                    PressKey(p->m_hWnd, VK_RIGHT);
                PressKey(p->m_hWnd, VK_DOWN);
                PressKey(p->m_hWnd, VK_RETURN);
            },
            {{MYXTCP_PICKED, RGB(13, 14, 15)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_parent.m_heard.clear();
        CMyXTColorPopup* pPopup = Open<CMyXTColorPopup>(RGB(0, 0, 255));
        ASSERT_NE(pPopup, nullptr);
        const HWND hPopup = pPopup->m_hWnd;
        EXPECT_EQ(pPopup->GetSelectedCell(), 3) << "the current colour is marked";
        c.end(pPopup);
        PumpUntilIdle();
        EXPECT_EQ(m_parent.m_heard, c.expected);
        EXPECT_FALSE(::IsWindow(hPopup));
    }
}

TEST_F(MyXTColorPopupTest, OpensBelowTheCellOrAboveItAtTheScreenEnd)
{
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN);
    const int cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    CRect rect;
    {
        CMyXTColorPopup below(FALSE, 0);
        ASSERT_TRUE(below.Create(CRect(100, 100, 150, 120), &m_parent, 10, m_colors.data(), 0, 0));
        below.GetWindowRect(&rect);
        EXPECT_EQ(rect.TopLeft(), CPoint(100, 120));
    }
    CMyXTColorPopup above(FALSE, 0);
    ASSERT_TRUE(above.Create(CRect(cxScreen - 10, cyScreen - 30, cxScreen, cyScreen - 10), &m_parent, 10,
        m_colors.data(), 0, 0));
    above.GetWindowRect(&rect);
    EXPECT_EQ(rect.bottom, cyScreen - 30);
    EXPECT_LE(rect.right, cxScreen);
    above.DestroyWindow();
}

// The rule popup offers the three codes after the colours, picks them as
// they are, and draws each in its two colours.
TEST_F(MyXTColorPopupTest, TheRulePopupOffersTheThreeCodes)
{
    CMyXTColorPopup2* pPopup = Open<CMyXTColorPopup2>(static_cast<COLORREF>(-2), static_cast<COLORREF>(-1));
    ASSERT_NE(pPopup, nullptr);
    const int nFirstCode = pPopup->GetCellCount() - 3;
    ASSERT_EQ(nFirstCode, 1 + static_cast<int>(m_colors.size()));
    EXPECT_EQ(pPopup->GetSelectedCell(), nFirstCode + 1);
    const COLORREF halves[3][2] = {
        {RGB(255, 255, 255), RGB(0, 0, 0)}, {RGB(255, 0, 0), RGB(0, 255, 0)}, {RGB(0, 255, 0), RGB(255, 0, 0)}};
    for (int i = 0; i < 3; ++i) {
        const CRect rect = pPopup->GetCellRect(nFirstCode + i);
        EXPECT_EQ(pPopup->GetCellColor(nFirstCode + i), static_cast<COLORREF>(-1 - i));
        EXPECT_EQ(ZulWindowPixel(pPopup->m_hWnd, rect.left + 3, rect.CenterPoint().y), halves[i][0]) << i;
        EXPECT_EQ(ZulWindowPixel(pPopup->m_hWnd, rect.right - 3, rect.CenterPoint().y), halves[i][1]) << i;
    }
    ClickCell(pPopup, nFirstCode + 2);
    EXPECT_EQ(m_parent.m_heard, (Heard {{MYXTCP_PICKED, static_cast<WPARAM>(static_cast<COLORREF>(-3))}}));
}
