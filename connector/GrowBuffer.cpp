/*
 * Collects bytes in one heap block that the object owns and frees in its destructor. The appending
 * methods and GetText first call Grow, which returns at once while the block is large enough and
 * otherwise moves the content to a bigger one. Any of these calls may therefore replace the block,
 * and a pointer from an earlier GetText is then no longer valid.
 */
#include "connector/GrowBuffer.h"

#include "platform/core/MemoryException.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

CGrowBuffer::CGrowBuffer(int nCapacity, int nGrowStep)
    : m_nGrowStep(nGrowStep > 0 ? nGrowStep : 1024)
{
    // A capacity of 0 or less allocates nothing: the pointer stays NULL until the first Grow.
    if (nCapacity <= 0)
        return;
    m_pData = static_cast<char*>(std::malloc(static_cast<size_t>(nCapacity)));
    if (m_pData == NULL)
        AfxThrowMemoryException();
    m_nCapacity = nCapacity;
}

CGrowBuffer::~CGrowBuffer()
{
    std::free(m_pData);
}

void CGrowBuffer::Reset()
{
    m_nLength = 0;
    m_nHighWater = 0;
}

void CGrowBuffer::Append(const void* pData, int nCount)
{
    if (pData == NULL || nCount == 0)
        return;
    if (nCount < 0)
        nCount = static_cast<int>(std::strlen(static_cast<const char*>(pData)));
    // The extra byte leaves room for the terminator, so a GetText straight after an append does
    // not reallocate.
    Grow(m_nLength + nCount + 1);
    std::memmove(m_pData + m_nLength, pData, static_cast<size_t>(nCount));
    m_nLength += nCount;
    if (m_nLength > m_nHighWater)
        m_nHighWater = m_nLength;
}

void CGrowBuffer::AppendByte(char c)
{
    Grow(m_nLength + 2);
    m_pData[m_nLength++] = c;
    if (m_nLength > m_nHighWater)
        m_nHighWater = m_nLength;
}

void CGrowBuffer::Grow(int nNeeded)
{
    if (nNeeded <= m_nCapacity)
        return;
    // Whole steps, at least half the block again: a long text is copied a
    // few times, not once per step.
    const long long nAtLeast = std::max<long long>(nNeeded, m_nCapacity + m_nCapacity / 2LL);
    // Rounds up to whole steps. With capacity 1024, step 1024 and 1500 needed, nAtLeast is 1536,
    // one step is added and the block becomes 2048 bytes.
    const long long nSteps = (nAtLeast - m_nCapacity + m_nGrowStep - 1) / m_nGrowStep;
    const long long capacity = m_nCapacity + nSteps * m_nGrowStep;
    if (capacity > 0x7FFFFFFF)
        AfxThrowMemoryException();
    // The old block is released only after the new one exists, so a failed allocation throws with
    // the content and capacity unchanged.
    char* pNew = static_cast<char*>(std::malloc(static_cast<size_t>(capacity)));
    if (pNew == NULL)
        AfxThrowMemoryException();
    if (m_nLength > 0)
        std::memmove(pNew, m_pData, static_cast<size_t>(m_nLength));
    std::free(m_pData);
    m_pData = pNew;
    m_nCapacity = static_cast<int>(capacity);
}

LPCTSTR CGrowBuffer::GetText()
{
    Grow(m_nLength + 1);
    // The terminator is not counted in the length, so the next append overwrites it.
    m_pData[m_nLength] = '\0';
    return m_pData;
}
