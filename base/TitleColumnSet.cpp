/*
 * Holds at most one title, got from the manager or handed in by the caller, and answers questions
 * about its columns from it. Selecting drops the held title first, so a failed selection leaves
 * none, and the getters then give 0, false or empty text. Column reads go through one helper that
 * marks unset lines with -1, and a field counts only when its id is above 0.
 */
#include "base/TitleColumnSet.h"

#include "outside/muTitle/MUTitleMgr.h"

#include <algorithm>

namespace {

BOOL ReadColumn(const CMUTitle& title, int nColumn, MUTitleField* pField)
{
    // Cleared before each read because callers reuse one buffer across columns: a line the title
    // leaves unwritten then reads as -1, not as the previous column's field.
    std::fill(std::begin(pField->m_nField), std::end(pField->m_nField), -1);
    return title.GetTitleField(nColumn, pField);
}

BOOL SameColumns(const CMUTitle& a, const CMUTitle& b)
{
    if (a.GetCount() != b.GetCount())
        return FALSE;
    MUTitleField fa;
    MUTitleField fb;
    for (int nCol = 0; nCol < a.GetCount(); ++nCol) {
        if (!ReadColumn(a, nCol, &fa) || !ReadColumn(b, nCol, &fb)
            || !std::equal(std::begin(fa.m_nField), std::end(fa.m_nField), std::begin(fb.m_nField)))
            return FALSE;
    }
    return TRUE;
}

}

CTitleColumnSet::CTitleColumnSet(CWnd* pOwner, CMUTitleMgr* pTitleMgr) : m_pOwner(pOwner), m_pTitleMgr(pTitleMgr) {}

CTitleColumnSet::~CTitleColumnSet()
{
    ReleaseTitle();
}

void CTitleColumnSet::ReleaseTitle()
{
    m_pTitle.reset();
}

BOOL CTitleColumnSet::SelectByIndex(int nIndex)
{
    ReleaseTitle();
    if (m_pTitleMgr == NULL)
        return FALSE;
    // An index out of range, such as -1 or the count itself, skips the lookup and ends at the
    // default, as does a lookup that gives NULL.
    if (nIndex >= 0 && nIndex < m_pTitleMgr->GetCount())
        m_pTitle.reset(m_pTitleMgr->GetTitle(nIndex));
    if (m_pTitle == NULL)
        m_pTitle.reset(m_pTitleMgr->GetDefault());
    return m_pTitle != NULL;
}

BOOL CTitleColumnSet::SelectByID(const CString& strID)
{
    ReleaseTitle();
    if (m_pTitleMgr == NULL)
        return FALSE;
    m_pTitle.reset(m_pTitleMgr->GetTitle(static_cast<LPCTSTR>(strID)));
    if (m_pTitle == NULL)
        m_pTitle.reset(m_pTitleMgr->GetDefault());
    return m_pTitle != NULL;
}

void CTitleColumnSet::HoldTitle(std::unique_ptr<CMUTitle> pTitle)
{
    m_pTitle = std::move(pTitle);
}

CString CTitleColumnSet::GetTitleID() const
{
    return m_pTitle != NULL ? m_pTitle->GetID() : CString();
}

int CTitleColumnSet::GetColumnCount() const
{
    return m_pTitle != NULL ? m_pTitle->GetCount() : 0;
}

int CTitleColumnSet::GetCycleTime() const
{
    return m_pTitle != NULL ? m_pTitle->GetCycleTime() : 0;
}

int CTitleColumnSet::GetLineCount() const
{
    if (m_pTitle == NULL)
        return 0;
    int nLines = 0;
    MUTitleField field;
    // A column can only raise the count, so the scan starts at the lines already found. Fields {5,
    // -1, -1} give 1; {7, -1, 9} next gives 3, and the loop ends early. One failed read makes the
    // result 0.
    for (int nCol = 0; nCol < m_pTitle->GetCount() && nLines < MU_TITLE_LINES; ++nCol) {
        if (!ReadColumn(*m_pTitle, nCol, &field))
            return 0;
        for (int nLine = nLines; nLine < MU_TITLE_LINES; ++nLine) {
            if (field.m_nField[nLine] > 0)
                nLines = nLine + 1;
        }
    }
    return nLines;
}

int CTitleColumnSet::GetFieldID(int nLine, int nColumn) const
{
    MUTitleField field;
    if (m_pTitle == NULL || nColumn < 0 || nColumn >= m_pTitle->GetCount() || !ReadColumn(*m_pTitle, nColumn, &field))
        return 0;
    for (int n = std::clamp(nLine, 0, MU_TITLE_LINES - 1); n >= 0; --n) {
        if (field.m_nField[n] > 0)
            return field.m_nField[n];
    }
    return 0;
}

int CTitleColumnSet::GetFieldName(int nLine, int nColumn, CString& strName) const
{
    strName.Empty();
    const int nField = GetFieldID(nLine, nColumn);
    if (nField == 0)
        return 0;
    // Without a manager the number stands in as the name: field 12 gives "12" and a length of 2.
    if (m_pTitleMgr != NULL)
        strName = m_pTitleMgr->GetFieldName(nField);
    else
        strName.Format("%d", nField);
    return strName.GetLength();
}

CString CTitleColumnSet::GetFieldName(int nLine, int nColumn) const
{
    CString strName;
    GetFieldName(nLine, nColumn, strName);
    return strName;
}

bool CTitleColumnSet::HasField(int nFieldID) const
{
    // Ids below 1 are turned away here, or -1 would match the unset lines.
    if (nFieldID < 1 || m_pTitle == NULL)
        return false;
    // The columns' own field numbers: asked for every row a sort reads.
    MUTitleField field;
    for (int nCol = 0; nCol < m_pTitle->GetCount(); ++nCol) {
        if (!ReadColumn(*m_pTitle, nCol, &field))
            return false;
        for (int nLine = 0; nLine < MU_TITLE_LINES; ++nLine) {
            if (field.m_nField[nLine] == nFieldID)
                return true;
        }
    }
    return false;
}

BOOL CTitleColumnSet::IsSameAsManager(int* pCycleChanged, int* pFieldsChanged) const
{
    *pCycleChanged = 0;
    *pFieldsChanged = 0;
    if (m_pTitleMgr == NULL || m_pTitle == NULL)
        return FALSE;
    std::unique_ptr<CMUTitle> pSaved;
    // pSaved owns the title looked up; one with another id is freed, and the first match ends the
    // loop.
    for (int i = 0; i < m_pTitleMgr->GetCount() && pSaved == NULL; ++i) {
        pSaved.reset(m_pTitleMgr->GetTitle(i));
        if (pSaved != NULL && pSaved->GetID() != m_pTitle->GetID())
            pSaved.reset();
    }
    if (pSaved == NULL)
        return FALSE;
    CMUTitle copy;
    copy.Copy(*m_pTitle);
    if (copy.GetCycleTime() != pSaved->GetCycleTime())
        *pCycleChanged = 1;
    // Set too when the column counts differ or a column cannot be read.
    if (!SameColumns(copy, *pSaved))
        *pFieldsChanged = 1;
    return copy != *pSaved ? FALSE : TRUE;
}
