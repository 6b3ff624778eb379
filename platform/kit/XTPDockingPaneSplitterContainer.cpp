#include "platform/kit/XTPDockingPaneSplitterContainer.h"

#include "platform/kit/XTPDockingPane.h"
#include "platform/kit/XTPDockingPaneTabbedContainer.h"

#include <algorithm>

CXTPDockingPaneSplitterContainer::CXTPDockingPaneSplitterContainer()
    : CXTPDockingPaneBase(xtpPaneTypeSplitterContainer), m_bHoriz(TRUE)
{
}

CXTPDockingPaneSplitterContainer::~CXTPDockingPaneSplitterContainer() = default;

void CXTPDockingPaneSplitterContainer::InsertPane(
    CXTPDockingPaneBase* pPane, CXTPDockingPaneBase* pNeighbour, BOOL bAfter)
{
    auto it = std::find(m_children.begin(), m_children.end(), pNeighbour);
    if (it == m_children.end())
        it = bAfter ? m_children.end() : m_children.begin();
    else if (bAfter)
        ++it;
    m_children.insert(it, pPane);
    pPane->SetParentContainer(this);
}

void CXTPDockingPaneSplitterContainer::ReplacePane(CXTPDockingPaneBase* pOld, CXTPDockingPaneBase* pNew)
{
    auto it = std::find(m_children.begin(), m_children.end(), pOld);
    if (it == m_children.end())
        return;
    *it = pNew;
    pNew->SetParentContainer(this);
    pOld->SetParentContainer(nullptr);
}

void CXTPDockingPaneSplitterContainer::RemovePane(CXTPDockingPaneBase* pPane)
{
    auto it = std::find(m_children.begin(), m_children.end(), pPane);
    if (it == m_children.end())
        return;
    m_children.erase(it);
    if (pPane->GetContainer() == this)
        pPane->SetParentContainer(nullptr);
}

BOOL CXTPDockingPaneSplitterContainer::IsEmpty() const
{
    return std::all_of(m_children.begin(), m_children.end(), [](const CXTPDockingPaneBase* p) { return p->IsEmpty(); });
}

BOOL CXTPDockingPaneSplitterContainer::ContainsClient() const
{
    return std::any_of(
        m_children.begin(), m_children.end(), [](const CXTPDockingPaneBase* p) { return p->ContainsClient(); });
}

void CXTPDockingPaneSplitterContainer::FindPanes(std::vector<CXTPDockingPane*>& panes) const
{
    for (const CXTPDockingPaneBase* pChild : m_children)
        pChild->FindPanes(panes);
}

void CXTPDockingPaneSplitterContainer::OnSizeParent(CWnd* pParent, CRect rect, LPVOID lpLayout)
{
    m_rcWindow = rect;
    std::vector<CXTPDockingPaneBase*> shown;
    for (CXTPDockingPaneBase* pChild : m_children) {
        if (pChild->IsEmpty())
            pChild->OnSizeParent(pParent, CRect(0, 0, 0, 0), lpLayout);
        else
            shown.push_back(pChild);
    }
    if (shown.empty())
        return;
    const int nLength = m_bHoriz ? rect.Width() : rect.Height();
    const int nGaps = kSplitterSize * static_cast<int>(shown.size() - 1);
    auto wanted = [this](const CXTPDockingPaneBase* p) {
        CSize size = p->GetDockingSize();
        // A container keeps its selected pane within the pane's track sizes.
        if (p->GetType() == xtpPaneTypeTabbedContainer) {
            if (const CXTPDockingPane* pPane = static_cast<const CXTPDockingPaneTabbedContainer*>(p)->GetSelected()) {
                size.cx = std::clamp(size.cx, pPane->GetMinTrackSize().cx, pPane->GetMaxTrackSize().cx);
                size.cy = std::clamp(size.cy, pPane->GetMinTrackSize().cy, pPane->GetMaxTrackSize().cy);
            }
        }
        return std::max(1, static_cast<int>(m_bHoriz ? size.cx : size.cy));
    };
    std::vector<int> lengths;
    auto itClient = std::find_if(shown.begin(), shown.end(), [](const CXTPDockingPaneBase* p) { return p->ContainsClient(); });
    if (itClient != shown.end()) {
        int nFixed = 0;
        for (const CXTPDockingPaneBase* p : shown)
            if (!p->ContainsClient())
                nFixed += wanted(p);
        for (const CXTPDockingPaneBase* p : shown)
            lengths.push_back(p->ContainsClient() ? std::max(0, nLength - nGaps - nFixed) : wanted(p));
    } else {
        int nTotal = 0;
        for (const CXTPDockingPaneBase* p : shown)
            nTotal += wanted(p);
        int nLeft = std::max(0, nLength - nGaps);
        for (size_t i = 0; i < shown.size(); ++i) {
            const int n = i + 1 == shown.size() ? nLeft : std::max(0, nLength - nGaps) * wanted(shown[i]) / nTotal;
            lengths.push_back(n);
            nLeft -= n;
        }
    }
    int nPos = m_bHoriz ? rect.left : rect.top;
    const int nEnd = m_bHoriz ? rect.right : rect.bottom;
    for (size_t i = 0; i < shown.size(); ++i) {
        const int nStart = std::min(nPos, nEnd);
        const int nStop = std::min(nPos + lengths[i], nEnd);
        CRect rcChild = m_bHoriz ? CRect(nStart, rect.top, nStop, rect.bottom) : CRect(rect.left, nStart, rect.right, nStop);
        shown[i]->OnSizeParent(pParent, rcChild, lpLayout);
        nPos += lengths[i] + kSplitterSize;
    }
}
