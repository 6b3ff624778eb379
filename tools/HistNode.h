// A level of the history-data schedule tree: a node that owns its children,
// keyed by a 16-bit id. Iteration order is the map's; callers that show or
// walk the children in order sort them by Order.
#pragma once

#include "platform/core/MapWordToPtr.h"
#include "platform/core/PtrArray.h"
#include "platform/core/String.h"

class CHistNode : public CMapWordToPtr {
public:
    // An order of -1 sorts the node by its id.
    CHistNode(int nID, int nOrder, CHistNode* pParent);
    CHistNode(const CHistNode&) = delete;
    CHistNode& operator=(const CHistNode&) = delete;
    virtual ~CHistNode();

    virtual void Clear();
    virtual void Collect(CPtrArray& arr) const;

    CHistNode* FindChild(int nKey) const;
    void AddChild(int nKey, CHistNode* pChild);
    // Ascending Order, stable.
    static void SortByOrder(CPtrArray& arr);
    // Its children as they are shown: by Order.
    void CollectSorted(CPtrArray& arr) const
    {
        Collect(arr);
        SortByOrder(arr);
    }

    CString m_strName;
    CString m_strName2;
    int m_nID;
    int m_nOrder;
    CHistNode* m_pParent;
};
