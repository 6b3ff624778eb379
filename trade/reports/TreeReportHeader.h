// CTreeReportHeader: a report header whose columns are the leaves of a tree
// of header cells. A group caption spans its visible leaves, each tree
// level takes one row of the header, and a leaf nearer the root spans the
// rows below it. The columns keep their tree order, so they cannot be
// dragged apart.
#pragma once

#include "trade/viewbase/CustomReportHeader.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <vector>

// One node of a header table: the column description (for a group only
// its identifier and caption count) and its parent, NULL for the root.
struct TREEHEADERDESC {
    COLUMNDESC desc;
    const TREEHEADERDESC* pParent;
};

class CTreeReportHeader : public CCustomReportHeader {
    DECLARE_DYNCREATE(CTreeReportHeader)
public:
    CTreeReportHeader();
    CTreeReportHeader(CXTPReportControl* pControl, CXTPReportColumns* pColumns);

    void Draw(CDC* pDC, CRect rcHeader, int nLeftOffset) override;

    // The captions of the leaf's groups and its own, outermost first,
    // joined without separator; empty when no leaf has that identifier.
    CString GetColumnCaption(int nColumn) const;
    // The greatest depth below the root: 2 for groups over columns.
    int GetLevels() const;

    // The tree in table order: node i's description, parent and children.
    struct Node {
        TREEHEADERDESC desc;
        int nParent;
        std::vector<int> children;
    };
    // A node before the first top-level one (nParent < 0), or appended to
    // the first node in pre-order with that identifier; FALSE, adding
    // nothing, when there is none.
    BOOL AddNode(const TREEHEADERDESC& desc, int nParentID, BOOL bTopLevel);
    // The leaves take the item indexes of the columns, in pre-order.
    void NumberLeaves(const COLUMNDESC* pColumns, int nColumns);
    const std::vector<Node>& GetNodes() const { return m_nodes; }
    const std::vector<int>& GetTopLevel() const { return m_topLevel; }

    BOOL IsNodeHidden(int nNode) const;
    int GetNodeWidth(int nNode) const;
    int GetNodeHeight(int nNode) const;
    CRect GetNodeRect(int nNode) const;
    void DrawNode(CDC* pDC, int nNode);

private:
    int Depth(int nNode) const;
    int SubtreeDepth(int nNode) const;
    // Pre-order from the first top-level node.
    void PreOrder(int nNode, std::vector<int>& order) const;
    std::vector<int> PreOrderAll() const;
    std::vector<int> LeavesBelow(int nNode) const;
    CXTPReportColumn* LeafColumn(int nNode) const;
    int RowHeight() const;

    std::vector<Node> m_nodes;
    std::vector<int> m_topLevel;
    CRect m_rcHeader;
};

// Builds the header from the node table and the columns' table and makes
// it the control's; the control's header grows a row per level. FALSE for
// a NULL argument or a control without a window.
BOOL InstallTreeReportHeader(
    CXTPReportControl* pReport, const TREEHEADERDESC* pNodes, int nNodes, const COLUMNDESC* pColumns, int nColumns);
