#pragma once
// The fleet selection dialog ("Select Fleet Id(Letter)"): one letter from the fleets
// the caller offers, or the "All Available Fleets" box when the caller allows it.

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class selectFleetBox;

class select_fleet : public QDialog {
    Q_OBJECT
public:
    explicit select_fleet(QWidget* parent = nullptr);

    // The availability text (see FleetChoice.h), shown as given.
    void SetAvailability(const std::string& availability);
    // Ticks the "All Available Fleets" box and enables it.
    void SetAllAvailable(bool checked);
    void SetLetter(char letter);

    // The chosen letter in upper case; 0 when none.
    char Letter() const;
    bool AllChosen() const;

    selectFleetBox* LetterBox() const { return m_letter; }
    QCheckBox* AllBox() const { return m_all; }

    void accept() override;

private:
    std::string m_availability;
    QLabel* m_available;
    selectFleetBox* m_letter;
    QCheckBox* m_all;
};
