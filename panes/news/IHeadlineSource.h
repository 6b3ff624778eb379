// What a headline list window reads from the window that holds it: the
// merged headlines, the providers' items and the stock news items they were
// made from, and the settings and colours to draw them in.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "platform/afx.h"

class CColorSet;
class CHeadlineList;
class CModeData;
class CNewsItemList;

class IHeadlineSource {
public:
    virtual ~IHeadlineSource() = default;
    // NULL while there is no list.
    virtual const CHeadlineList* GetHeadlines() const = 0;
    virtual CNewsItemList* GetProviderNews() const = 0;
    // Copies stock news item nIndex; FALSE when there is none.
    virtual BOOL GetStockNewsItem(int nIndex, ZNStockNewsHeadline* pItem) const = 0;
    virtual CModeData* GetHeadlineModeData() = 0;
    virtual CColorSet* GetHeadlineColors() = 0;
};
