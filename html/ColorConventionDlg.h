// The rise-and-fall colour dialog: red rising and green falling, the other
// way round, or a pair of the user's own from the colour popups.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"

#include <array>
#include <vector>

// A quote field as the field colour dialog lists it.
struct CFieldColorEntry {
    CString m_strName;
    int m_nValues[6] = {};
    int m_nField = 0;
};

// A combo box that shows only its colour.
class CColorSwatchCombo : public CComboBox {
public:
    CColorSwatchCombo();

    COLORREF GetColor() const { return m_clr; }
    void SetColor(COLORREF clr);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

private:
    COLORREF m_clr;
};

// "RRGGBB" of the colour's red, green and blue parts.
CString ColorToHexText(COLORREF clr);

class CColorConventionDlg : public CDialog {
public:
    enum { IDD = 11060 };
    // 0: first colour red, second green; 1: the other way; 2: the user's own.
    enum { RedGreen = 0, GreenRed = 1, OwnPair = 2 };

    explicit CColorConventionDlg(CWnd* pParent);

    BOOL SetFieldList(int nCount, const CFieldColorEntry* pEntries);
    BOOL SetPalette(int nIndex, int nCount, const COLORREF* pColors, COLORREF clrValue);
    void GetColorTexts(CString& strFirst, CString& strSecond) const;

    int GetConvention() const { return m_nConvention; }
    void SetConvention(int nConvention) { m_nConvention = nConvention; }
    COLORREF GetFirstColor() const { return m_clrFirst; }
    COLORREF GetSecondColor() const { return m_clrSecond; }
    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    int GetPaletteCount(int nIndex) const;
    CColorSwatchCombo& GetSwatch(int nWhich) { return nWhich == 0 ? m_first : m_second; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnRedGreen();
    afx_msg void OnGreenRed();
    afx_msg void OnOwnPair();
    afx_msg void OnDropFirst();
    afx_msg void OnDropSecond();
    afx_msg LRESULT OnColorPicked(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorClosed(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    struct Palette {
        std::vector<COLORREF> colors;
        COLORREF clrValue = 0;
    };

    void SetPair(COLORREF clrFirst, COLORREF clrSecond);
    void OpenPopup(CColorSwatchCombo& combo);
    // The popup's answer goes on to the dialog's parent as a command.
    void TellParent(UINT nCode);

    int m_nConvention;
    CColorSwatchCombo m_first;
    CColorSwatchCombo m_second;
    COLORREF m_clrFirst;
    COLORREF m_clrSecond;
    int m_nOpenCombo;
    std::array<Palette, 6> m_palettes;
    std::vector<CFieldColorEntry> m_fields;
};
