#pragma once
// The registration editor sheet: Boat Registration, and Contact Information,
// Handicap & Rating and User Defined as the event has them. Fills its boxes from a
// BoatRegState and collects them back; every decision is the core's.
//
//     BoatRegDialog sheet(doc, parent);
//     sheet.LoadFrom(reg);
//     if (DialogScript::Run(sheet) == QDialog::Accepted) sheet.SaveInto(reg);

#include "event/BoatRegState.h"
#include "platform/StateDialog.h"

class CWendaxDoc;
class SRecord;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class UserValueControl;

class BoatRegDialog : public StateDialog<BoatRegState> {
public:
    BoatRegDialog(CWendaxDoc& doc, QWidget* parent);

    // Loads the sheet from `reg` (remembered for the duplicate check; null for none).
    void LoadFrom(const SRecord* reg);
    void SetTitle(const std::string& title);
    // OK: writes the accepted state into `reg`.
    void SaveInto(SRecord& reg) const;

    const BoatRegPages& Pages() const { return m_pages; }
    QTabWidget* Tabs() const { return m_tabs; }

    void Fill(const BoatRegState& state) override;
    BoatRegState Collect() const override;

protected:
    QWidget* FieldWidget(int field) const override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* MakeBoatPage();
    QWidget* MakeContactPage();
    QWidget* MakeHandicapPage();
    QWidget* MakeUserPage();
    void SailNumberDone();
    void FleetsChanged();
    void CodeChanged();
    void SaveReference();
    void FillHandicap(const HandicapData& h);

    CWendaxDoc& m_doc;
    BoatRegPages m_pages;
    BoatRegState m_shown;
    const SRecord* m_loadedFrom = nullptr;
    bool m_filling = false;

    QTabWidget* m_tabs;
    // Boat Registration
    QLineEdit* m_sail = nullptr;
    QLineEdit* m_fleets = nullptr;
    QCheckBox* m_extra = nullptr;
    QLineEdit* m_boatName = nullptr;
    QComboBox* m_group = nullptr;
    QLabel* m_groupLabel = nullptr;
    QLineEdit* m_skipper = nullptr;
    QComboBox* m_from = nullptr;
    QLineEdit* m_division = nullptr;
    UserValueControl* m_user1 = nullptr;
    // Contact Information
    QPlainTextEdit* m_address = nullptr;
    QLineEdit* m_eMail = nullptr;
    QLineEdit* m_phone = nullptr;
    QPlainTextEdit* m_comment = nullptr;
    // Handicap & Rating
    QLineEdit* m_class = nullptr;
    QSpinBox* m_phrf = nullptr;
    QLineEdit* m_napy = nullptr;
    QDoubleSpinBox* m_numbers[HandicapData::kNumbers] = {};
    QCheckBox* m_useSaved = nullptr;
    // User Defined
    UserValueControl* m_user[5] = {};
};
