#pragma once
// The Report Control page: "Use Event Default" and the tabs "Registration", "Race",
// "Series" and "CheckIn" with the report options of each kind.

#include "reports/ReportControlPage.h"
#include "setup/SheetPage.h"

class QCheckBox;
class QTabWidget;
class reportOptionsPage;

class controlRpt : public StatePage<ReportControlPage::State> {
    Q_OBJECT
public:
    explicit controlRpt(QWidget* parent);

    QString Caption() const override { return "Report Control"; }
    void Load(const CWendaxDoc& doc, int slot) override;
    void Save(CWendaxDoc& doc, int slot) const override;
    WizardButtons Buttons() const override { return WizardButtons::BackFinish; }

    void Fill(const State& state) override;
    State Collect() const override;

    reportOptionsPage* Tab(int k) const { return m_tabs[k]; }

protected:
    QWidget* FieldWidget(int) const override;

private:
    QCheckBox* m_useDefault;
    QTabWidget* m_sheet;
    reportOptionsPage* m_tabs[4];
};
