// CArray: MFC's growable array of real C++ objects. Storage is raw and
// elements are constructed in place, so CArray<bool, bool> is an array of
// bools and GetData() points at contiguous elements.
#pragma once

#include "platform/core/Types.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
public:
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;
    ~CArray() { SetSize(0); }

    INT_PTR GetSize() const { return m_nSize; }
    INT_PTR GetCount() const { return m_nSize; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    INT_PTR GetUpperBound() const { return m_nSize - 1; }

    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);
    void FreeExtra();
    void RemoveAll() { SetSize(0); }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_pData[nIndex]; }
    TYPE& GetAt(INT_PTR nIndex) { return m_pData[nIndex]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_pData[nIndex] = newElement; }
    const TYPE& ElementAt(INT_PTR nIndex) const { return m_pData[nIndex]; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_pData[nIndex]; }
    const TYPE& operator[](INT_PTR nIndex) const { return m_pData[nIndex]; }
    TYPE& operator[](INT_PTR nIndex) { return m_pData[nIndex]; }
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }

    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement);
    INT_PTR Add(ARG_TYPE newElement);
    INT_PTR Append(const CArray& src);
    void Copy(const CArray& src);

    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1);
    void InsertAt(INT_PTR nStartIndex, CArray* pNewArray);
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);

private:
    void Reallocate(INT_PTR nNewMax);
    // Shifts the tail up by nCount; the callers assign the opened slots.
    void OpenGap(INT_PTR nIndex, INT_PTR nCount);

    TYPE* m_pData = NULL;
    INT_PTR m_nSize = 0;
    INT_PTR m_nMaxSize = 0;
    INT_PTR m_nGrowBy = 0;
};

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Reallocate(INT_PTR nNewMax)
{
    std::allocator<TYPE> allocator;
    TYPE* pNewData = nNewMax > 0 ? allocator.allocate(static_cast<size_t>(nNewMax)) : NULL;
    if (m_pData != NULL) {
        if (pNewData != NULL)
            std::uninitialized_move(m_pData, m_pData + m_nSize, pNewData);
        std::destroy(m_pData, m_pData + m_nSize);
        allocator.deallocate(m_pData, static_cast<size_t>(m_nMaxSize));
    }
    m_pData = pNewData;
    m_nMaxSize = nNewMax;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(INT_PTR nNewSize, INT_PTR nGrowBy)
{
    if (nGrowBy >= 0)
        m_nGrowBy = nGrowBy;
    if (nNewSize <= 0) {
        std::destroy(m_pData, m_pData + m_nSize);
        m_nSize = 0;
        Reallocate(0);
        return;
    }
    if (nNewSize > m_nMaxSize) {
        INT_PTR nNewMax;
        if (m_pData == NULL) {
            nNewMax = std::max(nNewSize, m_nGrowBy);
        } else {
            // MFC's heuristic: grow by an eighth, at least 4 and at most 1024.
            INT_PTR grow = m_nGrowBy;
            if (grow == 0)
                grow = std::min<INT_PTR>(1024, std::max<INT_PTR>(4, m_nSize / 8));
            nNewMax = std::max(nNewSize, m_nMaxSize + grow);
        }
        Reallocate(nNewMax);
    }
    if (nNewSize > m_nSize)
        std::uninitialized_value_construct(m_pData + m_nSize, m_pData + nNewSize);
    else
        std::destroy(m_pData + nNewSize, m_pData + m_nSize);
    m_nSize = nNewSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::FreeExtra()
{
    if (m_nSize != m_nMaxSize)
        Reallocate(m_nSize);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
{
    if (nIndex >= m_nSize) {
        // The argument may be, or point into, one of our elements (a.Add(a[0])),
        // which moves when the storage is reallocated.
        if (nIndex >= m_nMaxSize) {
            TYPE copy(newElement);
            SetSize(nIndex + 1);
            m_pData[nIndex] = std::move(copy);
            return;
        }
        SetSize(nIndex + 1);
    }
    m_pData[nIndex] = newElement;
}

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement)
{
    INT_PTR nIndex = m_nSize;
    SetAtGrow(nIndex, newElement);
    return nIndex;
}

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Append(const CArray& src)
{
    INT_PTR nOldSize = m_nSize;
    INT_PTR nSrcSize = src.m_nSize;
    SetSize(m_nSize + nSrcSize);
    std::copy(src.m_pData, src.m_pData + nSrcSize, m_pData + nOldSize);
    return nOldSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src)
{
    if (this == &src)
        return;
    SetSize(src.m_nSize);
    std::copy(src.m_pData, src.m_pData + src.m_nSize, m_pData);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::OpenGap(INT_PTR nIndex, INT_PTR nCount)
{
    INT_PTR nOldSize = m_nSize;
    SetSize(m_nSize + nCount);
    std::move_backward(m_pData + nIndex, m_pData + nOldSize, m_pData + nOldSize + nCount);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount)
{
    if (nCount <= 0)
        return;
    // Copied first: the argument may be, or point into, an element that moves.
    TYPE copy(newElement);
    if (nIndex >= m_nSize)
        SetSize(nIndex + nCount);
    else
        OpenGap(nIndex, nCount);
    std::fill(m_pData + nIndex, m_pData + nIndex + nCount, copy);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nStartIndex, CArray* pNewArray)
{
    INT_PTR nCount = pNewArray->m_nSize;
    if (nCount == 0)
        return;
    if (pNewArray == this) {
        CArray copy;
        copy.Copy(*this);
        InsertAt(nStartIndex, &copy);
        return;
    }
    if (nStartIndex >= m_nSize)
        SetSize(nStartIndex + nCount);
    else
        OpenGap(nStartIndex, nCount);
    std::copy(pNewArray->m_pData, pNewArray->m_pData + nCount, m_pData + nStartIndex);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAt(INT_PTR nIndex, INT_PTR nCount)
{
    if (nIndex < 0 || nCount <= 0 || nIndex + nCount > m_nSize)
        return;
    std::move(m_pData + nIndex + nCount, m_pData + m_nSize, m_pData + nIndex);
    std::destroy(m_pData + m_nSize - nCount, m_pData + m_nSize);
    m_nSize -= nCount;
}
