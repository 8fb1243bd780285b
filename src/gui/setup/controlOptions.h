#pragma once
// The Optional Info. page of the event sheet: option check boxes (some in pairs) and
// the registration reference file.

#include "event/OptionsPage.h"
#include "setup/SheetPage.h"

#include <vector>

class QCheckBox;
class QLineEdit;

class controlOptions : public StatePage<OptionsPage::State> {
    Q_OBJECT
public:
    explicit controlOptions(QWidget* parent = nullptr);

    QString Caption() const override { return "Optional Info."; }
    void Load(const CWendaxDoc& doc, int slot) override;
    void Save(CWendaxDoc& doc, int slot) const override;
    WizardButtons Buttons() const override { return WizardButtons::BackNext; }

    void Fill(const State& state) override;
    State Collect() const override;
    // After the sheet rebuilt its pages from the working copy.
    void TypesApplied() { m_state.typesChanged = false; }
    // Browse ...: the chosen reference file goes into the Name box.
    void Browse();

protected:
    QWidget* FieldWidget(int field) const override;

private:
    struct BoxPair {
        int position;
        QCheckBox* main;
        QCheckBox* second;  // null for a single box
    };
    std::vector<BoxPair> m_boxes;
    QLineEdit* m_refFile;
};
