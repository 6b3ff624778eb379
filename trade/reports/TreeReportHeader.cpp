/*
 * Builds and paints a report header from a tree of cells whose leaves stand for the control's
 * columns. InstallTreeReportHeader fills the tree with AddNode, numbers the leaves and hands the
 * header to the control. Nodes refer to one another by index into m_nodes, and pre-order gives the
 * leaves their left-to-right order. Draw stores the scrolled rectangle in m_rcHeader, from which
 * sizes and positions are worked out on demand, so they hold for the last Draw.
 */
#include "trade/reports/TreeReportHeader.h"

#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutRepPaintMgr.h"

#include <algorithm>
#include <deque>

IMPLEMENT_DYNCREATE(CTreeReportHeader, CCustomReportHeader)

CTreeReportHeader::CTreeReportHeader() = default;

CTreeReportHeader::CTreeReportHeader(CXTPReportControl* pControl, CXTPReportColumns* pColumns)
    : CCustomReportHeader(pControl, pColumns)
{
}

// A parent must be added before its children, as it is looked up among the nodes already linked.
// The lookup goes by item index, so all nodes have to be in before NumberLeaves overwrites the
// leaves' indexes.
BOOL CTreeReportHeader::AddNode(const TREEHEADERDESC& desc, int nParentID, BOOL bTopLevel)
{
    const int nNew = static_cast<int>(m_nodes.size());
    if (bTopLevel) {
        m_nodes.push_back(Node { desc, -1, {} });
        m_topLevel.insert(m_topLevel.begin(), nNew);
        return TRUE;
    }
    for (int nNode : PreOrderAll()) {
        if (m_nodes[nNode].desc.desc.nItemIndex != nParentID)
            continue;
        m_nodes.push_back(Node { desc, nNode, {} });
        m_nodes[nNode].children.push_back(nNew);
        return TRUE;
    }
    return FALSE;
}

// Pairs leaves and columns by position, skipping groups: with group A over two leaves and B over
// one, B's leaf takes pColumns[2]. Leaves beyond nColumns keep their table index.
void CTreeReportHeader::NumberLeaves(const COLUMNDESC* pColumns, int nColumns)
{
    int j = 0;
    for (int nNode : PreOrderAll()) {
        if (j >= nColumns)
            break;
        if (m_nodes[nNode].children.empty())
            m_nodes[nNode].desc.desc.nItemIndex = pColumns[j++].nItemIndex;
    }
}

void CTreeReportHeader::PreOrder(int nNode, std::vector<int>& order) const
{
    order.push_back(nNode);
    for (int nChild : m_nodes[nNode].children)
        PreOrder(nChild, order);
}

std::vector<int> CTreeReportHeader::PreOrderAll() const
{
    std::vector<int> order;
    for (int nTop : m_topLevel)
        PreOrder(nTop, order);
    return order;
}

// A leaf yields itself, so the result has at least one entry, which GetNodeRect relies on for
// front().
std::vector<int> CTreeReportHeader::LeavesBelow(int nNode) const
{
    std::vector<int> order;
    PreOrder(nNode, order);
    order.erase(std::remove_if(order.begin(), order.end(), [this](int n) { return !m_nodes[n].children.empty(); }),
        order.end());
    return order;
}

int CTreeReportHeader::Depth(int nNode) const
{
    int nDepth = 0;
    for (int n = m_nodes[nNode].nParent; n >= 0; n = m_nodes[n].nParent)
        ++nDepth;
    return nDepth;
}

int CTreeReportHeader::SubtreeDepth(int nNode) const
{
    int nDepth = 0;
    for (int nChild : m_nodes[nNode].children)
        nDepth = std::max(nDepth, SubtreeDepth(nChild) + 1);
    return nDepth;
}

int CTreeReportHeader::GetLevels() const
{
    return m_topLevel.empty() ? 0 : SubtreeDepth(m_topLevel.front());
}

// Whole pixels: a header 50 high with 3 levels gives rows of 16, and the last 2 pixels belong to
// no row.
int CTreeReportHeader::RowHeight() const
{
    const int nLevels = GetLevels();
    return nLevels > 0 ? m_rcHeader.Height() / nLevels : m_rcHeader.Height();
}

CXTPReportColumn* CTreeReportHeader::LeafColumn(int nNode) const
{
    return m_pColumns != nullptr ? m_pColumns->Find(m_nodes[nNode].desc.desc.nItemIndex) : nullptr;
}

// A top-level node only holds the tree together: it takes no row and is not painted.
BOOL CTreeReportHeader::IsNodeHidden(int nNode) const
{
    return nNode >= 0 && nNode < static_cast<int>(m_nodes.size()) && (Depth(nNode) == 0 || GetLevels() == 0);
}

int CTreeReportHeader::GetNodeWidth(int nNode) const
{
    if (IsNodeHidden(nNode))
        return m_rcHeader.Width();
    int nWidth = 0;
    for (int nLeaf : LeavesBelow(nNode)) {
        CXTPReportColumn* pColumn = LeafColumn(nLeaf);
        if (pColumn != nullptr && pColumn->IsVisible())
            nWidth += pColumn->GetWidth();
    }
    return nWidth;
}

// A cell takes one row plus the levels its subtree leaves unused. With 2 levels, a group at depth
// 1 over leaves gets 2 - 1 - 1 + 1 = 1 row, and a leaf at depth 1 gets 2.
int CTreeReportHeader::GetNodeHeight(int nNode) const
{
    if (IsNodeHidden(nNode))
        return m_rcHeader.Height();
    return RowHeight() * (GetLevels() - Depth(nNode) - SubtreeDepth(nNode) + 1);
}

// The left edge is the total width of the leaves before this node's first one. With leaves 60, 80
// and 50 wide, a group over the last two starts at 60 and is 130 wide.
CRect CTreeReportHeader::GetNodeRect(int nNode) const
{
    if (IsNodeHidden(nNode))
        return m_rcHeader;
    const std::vector<int> leaves = LeavesBelow(nNode);
    int nLeft = m_rcHeader.left;
    for (int nOther : PreOrderAll()) {
        if (nOther == leaves.front())
            break;
        if (m_nodes[nOther].children.empty())
            nLeft += GetNodeWidth(nOther);
    }
    const int nTop = m_rcHeader.top + RowHeight() * (Depth(nNode) - 1);
    return CRect(nLeft, nTop, nLeft + GetNodeWidth(nNode), nTop + GetNodeHeight(nNode));
}

void CTreeReportHeader::DrawNode(CDC* pDC, int nNode)
{
    if (IsNodeHidden(nNode))
        return;
    const CRect rc = GetNodeRect(nNode);
    if (!m_nodes[nNode].children.empty()) {
        if (auto* pPaintManager = dynamic_cast<CMutRepPaintMgr*>(m_pControl->GetPaintManager()))
            pPaintManager->DrawGroupHeaderCell(pDC, rc, CStrUtil::LoadResourceString(m_nodes[nNode].desc.desc.nCaptionID));
        return;
    }
    CXTPReportColumn* pColumn = LeafColumn(nNode);
    if (pColumn == nullptr || !pColumn->IsVisible())
        return;
    pColumn->SetRect(rc);
    if (rc.Height() > 0)
        m_pControl->GetPaintManager()->DrawColumn(pDC, pColumn, this, rc);
}

void CTreeReportHeader::Draw(CDC* pDC, CRect rcHeader, int nLeftOffset)
{
    rcHeader.OffsetRect(-nLeftOffset, 0);
    m_rcHeader = rcHeader;
    CRect rcClient;
    m_pControl->GetClientRect(&rcClient);
    m_pControl->GetPaintManager()->FillHeaderControl(pDC, CRect(rcClient.left, rcHeader.top, rcClient.right, rcHeader.bottom));
    // Emptied first, so that a column that is hidden or has no leaf does not keep the rectangle of
    // an earlier paint.
    for (int i = 0; i < m_pColumns->GetCount(); ++i)
        m_pColumns->GetAt(i)->SetRect(CRect());
    // Breadth first: a group is painted before the cells under it.
    std::deque<int> queue(m_topLevel.begin(), m_topLevel.end());
    while (!queue.empty()) {
        const int nNode = queue.front();
        queue.pop_front();
        DrawNode(pDC, nNode);
        queue.insert(queue.end(), m_nodes[nNode].children.begin(), m_nodes[nNode].children.end());
    }
}

CString CTreeReportHeader::GetColumnCaption(int nColumn) const
{
    for (int nNode : PreOrderAll()) {
        if (!m_nodes[nNode].children.empty() || m_nodes[nNode].desc.desc.nItemIndex != nColumn)
            continue;
        CString strCaption;
        // Climbs from the leaf to the root, putting each caption in front of those found so far.
        for (int n = nNode; n >= 0; n = m_nodes[n].nParent)
            if (m_nodes[n].desc.desc.nCaptionID != 0)
                strCaption = CStrUtil::LoadResourceString(m_nodes[n].desc.desc.nCaptionID) + strCaption;
        return strCaption;
    }
    return CString();
}

// Parents must come before their children in pNodes: a node whose parent is not found yet is left
// out of the tree.
BOOL InstallTreeReportHeader(
    CXTPReportControl* pReport, const TREEHEADERDESC* pNodes, int nNodes, const COLUMNDESC* pColumns, int nColumns)
{
    if (pReport == nullptr || pNodes == nullptr || pColumns == nullptr || pReport->GetSafeHwnd() == nullptr)
        return FALSE;
    auto* pHeader = new CTreeReportHeader(pReport, pReport->GetColumns());
    pHeader->AllowColumnReorder(FALSE);
    for (int i = 0; i < nNodes; ++i) {
        const TREEHEADERDESC& desc = pNodes[i];
        pHeader->AddNode(desc, desc.pParent != nullptr ? desc.pParent->desc.nItemIndex : -1, desc.pParent == nullptr);
    }
    pHeader->NumberLeaves(pColumns, nColumns);
    // The grids share one look; this one gets its own for its taller header.
    CMutRepPaintMgr* pShared = GetSharedPaintManager();
    auto* pPaintManager = new CMutRepPaintMgr;
    // Two levels double the shared height; the max keeps one row for a tree without levels.
    pPaintManager->m_nHeaderHeight = pShared->GetHeaderHeight() * std::max(1, pHeader->GetLevels());
    pShared->InternalRelease();
    pReport->SetReportHeader(pHeader);
    pReport->SetPaintManager(pPaintManager);
    return TRUE;
}
