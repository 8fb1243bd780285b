#pragma once
// A tab of the Report Control page ("Report Options"): the boxes of one kind's report
// option string, relabelled and disabled for the kind, and "Reset".

#include "reports/ReportOptionsTab.h"

#include <QWidget>

#include <string>

class QAbstractButton;
class QButtonGroup;
class QPushButton;

class reportOptionsPage : public QWidget {
    Q_OBJECT
public:
    // `kind` 'a' registration, 'b' race, 'c' series, 'd' check-in.
    reportOptionsPage(char kind, QWidget* parent);

    char Kind() const { return m_kind; }
    // The tab caption ("Registration", "Race", "Series", "CheckIn").
    QString Caption() const;
    // Shows a string; "Reset" is enabled when there is a reset value.
    void SetOptions(const std::string& options, bool canReset);
    // The string shown, with the changes made in the boxes.
    std::string Options() const;
    QAbstractButton* Button(ReportOptionsTab::Box box) const { return m_boxes[box]; }

signals:
    void Edited();
    void ResetClicked();

private:
    char m_kind;
    std::string m_options;
    QAbstractButton* m_boxes[ReportOptionsTab::kBoxCount];
    QButtonGroup* m_format;
    QButtonGroup* m_stripes;
    QPushButton* m_reset;
};
