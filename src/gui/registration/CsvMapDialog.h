#pragma once
// "Map CSV Colums to Registration Data": three columns of the file side by side with
// their head-line cells, the field list over the middle one, the Header boxes of the
// head lines, a scroll bar over the columns, and the default fleet and report group
// beside column A.

#include "event/CsvColumnMap.h"
#include "platform/StateDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

class CsvMapDialog : public StateDialog<CsvMapState> {
public:
    CsvMapDialog(const CsvColumnMap& map, QWidget* parent);
    void Fill(const CsvMapState& state) override;
    CsvMapState Collect() const override;

private:
    void ShowColumns();
    void ScrollTo(int column);

    const CsvColumnMap& m_map;
    CsvMapState m_state;
    QGroupBox* m_middle;
    QComboBox* m_list;
    QLabel* m_sideName[2];
    QLabel* m_cells[3][CsvMapState::kHeadLines];
    QWidget* m_leftColumn;
    QWidget* m_defaults;
    QLineEdit* m_defaultFleet;
    QLineEdit* m_defaultGroup;
    QCheckBox* m_header[CsvMapState::kHeadLines];
    QScrollBar* m_scroll;
    bool m_filling = false;
};
