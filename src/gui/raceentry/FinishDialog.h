#pragma once
// The boat finish record dialog ("Boat Finish Record"). OK runs the boat id check and
// the field checks of the core; typing START as the boat id ends the dialog with
// kStartResult so the start dialog opens on the record instead. Keyboard-fast: Enter
// moves to the next box; in the boat id box it stores the finish at once when the boat
// is known in exactly one active fleet and no finish time is required.

#include "platform/StateDialog.h"
#include "race/FinishDialogState.h"

#include <string>
#include <vector>

class QComboBox;
class QCompleter;
class QLineEdit;
class QPushButton;
class SRtable;
class TimeBox;

class FinishDialog : public StateDialog<FinishDialogState> {
    Q_OBJECT
public:
    static constexpr int kStartResult = 2;

    FinishDialog(SRtable& ids, QWidget* parent = nullptr);

    void Fill(const State& s) override;
    State Collect() const override;
    void accept() override;

    // "ReSet": forgets the remembered id and checks it again.
    void ResetId();

protected:
    QWidget* FieldWidget(int field) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The check when the boat id box is left or Enter is pressed in it.
    IdCheck CheckId();
    bool EnterInBox(QWidget* box);
    // The status box's completion for the fleets shown.
    void ShowStatusCodes();

    SRtable& m_ids;
    State m_state;
    QLineEdit* m_id;
    QComboBox* m_fleets;
    TimeBox* m_time;
    QLineEdit* m_status;
    QLineEdit* m_override;
    QLineEdit* m_comment;
    QPushButton* m_reset;
    QCompleter* m_statusCompleter;
    std::vector<std::string> m_completion;  // the boat ids, sorted
    bool m_erasing = false;                 // the last key in the boat id box erased
};
