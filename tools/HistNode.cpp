/*
 * Keeps the children of a tree level in a map and owns them: Clear deletes the whole subtree, and
 * the destructor calls it. Collect gives the map's order, and SortByOrder puts such an array in
 * display order.
 */
#include "tools/HistNode.h"

// An order of -1 falls back to the id, so a node with id 7 sorts as 7.
CHistNode::CHistNode(int nID, int nOrder, CHistNode* pParent)
    : CMapWordToPtr(10), m_nID(nID), m_nOrder(nOrder == -1 ? nID : nOrder), m_pParent(pParent)
{
}

// Each child's own destructor releases what lies below it.
CHistNode::~CHistNode()
{
    CHistNode::Clear();
}

void CHistNode::Clear()
{
    for (CPair* pPair = PGetFirstAssoc(); pPair != NULL; pPair = PGetNextAssoc(pPair)) {
        CHistNode* pChild = static_cast<CHistNode*>(pPair->value);
        pChild->Clear();
        delete pChild;
    }
    // Until this call the map still holds pointers to the deleted children.
    RemoveAll();
}

void CHistNode::Collect(CPtrArray& arr) const
{
    for (const CPair* pPair = PGetFirstAssoc(); pPair != NULL; pPair = PGetNextAssoc(pPair))
        arr.Add(pPair->value);
}

CHistNode* CHistNode::FindChild(int nKey) const
{
    void* pChild = NULL;
    // The key is cut to 16 bits as in AddChild, so 65537 finds the child stored under 1.
    return Lookup(static_cast<WORD>(nKey), pChild) ? static_cast<CHistNode*>(pChild) : NULL;
}

void CHistNode::AddChild(int nKey, CHistNode* pChild)
{
    SetAt(static_cast<WORD>(nKey), pChild);
}

// An insertion sort that moves only strictly greater orders, so equal ones keep their sequence.
void CHistNode::SortByOrder(CPtrArray& arr)
{
    for (INT_PTR i = 1; i < arr.GetSize(); ++i) {
        void* pItem = arr[i];
        const int nOrder = static_cast<CHistNode*>(pItem)->m_nOrder;
        INT_PTR j = i;
        for (; j > 0 && static_cast<CHistNode*>(arr[j - 1])->m_nOrder > nOrder; --j)
            arr[j] = arr[j - 1];
        arr[j] = pItem;
    }
}
