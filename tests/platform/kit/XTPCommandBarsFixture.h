// The command bars' tests' desktop: a frame with its bars, the commands they
// carry and the fixture that opens it.
#pragma once

#include "platform/kit.h"
#include "platform/kit/XTPCommandBarsTracker.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/DockBar.h"
#include "platform/user/Monitor.h"
#include "platform/res/ResourceModule.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/WindowTable.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// These numbers must match the ones written out in kPack, where they name strings, menus, the
// dialog and the tool bar's buttons.
constexpr UINT IDR_STANDARD = 300;
constexpr UINT ID_QUOTE = 301;
constexpr UINT ID_CHART = 302;
constexpr UINT ID_NEWS = 303;
// A split button whose face opens its menu: its site answers the run by opening it.
constexpr UINT ID_MENU_FACE = 304;
constexpr UINT IDR_CONTEXT = 400;
constexpr UINT ID_BUY = 401;
constexpr UINT ID_SELL = 402;
constexpr UINT ID_MORE = 403;
constexpr UINT ID_HOOK = 500;
constexpr UINT IDD_MENU_DIALOG = 600;

// The closes the frames heard, and whether a menu loop still ran then.
std::vector<std::string> g_closes;

// The resource script SetUp writes to disk and loads. In a string the part after the line break is
// the button's short text, here also its tip; in a menu item the part after the tab is the
// shortcut. Menu 2 becomes the frame's menu bar, menu 400 the popup used by the tracking tests.
// Tests compare against its item counts, order and captions, so a change here changes their
// expected values.
const char kPack[] = R"rc(LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL
STRINGTABLE
BEGIN
    301 "報價畫面\n報價"
    302 "技術分析\n分析"
    303 "新聞\n新聞"
END
2 MENU
BEGIN
    POPUP "檔案(&F)"
    BEGIN
        MENUITEM "開啟(&O)\tCtrl+O", 100
        MENUITEM SEPARATOR
        MENUITEM "結束(&X)", 101
    END
    POPUP "檢視(&V)"
    BEGIN
        MENUITEM "工具列(&T)", 200
        MENUITEM "狀態列(&S)", 201
    END
END
400 MENU
BEGIN
    POPUP "context"
    BEGIN
        MENUITEM "買進(&B)", 401
        MENUITEM "賣出(&S)", 402
        POPUP "更多(&M)"
        BEGIN
            MENUITEM "明細", 403
        END
    END
END
600 DIALOGEX 0, 0, 160, 80
STYLE DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "對話框"
FONT 9, "新細明體"
BEGIN
    PUSHBUTTON "確定", 1, 10, 10, 50, 14
END
300 TOOLBAR DISCARDABLE 16, 15
BEGIN
    BUTTON 301
    BUTTON 302
    SEPARATOR
    BUTTON 303
END
)rc";

// The kit's numbers, and what the frame heard of them, in order.
class CBarsFrame : public CXTPFrameWnd {
public:
    // Filled by the handlers below in the order things arrive, so tests can compare sequences as
    // well as contents. Tests clear it just before the action they look at.
    std::vector<std::string> m_log;
    // Copies of the requests as they came, taken before m_onCreateControl writes its answer into
    // them.
    std::vector<XTP_COMMANDBARS_CREATECONTROL> m_asked;
    std::function<LRESULT(XTP_COMMANDBARS_CREATECONTROL*)> m_onCreateControl;
    std::function<void(CXTPPopupBar*)> m_onInitPopup;
    int m_nUpdates = 0;
    // The kind of bar the last update came from, -1 for none.
    int m_nUpdateBarType = -1;
    // The answer to a bar's context or expand popup; 0 lets it show.
    LRESULT m_lPopupMenuAnswer = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The popups and their loop are gone before a command arrives.
        BOOL bTracking = CXTPCommandBarsTracker::Get()->IsTracking();
        m_log.push_back((bTracking ? "command in menu " : "command ") + std::to_string(LOWORD(wParam)));
        return CXTPFrameWnd::OnCommand(wParam, lParam);
    }
    // Does nothing, but gives the commands a handler: MFC disables an item whose command has none.
    afx_msg void OnAnyCommand(UINT) {}
    afx_msg void OnUpdateBuy(CCmdUI* pCmdUI)
    {
        ++m_nUpdates;
        // m_pOther is expected to carry the bar that holds the control; when it is not a command
        // bar the type stays -1.
        auto* pBar = dynamic_cast<CXTPCommandBar*>(pCmdUI->m_pOther);
        m_nUpdateBarType = pBar != nullptr ? pBar->GetType() : -1;
        pCmdUI->SetCheck(1);
    }
    afx_msg void OnExecuteSell(NMHDR* pNMHDR, LRESULT* pResult)
    {
        auto* pNotify = reinterpret_cast<NMXTPCONTROL*>(pNMHDR);
        // Logging the notification and answering 1 marks the command as taken, so ID_SELL shows as
        // "notify 402" with no "command 402" after it.
        m_log.push_back("notify " + std::to_string(pNotify->pControl->GetID()));
        *pResult = 1;
    }
    afx_msg void OnExecuteMenuFace(NMHDR* pNMHDR, LRESULT* pResult)
    {
        CXTPControl* pControl = reinterpret_cast<NMXTPCONTROL*>(pNMHDR)->pControl;
        m_log.push_back("notify " + std::to_string(pControl->GetID()));
        // Opens the control's own menu from inside the notification of its run. The bar knows its
        // items by index, hence GetIndex and not the ID.
        pControl->GetParent()->SetPopuped(pControl->GetIndex(), FALSE);
        *pResult = 1;
    }
    afx_msg LRESULT OnCreateControl(WPARAM, LPARAM lParam)
    {
        auto* pCreate = reinterpret_cast<XTP_COMMANDBARS_CREATECONTROL*>(lParam);
        m_asked.push_back(*pCreate);
        // Without a callback the answer is FALSE and the kit makes its own control.
        return m_onCreateControl ? m_onCreateControl(pCreate) : FALSE;
    }
    afx_msg LRESULT OnInitCommandsPopup(WPARAM, LPARAM lParam)
    {
        auto* pPopup = reinterpret_cast<CXTPPopupBar*>(lParam);
        // The count is logged before m_onInitPopup may add items, so "popup 3" means three items
        // from the menu itself.
        m_log.push_back("popup " + std::to_string(pPopup->GetControlCount()));
        if (m_onInitPopup)
            m_onInitPopup(pPopup);
        return 0;
    }
    afx_msg LRESULT OnToolBarContextMenu(WPARAM, LPARAM lParam)
    {
        auto* pPopup = reinterpret_cast<CXTPPopupBar*>(lParam);
        m_log.push_back("asked " + std::to_string(pPopup->GetControlCount()));
        return m_lPopupMenuAnswer;
    }
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT) { m_log.push_back("key " + std::to_string(nChar)); }
    // Presses on the frame itself, as the thread's loop hands them over.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Limited to presses on the frame's own window, so presses on its bars do not appear in
        // the log.
        if (pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == m_hWnd)
            m_log.push_back("pretranslated press");
        return CXTPFrameWnd::PreTranslateMessage(pMsg);
    }
    afx_msg void OnLButtonDown(UINT, CPoint) { m_log.push_back("press"); }
    afx_msg void OnClose()
    {
        // Kept in a global because the frame is on its way out here and its own log may be gone
        // when the test looks.
        g_closes.push_back(CXTPCommandBarsTracker::Get()->IsRunning() ? "close in menu" : "close");
        CXTPFrameWnd::OnClose();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBarsFrame, CXTPFrameWnd)
    ON_COMMAND_RANGE(100, 600, OnAnyCommand)
    ON_UPDATE_COMMAND_UI(ID_BUY, OnUpdateBuy)
    ON_NOTIFY(CBN_XTP_EXECUTE, ID_SELL, OnExecuteSell)
    ON_NOTIFY(CBN_XTP_EXECUTE, ID_MENU_FACE, OnExecuteMenuFace)
    ON_MESSAGE(WM_XTP_CREATECONTROL, OnCreateControl)
    ON_MESSAGE(WM_XTP_INITCOMMANDSPOPUP, OnInitCommandsPopup)
    ON_MESSAGE(WM_XTP_TOOLBARCONTEXTMENU, OnToolBarContextMenu)
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

// Runs when the bar's keyboard mode holds it; the key goes on to the frame.
class CHookButton : public CXTPControlButton {
public:
    // Answers 2 for F7 and 0 for other keys.
    int OnHookKeyDown(UINT nChar, LPARAM) override { return nChar == VK_F7 ? 2 : 0; }
};

// Gives each test a fresh frame with a menu bar, built from a resource pack in a temporary folder.
// The helpers drive the bars with clicks, sizes and menu loop steps and let the messages run out,
// so a test can look at the outcome straight after a call.
class XTPCommandBarsTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        std::filesystem::create_directories(m_folder.File("TW"));
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before the pack is loaded.
        std::ofstream(m_folder.File("TW/muVersion.rc"), std::ios::binary) << kPack;
        // Has to be set before LoadLibrary, which looks for the pack under this folder.
        setenv("ZUL_RESOURCES", m_folder.Path().c_str(), 1);
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        // Comes before MakeFrame, which loads menu 2 from these resources.
        AfxSetResourceHandle(m_hPack);
        m_pFrame = MakeFrame();
        ASSERT_NE(m_pFrame, nullptr);
        // Kept apart from the pointer, since a test may destroy the window; TearDown checks the
        // handle before it uses m_pFrame.
        m_hFrame = m_pFrame->m_hWnd;
        g_closes.clear();
    }
    void TearDown() override
    {
        // Comes first: the responder may hold references to locals of a test that has already
        // returned, and destroying the window below pumps messages.
        ZulSetModalResponder(nullptr);
        if (m_pFrame != nullptr && ::IsWindow(m_hFrame))
            m_pFrame->DestroyWindow();
        // Lets the closing messages run while the resources are still loaded.
        PumpUntilIdle();
        AfxSetResourceHandle(nullptr);
        ::FreeLibrary(m_hPack);
        unsetenv("ZUL_RESOURCES");
        CHeadlessDesktop::TearDown();
    }

    CBarsFrame* MakeFrame()
    {
        auto* pFrame = new CBarsFrame;
        if (!pFrame->Create(nullptr, "zulKOR", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 400)))
            return nullptr;
        pFrame->SetFocus();
        // The order matters: GetCommandBars is asked for the menu only after InitCommandBars has
        // succeeded.
        if (!pFrame->InitCommandBars() || pFrame->GetCommandBars()->SetMenu("ZUL Menu", 2) == nullptr)
            return nullptr;
        pFrame->RecalcLayout();
        return pFrame;
    }
    CXTPCommandBars* Bars() const { return m_pFrame->GetCommandBars(); }

    // A tool bar of COUNT captioned buttons, 100 on, docked in a row of its own.
    CXTPToolBar* AddLongBar(int nCount)
    {
        std::vector<UINT> buttons;
        for (int i = 0; i < nCount; ++i)
            buttons.push_back(100 + static_cast<UINT>(i));
        CXTPToolBar* pBar = Bars()->Add("Long", xtpBarTop);
        if (pBar == nullptr || !pBar->SetButtons(buttons.data(), nCount))
            return nullptr;
        for (int i = 0; i < nCount; ++i) {
            CString strCaption;
            strCaption.Format("項目%d", i + 1);
            pBar->GetControl(i)->SetCaption(strCaption);
            pBar->GetControl(i)->SetStyle(xtpButtonCaption);
        }
        return pBar;
    }
    void ResizeFrame(int cx)
    {
        // Only the width changes: the position is ignored because of SWP_NOMOVE and the height
        // stays 400.
        m_pFrame->SetWindowPos(nullptr, 0, 0, cx, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_pFrame->RecalcLayout();
        PumpUntilIdle();
    }
    // Keeps the bar's order, which lets callers compare the visible and hidden parts as two runs
    // of one sequence.
    static std::vector<int> IdsOf(const CXTPCommandBar* pBar, BOOL bVisible)
    {
        std::vector<int> ids;
        for (int i = 0; i < pBar->GetControlCount(); ++i)
            if (pBar->GetControl(i)->IsVisible() == bVisible)
                ids.push_back(pBar->GetControl(i)->GetID());
        return ids;
    }
    void ClickControl(CXTPControl* pControl, int dxFromRight = -1)
    {
        CRect rc = pControl->GetRect();
        // A negative distance means the middle of the control. Otherwise x is counted back from
        // the right edge, which lets a caller choose between a split button's arrow (5) and its
        // face (20).
        int x = dxFromRight < 0 ? rc.CenterPoint().x : rc.right - dxFromRight;
        Click(pControl->GetParent()->m_hWnd, x, rc.CenterPoint().y);
        PumpUntilIdle();
    }
    // Each time a menu loop idles: inspect, and end it (0) or let it go on.
    void WhileTracking(std::function<bool(CXTPCommandBar* pInnermost, INT_PTR* pResult)> step)
    {
        // The step is copied into the responder, but what it captured by reference is not: those
        // variables must live until the responder is replaced or cleared. The result starts at 0,
        // so a step that returns true without setting it ends the loop with nothing chosen, and
        // one that stores a command ID has that item run.
        ZulSetModalResponder([step](const CModalRequest&, INT_PTR* pResult) {
            *pResult = 0;
            return step(CXTPCommandBarsTracker::Get()->Innermost(), pResult);
        });
    }

    zultest::CTempFolder m_folder;
    HINSTANCE m_hPack = nullptr;
    CBarsFrame* m_pFrame = nullptr;
    HWND m_hFrame = nullptr;
};

} // namespace
