/*
 * Fills a page with a trading workspace window and chooses its view set from the page address. The
 * view owns the workspace from OnCreate until OnDestroy or the destructor deletes it, and
 * m_pWorkspace is null outside that span.
 */
#include "pages/views/TradeViewWnd.h"

#include "pages/document/muDoc.h"
#include "platform/kit.h"
#include "platform/kit/XTPControlCmdUI.h"
#include "trade/workspace/MutViewWnd.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CTradeViewWnd, CChildViewWnd)

BEGIN_MESSAGE_MAP(CTradeViewWnd, CChildViewWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_UPDATE_COMMAND_UI_RANGE(6105, 6107, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(6203, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI_RANGE(5022, 5023, OnUpdateListCombo)
END_MESSAGE_MAP()

CTradeViewWnd::~CTradeViewWnd()
{
    // Does nothing if OnDestroy has already run.
    DeleteWorkspace();
}

// Destroys the window before the object, while the workspace can still handle its own closing
// messages. Clearing the pointer makes a second call harmless.
void CTradeViewWnd::DeleteWorkspace()
{
    if (m_pWorkspace == nullptr)
        return;
    if (m_pWorkspace->GetSafeHwnd() != NULL)
        m_pWorkspace->DestroyWindow();
    delete m_pWorkspace;
    m_pWorkspace = nullptr;
}

int CTradeViewWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pWorkspace = new CMutViewWnd;
    if (!m_pWorkspace->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), this, TRADEVIEW_WORKSPACE_ID)) {
        DeleteWorkspace();
        return -1;
    }
    return 0;
}

void CTradeViewWnd::OnDestroy()
{
    DeleteWorkspace();
    CChildViewWnd::OnDestroy();
}

// Skips empty sizes and calls that come before the workspace has its window.
void CTradeViewWnd::OnSize(UINT nType, int cx, int cy)
{
    CChildViewWnd::OnSize(nType, cx, cy);
    if (cx != 0 && cy != 0 && m_pWorkspace != nullptr && m_pWorkspace->GetSafeHwnd() != NULL)
        m_pWorkspace->MoveWindow(0, 0, cx, cy);
}

void CTradeViewWnd::InitialUpdate()
{
    CmuDoc* pDoc = GetDocument();
    if (pDoc == NULL || m_pWorkspace == nullptr)
        return;
    // atoi gives 0 for an empty or non-numeric query, so such an address asks for set 0.
    m_pWorkspace->ShowViewSet(atoi(pDoc->GetUrlQuery()));
}

// A typed blank skips the base's translation and goes on to the focused window as ordinary input.
BOOL CTradeViewWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_CHAR && pMsg->wParam == ' ')
        return FALSE;
    return CChildViewWnd::PreTranslateMessage(pMsg);
}

void CTradeViewWnd::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

// The command may come from a control that is no combo box, so both casts are tested; a combo box
// also loses its selection before it is greyed.
void CTradeViewWnd::OnUpdateListCombo(CCmdUI* pCmdUI)
{
    auto* pControlUI = dynamic_cast<CXTPControlCmdUI*>(pCmdUI);
    if (auto* pCombo = pControlUI != nullptr ? dynamic_cast<CXTPControlComboBox*>(pControlUI->GetControl()) : nullptr)
        pCombo->SetCurSel(-1);
    pCmdUI->Enable(FALSE);
}
