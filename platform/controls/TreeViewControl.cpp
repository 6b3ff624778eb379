/*
 * Keeps a tree of items, shows its open part as a scrolled list of rows, and reports changes to
 * the parent. TreeViewWindowProc passes messages to CTreeView::Handle, which checks item handles
 * with NodeOf before acting on them. Rows flattens the open branches, and painting, hit testing
 * and scrolling work on row numbers from it, counted from m_top. Select and Expand ask the parent
 * first and tell it afterwards; since its handler may delete items, they check that the node is
 * still live. On destruction the items are deleted with notifications, and the destructor frees
 * whatever is left.
 */
#include "platform/controls/TreeViewControl.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/RowView.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

// An HTREEITEM is the address of one of these, so a node must stay where it is for as long as it
// lives.
struct _TREEITEM {
    std::string text;
    // When set, text is kept empty and TextOf asks the parent each time the text is needed.
    bool textCallback = false;
    int image = 0;
    int selectedImage = 0;
    // What the program says about children, for a button on an item that is not filled yet. Real
    // kids take precedence over it, and I_CHILDRENCALLBACK means the parent is asked.
    int children = 0;
    LPARAM param = 0;
    // TVIS_* bits, with the state image's index held from bit 12 up; the check box uses that
    // index.
    UINT state = 0;
    // Top-level items point to the view's m_root, which is the one node in the tree without a
    // parent.
    _TREEITEM* parent = nullptr;
    // Owned through raw pointers: the nodes are freed by Delete or FreeTree, not by the vector.
    std::vector<_TREEITEM*> kids;
};

namespace {

typedef _TREEITEM CNode;

constexpr int kBoxSize = 9;
constexpr int kCheckSize = 13;

class CTreeView : public CRowView {
public:
    explicit CTreeView(HWND hwnd) : CRowView(hwnd) {}
    ~CTreeView() override { FreeTree(&m_root); }

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC hdc);

private:
    DWORD Style() const { return static_cast<DWORD>(GetWindowLong(m_hwnd, GWL_STYLE)); }
    // Looks the address up before anything reads through it, so a handle to a deleted item gives
    // nullptr instead of a read of freed memory. TVI_ROOT gives nullptr too, because m_root is not
    // in m_live; callers that accept the root test for it first.
    CNode* NodeOf(HTREEITEM item) const
    {
        CNode* node = reinterpret_cast<CNode*>(item);
        return m_live.count(node) != 0 ? node : nullptr;
    }
    static HTREEITEM HandleOf(CNode* node) { return reinterpret_cast<HTREEITEM>(node); }

    // Counts by building the whole row list, so the cost grows with the number of open items.
    int RowCount() const override { return static_cast<int>(Rows().size()); }
    int PageRows() const override { return VisibleCount(); }
    LRESULT NotifyTree(UINT code, UINT action, CNode* oldNode, CNode* newNode);
    std::string TextOf(CNode* node);
    bool HasChildren(CNode* node);
    void FillItem(CNode* node, TVITEM* item);

    // The rows shown, top to bottom, with their depth.
    std::vector<std::pair<CNode*, int>> Rows() const;
    int RowOf(CNode* node) const;
    int VisibleCount() const;
    RECT RowRect(int row) const;
    int Indent(int depth) const;
    HTREEITEM HitTest(POINT pt, UINT* flags) const;
    void UpdateScrollBars() override;
    void EnsureVisible(CNode* node);
    void MeasureRows();

    HTREEITEM Insert(const TVINSERTSTRUCT& insert);
    void Delete(CNode* node);
    void FreeTree(CNode* node);
    BOOL Expand(CNode* node, UINT code, bool byUser);
    BOOL Select(CNode* node, UINT action);
    HTREEITEM Next(CNode* node, UINT code) const;
    void SortChildren(CNode* parent, PFNTVCOMPARE compare, LPARAM data);

    void OnButtonDown(UINT message, POINT pt);
    void OnKey(UINT vk);

    // A hidden holder for the top-level items. It has no row and is not handed out as an item;
    // Next answers null where the parent would be this node.
    CNode m_root;
    // Holds the nodes that are in the tree, m_root excepted. Insert adds to it and Delete and
    // FreeTree remove, and the three must keep it exact, since NodeOf and TVM_GETCOUNT rely on it.
    std::set<CNode*> m_live;
    // Kept in step with the node's TVIS_SELECTED bit by Select, which is why Insert and
    // TVM_SETITEM do not set that bit themselves.
    CNode* m_selected = nullptr;
    CNode* m_dropHilite = nullptr;
    // Row height set by the program; zero or less means that MeasureRows works it out.
    int m_fixedHeight = -1;
    int m_indent = 19;
};

// Carries copies of the handle, state and param of both nodes; a null node leaves its half zeroed.
// The result is the parent's answer, which Select and Expand take as a refusal when it is
// non-zero. The handler may change the tree, so a node pointer held across this call needs
// checking before further use.
LRESULT CTreeView::NotifyTree(UINT code, UINT action, CNode* oldNode, CNode* newNode)
{
    NMTREEVIEW note = {};
    note.action = action;
    note.itemOld.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    note.itemNew.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    if (oldNode != nullptr) {
        note.itemOld.hItem = HandleOf(oldNode);
        note.itemOld.state = oldNode->state;
        note.itemOld.lParam = oldNode->param;
    }
    if (newNode != nullptr) {
        note.itemNew.hItem = HandleOf(newNode);
        note.itemNew.state = newNode->state;
        note.itemNew.lParam = newNode->param;
    }
    return Notify(code, &note.hdr);
}

std::string CTreeView::TextOf(CNode* node)
{
    if (!node->textCallback)
        return node->text;
    char buffer[1024] = {};
    NMTVDISPINFO info = {};
    info.item.mask = TVIF_TEXT;
    info.item.hItem = HandleOf(node);
    info.item.pszText = buffer;
    info.item.cchTextMax = static_cast<int>(sizeof(buffer));
    info.item.lParam = node->param;
    Notify(TVN_GETDISPINFO, &info.hdr);
    // The parent may fill the buffer or point pszText at its own string, so the pointer is read
    // back from the answer. A null or callback pointer counts as empty text.
    if (info.item.pszText == nullptr || info.item.pszText == LPSTR_TEXTCALLBACK)
        return std::string();
    // Copies the text out while the buffer still exists, reading at most 1023 characters even if
    // no terminator is found.
    return std::string(info.item.pszText, strnlen(info.item.pszText, sizeof(buffer) - 1));
}

// Can send a notification when the item has no kids and uses I_CHILDRENCALLBACK. The request
// starts zeroed, so a parent that does not answer means no children.
bool CTreeView::HasChildren(CNode* node)
{
    if (!node->kids.empty())
        return true;
    if (node->children != I_CHILDRENCALLBACK)
        return node->children > 0;
    NMTVDISPINFO info = {};
    info.item.mask = TVIF_CHILDREN;
    info.item.hItem = HandleOf(node);
    info.item.lParam = node->param;
    Notify(TVN_GETDISPINFO, &info.hdr);
    return info.item.cChildren > 0;
}

// Writes just the fields that the mask asks for and leaves the others as the caller had them.
void CTreeView::FillItem(CNode* node, TVITEM* item)
{
    if ((item->mask & TVIF_TEXT) != 0 && item->pszText != nullptr && item->cchTextMax > 0) {
        std::string text = TextOf(node);
        // Leaves one place for the terminator: a buffer of 4 receives "Fol" from "Folder".
        size_t n = std::min(text.size(), static_cast<size_t>(item->cchTextMax - 1));
        std::memcpy(item->pszText, text.data(), n);
        item->pszText[n] = '\0';
    }
    if ((item->mask & TVIF_IMAGE) != 0)
        item->iImage = node->image;
    if ((item->mask & TVIF_SELECTEDIMAGE) != 0)
        item->iSelectedImage = node->selectedImage;
    if ((item->mask & TVIF_PARAM) != 0)
        item->lParam = node->param;
    // A state mask of zero is taken as a request for the whole state.
    if ((item->mask & TVIF_STATE) != 0)
        item->state = node->state & (item->stateMask != 0 ? item->stateMask : 0xFFFFFFFFu);
    // A callback item reports I_CHILDRENCALLBACK itself without asking the parent; otherwise any
    // real kids make the answer 1.
    if ((item->mask & TVIF_CHILDREN) != 0)
        item->cChildren = node->children == I_CHILDRENCALLBACK ? I_CHILDRENCALLBACK : (node->kids.empty() ? node->children : 1);
}

// Walks the tree depth first with its own stack instead of recursion. Kids are pushed in reverse
// so that the first one is popped first: with A open over B and C, followed by D, the result is A
// 0, B 1, C 1, D 0. The list is built anew on each call, and its row numbers hold only until the
// tree changes.
std::vector<std::pair<CNode*, int>> CTreeView::Rows() const
{
    std::vector<std::pair<CNode*, int>> rows;
    std::vector<std::pair<CNode*, int>> stack;
    for (auto it = m_root.kids.rbegin(); it != m_root.kids.rend(); ++it)
        stack.emplace_back(*it, 0);
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        rows.emplace_back(node, depth);
        if ((node->state & TVIS_EXPANDED) != 0)
            for (auto it = node->kids.rbegin(); it != node->kids.rend(); ++it)
                stack.emplace_back(*it, depth + 1);
    }
    return rows;
}

// Gives -1 for an item inside a closed branch, which has no row.
int CTreeView::RowOf(CNode* node) const
{
    std::vector<std::pair<CNode*, int>> rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].first == node)
            return static_cast<int>(i);
    return -1;
}

int CTreeView::VisibleCount() const
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    // Counts whole rows, so 100 pixels with rows of 16 give 6. It is at least 1, which keeps
    // paging moving in a very low window.
    return std::max(1, static_cast<int>(client.bottom) / std::max(1, m_itemHeight));
}

RECT CTreeView::RowRect(int row) const
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    // Rows scrolled off above the window get a negative top.
    int top = (row - m_top) * m_itemHeight;
    return RECT{0, top, client.right, top + m_itemHeight};
}

// Where an item's content starts: its depth's indent, one more when the roots have lines or buttons.
int CTreeView::Indent(int depth) const
{
    const bool rootButton = (Style() & TVS_LINESATROOT) != 0;
    // With an indent of 19 and TVS_LINESATROOT, depth 0 starts at 21 and depth 1 at 40. The space
    // just left of that point holds the item's lines and button.
    return (depth + (rootButton ? 1 : 0)) * m_indent + 2;
}

// Goes through a row from left to right in the order that Paint draws it: indent, button, check
// box, icon, label. The widths are repeated in both and in TVM_GETITEMRECT, so a change to one has
// to be made in the others, or clicks will miss what is shown.
HTREEITEM CTreeView::HitTest(POINT pt, UINT* flags) const
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    *flags = TVHT_NOWHERE;
    if (pt.y < 0) {
        *flags = TVHT_ABOVE;
        return nullptr;
    }
    if (pt.y >= client.bottom) {
        *flags = TVHT_BELOW;
        return nullptr;
    }
    std::vector<std::pair<CNode*, int>> rows = Rows();
    // Adds the scroll offset: with m_top 3 and rows of 16 pixels, y 40 falls in row 5.
    int row = m_top + pt.y / std::max(1, m_itemHeight);
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return nullptr;
    auto [node, depth] = rows[static_cast<size_t>(row)];
    int x = Indent(depth);
    if (pt.x < x) {
        // The whole last indent step before the content counts as the button, which is easier to
        // hit than the drawn box: at depth 1 with content at 40 it covers x 21 to 39. Top-level
        // items have one only with TVS_LINESATROOT.
        const bool hasButton = (Style() & TVS_HASBUTTONS) != 0 && (depth > 0 || (Style() & TVS_LINESATROOT) != 0);
        *flags = hasButton && pt.x >= x - m_indent ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
        return HandleOf(node);
    }
    if ((Style() & TVS_CHECKBOXES) != 0) {
        if (pt.x < x + kCheckSize + 3) {
            *flags = TVHT_ONITEMSTATEICON;
            return HandleOf(node);
        }
        x += kCheckSize + 3;
    }
    int cx = 0, cy = 0;
    if (IconSize(TVSIL_NORMAL, &cx, &cy)) {
        if (pt.x < x + cx) {
            *flags = TVHT_ONITEMICON;
            return HandleOf(node);
        }
        x += cx + 2;
    }
    // TextOf is not const because it may notify the parent for callback text, hence the cast. The
    // label is the text plus 4 pixels, the same width as in Paint.
    const SIZE size = TextExtent(const_cast<CTreeView*>(this)->TextOf(node));
    *flags = pt.x < x + size.cx + 4 || (Style() & TVS_FULLROWSELECT) != 0 ? TVHT_ONITEMLABEL : TVHT_ONITEMRIGHT;
    return HandleOf(node);
}

void CTreeView::UpdateScrollBars()
{
    if ((Style() & TVS_NOSCROLL) == 0)
        SetVerticalScrollBar();
}

// An item has a row only when its ancestors are open, so these are opened first, from the nearest
// outwards. If the parent refuses one of them, the row is not found and nothing is scrolled.
void CTreeView::EnsureVisible(CNode* node)
{
    for (CNode* parent = node->parent; parent != nullptr && parent != &m_root; parent = parent->parent)
        if ((parent->state & TVIS_EXPANDED) == 0)
            Expand(parent, TVE_EXPAND, false);
    int row = RowOf(node);
    if (row >= 0)
        ScrollIntoView(row);
}

// Must be called again whenever the font, the image list or the fixed height changes, since the
// row height follows from them. A height set by the program wins outright, even over the 15 pixels
// that check boxes otherwise need.
void CTreeView::MeasureRows()
{
    if (m_fixedHeight > 0) {
        m_itemHeight = m_fixedHeight;
        return;
    }
    m_itemHeight = RowHeightFor(2, TVSIL_NORMAL);
    if ((Style() & TVS_CHECKBOXES) != 0)
        m_itemHeight = std::max(m_itemHeight, kCheckSize + 2);
}

// A null parent handle means the top level, while an unknown one makes the insertion fail with a
// null handle. The new node is owned by the unique_ptr while it is being filled in and passes to
// the parent's kids at the end.
HTREEITEM CTreeView::Insert(const TVINSERTSTRUCT& insert)
{
    CNode* parent = insert.hParent == nullptr || insert.hParent == TVI_ROOT ? &m_root : NodeOf(insert.hParent);
    if (parent == nullptr)
        return nullptr;
    auto node = std::make_unique<CNode>();
    const TVITEM& item = insert.item;
    if ((item.mask & TVIF_TEXT) != 0) {
        node->textCallback = item.pszText == LPSTR_TEXTCALLBACK;
        // The callback marker is not a readable string, so it must not be copied as text.
        node->text = item.pszText != nullptr && !node->textCallback ? item.pszText : "";
    }
    if ((item.mask & TVIF_IMAGE) != 0)
        node->image = item.iImage;
    if ((item.mask & TVIF_SELECTEDIMAGE) != 0)
        node->selectedImage = item.iSelectedImage;
    if ((item.mask & TVIF_PARAM) != 0)
        node->param = item.lParam;
    if ((item.mask & TVIF_CHILDREN) != 0)
        node->children = item.cChildren;
    // The selected bit is dropped because setting it alone would leave m_selected pointing
    // elsewhere.
    if ((item.mask & TVIF_STATE) != 0)
        node->state = item.state & item.stateMask & ~static_cast<UINT>(TVIS_SELECTED);
    // State image 1 is the unchecked box and 2 the checked one; an item inserted without either
    // starts unchecked.
    if ((Style() & TVS_CHECKBOXES) != 0 && (node->state & TVIS_STATEIMAGEMASK) == 0)
        node->state |= 1u << 12;
    node->parent = parent;
    std::vector<CNode*>& kids = parent->kids;
    // Stays at the end for TVI_LAST, a null handle, or a handle that is not one of this parent's
    // kids.
    auto at = kids.end();
    if (insert.hInsertAfter == TVI_FIRST) {
        at = kids.begin();
    } else if (insert.hInsertAfter == TVI_SORT) {
        // Finds the first sibling that sorts after the new text, ignoring case, so an item equal
        // to existing ones goes behind them. This relies on the siblings being in order already.
        at = std::find_if(kids.begin(), kids.end(),
            [&](CNode* other) { return strcasecmp(node->text.c_str(), other->text.c_str()) < 0; });
    } else if (insert.hInsertAfter != TVI_LAST && insert.hInsertAfter != nullptr) {
        auto after = std::find(kids.begin(), kids.end(), NodeOf(insert.hInsertAfter));
        at = after == kids.end() ? kids.end() : after + 1;
    }
    CNode* raw = node.release();
    kids.insert(at, raw);
    // From here on NodeOf accepts the handle that is returned.
    m_live.insert(raw);
    UpdateScrollBars();
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return HandleOf(raw);
}

// Frees everything below a node without telling the parent, and leaves the node itself to the
// caller. It does not reset m_selected or m_dropHilite, so it suits only the destructor; use
// Delete while the view is in use.
void CTreeView::FreeTree(CNode* node)
{
    for (CNode* kid : node->kids) {
        FreeTree(kid);
        m_live.erase(kid);
        delete kid;
    }
    node->kids.clear();
}

void CTreeView::Delete(CNode* node)
{
    // Children go first, each told to the parent.
    std::vector<CNode*> kids = node->kids;
    // Runs over a copy, because each nested call removes the kid from node->kids and would upset a
    // loop over the vector itself.
    for (CNode* kid : kids)
        Delete(kid);
    // The root is a member of the view, so deleting it means emptying it.
    if (node == &m_root)
        return;
    // Sent while the node still exists and its handle is valid, so the parent can use the param to
    // release its own data.
    NotifyTree(TVN_DELETEITEM, TVC_UNKNOWN, node, nullptr);
    if (m_selected == node)
        m_selected = nullptr;
    if (m_dropHilite == node)
        m_dropHilite = nullptr;
    // The node is unlinked and taken out of m_live before it is freed, so no lookup can find it
    // afterwards. Scroll position and repainting are left to the caller.
    std::vector<CNode*>& siblings = node->parent->kids;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
    m_live.erase(node);
    delete node;
}

BOOL CTreeView::Expand(CNode* node, UINT code, bool byUser)
{
    const bool expanded = (node->state & TVIS_EXPANDED) != 0;
    UINT action = code & 0x3;
    // The low two bits hold the action. Toggle opens a closed item and closes an open one.
    bool open = action == TVE_EXPAND || (action == TVE_TOGGLE && !expanded);
    // Nothing to do when the item is already as asked, except with TVE_COLLAPSERESET, which must
    // still drop the kids of an item that is already closed.
    if (action == 0 || open == expanded) {
        if ((code & TVE_COLLAPSERESET) == 0)
            return FALSE;
    }
    // A program's expand is told the first time only, so that the parent can fill the item.
    const bool tell = byUser || (node->state & TVIS_EXPANDEDONCE) == 0;
    const UINT tvAction = open ? TVE_EXPAND : TVE_COLLAPSE;
    // Sent before the state changes, so the parent can add kids in time for an opening or refuse
    // with a non-zero answer.
    if (tell && NotifyTree(TVN_ITEMEXPANDING, tvAction, nullptr, node) != 0)
        return FALSE;
    // The handler may have deleted the node. The test looks only at the address, so it is valid
    // even then.
    if (NodeOf(HandleOf(node)) == nullptr)
        return FALSE;
    if (open)
        node->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    else
        node->state &= ~static_cast<UINT>(TVIS_EXPANDED);
    // A selection inside a closed item moves to the item.
    if (!open && m_selected != nullptr) {
        // Without this the selection would sit in a branch with no rows. The walk starts at the
        // selection's parent, so closing the selected item itself changes nothing.
        for (CNode* up = m_selected->parent; up != nullptr; up = up->parent)
            if (up == node) {
                Select(node, TVC_UNKNOWN);
                break;
            }
    }
    // Removes the kids and forgets that the item was ever open, so that the program's next expand
    // is announced again and the parent can refill it.
    if (!open && (code & TVE_COLLAPSERESET) != 0) {
        std::vector<CNode*> kids = node->kids;
        for (CNode* kid : kids)
            Delete(kid);
        node->state &= ~static_cast<UINT>(TVIS_EXPANDEDONCE);
    }
    if (tell)
        NotifyTree(TVN_ITEMEXPANDED, tvAction, nullptr, node);
    // Closing can leave fewer rows than the view was scrolled past. With 10 rows left and 6
    // visible, an m_top of 8 becomes 4; when the rows all fit it becomes 0.
    m_top = std::max(0, std::min(m_top, static_cast<int>(Rows().size()) - VisibleCount()));
    UpdateScrollBars();
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return TRUE;
}

// A null node clears the selection. Choosing the item that is already selected succeeds without
// notifications. TVN_SELCHANGING can refuse the change; TVN_SELCHANGED comes last, when state and
// m_selected already agree.
BOOL CTreeView::Select(CNode* node, UINT action)
{
    if (node == m_selected)
        return TRUE;
    if (NotifyTree(TVN_SELCHANGING, action, m_selected, node) != 0)
        return FALSE;
    // The item about to be selected may have been deleted by the TVN_SELCHANGING handler.
    if (node != nullptr && NodeOf(HandleOf(node)) == nullptr)
        return FALSE;
    // Read after the notification and not before, since Delete clears m_selected if the handler
    // removed the old item.
    CNode* old = m_selected != nullptr && NodeOf(HandleOf(m_selected)) != nullptr ? m_selected : nullptr;
    if (old != nullptr)
        old->state &= ~static_cast<UINT>(TVIS_SELECTED);
    m_selected = node;
    if (node != nullptr) {
        node->state |= TVIS_SELECTED;
        EnsureVisible(node);
    }
    InvalidateRect(m_hwnd, nullptr, TRUE);
    NotifyTree(TVN_SELCHANGED, action, old, node);
    return TRUE;
}

// Answers the relations of TVM_GETNEXTITEM; a null node stands for the root where that makes
// sense, as for TVGN_CHILD. No match gives a null handle.
HTREEITEM CTreeView::Next(CNode* node, UINT code) const
{
    auto sibling = [](CNode* of, int step) -> CNode* {
        if (of == nullptr || of->parent == nullptr)
            return nullptr;
        std::vector<CNode*>& kids = of->parent->kids;
        auto it = std::find(kids.begin(), kids.end(), of);
        if (it == kids.end())
            return nullptr;
        if (step < 0)
            return it == kids.begin() ? nullptr : *(it - 1);
        return it + 1 == kids.end() ? nullptr : *(it + 1);
    };
    switch (code) {
    case TVGN_ROOT:
        return m_root.kids.empty() ? nullptr : HandleOf(m_root.kids.front());
    case TVGN_NEXT:
        return HandleOf(sibling(node, 1));
    case TVGN_PREVIOUS:
        return HandleOf(sibling(node, -1));
    case TVGN_PARENT:
        return node != nullptr && node->parent != &m_root ? HandleOf(node->parent) : nullptr;
    case TVGN_CHILD: {
        // Without an item, the first child is the first top-level item.
        const CNode* of = node != nullptr ? node : &m_root;
        return of->kids.empty() ? nullptr : HandleOf(of->kids.front());
    }
    case TVGN_CARET:
        return HandleOf(m_selected);
    case TVGN_DROPHILITE:
        return HandleOf(m_dropHilite);
    // TVGN_FIRSTVISIBLE depends on the scroll position, but the other three mean visible as having
    // a row, even one outside the window: TVGN_LASTVISIBLE is the end of the whole list. An item
    // in a closed branch has no next or previous here.
    case TVGN_FIRSTVISIBLE:
    case TVGN_LASTVISIBLE:
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
        std::vector<std::pair<CNode*, int>> rows = Rows();
        if (rows.empty())
            return nullptr;
        if (code == TVGN_FIRSTVISIBLE)
            return m_top < static_cast<int>(rows.size()) ? HandleOf(rows[static_cast<size_t>(m_top)].first) : nullptr;
        if (code == TVGN_LASTVISIBLE)
            return HandleOf(rows.back().first);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].first != node)
                continue;
            if (code == TVGN_NEXTVISIBLE)
                return i + 1 < rows.size() ? HandleOf(rows[i + 1].first) : nullptr;
            return i > 0 ? HandleOf(rows[i - 1].first) : nullptr;
        }
        return nullptr;
    }
    default:
        return nullptr;
    }
}

// Orders the direct kids only. The sort is stable, so equal items keep their order, and nodes do
// not move in memory, so handles and the selection stay valid. A compare function receives the
// params of the items, not their handles; without one, callback texts are asked for anew at each
// comparison.
void CTreeView::SortChildren(CNode* parent, PFNTVCOMPARE compare, LPARAM data)
{
    std::stable_sort(parent->kids.begin(), parent->kids.end(), [&](CNode* a, CNode* b) {
        if (compare != nullptr)
            return compare(a->param, b->param, data) < 0;
        return strcasecmp(TextOf(a).c_str(), TextOf(b).c_str()) < 0;
    });
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

void CTreeView::Paint(HDC hdc)
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    FillBackground(hdc, client);
    HGDIOBJ oldFont = SelectObject(hdc, ZulControlFont(m_font));
    SetBkMode(hdc, TRANSPARENT);
    const bool focus = GetFocus() == m_hwnd;
    // One list serves the whole pass; calling Rows for every row would walk the tree again each
    // time.
    std::vector<std::pair<CNode*, int>> rows = Rows();
    HPEN linePen = CreatePen(PS_DOT, 1, GetSysColor(COLOR_GRAYTEXT));
    // One row more than fit whole, for the one cut off at the bottom edge.
    for (int row = m_top; row < static_cast<int>(rows.size()) && row < m_top + VisibleCount() + 1; ++row) {
        auto [node, depth] = rows[static_cast<size_t>(row)];
        RECT rc = RowRect(row);
        int x = Indent(depth);
        const int middle = (rc.top + rc.bottom) / 2;
        const bool hasButton = (Style() & TVS_HASBUTTONS) != 0 && (depth > 0 || (Style() & TVS_LINESATROOT) != 0);
        if ((Style() & TVS_HASLINES) != 0 && (depth > 0 || (Style() & TVS_LINESATROOT) != 0)) {
            HGDIOBJ oldPen = SelectObject(hdc, linePen);
            // Draws an elbow from the row's top to its middle and then right to the content. With
            // content at 21 and an indent of 19 the upright is at x 12.
            MoveToEx(hdc, x - m_indent / 2, rc.top, nullptr);
            LineTo(hdc, x - m_indent / 2, middle);
            LineTo(hdc, x, middle);
            SelectObject(hdc, oldPen);
        }
        // A callback item is asked about here, so painting can send notifications to the parent.
        if (hasButton && HasChildren(node)) {
            // Centred on the upright of the lines: for content at 21 the box spans x 8 to 17.
            RECT box = {x - m_indent / 2 - kBoxSize / 2, middle - kBoxSize / 2, 0, 0};
            box.right = box.left + kBoxSize;
            box.bottom = box.top + kBoxSize;
            FillRect(hdc, &box, GetSysColorBrush(COLOR_WINDOW));
            FrameRect(hdc, &box, GetSysColorBrush(COLOR_GRAYTEXT));
            HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(BLACK_PEN));
            MoveToEx(hdc, box.left + 2, middle, nullptr);
            LineTo(hdc, box.right - 2, middle);
            // The second stroke turns the minus of an open item into the plus of a closed one.
            if ((node->state & TVIS_EXPANDED) == 0) {
                MoveToEx(hdc, (box.left + box.right) / 2, box.top + 2, nullptr);
                LineTo(hdc, (box.left + box.right) / 2, box.bottom - 2);
            }
            SelectObject(hdc, oldPen);
        }
        if ((Style() & TVS_CHECKBOXES) != 0) {
            RECT check = {x, middle - kCheckSize / 2, x + kCheckSize, middle - kCheckSize / 2 + kCheckSize};
            // Index 2 is drawn checked and any other index unchecked, matching the click in
            // OnButtonDown.
            int image = static_cast<int>((node->state & TVIS_STATEIMAGEMASK) >> 12);
            ZulDrawCheckBox(hdc, check, image == 2 ? BST_CHECKED : BST_UNCHECKED, GetSysColorBrush(COLOR_WINDOW));
            x += kCheckSize + 3;
        }
        int cx = 0, cy = 0;
        if (IconSize(TVSIL_NORMAL, &cx, &cy)) {
            int image = node == m_selected ? node->selectedImage : node->image;
            ImageList_Draw(m_images[TVSIL_NORMAL], image, hdc, x, middle - cy / 2, ILD_TRANSPARENT);
            x += cx + 2;
        }
        std::string text = TextOf(node);
        SIZE size = {};
        GetTextExtentPoint32(hdc, text.c_str(), static_cast<int>(text.size()), &size);
        RECT label = {x, rc.top, x + size.cx + 4, rc.bottom};
        if ((Style() & TVS_FULLROWSELECT) != 0)
            label.right = rc.right;
        // Without the focus the selection is hidden unless TVS_SHOWSELALWAYS is set; the drop
        // target is marked in either case.
        const bool selected = (node == m_selected && (focus || (Style() & TVS_SHOWSELALWAYS) != 0)) || node == m_dropHilite;
        if (selected)
            FillSelection(hdc, label, focus || node == m_dropHilite);
        // The highlight text colour has to go with the same condition that FillSelection is given,
        // or the text could become unreadable on its background.
        SetTextColor(hdc, selected && (focus || node == m_dropHilite) ? GetSysColor(COLOR_HIGHLIGHTTEXT) : TextColor());
        RECT textRect = label;
        textRect.left += 2;
        DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        if (node == m_selected && focus)
            DrawFocusRect(hdc, &label);
    }
    // A pen must not be deleted while it is selected into a device context; the loop has put the
    // old one back after each use.
    DeleteObject(linePen);
    SelectObject(hdc, oldFont);
}

// Both buttons take the focus, but only the left one goes on to act: on the button it toggles the
// branch, on the check box the mark, and on the rest of the row it selects. A press in the plain
// indent does nothing more.
void CTreeView::OnButtonDown(UINT message, POINT pt)
{
    if (GetFocus() != m_hwnd)
        SetFocus(m_hwnd);
    UINT flags = 0;
    CNode* node = NodeOf(HitTest(pt, &flags));
    if (node == nullptr)
        return;
    if (message == WM_LBUTTONDOWN && (flags & TVHT_ONITEMBUTTON) != 0) {
        Expand(node, TVE_TOGGLE, true);
        return;
    }
    if (message == WM_LBUTTONDOWN && (flags & TVHT_ONITEMSTATEICON) != 0 && (Style() & TVS_CHECKBOXES) != 0) {
        UINT image = (node->state & TVIS_STATEIMAGEMASK) >> 12;
        // Replaces the state image and keeps the other bits: 2 becomes 1, and anything else
        // becomes 2.
        node->state = (node->state & ~static_cast<UINT>(TVIS_STATEIMAGEMASK)) | ((image == 2 ? 1u : 2u) << 12);
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return;
    }
    if (message == WM_LBUTTONDOWN && (flags & (TVHT_ONITEM | TVHT_ONITEMRIGHT)) != 0)
        Select(node, TVC_BYMOUSE);
}

// The parent hears of the key first and its answer is not used. The selection is read afterwards
// because the handler may have changed it.
void CTreeView::OnKey(UINT vk)
{
    NMTVKEYDOWN key = {};
    key.wVKey = static_cast<WORD>(vk);
    Notify(TVN_KEYDOWN, &key.hdr);
    CNode* node = m_selected;
    if (node == nullptr) {
        // With nothing selected, whichever key was pressed selects the first item and does nothing
        // else.
        if (!m_root.kids.empty())
            Select(m_root.kids.front(), TVC_BYKEYBOARD);
        return;
    }
    switch (vk) {
    case VK_UP:
    case VK_DOWN:
        if (CNode* next = NodeOf(Next(node, vk == VK_UP ? TVGN_PREVIOUSVISIBLE : TVGN_NEXTVISIBLE)))
            Select(next, TVC_BYKEYBOARD);
        break;
    case VK_HOME:
        if (!m_root.kids.empty())
            Select(m_root.kids.front(), TVC_BYKEYBOARD);
        break;
    case VK_END:
        if (CNode* last = NodeOf(Next(nullptr, TVGN_LASTVISIBLE)))
            Select(last, TVC_BYKEYBOARD);
        break;
    case VK_LEFT:
        // Left first closes an open item and only on the next press moves up to its parent; a
        // closed top-level item stays put.
        if ((node->state & TVIS_EXPANDED) != 0)
            Expand(node, TVE_COLLAPSE, true);
        else if (node->parent != &m_root)
            Select(node->parent, TVC_BYKEYBOARD);
        break;
    case VK_RIGHT:
        // Right opens a closed item that has or claims children, and on an open one moves to its
        // first kid.
        if ((node->state & TVIS_EXPANDED) == 0 && HasChildren(node))
            Expand(node, TVE_EXPAND, true);
        else if (!node->kids.empty())
            Select(node->kids.front(), TVC_BYKEYBOARD);
        break;
    case VK_ADD:
        Expand(node, TVE_EXPAND, true);
        break;
    case VK_SUBTRACT:
        Expand(node, TVE_COLLAPSE, true);
        break;
    case VK_RETURN: {
        NMHDR note = {};
        Notify(NM_RETURN, &note);
        break;
    }
    default:
        break;
    }
}

LRESULT CTreeView::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT shared = 0;
    // The shared handler of the base class goes first, and a message it takes does not reach the
    // switch below.
    if (HandleShared(message, wParam, lParam, &shared))
        return shared;
    switch (message) {
    case WM_CREATE:
        MeasureRows();
        UpdateScrollBars();
        return 0;
    case WM_DESTROY:
        // Every item is told to the parent while the window is still there.
        Handle(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
        return 0;
    case WM_SIZE:
        UpdateScrollBars();
        return 0;
    case WM_SETFONT:
        m_font = reinterpret_cast<HFONT>(wParam);
        MeasureRows();
        UpdateScrollBars();
        if (LOWORD(lParam) != 0)
            InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        OnButtonDown(message, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
        NMHDR note = {};
        Notify(message == WM_LBUTTONUP ? NM_CLICK : NM_RCLICK, &note);
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        NMHDR note = {};
        // A non-zero answer from the parent suppresses the usual toggle.
        if (Notify(NM_DBLCLK, &note) != 0)
            return 0;
        UINT flags = 0;
        CNode* node = NodeOf(HitTest(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}, &flags));
        if (node != nullptr && (flags & TVHT_ONITEM) != 0)
            Expand(node, TVE_TOGGLE, true);
        return 0;
    }
    case WM_KEYDOWN:
        OnKey(static_cast<UINT>(wParam));
        return 0;
    case TVM_INSERTITEM:
        return lParam != 0 ? reinterpret_cast<LRESULT>(Insert(*reinterpret_cast<const TVINSERTSTRUCT*>(lParam))) : 0;
    case TVM_DELETEITEM: {
        HTREEITEM item = reinterpret_cast<HTREEITEM>(lParam);
        // A null handle means the root here, so it deletes the whole tree just as TVI_ROOT does.
        CNode* node = item == TVI_ROOT || item == nullptr ? &m_root : NodeOf(item);
        if (node == nullptr)
            return FALSE;
        Delete(node);
        // The rows may now be fewer than the scroll offset, so it is pulled back as in Expand.
        m_top = std::max(0, std::min(m_top, static_cast<int>(Rows().size()) - VisibleCount()));
        UpdateScrollBars();
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return TRUE;
    }
    case TVM_EXPAND: {
        CNode* node = NodeOf(reinterpret_cast<HTREEITEM>(lParam));
        return node != nullptr ? Expand(node, static_cast<UINT>(wParam), false) : FALSE;
    }
    case TVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (rect == nullptr)
            return FALSE;
        // The caller's rectangle holds the item handle on entry and the result on return, so the
        // handle is read before anything is written.
        CNode* node = NodeOf(*reinterpret_cast<HTREEITEM*>(lParam));
        int row = node != nullptr ? RowOf(node) : -1;
        if (row < 0)
            return FALSE;
        RECT rc = RowRect(row);
        // With wParam set, the rectangle is narrowed to the label by skipping check box and icon,
        // with the same widths as in Paint.
        if (wParam != 0) {
            rc.left = Indent(Rows()[static_cast<size_t>(row)].second);
            if ((Style() & TVS_CHECKBOXES) != 0)
                rc.left += kCheckSize + 3;
            int cx = 0, cy = 0;
            if (IconSize(TVSIL_NORMAL, &cx, &cy))
                rc.left += cx + 2;
            rc.right = rc.left + TextExtent(TextOf(node)).cx + 4;
        }
        *rect = rc;
        return TRUE;
    }
    case TVM_GETCOUNT:
        // Includes items in closed branches, unlike RowCount.
        return static_cast<LRESULT>(m_live.size());
    case TVM_GETINDENT:
        return m_indent;
    case TVM_SETINDENT:
        m_indent = std::max(1, static_cast<int>(wParam));
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case TVM_GETIMAGELIST:
        return ImageListOf(wParam);
    case TVM_SETIMAGELIST: {
        // Guards the index into m_images.
        if (wParam > TVSIL_STATE)
            return 0;
        // The old list is handed back to the caller and not destroyed here.
        HIMAGELIST old = m_images[wParam];
        m_images[wParam] = reinterpret_cast<HIMAGELIST>(lParam);
        MeasureRows();
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETNEXTITEM: {
        HTREEITEM item = reinterpret_cast<HTREEITEM>(lParam);
        CNode* node = item == TVI_ROOT ? nullptr : NodeOf(item);
        // An unknown handle must not reach Next as null, where it would be taken for the root.
        if (item != nullptr && item != TVI_ROOT && node == nullptr)
            return 0;
        return reinterpret_cast<LRESULT>(Next(node, static_cast<UINT>(wParam)));
    }
    case TVM_SELECTITEM: {
        HTREEITEM item = reinterpret_cast<HTREEITEM>(lParam);
        CNode* node = NodeOf(item);
        // A null handle is valid and clears the selection or the drop mark; an unknown one is
        // refused.
        if (item != nullptr && node == nullptr)
            return FALSE;
        switch (wParam) {
        case TVGN_CARET:
            return Select(node, TVC_UNKNOWN);
        case TVGN_DROPHILITE:
            m_dropHilite = node;
            InvalidateRect(m_hwnd, nullptr, TRUE);
            return TRUE;
        case TVGN_FIRSTVISIBLE:
            if (node != nullptr) {
                // Opens the ancestors first, since RowOf needs the item to have a row.
                EnsureVisible(node);
                ScrollTo(RowOf(node));
            }
            return TRUE;
        default:
            return FALSE;
        }
    }
    case TVM_GETITEM: {
        auto* item = reinterpret_cast<TVITEM*>(lParam);
        CNode* node = item != nullptr ? NodeOf(item->hItem) : nullptr;
        if (node == nullptr)
            return FALSE;
        FillItem(node, item);
        return TRUE;
    }
    case TVM_SETITEM: {
        const auto* item = reinterpret_cast<const TVITEM*>(lParam);
        CNode* node = item != nullptr ? NodeOf(item->hItem) : nullptr;
        if (node == nullptr)
            return FALSE;
        if ((item->mask & TVIF_TEXT) != 0) {
            node->textCallback = item->pszText == LPSTR_TEXTCALLBACK;
            node->text = item->pszText != nullptr && !node->textCallback ? item->pszText : "";
        }
        if ((item->mask & TVIF_IMAGE) != 0)
            node->image = item->iImage;
        if ((item->mask & TVIF_SELECTEDIMAGE) != 0)
            node->selectedImage = item->iSelectedImage;
        if ((item->mask & TVIF_PARAM) != 0)
            node->param = item->lParam;
        if ((item->mask & TVIF_CHILDREN) != 0)
            node->children = item->cChildren;
        if ((item->mask & TVIF_STATE) != 0) {
            // Selection and opening go through their own paths, with their notifications.
            UINT mask = item->stateMask & ~static_cast<UINT>(TVIS_SELECTED | TVIS_EXPANDED);
            // Only the bits in the mask change: with mask 0xF000 a new check mark leaves the other
            // state bits alone.
            node->state = (node->state & ~mask) | (item->state & mask);
            if ((item->stateMask & TVIS_EXPANDED) != 0) {
                bool open = (item->state & TVIS_EXPANDED) != 0;
                if (open != ((node->state & TVIS_EXPANDED) != 0)) {
                    node->state ^= TVIS_EXPANDED;
                    UpdateScrollBars();
                }
            }
            // Only setting the bit acts; the selection is cleared with TVM_SELECTITEM and a null
            // item.
            if ((item->stateMask & TVIS_SELECTED) != 0 && (item->state & TVIS_SELECTED) != 0)
                Select(node, TVC_UNKNOWN);
        }
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return TRUE;
    }
    case TVM_GETITEMSTATE: {
        CNode* node = NodeOf(reinterpret_cast<HTREEITEM>(wParam));
        return node != nullptr ? node->state & static_cast<UINT>(lParam) : 0;
    }
    case TVM_GETVISIBLECOUNT:
        return VisibleCount();
    case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (info == nullptr)
            return 0;
        info->hItem = HitTest(info->pt, &info->flags);
        return reinterpret_cast<LRESULT>(info->hItem);
    }
    case TVM_ENSUREVISIBLE: {
        CNode* node = NodeOf(reinterpret_cast<HTREEITEM>(lParam));
        if (node == nullptr)
            return FALSE;
        EnsureVisible(node);
        return TRUE;
    }
    case TVM_SORTCHILDREN: {
        HTREEITEM item = reinterpret_cast<HTREEITEM>(lParam);
        CNode* node = item == nullptr || item == TVI_ROOT ? &m_root : NodeOf(item);
        if (node == nullptr)
            return FALSE;
        SortChildren(node, nullptr, 0);
        return TRUE;
    }
    case TVM_SORTCHILDRENCB: {
        const auto* sort = reinterpret_cast<const TVSORTCB*>(lParam);
        if (sort == nullptr)
            return FALSE;
        CNode* node = sort->hParent == nullptr || sort->hParent == TVI_ROOT ? &m_root : NodeOf(sort->hParent);
        if (node == nullptr)
            return FALSE;
        SortChildren(node, sort->lpfnCompare, sort->lParam);
        return TRUE;
    }
    case TVM_SETITEMHEIGHT: {
        int old = m_itemHeight;
        // Read as a signed 16-bit value, so that 0xFFFF becomes -1 and returns the rows to their
        // measured height.
        m_fixedHeight = static_cast<short>(LOWORD(wParam));
        MeasureRows();
        UpdateScrollBars();
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return old;
    }
    case TVM_GETITEMHEIGHT:
        return m_itemHeight;
    // A tree answers -1 for a colour it has kept as the system's.
    case TVM_SETBKCOLOR:
        return static_cast<LRESULT>(ShownColor(ChangeColor(m_bkColor, lParam), static_cast<COLORREF>(-1)));
    case TVM_GETBKCOLOR:
        return static_cast<LRESULT>(ShownColor(m_bkColor, static_cast<COLORREF>(-1)));
    case TVM_SETTEXTCOLOR:
        return static_cast<LRESULT>(ShownColor(ChangeColor(m_textColor, lParam), static_cast<COLORREF>(-1)));
    case TVM_GETTEXTCOLOR:
        return static_cast<LRESULT>(ShownColor(m_textColor, static_cast<COLORREF>(-1)));
    default:
        return DefWindowProc(m_hwnd, message, wParam, lParam);
    }
}

} // namespace

// The lambdas turn the free-function callbacks that ZulControlProc takes into calls on the view,
// which already knows its window.
LRESULT CALLBACK TreeViewWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ZulControlProc<CTreeView>(
        hwnd, message, wParam, lParam, [](HWND, HDC hdc, CTreeView& view) { view.Paint(hdc); },
        [](HWND, UINT msg, WPARAM w, LPARAM l, CTreeView* view) { return view->Handle(msg, w, l); });
}
