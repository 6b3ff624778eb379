// CList: MFC's doubly linked list. A POSITION is the address of a node and
// stays valid until that node is removed.
#pragma once

#include "platform/core/CompareElements.h"
#include "platform/core/Position.h"
#include "platform/core/Types.h"

#include <utility>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList {
public:
    // Nodes are allocated one at a time; MFC's block size is only a hint.
    explicit CList(INT_PTR nBlockSize = 10) { UNUSED(nBlockSize); }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return m_pNodeHead->data; }
    const TYPE& GetHead() const { return m_pNodeHead->data; }
    TYPE& GetTail() { return m_pNodeTail->data; }
    const TYPE& GetTail() const { return m_pNodeTail->data; }

    TYPE RemoveHead();
    TYPE RemoveTail();
    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(NULL, newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(NULL, newElement); }
    void AddHead(CList* pNewList);
    void AddTail(CList* pNewList);
    void RemoveAll();

    POSITION GetHeadPosition() const { return ToPosition(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pNodeTail); }
    TYPE& GetNext(POSITION& rPosition);
    const TYPE& GetNext(POSITION& rPosition) const;
    TYPE& GetPrev(POSITION& rPosition);
    const TYPE& GetPrev(POSITION& rPosition) const;

    TYPE& GetAt(POSITION position) { return ToNode(position)->data; }
    const TYPE& GetAt(POSITION position) const { return ToNode(position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { ToNode(pos)->data = newElement; }
    void RemoveAt(POSITION position);

    POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement);

    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const;
    POSITION FindIndex(INT_PTR nIndex) const;

protected:
    struct CNode {
        template <class V>
        CNode(CNode* next, CNode* prev, V&& value) : pNext(next), pPrev(prev), data(std::forward<V>(value))
        {
        }
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

    static CNode* ToNode(POSITION position) { return reinterpret_cast<CNode*>(position); }
    static POSITION ToPosition(CNode* node) { return reinterpret_cast<POSITION>(node); }
    void Unlink(CNode* node);

    CNode* m_pNodeHead = NULL;
    CNode* m_pNodeTail = NULL;
    INT_PTR m_nCount = 0;
};

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::Unlink(CNode* node)
{
    if (node->pPrev != NULL)
        node->pPrev->pNext = node->pNext;
    else
        m_pNodeHead = node->pNext;
    if (node->pNext != NULL)
        node->pNext->pPrev = node->pPrev;
    else
        m_pNodeTail = node->pPrev;
    m_nCount--;
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveHead()
{
    CNode* node = m_pNodeHead;
    TYPE value(std::move(node->data));
    Unlink(node);
    delete node;
    return value;
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveTail()
{
    CNode* node = m_pNodeTail;
    TYPE value(std::move(node->data));
    Unlink(node);
    delete node;
    return value;
}

// Counting instead of walking to NULL lets a list add itself.
template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddHead(CList* pNewList)
{
    CNode* node = pNewList->m_pNodeTail;
    for (INT_PTR n = pNewList->m_nCount; n > 0; n--, node = node->pPrev)
        AddHead(node->data);
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddTail(CList* pNewList)
{
    CNode* node = pNewList->m_pNodeHead;
    for (INT_PTR n = pNewList->m_nCount; n > 0; n--, node = node->pNext)
        AddTail(node->data);
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAll()
{
    CNode* node = m_pNodeHead;
    while (node != NULL) {
        CNode* next = node->pNext;
        delete node;
        node = next;
    }
    m_pNodeHead = m_pNodeTail = NULL;
    m_nCount = 0;
}

template <class TYPE, class ARG_TYPE>
TYPE& CList<TYPE, ARG_TYPE>::GetNext(POSITION& rPosition)
{
    CNode* node = ToNode(rPosition);
    rPosition = ToPosition(node->pNext);
    return node->data;
}

template <class TYPE, class ARG_TYPE>
const TYPE& CList<TYPE, ARG_TYPE>::GetNext(POSITION& rPosition) const
{
    CNode* node = ToNode(rPosition);
    rPosition = ToPosition(node->pNext);
    return node->data;
}

template <class TYPE, class ARG_TYPE>
TYPE& CList<TYPE, ARG_TYPE>::GetPrev(POSITION& rPosition)
{
    CNode* node = ToNode(rPosition);
    rPosition = ToPosition(node->pPrev);
    return node->data;
}

template <class TYPE, class ARG_TYPE>
const TYPE& CList<TYPE, ARG_TYPE>::GetPrev(POSITION& rPosition) const
{
    CNode* node = ToNode(rPosition);
    rPosition = ToPosition(node->pPrev);
    return node->data;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position)
{
    CNode* node = ToNode(position);
    Unlink(node);
    delete node;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement)
{
    CNode* next = position != NULL ? ToNode(position) : m_pNodeHead;
    CNode* prev = next != NULL ? next->pPrev : NULL;
    CNode* node = new CNode(next, prev, newElement);
    if (prev != NULL)
        prev->pNext = node;
    else
        m_pNodeHead = node;
    if (next != NULL)
        next->pPrev = node;
    else
        m_pNodeTail = node;
    m_nCount++;
    return ToPosition(node);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement)
{
    CNode* prev = position != NULL ? ToNode(position) : m_pNodeTail;
    CNode* next = prev != NULL ? prev->pNext : NULL;
    CNode* node = new CNode(next, prev, newElement);
    if (prev != NULL)
        prev->pNext = node;
    else
        m_pNodeHead = node;
    if (next != NULL)
        next->pPrev = node;
    else
        m_pNodeTail = node;
    m_nCount++;
    return ToPosition(node);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const
{
    CNode* node = startAfter != NULL ? ToNode(startAfter)->pNext : m_pNodeHead;
    for (; node != NULL; node = node->pNext) {
        const TYPE& data = node->data;
        if (CompareElements<TYPE>(&data, &searchValue))
            return ToPosition(node);
    }
    return NULL;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::FindIndex(INT_PTR nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount)
        return NULL;
    CNode* node = m_pNodeHead;
    while (nIndex-- > 0)
        node = node->pNext;
    return ToPosition(node);
}
