// A main window's service to plug-ins: its colour set's colours and the
// listeners told when the user picks another colour set.
#pragma once

#include "platform/mfc.h"

#include <vector>

class CColorSet;
class CMainFrame;

class IKWFrameListener {
public:
    virtual void OnColorSetChanged() = 0;

protected:
    ~IKWFrameListener() = default;
};

class CFrameService {
public:
    explicit CFrameService(CMainFrame* pFrame);
    virtual ~CFrameService();
    CFrameService(const CFrameService&) = delete;
    CFrameService& operator=(const CFrameService&) = delete;

    // 0 without the window's colour set.
    int GetColorStyle() const;
    COLORREF GetColor(int nIndex) const;
    // FALSE for NULL or a listener already there.
    bool AddListener(IKWFrameListener* pListener);
    // FALSE for NULL; the first occurrence goes.
    bool RemoveListener(IKWFrameListener* pListener);
    // In the order they came; the number told.
    int NotifyColorSetChanged();

    CMainFrame* GetFrame() const { return m_pFrame; }

private:
    CColorSet* GetColorSet() const;

    CMainFrame* m_pFrame;
    std::vector<IKWFrameListener*> m_listeners;
};
