/*
 * Owns a cell's links and finds the one under a point by the spots recorded when they were drawn.
 */
#include "platform/kit/XTPReportHyperlinks.h"

CXTPReportHyperlink* CXTPReportHyperlinks::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetSize())
        return nullptr;
    return m_links[static_cast<size_t>(nIndex)].get();
}

int CXTPReportHyperlinks::Add(CXTPReportHyperlink* pHyperlink)
{
    m_links.emplace_back(pHyperlink);
    return GetSize() - 1;
}

// Destroys the link, and later links move down one index.
void CXTPReportHyperlinks::RemoveAt(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetSize())
        m_links.erase(m_links.begin() + nIndex);
}

// Where spots overlap, the lowest index wins.
int CXTPReportHyperlinks::HitTest(POINT pt) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (m_links[static_cast<size_t>(i)]->m_rcHyperSpot.PtInRect(pt))
            return i;
    return -1;
}

void CXTPReportHyperlinks::ResetSpots()
{
    // An empty rectangle holds no point, so a link can't be hit until it is drawn again.
    for (auto& link : m_links)
        link->m_rcHyperSpot.SetRectEmpty();
}
