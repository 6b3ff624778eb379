// The news pane's settings (mode 11): the list/article split, the watch list
// of the symbol filter, the display type and ticker speed, and the provider
// and category filters.
#pragma once

#include "outside/muSymbol/ListID.h"
#include "panes/ModeData.h"

class CNewsModeData : public CModeData {
    DECLARE_DYNCREATE(CNewsModeData)
public:
    static constexpr int MODE = 11;

    CNewsModeData();

    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    void SetDefaults() override;
    // The text before ";" and "|": the word for all providers clears every
    // filter; an entitled provider's code filters by it; anything else
    // changes nothing.
    void SetParam(const CString& strParam, int nArg) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    // An unreadable value fails the load and changes nothing.
    BOOL Load(IAttrSet* pSet, int nVersion) override;
    CListID* GetListID(int nWhich) override;
    void SetListID(const CListID& id) override;
    BOOL HasListID() override { return TRUE; }
    // News not filtered by symbol ignores the symbol it is handed.
    BOOL IsSymbolLocked() override { return m_nFilterSymbol == 0; }
    void InitIfNeeded();

    int GetType() const { return m_nType; }
    void SetType(int nType) { m_nType = nType; }
    int GetSpeed() const { return m_nSpeed; }
    CNewsModeData* SetSpeed(int nSpeed)
    {
        m_nSpeed = nSpeed;
        return this;
    }
    int GetShowTitle() const { return m_nShowTitle; }
    CNewsModeData* SetShowTitle(int nShow)
    {
        m_nShowTitle = nShow;
        return this;
    }
    int GetShowDetailWnd() const { return m_nShowDetailWnd; }
    CNewsModeData* SetShowDetailWnd(int nShow)
    {
        m_nShowDetailWnd = nShow;
        return this;
    }
    int GetFilterSymbol() const { return m_nFilterSymbol; }
    void SetFilterSymbol(int nFilter) { m_nFilterSymbol = nFilter; }
    int GetFilterProvider() const { return m_nFilterProvider; }
    void SetFilterProvider(int nFilter) { m_nFilterProvider = nFilter; }
    int GetFilterCat() const { return m_nFilterCat; }
    void SetFilterCat(int nFilter) { m_nFilterCat = nFilter; }
    // A ratio whose parts add up to 0 becomes 1:1 first.
    void GetSplitRatio(int& nTop, int& nDown);
    void SetSplitRatio(const int& nTop, const int& nDown);
    CStringArray& GetProviderArray() { return m_arProvider; }
    const CStringArray& GetProviderArray() const { return m_arProvider; }
    CStringArray& GetCatArray() { return m_arCat; }
    const CStringArray& GetCatArray() const { return m_arCat; }
    // The settings wizard's names of the same lists.
    const CStringArray& GetProviders() const { return m_arProvider; }
    const CStringArray& GetCategories() const { return m_arCat; }
    void SetProviders(const CStringArray& codes) { m_arProvider.Copy(codes); }
    void SetCategories(const CStringArray& codes) { m_arCat.Copy(codes); }
    // The codes of entitled providers among codes, in the server's order.
    static void GetExistingProviders(const CStringArray& codes, CStringArray& out);

    int m_nFilterSymbol = 0;
    int m_nFilterProvider = 0;
    int m_nFilterCat = 0;
    int m_nShowTitle = 1;
    int m_nShowDetailWnd = 0;

private:
    int m_nTopSize = 1;
    int m_nDownSize = 1;
    CListID m_watchListID;
    int m_nType = 1;
    int m_nSpeed = 2;
    CStringArray m_arProvider;
    CStringArray m_arCat;
};
