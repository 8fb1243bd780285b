#pragma once
// The race number dialog ("Enter Race Number Desired"): a race or file number 1 to 99.

#include <QDialog>

class QCheckBox;
class QSpinBox;

class RaceNumber : public QDialog {
    Q_OBJECT
public:
    explicit RaceNumber(QWidget* parent = nullptr);

    // Presets the number (when above 0).
    void SetRace(int race);
    int Race() const;
    QSpinBox* NumberBox() const { return m_number; }

private:
    QSpinBox* m_number;
    QCheckBox* m_allRaces;
};
