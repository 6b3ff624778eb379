/*
 * Sets up the grid's columns: caption, width, sorting and alignment, and how a cell may be edited
 * in place. InitReportColumns creates a column through its runtime class and then calls the
 * virtual InitColumn, so the class named in the table decides the editing. Each subclass runs the
 * base InitColumn first, which wipes the edit options, and then sets its own flags, buttons and
 * choices; the reverse order would lose them. The price column can rebuild its choices later.
 */
#include "trade/viewbase/MutReportCol.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/MutPicker.h"
#include "outside/muUtil/StrUtil.h"

// CreateObject in InitReportColumns depends on these macros, so a class needs one, and a default
// constructor, before a table can name it.
IMPLEMENT_DYNCREATE(CMutReportCol, CXTPReportColumn)
IMPLEMENT_DYNCREATE(CMutRepColCheck, CMutReportCol)
IMPLEMENT_DYNCREATE(CMutRepColOT, CMutReportCol)
IMPLEMENT_DYNCREATE(CMutRepColBS, CMutReportCol)
IMPLEMENT_DYNCREATE(CMutRepColVol, CMutReportCol)
IMPLEMENT_DYNCREATE(CMutRepColPrice, CMutReportCol)
IMPLEMENT_DYNCREATE(CMutRepColPriceMK, CMutReportCol)

CMutReportCol::CMutReportCol() : CXTPReportColumn(0, "", 10, FALSE) { }

CMutReportCol::~CMutReportCol()
{
    // The column owns its picker. This delete needs the full type from MutPicker.h, as the header
    // only declares the class.
    delete m_pPicker;
}

BOOL CMutReportCol::InitColumn(int nItemIndex, CString strCaption, int nWidth, BOOL bAutoSize, int nIconID,
    BOOL bSortable, int nAlignment, BOOL bEditable, BOOL bVisible, BOOL bResizable)
{
    SetItemIndex(nItemIndex);
    SetCaption(strCaption);
    SetWidth(nWidth);
    SetAutoSize(bAutoSize);
    SetIconID(nIconID);
    SetSortable(bSortable);
    SetAlignment(nAlignment);
    SetEditable(bEditable);
    SetVisible(bVisible);
    // Read by width fitting through IsFitResizable; the kit's own resizable flag is not touched
    // here.
    m_bFitResizable = bResizable;
    CXTPReportRecordItemEditOptions* pOptions = GetEditOptions();
    pOptions->GetConstraints()->RemoveAll();
    pOptions->RemoveButtons();
    pOptions->m_bConstraintEdit = FALSE;
    pOptions->m_bAllowEdit = bEditable;
    return TRUE;
}

void CMutReportCol::SetEditing(BOOL bAllowEdit, BOOL bConstraintOnly, BOOL bComboButton)
{
    CXTPReportRecordItemEditOptions* pOptions = GetEditOptions();
    pOptions->m_bAllowEdit = bAllowEdit;
    pOptions->m_bConstraintEdit = bConstraintOnly;
    // FALSE leaves a button that is already there, so a clean start depends on the RemoveButtons
    // in InitColumn.
    if (bComboButton)
        pOptions->AddComboButton();
}

BOOL CMutReportCol::SetPicker(CMutPicker* pPicker, BOOL bAllowNull)
{
    if (pPicker == nullptr && !bAllowNull)
        return FALSE;
    // Setting the same picker again must not delete it, since the pointer is stored again just
    // below.
    if (pPicker != m_pPicker)
        delete m_pPicker;
    m_pPicker = pPicker;
    return TRUE;
}

BOOL CMutRepColCheck::InitColumn(int nItemIndex, CString strCaption, int nWidth, BOOL bAutoSize, int nIconID,
    BOOL bSortable, int nAlignment, BOOL bEditable, BOOL bVisible, BOOL)
{
    // FALSE in place of the table's bResizable keeps width fitting from changing this column.
    CMutReportCol::InitColumn(
        nItemIndex, strCaption, nWidth, bAutoSize, nIconID, bSortable, nAlignment, bEditable, bVisible, FALSE);
    GetEditOptions()->m_bAllowEdit = FALSE;
    return TRUE;
}

BOOL CMutRepColOT::InitColumn(int nItemIndex, CString strCaption, int nWidth, BOOL bAutoSize, int nIconID,
    BOOL bSortable, int nAlignment, BOOL bEditable, BOOL bVisible, BOOL bResizable)
{
    CMutReportCol::InitColumn(
        nItemIndex, strCaption, nWidth, bAutoSize, nIconID, bSortable, nAlignment, bEditable, bVisible, bResizable);
    // The table's bEditable has no say here: no free typing, a choice from the constraints only,
    // opened by a combo button.
    SetEditing(FALSE, TRUE, TRUE);
    return TRUE;
}

BOOL CMutRepColBS::InitColumn(int nItemIndex, CString strCaption, int nWidth, BOOL bAutoSize, int nIconID,
    BOOL bSortable, int nAlignment, BOOL bEditable, BOOL bVisible, BOOL)
{
    CMutReportCol::InitColumn(
        nItemIndex, strCaption, nWidth, bAutoSize, nIconID, bSortable, nAlignment, bEditable, bVisible, FALSE);
    SetEditing(FALSE, TRUE, FALSE);
    // The character is the constraint's data, the resource string its caption, so code can test
    // the data whatever the language of the text.
    GetEditOptions()->AddConstraint(CStrUtil::LoadResourceString(37143), 'B');
    GetEditOptions()->AddConstraint(CStrUtil::LoadResourceString(37144), 'S');
    return TRUE;
}

BOOL CMutRepColVol::InitColumn(int nItemIndex, CString strCaption, int nWidth, BOOL bAutoSize, int nIconID,
    BOOL bSortable, int nAlignment, BOOL bEditable, BOOL bVisible, BOOL)
{
    CMutReportCol::InitColumn(
        nItemIndex, strCaption, nWidth, bAutoSize, nIconID, bSortable, nAlignment, bEditable, bVisible, FALSE);
    SetEditing(bEditable, FALSE, TRUE);
    return TRUE;
}

BOOL CMutRepColPrice::InitColumn(int nItemIndex, CString strCaption, int nWidth, BOOL bAutoSize, int nIconID,
    BOOL bSortable, int nAlignment, BOOL bEditable, BOOL bVisible, BOOL)
{
    CMutReportCol::InitColumn(
        nItemIndex, strCaption, nWidth, bAutoSize, nIconID, bSortable, nAlignment, bEditable, bVisible, FALSE);
    m_nPriceMode = 1;
    SetPriceTypes(1);
    SetEditing(bEditable, FALSE, TRUE);
    return TRUE;
}

BOOL CMutRepColPrice::SetPriceTypes(int nMode)
{
    CXTPReportRecordItemEditOptions* pOptions = GetEditOptions();
    pOptions->GetConstraints()->RemoveAll();
    m_nPriceMode = nMode;
    if (nMode == 0) {
        pOptions->AddConstraint(CStrUtil::LoadResourceString(37229), 4);
        return TRUE;
    }
    // The loop's index gives both caption and data: with 5 choices, 59340 carries 0 and 59344
    // carries 4; with 4 the last is 59343 with 3.
    int nCount = DealMgr()->IsTradeSimType(0) ? 4 : 5;
    for (int i = 0; i < nCount; ++i)
        pOptions->AddConstraint(CStrUtil::LoadResourceString(static_cast<UINT>(59340 + i)), static_cast<DWORD_PTR>(i));
    return TRUE;
}

BOOL CMutRepColPrice::EnableConstraints(BOOL bEnable)
{
    if (bEnable)
        return SetPriceTypes(m_nPriceMode);
    // m_nPriceMode stays as it was, so enabling again rebuilds the same list.
    GetEditOptions()->GetConstraints()->RemoveAll();
    return TRUE;
}

BOOL CMutRepColPriceMK::InitColumn(int nItemIndex, CString strCaption, int nWidth, BOOL bAutoSize, int nIconID,
    BOOL bSortable, int nAlignment, BOOL bEditable, BOOL bVisible, BOOL)
{
    CMutReportCol::InitColumn(
        nItemIndex, strCaption, nWidth, bAutoSize, nIconID, bSortable, nAlignment, bEditable, bVisible, FALSE);
    SetEditing(bEditable, FALSE, TRUE);
    return TRUE;
}
