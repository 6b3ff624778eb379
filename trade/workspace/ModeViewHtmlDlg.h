// The quick report pane's web view: kind 3 the first web page (layout 6), kind 4 the second (layout 7).
#pragma once

#include "trade/workspace/MiniCaptionView.h"

class CModeViewHtmlDlg : public CMiniCaptionView {
public:
    explicit CModeViewHtmlDlg(int nKind);
    int GetKind() const { return m_nKind; }

private:
    int m_nKind;
};
