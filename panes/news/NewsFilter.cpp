/*
 * Fills the caller's filter from the hub first and sets the switches and selections afterwards,
 * because the selection loops run over the providers and categories just read.
 */
#include "panes/news/NewsFilter.h"

#include "panes/news/NewsList.h"
#include "panes/news/NewsProviderList.h"
#include "quotedata/StockMgr.h"

namespace {

BOOL IsChosen(const CStringArray& codes, const CString& strCode)
{
    for (INT_PTR i = 0; i < codes.GetSize(); ++i)
        if (codes[i] == strCode)
            return TRUE;
    return FALSE;
}

} // namespace

BOOL BuildNewsFilter(CNewsProviderList& filter, int bFilterProvider, int bFilterCat, const CStringArray& providers,
    const CStringArray& categories, CStringArray& categoryCodes)
{
    categoryCodes.RemoveAll();
    if (g_pStockMgr == NULL || !g_pStockMgr->GetNewsProviders(&filter))
        return FALSE;
    filter.SetFilterProvider(bFilterProvider);
    filter.SetFilterCat(bFilterCat);
    filter.SetFilterSymbol(0);
    for (int i = 0; i < filter.GetProviderCount(); ++i)
        filter.SelectProvider(i, IsChosen(providers, filter.GetProviderCode(i)));
    for (int i = 0; i < filter.GetCategoryCount(); ++i)
        filter.SelectCategory(i, IsChosen(categories, filter.GetCategoryCode(i)));
    // With the category switch off, the codes stay empty and the result is TRUE. With it on, they
    // come back sorted, as the binary search in the list's tag matching needs.
    return !filter.GetFilterCat() || CNewsList().GetSelectedCategoryCodes(&filter, categoryCodes);
}
