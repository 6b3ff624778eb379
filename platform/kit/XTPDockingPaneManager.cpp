#include "platform/kit/XTPDockingPaneManager.h"

#include "platform/kit/XTPDockingPane.h"
#include "platform/kit/XTPDockingPaneAutoHidePanel.h"
#include "platform/kit/XTPDockingPaneContext.h"
#include "platform/kit/XTPDockingPaneLayout.h"
#include "platform/kit/XTPDockingPaneMiniWnd.h"
#include "platform/kit/XTPDockingPaneOffice2003Theme.h"
#include "platform/kit/XTPDockingPaneSplitterContainer.h"
#include "platform/kit/XTPDockingPaneTabbedContainer.h"
#include "platform/kit/XTPImageManager.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/WndClass.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CXTPDockingPaneManager, CWnd)

BEGIN_MESSAGE_MAP(CXTPDockingPaneManager, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

namespace {

BOOL IsHorizontalSide(XTPDockingPaneDirection direction)
{
    return direction == xtpPaneDockLeft || direction == xtpPaneDockRight;
}

BOOL IsAfterSide(XTPDockingPaneDirection direction)
{
    return direction == xtpPaneDockRight || direction == xtpPaneDockBottom;
}

} // namespace

CXTPDockingPaneManager::CXTPDockingPaneManager()
    : m_pSite(nullptr), m_pPaintManager(std::make_unique<CXTPDockingPanePaintManager>()),
      m_pDockingContext(std::make_unique<CXTPDockingPaneContext>()), m_pImageManager(nullptr),
      m_pActivePane(nullptr), m_nTheme(xtpPaneThemeDefault), m_bAlphaDockingContext(FALSE), m_bShowStickers(TRUE),
      m_bShowContentsWhileDragging(FALSE), m_bSplitterTracker(TRUE), m_bThemedFloatingFrames(FALSE)
{
    m_pLayout = std::make_unique<CXTPDockingPaneLayout>(this);
    m_pDockingContext->SetManager(this);
}

CXTPDockingPaneManager::~CXTPDockingPaneManager()
{
    m_pActivePane = nullptr;
    m_pLayout.reset();
    if (m_pImageManager != nullptr)
        m_pImageManager->InternalRelease();
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CXTPDockingPaneManager::InstallDockingPanes(CWnd* pSite, BOOL bClipChildren)
{
    if (pSite == nullptr || !::IsWindow(pSite->m_hWnd)) {
        std::fprintf(stderr, "CXTPDockingPaneManager::InstallDockingPanes: no site window\n");
        return FALSE;
    }
    m_pSite = pSite;
    if (m_hWnd == nullptr) {
        LPCTSTR lpszClass = AfxRegisterWndClass(0);
        if (!CWnd::Create(lpszClass, nullptr, WS_CHILD, CRect(0, 0, 0, 0), pSite, XTP_IDW_DOCKINGPANE_LAYOUT)) {
            std::fprintf(stderr, "CXTPDockingPaneManager::InstallDockingPanes: the layout window could not be made\n");
            return FALSE;
        }
    }
    // Last of the site's bars: the panes go inside the tool and status bars.
    ::SetWindowPos(m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (bClipChildren)
        pSite->ModifyStyle(0, WS_CLIPCHILDREN);
    return TRUE;
}

CXTPDockingPane* CXTPDockingPaneManager::CreatePane(
    UINT nID, CRect rc, XTPDockingPaneDirection direction, CXTPDockingPaneBase* pNeighbour)
{
    auto* pPane = static_cast<CXTPDockingPane*>(m_pLayout->Create(xtpPaneTypeDockingPane));
    auto* pContainer = static_cast<CXTPDockingPaneTabbedContainer*>(m_pLayout->Create(xtpPaneTypeTabbedContainer));
    if (pPane == nullptr || pContainer == nullptr) {
        std::fprintf(stderr, "CXTPDockingPaneManager::CreatePane: pane %u could not be made\n", nID);
        m_pLayout->Delete(pPane);
        m_pLayout->Delete(pContainer);
        return nullptr;
    }
    pPane->SetID(static_cast<int>(nID));
    // A side the rectangle leaves empty keeps the kit's default size.
    CSize size = pContainer->GetDockingSize();
    if (rc.Width() > 0)
        size.cx = rc.Width();
    if (rc.Height() > 0)
        size.cy = rc.Height();
    pContainer->SetDockingSize(size);
    pContainer->AddPane(pPane);
    Insert(pContainer, direction, DockedNeighbour(pNeighbour));
    AfterChange();
    return pPane;
}

CXTPDockingPane* CXTPDockingPaneManager::FindPane(int nID) const
{
    for (CXTPDockingPane* pPane : m_pLayout->GetPaneList())
        if (pPane->GetID() == nID)
            return pPane;
    return nullptr;
}

const std::vector<CXTPDockingPane*>& CXTPDockingPaneManager::GetPaneList() const { return m_pLayout->GetPaneList(); }

CXTPDockingPaneBase* CXTPDockingPaneManager::GetClientPane() const { return m_pLayout->GetClientPane(); }

CXTPDockingPaneTabbedContainer* CXTPDockingPaneManager::ContainerOf(const CXTPDockingPaneBase* pPane) const
{
    if (pPane == nullptr)
        return nullptr;
    if (pPane->GetType() == xtpPaneTypeTabbedContainer)
        return static_cast<CXTPDockingPaneTabbedContainer*>(const_cast<CXTPDockingPaneBase*>(pPane));
    if (pPane->GetType() == xtpPaneTypeDockingPane)
        return static_cast<const CXTPDockingPane*>(pPane)->GetTabbedContainer();
    return nullptr;
}

CXTPDockingPaneTabbedContainer* CXTPDockingPaneManager::TakeOut(CXTPDockingPaneBase* pPane)
{
    CXTPDockingPaneTabbedContainer* pContainer = ContainerOf(pPane);
    if (pPane != nullptr && pPane->GetType() == xtpPaneTypeDockingPane) {
        auto* pOne = static_cast<CXTPDockingPane*>(pPane);
        pOne->m_bClosed = FALSE;
        if (pContainer == nullptr || pContainer->GetPaneCount() > 1) {
            auto* pNew = static_cast<CXTPDockingPaneTabbedContainer*>(m_pLayout->Create(xtpPaneTypeTabbedContainer));
            if (pNew == nullptr)
                return nullptr;
            if (pContainer != nullptr)
                pNew->SetDockingSize(pContainer->GetDockingSize());
            pNew->AddPane(pOne);
            return pNew;
        }
    }
    if (pContainer == nullptr)
        return nullptr;
    if (CXTPDockingPaneBase* pParent = pContainer->GetContainer()) {
        // Its window leaves the floating window before that one goes.
        if (pParent->GetType() == xtpPaneTypeMiniWnd && pContainer->m_hWnd != nullptr && m_pSite != nullptr) {
            pContainer->ShowContainer(nullptr, FALSE);
            pContainer->SetParent(m_pSite);
        }
        if (pParent->GetType() == xtpPaneTypeAutoHidePanel
            && static_cast<CXTPDockingPaneAutoHidePanel*>(pParent)->GetActiveContainer() == pContainer)
            pContainer->ShowContainer(nullptr, FALSE);
        pParent->RemovePane(pContainer);
    }
    return pContainer;
}

CXTPDockingPaneBase* CXTPDockingPaneManager::DockedNeighbour(CXTPDockingPaneBase* pNeighbour) const
{
    if (pNeighbour == nullptr)
        return nullptr;
    CXTPDockingPaneBase* pPiece = pNeighbour;
    if (pNeighbour->GetType() == xtpPaneTypeDockingPane)
        pPiece = ContainerOf(pNeighbour);
    // Only a piece of the site's splitter tree can be a neighbour.
    return pPiece != nullptr && pPiece->GetContainer() != nullptr
            && pPiece->GetContainer()->GetType() == xtpPaneTypeSplitterContainer
        ? pPiece
        : nullptr;
}

void CXTPDockingPaneManager::Insert(
    CXTPDockingPaneTabbedContainer* pContainer, XTPDockingPaneDirection direction, CXTPDockingPaneBase* pNeighbour)
{
    const BOOL bHoriz = IsHorizontalSide(direction);
    const BOOL bAfter = IsAfterSide(direction);
    if (pNeighbour == nullptr) {
        CXTPDockingPaneSplitterContainer* pTop = m_pLayout->GetTopContainer();
        if (pTop->GetPanes().size() > 1 && pTop->IsHorizontal() != bHoriz) {
            // The old rows or columns become one piece of the new direction.
            auto* pInner = static_cast<CXTPDockingPaneSplitterContainer*>(m_pLayout->Create(xtpPaneTypeSplitterContainer));
            pInner->SetHorizontal(pTop->IsHorizontal());
            const std::vector<CXTPDockingPaneBase*> children = pTop->GetPanes();
            for (CXTPDockingPaneBase* pChild : children) {
                pTop->RemovePane(pChild);
                pInner->InsertPane(pChild, nullptr, TRUE);
            }
            pTop->InsertPane(pInner, nullptr, TRUE);
        }
        pTop->SetHorizontal(bHoriz);
        pTop->InsertPane(pContainer, nullptr, bAfter);
        return;
    }
    auto* pParent = static_cast<CXTPDockingPaneSplitterContainer*>(pNeighbour->GetContainer());
    if (pParent->GetPanes().size() <= 1 || pParent->IsHorizontal() == bHoriz) {
        pParent->SetHorizontal(bHoriz);
        pParent->InsertPane(pContainer, pNeighbour, bAfter);
        return;
    }
    auto* pSplit = static_cast<CXTPDockingPaneSplitterContainer*>(m_pLayout->Create(xtpPaneTypeSplitterContainer));
    pSplit->SetHorizontal(bHoriz);
    pSplit->SetDockingSize(pNeighbour->GetDockingSize());
    pParent->ReplacePane(pNeighbour, pSplit);
    pSplit->InsertPane(pNeighbour, nullptr, TRUE);
    pSplit->InsertPane(pContainer, pNeighbour, bAfter);
}

void CXTPDockingPaneManager::AfterChange()
{
    m_pLayout->Normalize();
    for (CXTPDockingPaneMiniWnd* pMini : m_pLayout->GetMiniWnds())
        pMini->UpdateVisibility();
    RecalcFrameLayout();
}

void CXTPDockingPaneManager::DockPane(
    CXTPDockingPaneBase* pPane, XTPDockingPaneDirection direction, CXTPDockingPaneBase* pNeighbour)
{
    CXTPDockingPaneBase* pNear = DockedNeighbour(pNeighbour);
    CXTPDockingPaneTabbedContainer* pContainer = TakeOut(pPane);
    if (pContainer == nullptr)
        return;
    if (pNear == pContainer)
        pNear = nullptr;
    Insert(pContainer, direction, pNear);
    AfterChange();
}

CXTPDockingPaneMiniWnd* CXTPDockingPaneManager::FloatPane(CXTPDockingPaneBase* pPane, CRect rc)
{
    if (m_pSite == nullptr)
        return nullptr;
    const XTPDockingPaneDirection direction = GetPaneDirection(pPane);
    CXTPDockingPaneTabbedContainer* pContainer = TakeOut(pPane);
    if (pContainer == nullptr)
        return nullptr;
    auto* pMini = static_cast<CXTPDockingPaneMiniWnd*>(m_pLayout->Create(xtpPaneTypeMiniWnd));
    CWnd* pOwner = CWnd::FromHandle(::GetAncestor(m_pSite->m_hWnd, GA_ROOT));
    if (pMini == nullptr || !pMini->Create(pOwner, rc)) {
        m_pLayout->Delete(pMini);
        Insert(pContainer, direction, GetClientPane());
        AfterChange();
        return nullptr;
    }
    pMini->SetDockDirection(direction);
    pContainer->SetDockingSize(rc.Size());
    pMini->SetTopContainer(pContainer);
    AfterChange();
    return pMini;
}

void CXTPDockingPaneManager::AttachPane(CXTPDockingPaneBase* pPane, CXTPDockingPaneBase* pNeighbour)
{
    CXTPDockingPaneTabbedContainer* pTarget = ContainerOf(pNeighbour);
    if (pTarget == nullptr || pPane == nullptr || pPane == pTarget)
        return;
    std::vector<CXTPDockingPane*> panes;
    pPane->FindPanes(panes);
    for (CXTPDockingPane* pOne : panes)
        pTarget->AddPane(pOne);
    AfterChange();
}

void CXTPDockingPaneManager::ShowPane(int nID, BOOL bSetFocus) { ShowPane(FindPane(nID), bSetFocus); }

void CXTPDockingPaneManager::ShowPane(CXTPDockingPane* pPane, BOOL bSetFocus)
{
    if (pPane == nullptr)
        return;
    const BOOL bWasClosed = pPane->m_bClosed;
    pPane->m_bClosed = FALSE;
    CXTPDockingPaneTabbedContainer* pContainer = pPane->GetTabbedContainer();
    if (pContainer == nullptr) {
        DockPane(pPane, xtpPaneDockLeft);
        pContainer = pPane->GetTabbedContainer();
    }
    if (pContainer == nullptr)
        return;
    if (pContainer->GetSelected() != pPane || bWasClosed)
        pContainer->SelectPane(pPane);
    if (pContainer->IsHidden())
        static_cast<CXTPDockingPaneAutoHidePanel*>(pContainer->GetContainer())->ShowPane(pPane);
    AfterChange();
    if (bSetFocus) {
        SetActivePane(pPane);
        pPane->SetFocus();
    }
}

void CXTPDockingPaneManager::ClosePane(int nID) { ClosePane(FindPane(nID)); }

void CXTPDockingPaneManager::ClosePane(CXTPDockingPane* pPane)
{
    if (pPane == nullptr || pPane->m_bClosed)
        return;
    if (NotifyAction(xtpPaneActionClosing, pPane))
        return;
    if (m_pActivePane == pPane)
        SetActivePane(nullptr);
    pPane->m_bClosed = TRUE;
    if (CXTPDockingPaneTabbedContainer* pContainer = pPane->GetTabbedContainer())
        pContainer->OnPanesChanged();
    AfterChange();
    NotifyAction(xtpPaneActionClosed, pPane);
}

void CXTPDockingPaneManager::HidePane(int nID) { HidePane(FindPane(nID)); }

void CXTPDockingPaneManager::HidePane(CXTPDockingPaneBase* pPane)
{
    CXTPDockingPaneTabbedContainer* pContainer = ContainerOf(pPane);
    if (pContainer == nullptr || pContainer->IsFloating())
        return;
    if (pContainer->IsHidden()) {
        static_cast<CXTPDockingPaneAutoHidePanel*>(pContainer->GetContainer())->CloseActiveWindow();
        return;
    }
    const XTPDockingPaneDirection direction = GetPaneDirection(pContainer);
    CXTPDockingPaneAutoHidePanel* pPanel = m_pLayout->GetAutoHidePanel(direction, TRUE);
    if (pPanel == nullptr)
        return;
    TakeOut(pContainer);
    pPanel->AddContainer(pContainer);
    AfterChange();
}

void CXTPDockingPaneManager::ToggleAutoHide(CXTPDockingPaneBase* pPane)
{
    CXTPDockingPaneTabbedContainer* pContainer = ContainerOf(pPane);
    if (pContainer == nullptr)
        return;
    if (!pContainer->IsHidden()) {
        HidePane(pContainer);
        return;
    }
    CXTPDockingPane* pSelected = pContainer->GetSelected();
    if (NotifyAction(xtpPaneActionPinning, pSelected))
        return;
    const XTPDockingPaneDirection direction = GetPaneDirection(pContainer);
    TakeOut(pContainer);
    Insert(pContainer, direction, GetClientPane());
    AfterChange();
    NotifyAction(xtpPaneActionPinned, pSelected);
}

void CXTPDockingPaneManager::ToggleDocking(CXTPDockingPaneBase* pPane)
{
    CXTPDockingPaneTabbedContainer* pContainer = ContainerOf(pPane);
    if (pContainer == nullptr || pContainer->GetSelected() == nullptr)
        return;
    CXTPDockingPane* pSelected = pContainer->GetSelected();
    const XTPDockingPaneDirection direction = GetPaneDirection(pContainer);
    if (pContainer->IsFloating()) {
        if (NotifyAction(xtpPaneActionDocking, pSelected, GetClientPane(), direction))
            return;
        DockPane(pContainer, direction, GetClientPane());
        NotifyAction(xtpPaneActionDocked, pSelected, GetClientPane(), direction);
        return;
    }
    if (pContainer->IsHidden() || (pSelected->GetOptions() & xtpPaneNoFloatable) != 0)
        return;
    if (NotifyAction(xtpPaneActionFloating, pSelected))
        return;
    CRect rc;
    if (pContainer->m_hWnd != nullptr)
        pContainer->GetWindowRect(&rc);
    else
        rc = CRect(CPoint(100, 100), pContainer->GetDockingSize());
    FloatPane(pContainer, rc);
    NotifyAction(xtpPaneActionFloated, pSelected);
}

void CXTPDockingPaneManager::DestroyPane(CXTPDockingPane* pPane)
{
    if (pPane == nullptr)
        return;
    if (m_pActivePane == pPane)
        m_pActivePane = nullptr;
    pPane->Detach();
    m_pLayout->Delete(pPane);
    AfterChange();
}

void CXTPDockingPaneManager::DestroyAll()
{
    m_pActivePane = nullptr;
    m_pLayout = std::make_unique<CXTPDockingPaneLayout>(this);
    RecalcFrameLayout();
}

XTPDockingPaneDirection CXTPDockingPaneManager::GetPaneDirection(const CXTPDockingPaneBase* pPane) const
{
    const CXTPDockingPaneBase* pNode = ContainerOf(pPane);
    if (pNode == nullptr)
        pNode = pPane;
    if (pNode == nullptr)
        return xtpPaneDockLeft;
    for (const CXTPDockingPaneBase* pParent = pNode->GetContainer(); pParent != nullptr;
         pNode = pParent, pParent = pParent->GetContainer()) {
        if (pParent->GetType() == xtpPaneTypeAutoHidePanel)
            return static_cast<const CXTPDockingPaneAutoHidePanel*>(pParent)->GetDirection();
        if (pParent->GetType() == xtpPaneTypeMiniWnd)
            return static_cast<const CXTPDockingPaneMiniWnd*>(pParent)->GetDockDirection();
        if (pParent->GetType() != xtpPaneTypeSplitterContainer || !pParent->ContainsClient())
            continue;
        const auto* pSplitter = static_cast<const CXTPDockingPaneSplitterContainer*>(pParent);
        const auto& children = pSplitter->GetPanes();
        auto itNode = std::find(children.begin(), children.end(), pNode);
        auto itClient = std::find_if(children.begin(), children.end(), [](const CXTPDockingPaneBase* p) { return p->ContainsClient(); });
        const BOOL bBefore = itNode < itClient;
        if (pSplitter->IsHorizontal())
            return bBefore ? xtpPaneDockLeft : xtpPaneDockRight;
        return bBefore ? xtpPaneDockTop : xtpPaneDockBottom;
    }
    return xtpPaneDockLeft;
}

void CXTPDockingPaneManager::SetActivePane(CXTPDockingPane* pPane)
{
    if (pPane == m_pActivePane)
        return;
    CXTPDockingPane* pOld = m_pActivePane;
    m_pActivePane = pPane;
    if (pOld != nullptr) {
        NotifyAction(xtpPaneActionDeactivated, pOld);
        if (CXTPDockingPaneTabbedContainer* pContainer = pOld->GetTabbedContainer())
            pContainer->RedrawControl();
    }
    if (pPane != nullptr) {
        NotifyAction(xtpPaneActionActivated, pPane);
        if (CXTPDockingPaneTabbedContainer* pContainer = pPane->GetTabbedContainer())
            pContainer->RedrawControl();
    }
}

void CXTPDockingPaneManager::RecalcFrameLayout(CXTPDockingPaneBase*, BOOL bDelay)
{
    if (m_pSite == nullptr || !::IsWindow(m_pSite->m_hWnd))
        return;
    if (auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, m_pSite)) {
        if (bDelay)
            pFrame->DelayRecalcLayout();
        else
            pFrame->RecalcLayout();
        return;
    }
    // A site that is no frame gives the panes its whole client area.
    AFX_SIZEPARENTPARAMS layout = {};
    layout.hDWP = reinterpret_cast<HDWP>(1);
    m_pSite->GetClientRect(&layout.rect);
    m_pLayout->OnSizeParent(m_pSite, &layout);
}

CXTPDockingPaneBase* CXTPDockingPaneManager::OnCreatePane(XTPDockingPaneType type, CXTPDockingPaneLayout*)
{
    switch (type) {
    case xtpPaneTypeDockingPane:
        return new CXTPDockingPane;
    case xtpPaneTypeTabbedContainer:
        return new CXTPDockingPaneTabbedContainer;
    case xtpPaneTypeSplitterContainer:
        return new CXTPDockingPaneSplitterContainer;
    case xtpPaneTypeMiniWnd:
        return new CXTPDockingPaneMiniWnd;
    case xtpPaneTypeAutoHidePanel:
        return new CXTPDockingPaneAutoHidePanel;
    default:
        return nullptr;
    }
}

LRESULT CXTPDockingPaneManager::NotifyOwner(UINT nCode, LPARAM lParam)
{
    if (m_pSite == nullptr || !::IsWindow(m_pSite->m_hWnd))
        return 0;
    return ::SendMessage(m_pSite->m_hWnd, XTPWM_DOCKINGPANE_NOTIFY, nCode, lParam);
}

BOOL CXTPDockingPaneManager::NotifyAction(XTPDockingPaneAction action, CXTPDockingPane* pPane,
    CXTPDockingPaneBase* pDockContainer, XTPDockingPaneDirection direction)
{
    XTP_DOCKINGPANE_ACTION record = {action, FALSE, pPane, pDockContainer, direction};
    NotifyOwner(XTP_DPN_ACTION, reinterpret_cast<LPARAM>(&record));
    return record.bCancel;
}

void CXTPDockingPaneManager::SetTheme(int nTheme)
{
    m_nTheme = nTheme;
    if (nTheme == xtpPaneThemeOffice2003)
        m_pPaintManager = std::make_unique<CXTPDockingPaneOffice2003Theme>();
    else
        m_pPaintManager = std::make_unique<CXTPDockingPanePaintManager>();
    RecalcFrameLayout();
}

void CXTPDockingPaneManager::SetCustomTheme(CXTPDockingPanePaintManager* pTheme)
{
    if (pTheme == nullptr)
        return;
    m_nTheme = xtpPaneThemeDefault;
    m_pPaintManager.reset(pTheme);
    RecalcFrameLayout();
}

void CXTPDockingPaneManager::SetImageManager(CXTPImageManager* pImageManager)
{
    if (m_pImageManager != nullptr)
        m_pImageManager->InternalRelease();
    m_pImageManager = pImageManager;
}

void CXTPDockingPaneManager::SetDockingContext(CXTPDockingPaneContext* pContext)
{
    if (pContext == nullptr)
        return;
    m_pDockingContext.reset(pContext);
    m_pDockingContext->SetManager(this);
}

LRESULT CXTPDockingPaneManager::OnSizeParent(WPARAM, LPARAM lParam)
{
    m_pLayout->OnSizeParent(m_pSite, reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam));
    return 0;
}
