#pragma once
// The fleet selection dialog ("Select Fleet Id(Letter)"): one letter from the fleets
// the caller offers, or the "All Available Fleets" box when the caller allows it. Its
// data and check are FleetChoice's.

#include "event/FleetChoice.h"
#include "platform/StateDialog.h"

#include <string>

class QCheckBox;
class QLabel;
class selectFleetBox;

class select_fleet : public StateDialog<FleetChoice::State> {
public:
    explicit select_fleet(QWidget* parent = nullptr);

    void Fill(const State& state) override;
    State Collect() const override;

    // Shortcuts over the state for the callers.
    // The availability text (see FleetChoice.h), shown as given.
    void SetAvailability(const std::string& availability);
    // Ticks the "All Available Fleets" box and enables it.
    void SetAllAvailable(bool checked);
    void SetLetter(char letter);
    // The chosen letter in upper case; 0 when none.
    char Letter() const { return FleetChoice::ChosenLetter(Collect()); }
    bool AllChosen() const { return Collect().all; }

    selectFleetBox* LetterBox() const { return m_letter; }
    QCheckBox* AllBox() const { return m_all; }

protected:
    QWidget* FieldWidget(int field) const override;

private:
    std::string m_availability;
    QLabel* m_available;
    selectFleetBox* m_letter;
    QCheckBox* m_all;
};
