// A cell's links, owned; ranges past the caption are clipped when drawn.
#pragma once

#include "platform/kit/XTPReportHyperlink.h"

#include <memory>
#include <vector>

class CXTPReportHyperlinks {
public:
    int GetSize() const { return static_cast<int>(m_links.size()); }
    CXTPReportHyperlink* GetAt(int nIndex) const;
    // Takes ownership.
    int Add(CXTPReportHyperlink* pHyperlink);
    void RemoveAt(int nIndex);
    void RemoveAll() { m_links.clear(); }

    // The link whose drawn spot holds the point, or -1.
    int HitTest(POINT pt) const;
    // The links' spots of an earlier drawing are stale.
    void ResetSpots();

private:
    std::vector<std::unique_ptr<CXTPReportHyperlink>> m_links;
};
