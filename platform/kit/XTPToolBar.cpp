#include "platform/kit/XTPToolBar.h"

#include "platform/kit/XTPCommandBarsCreateControl.h"
#include "platform/kit/XTPControls.h"
#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPToolBarResource.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/Cursor.h"

#include <cstdio>
#include <vector>

IMPLEMENT_DYNCREATE(CXTPToolBar, CXTPCommandBar)

CXTPToolBar::CXTPToolBar() : m_bBuiltIn(TRUE)
{
    m_barType = xtpBarTypeNormal;
}

void CXTPToolBar::EnableDocking(DWORD dwFlags)
{
    const DWORD dwDockFlags = xtpFlagAlignAny | xtpFlagFloating;
    m_dwFlags = (m_dwFlags & ~dwDockFlags) | (dwFlags & dwDockFlags);
    DWORD dwDockStyle = 0;
    if (dwFlags & xtpFlagAlignTop)
        dwDockStyle |= CBRS_ALIGN_TOP;
    if (dwFlags & xtpFlagAlignBottom)
        dwDockStyle |= CBRS_ALIGN_BOTTOM;
    if (dwFlags & xtpFlagAlignLeft)
        dwDockStyle |= CBRS_ALIGN_LEFT;
    if (dwFlags & xtpFlagAlignRight)
        dwDockStyle |= CBRS_ALIGN_RIGHT;
    CControlBar::EnableDocking(dwDockStyle);
}

BOOL CXTPToolBar::CanDock(XTPBarPosition barPosition) const
{
    switch (barPosition) {
    case xtpBarTop:
        return (m_dwFlags & xtpFlagAlignTop) != 0;
    case xtpBarBottom:
        return (m_dwFlags & xtpFlagAlignBottom) != 0;
    case xtpBarLeft:
        return (m_dwFlags & xtpFlagAlignLeft) != 0;
    case xtpBarRight:
        return (m_dwFlags & xtpFlagAlignRight) != 0;
    case xtpBarFloating:
        return (m_dwFlags & xtpFlagFloating) != 0;
    default:
        return FALSE;
    }
}

BOOL CXTPToolBar::CreateToolBar(DWORD dwStyle, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr)
        return FALSE;
    m_dwStyle = (dwStyle & CBRS_ALL) | CBRS_SIZE_DYNAMIC;
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr);
    DWORD dwWindowStyle = (dwStyle & ~static_cast<DWORD>(CBRS_ALL)) | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (!CWnd::Create(lpszClass, m_strTitle, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID)) {
        std::fprintf(stderr, "CXTPToolBar::CreateToolBar: the window could not be created\n");
        return FALSE;
    }
    SetOwner(pParentWnd);
    EnableToolTips(TRUE);
    return TRUE;
}

BOOL CXTPToolBar::LoadToolBar(UINT nIDResource, BOOL bLoadIcons)
{
    std::vector<UINT> commands;
    CSize szImage;
    if (!CXTPToolBarResource::Read(nIDResource, commands, szImage)) {
        std::fprintf(stderr, "CXTPToolBar::LoadToolBar: no tool bar %u\n", nIDResource);
        return FALSE;
    }
    if (bLoadIcons && !GetImageManager()->Lookup(commands.empty() ? 0 : commands.front()))
        GetImageManager()->SetIcons(nIDResource);
    if (m_nBarID == 0)
        m_nBarID = nIDResource;
    m_pControls->RemoveAll();
    return AddButtons(commands.data(), static_cast<int>(commands.size()));
}

BOOL CXTPToolBar::SetButtons(const UINT* pButtons, int nCount)
{
    if (pButtons == nullptr && nCount > 0)
        return FALSE;
    m_pControls->RemoveAll();
    return AddButtons(pButtons, nCount);
}

BOOL CXTPToolBar::AddButtons(const UINT* pButtons, int nCount)
{
    BOOL bBeginGroup = FALSE;
    for (int i = 0; i < nCount; ++i) {
        if (pButtons[i] == 0) {
            bBeginGroup = TRUE;
            continue;
        }
        XTP_COMMANDBARS_CREATECONTROL cs;
        cs.nID = pButtons[i];
        cs.bToolBar = TRUE;
        cs.nIndex = i;
        cs.pCommandBar = this;
        cs.controlType = xtpControlButton;
        CXTPControl* pControl = CreateControlOnRequest(cs);
        if (pControl == nullptr)
            pControl = CXTPControls::CreateControl(xtpControlButton);
        // A control the site made keeps the id it gave.
        m_pControls->Add(pControl, pControl->GetID() != 0 ? 0 : static_cast<int>(cs.nID));
        if (bBeginGroup)
            pControl->SetBeginGroup(TRUE);
        bBeginGroup = FALSE;
    }
    DelayLayout();
    return TRUE;
}
