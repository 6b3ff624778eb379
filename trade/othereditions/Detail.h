// CDetail: a strip of caption and value cells, a column each, the caption
// above on pink and the value below, as the subscription's confirmation
// shows what it is about to send.
#pragma once

#include "platform/mfc.h"

#include <utility>
#include <vector>

class COrder;

class CDetail : public CWnd {
    DECLARE_DYNCREATE(CDetail)
public:
    CDetail() = default;

    // The subscription's symbol, lot, price and the action's name
    // (nActionText).
    void SetDetail(const COrder& order, UINT nActionText);
    const std::vector<std::pair<CString, CString>>& GetPairs() const { return m_pairs; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::pair<CString, CString>> m_pairs;
};
