#include "platform/kit/XTPDockingPaneLayout.h"

#include "platform/kit/XTPDockingPane.h"
#include "platform/kit/XTPDockingPaneAutoHidePanel.h"
#include "platform/kit/XTPDockingPaneManager.h"
#include "platform/kit/XTPDockingPaneMiniWnd.h"
#include "platform/kit/XTPDockingPaneSplitterContainer.h"
#include "platform/kit/XTPDockingPaneTabbedContainer.h"

#include <algorithm>

CXTPDockingPaneLayout::CXTPDockingPaneLayout(CXTPDockingPaneManager* pManager)
    : m_pManager(pManager), m_pTopContainer(nullptr), m_pClient(nullptr), m_panels{}
{
    m_pTopContainer = static_cast<CXTPDockingPaneSplitterContainer*>(Create(xtpPaneTypeSplitterContainer));
    m_pClient = Create(xtpPaneTypeClientPane);
    m_pTopContainer->InsertPane(m_pClient, nullptr, TRUE);
}

CXTPDockingPaneLayout::~CXTPDockingPaneLayout()
{
    // Panes first: their windows go back to their parents before the containers go.
    for (CXTPDockingPane* pPane : m_panes) {
        if (pPane->GetContainer() != nullptr)
            pPane->GetContainer()->RemovePane(pPane);
        pPane->Detach();
    }
    while (!m_pieces.empty())
        m_pieces.pop_back();
}

CXTPDockingPaneBase* CXTPDockingPaneLayout::Create(XTPDockingPaneType type)
{
    CXTPDockingPaneBase* pPiece = type == xtpPaneTypeClientPane ? new CXTPDockingPaneBase(xtpPaneTypeClientPane)
                                                                : m_pManager->OnCreatePane(type, this);
    if (pPiece == nullptr)
        return nullptr;
    pPiece->SetDockingPaneManager(m_pManager);
    m_pieces.emplace_back(pPiece);
    if (pPiece->GetType() == xtpPaneTypeDockingPane)
        m_panes.push_back(static_cast<CXTPDockingPane*>(pPiece));
    return pPiece;
}

void CXTPDockingPaneLayout::Delete(CXTPDockingPaneBase* pPiece)
{
    if (pPiece == nullptr || pPiece == m_pTopContainer || pPiece == m_pClient)
        return;
    if (pPiece->GetContainer() != nullptr)
        pPiece->GetContainer()->RemovePane(pPiece);
    m_panes.erase(std::remove(m_panes.begin(), m_panes.end(), pPiece), m_panes.end());
    for (auto& pPanel : m_panels)
        if (pPanel == pPiece)
            pPanel = nullptr;
    auto it = std::find_if(m_pieces.begin(), m_pieces.end(), [pPiece](const auto& p) { return p.get() == pPiece; });
    if (it != m_pieces.end()) {
        std::unique_ptr<CXTPDockingPaneBase> pGone = std::move(*it);
        m_pieces.erase(it);
    }
}

CXTPDockingPaneAutoHidePanel* CXTPDockingPaneLayout::GetAutoHidePanel(XTPDockingPaneDirection direction, BOOL bCreate)
{
    auto& pPanel = m_panels[static_cast<size_t>(direction)];
    if (pPanel == nullptr && bCreate) {
        pPanel = static_cast<CXTPDockingPaneAutoHidePanel*>(Create(xtpPaneTypeAutoHidePanel));
        if (pPanel != nullptr)
            pPanel->SetDirection(direction);
    }
    return pPanel;
}

std::vector<CXTPDockingPaneMiniWnd*> CXTPDockingPaneLayout::GetMiniWnds() const
{
    std::vector<CXTPDockingPaneMiniWnd*> wnds;
    for (const auto& pPiece : m_pieces)
        if (pPiece->GetType() == xtpPaneTypeMiniWnd)
            wnds.push_back(static_cast<CXTPDockingPaneMiniWnd*>(pPiece.get()));
    return wnds;
}

void CXTPDockingPaneLayout::OnSizeParent(CWnd* pSite, LPVOID lpLayout)
{
    auto* pLayout = static_cast<AFX_SIZEPARENTPARAMS*>(lpLayout);
    for (CXTPDockingPaneAutoHidePanel* pPanel : m_panels)
        if (pPanel != nullptr)
            pPanel->OnSizeParent(pSite, pLayout->rect, lpLayout);
    m_pTopContainer->OnSizeParent(pSite, pLayout->rect, lpLayout);
    pLayout->rect = m_pClient->GetPaneWindowRect();
}

void CXTPDockingPaneLayout::Normalize()
{
    std::vector<CXTPDockingPaneBase*> gone;
    for (const auto& pPiece : m_pieces) {
        if (pPiece->GetType() == xtpPaneTypeTabbedContainer
            && static_cast<CXTPDockingPaneTabbedContainer*>(pPiece.get())->GetPaneCount() == 0)
            gone.push_back(pPiece.get());
        if (pPiece->GetType() == xtpPaneTypeMiniWnd
            && static_cast<CXTPDockingPaneMiniWnd*>(pPiece.get())->GetTopContainer() == nullptr)
            gone.push_back(pPiece.get());
    }
    for (CXTPDockingPaneBase* pPiece : gone)
        Delete(pPiece);
    NormalizeSplitter(m_pTopContainer);
}

void CXTPDockingPaneLayout::NormalizeSplitter(CXTPDockingPaneSplitterContainer* pSplitter)
{
    const std::vector<CXTPDockingPaneBase*> children = pSplitter->GetPanes();
    for (CXTPDockingPaneBase* pChild : children)
        if (pChild->GetType() == xtpPaneTypeSplitterContainer)
            NormalizeSplitter(static_cast<CXTPDockingPaneSplitterContainer*>(pChild));
    if (pSplitter == m_pTopContainer)
        return;
    auto* pParent = static_cast<CXTPDockingPaneSplitterContainer*>(pSplitter->GetContainer());
    if (pSplitter->GetPanes().empty()) {
        Delete(pSplitter);
    } else if (pSplitter->GetPanes().size() == 1 && pParent != nullptr) {
        CXTPDockingPaneBase* pOnly = pSplitter->GetPanes().front();
        pSplitter->RemovePane(pOnly);
        pOnly->SetDockingSize(pSplitter->GetDockingSize());
        pParent->ReplacePane(pSplitter, pOnly);
        Delete(pSplitter);
    }
}
