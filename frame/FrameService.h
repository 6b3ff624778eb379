// A main window's service to plug-ins, over the window's colour set; every
// answer is 0 without the window or its colour set.
#pragma once

#include "frame/KWFrameService.h"

#include <vector>

class CColorSet;
class CMainFrame;

class CFrameService : public IKWFrameService {
public:
    explicit CFrameService(CMainFrame* pFrame);
    ~CFrameService() override;
    CFrameService(const CFrameService&) = delete;
    CFrameService& operator=(const CFrameService&) = delete;

    int GetColorStyle() override;
    COLORREF GetColor(int nIndex) override;
    int GetColorAlpha(int) override;
    COLORREF GetSymbolColor(const CString& strSymbol) override;
    COLORREF GetStyleColor(int nIndex, int nStyle) override;
    int GetColorAlpha2(int nArg, int) override;
    COLORREF GetSymbolColorInStyle(const CString& strSymbol, int nStyle) override;
    bool AddListener(IKWFrameListener* pListener) override;
    bool RemoveListener(IKWFrameListener* pListener) override;
    // In the order they came; the number told.
    int NotifyColorSetChanged();

    CMainFrame* GetFrame() const { return m_pFrame; }

private:
    CColorSet* GetColorSet() const;

    CMainFrame* m_pFrame;
    std::vector<IKWFrameListener*> m_listeners;
};
