// CMutReportCol: a grid column as a view's table describes it, with an
// owned value picker and the sort kind the sort cells read; the
// subclasses give the order-entry columns their editing.
#pragma once

#include "platform/kit.h"

class CMutPicker;

class CMutReportCol : public CXTPReportColumn {
    DECLARE_DYNCREATE(CMutReportCol)
public:
    CMutReportCol();
    ~CMutReportCol() override;

    virtual BOOL InitColumn(int nItemIndex, CString strCaption, int nWidth, BOOL bAutoSize, int nIconID,
        BOOL bSortable, int nAlignment, BOOL bEditable, BOOL bVisible, BOOL bResizable);

    // NULL drops the picker only when bAllowNull.
    BOOL SetPicker(CMutPicker* pPicker, BOOL bAllowNull);
    CMutPicker* GetPicker() const { return m_pPicker; }
    CMutReportCol* SetSortKind(int nKind)
    {
        m_nSortKind = nKind;
        return this;
    }
    int GetSortKind() const { return m_nSortKind; }
    // Whether width fitting may change the column.
    BOOL IsFitResizable() const { return m_bFitResizable; }

    CMutPicker* m_pPicker = nullptr;
    int m_nSortKind = 0;

protected:
    // Edit options as the subclasses set them.
    void SetEditing(BOOL bAllowEdit, BOOL bConstraintOnly, BOOL bComboButton);

    BOOL m_bFitResizable = TRUE;
};

class CMutRepColCheck : public CMutReportCol {
    DECLARE_DYNCREATE(CMutRepColCheck)
public:
    BOOL InitColumn(int nItemIndex, CString strCaption, int nWidth, BOOL bAutoSize, int nIconID, BOOL bSortable,
        int nAlignment, BOOL bEditable, BOOL bVisible, BOOL bResizable) override;
};

class CMutRepColOT : public CMutReportCol {
    DECLARE_DYNCREATE(CMutRepColOT)
public:
    BOOL InitColumn(int nItemIndex, CString strCaption, int nWidth, BOOL bAutoSize, int nIconID, BOOL bSortable,
        int nAlignment, BOOL bEditable, BOOL bVisible, BOOL bResizable) override;
};

class CMutRepColBS : public CMutReportCol {
    DECLARE_DYNCREATE(CMutRepColBS)
public:
    BOOL InitColumn(int nItemIndex, CString strCaption, int nWidth, BOOL bAutoSize, int nIconID, BOOL bSortable,
        int nAlignment, BOOL bEditable, BOOL bVisible, BOOL bResizable) override;
};

class CMutRepColVol : public CMutReportCol {
    DECLARE_DYNCREATE(CMutRepColVol)
public:
    BOOL InitColumn(int nItemIndex, CString strCaption, int nWidth, BOOL bAutoSize, int nIconID, BOOL bSortable,
        int nAlignment, BOOL bEditable, BOOL bVisible, BOOL bResizable) override;
};

class CMutRepColPrice : public CMutReportCol {
    DECLARE_DYNCREATE(CMutRepColPrice)
public:
    BOOL InitColumn(int nItemIndex, CString strCaption, int nWidth, BOOL bAutoSize, int nIconID, BOOL bSortable,
        int nAlignment, BOOL bEditable, BOOL bVisible, BOOL bResizable) override;
    // 0: one choice (37229, data 4); else the price types of the service.
    virtual BOOL SetPriceTypes(int nMode);
    virtual BOOL EnableConstraints(BOOL bEnable);

    int m_nPriceMode = 1;
};

class CMutRepColPriceMK : public CMutReportCol {
    DECLARE_DYNCREATE(CMutRepColPriceMK)
public:
    BOOL InitColumn(int nItemIndex, CString strCaption, int nWidth, BOOL bAutoSize, int nIconID, BOOL bSortable,
        int nAlignment, BOOL bEditable, BOOL bVisible, BOOL bResizable) override;
};
