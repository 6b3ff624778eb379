/*
 * Follows the frame of the flat edit and the flat combo box through its states by reading one
 * pixel of it. Each case supplies a function that creates the control and one that turns the flat
 * look off, so a single loop can move the mouse on and off and compare the pixel with the system
 * colours.
 */
#include "platform/kit.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class XTFlatLookTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_BTNFACE)), "Flat",
            WS_POPUP | WS_VISIBLE, 0, 0, 300, 120, nullptr, nullptr));
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    CWnd m_parent;
};

// The lower right corner of the frame: the platform's sunken edge is light
// there, the flat line is not.
TEST_F(XTFlatLookTest, TheFlatFrameLightsUnderTheMouseAndGoesWhenDisabled)
{
    struct CCase {
        const char* name;
        std::function<std::unique_ptr<CWnd>(CWnd* pParent)> create;
        // Takes a plain CWnd, so each case casts back to the class its own create function made;
        // the two functions of a case must agree on that class.
        std::function<void(CWnd* pControl)> disable;
    } cases[] = {
        {"edit",
            [](CWnd* pParent) {
                auto edit = std::make_unique<CXTFlatEdit>();
                EXPECT_TRUE(edit->CreateEx(
                    WS_EX_CLIENTEDGE, "Edit", "TXF", WS_CHILD | WS_VISIBLE, CRect(10, 10, 160, 34), pParent, 100));
                return std::unique_ptr<CWnd>(std::move(edit));
            },
            [](CWnd* pControl) { static_cast<CXTFlatEdit*>(pControl)->DisableFlatLook(TRUE); }},
        {"combo box",
            [](CWnd* pParent) {
                auto combo = std::make_unique<CXTFlatComboBox>();
                const DWORD style = WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST;
                EXPECT_TRUE(combo->Create(style, CRect(10, 10, 160, 200), pParent, 100));
                return std::unique_ptr<CWnd>(std::move(combo));
            },
            [](CWnd* pControl) { static_cast<CXTFlatComboBox*>(pControl)->DisableFlatLook(TRUE); }},
    };
    for (const CCase& c : cases) {
        std::unique_ptr<CWnd> control = c.create(&m_parent);
        auto corner = [&] {
            PumpUntilIdle();
            CRect rect;
            control->GetWindowRect(&rect);
            // A window DC has its origin at the window's corner and covers the frame, which a
            // client DC does not. The last pixel is therefore at width - 1 and height - 1.
            CWindowDC dc(control.get());
            return dc.GetPixel(rect.Width() - 1, rect.Height() - 1);
        };
        EXPECT_EQ(corner(), ::GetSysColor(COLOR_BTNSHADOW)) << c.name;
        MoveMouse(control->m_hWnd, 5, 5);
        EXPECT_EQ(corner(), ::GetSysColor(COLOR_HIGHLIGHT)) << c.name;
        // The point is to the right of the control, which ends at x = 160, so the mouse has left
        // it and the frame must go back to its unlit colour.
        MoveMouse(m_parent.m_hWnd, 200, 100);
        EXPECT_EQ(corner(), ::GetSysColor(COLOR_BTNSHADOW)) << c.name;
        c.disable(control.get());
        EXPECT_EQ(corner(), ::GetSysColor(COLOR_BTNHIGHLIGHT)) << c.name;
        // The next case uses the same place and the same id, so this control must go first.
        control->DestroyWindow();
    }
}

} // namespace
