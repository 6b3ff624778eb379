// The news bar's settings: which providers and categories it shows, its
// number of rows and its font. The main window keeps them in its registry
// store; they also read and write an attribute set.
#pragma once

#include "panes/ModeData.h"

class CAppRegConfig;

class CNewsBarModeData : public CModeData {
    DECLARE_DYNCREATE(CNewsBarModeData)
public:
    static constexpr int MIN_ROWS = 3;
    static constexpr int MAX_ROWS = 10;

    CNewsBarModeData();

    // Rows outside 3 to 10 become 3.
    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    // An unreadable value fails the load and changes nothing.
    BOOL Load(IAttrSet* pSet, int nVersion) override;

    int GetRows() const { return m_nRows; }
    void SetRows(int nRows) { m_nRows = nRows; }
    int GetFilterProvider() const { return m_bFilterProvider; }
    void SetFilterProvider(int bFilter) { m_bFilterProvider = bFilter; }
    int GetFilterCat() const { return m_bFilterCat; }
    void SetFilterCat(int bFilter) { m_bFilterCat = bFilter; }
    CStringArray& GetProviders() { return m_arProvider; }
    const CStringArray& GetProviders() const { return m_arProvider; }
    CStringArray& GetCategories() { return m_arCat; }
    const CStringArray& GetCategories() const { return m_arCat; }
    void SetProviders(const CStringArray& codes) { m_arProvider.Copy(codes); }
    void SetCategories(const CStringArray& codes) { m_arCat.Copy(codes); }

    // TRUE when p is NULL or its filter switches or code lists differ.
    BOOL IsFilterChanged(const CNewsBarModeData* p) const;

    // Section "Setting"; FALSE for a NULL store, which is left alone.
    BOOL SaveToRegistry(CAppRegConfig* pConfig) const;
    BOOL LoadFromRegistry(CAppRegConfig* pConfig);

private:
    CStringArray m_arProvider;
    CStringArray m_arCat;
    int m_bFilterProvider = 0;
    int m_bFilterCat = 0;
    int m_nRows = MIN_ROWS;
};
