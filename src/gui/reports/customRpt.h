#pragma once
// The custom report layout dialog ("Custom Report Description"): the stored layout list,
// the title, the top count, the total count, a tab per level and the "Report Layout" tab.
// Choosing a stored name loads that layout; OK runs the core check.

#include "platform/StateDialog.h"
#include "reports/CustomReportDialog.h"

class CWendaxDoc;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class customRptLayoutTab;
class customRptSub;

class customRpt : public StateDialog<CustomReportState> {
public:
    // The dialog for `kind` (its tabs depend on it); Fill shows a state of the same kind.
    customRpt(const CWendaxDoc& doc, int kind, QWidget* parent = nullptr);

    void Fill(const CustomReportState& state) override;
    CustomReportState Collect() const override;

protected:
    QWidget* FieldWidget(int field) const override;

private:
    void OnNameChosen(int row);

    const CWendaxDoc& m_doc;
    CustomReportState m_state;  // what the boxes do not show (kind, list, loaded name, other characters)
    QComboBox* m_name;
    QLineEdit* m_title;
    QTabWidget* m_tabs;
    customRptSub* m_levels[kCustomLevels];
    customRptLayoutTab* m_options;
    QSpinBox* m_top;
    QCheckBox* m_total;
};
