#pragma once
// The Name/Opt. page: titles, footer and file name base of the event or a fleet, the
// event type and the name options.

#include "event/TitlePage.h"
#include "setup/SheetPage.h"

#include <vector>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class controlTitle : public StatePage<TitlePage::State> {
    Q_OBJECT
public:
    explicit controlTitle(QWidget* parent = nullptr);

    QString Caption() const override { return "Name/Opt."; }
    void Load(const CWendaxDoc& doc, int slot) override;
    void Save(CWendaxDoc& doc, int slot) const override;
    WizardButtons Buttons() const override { return WizardButtons::NextOnly; }
    // The slot the page edits; the event has no default options to use.
    void SetSlot(int slot);

    void Fill(const State& state) override;
    State Collect() const override;

protected:
    QWidget* FieldWidget(int field) const override;

private:
    void OwnOptions();

    int m_slot = 0;
    QLineEdit* m_base;
    QLineEdit* m_line1;
    QLineEdit* m_line2;
    QLineEdit* m_footer;
    QCheckBox* m_useDefault;
    std::vector<QRadioButton*> m_types;
    QCheckBox* m_extras;
    QCheckBox* m_extraScores;
    QSpinBox* m_lines;
};
