#pragma once
// The race entry window's form: six records around the current one with Edit and
// Insert buttons, Delete, the scroll bar and position, Find / Next, Compute and
// "O&k - Done", and the race toolbar with the record commands docked in its frame. Every decision is the
// RaceEntryModel's; the view shows it and runs the dialogs it asks for.

#include "docview/CView.h"
#include "race/RaceEntryModel.h"
#include "raceentry/RaceDialogBoxes.h"

#include <functional>
#include <memory>
#include <vector>

class CRaceDoc;
class CWendaxDoc;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QToolBar;
class RaceToolFrame;

class CRaceView : public CView {
    Q_OBJECT
public:
    // Commands of the window (its toolbar and keys).
    enum Command : int {
        kRaceProperties = 1,
        kRegistrationChange,
        kFleetCheckin,
        kFleetStart,
        kBoatFinish,
        kFirst,
        kPrevious,
        kNextPage,
        kLast,
        kFind,
        kNext,
        kCompute,
        kDone,
        kCancel,
    };

    CRaceView(CRaceDoc* doc, CWendaxDoc& event, QWidget* parent = nullptr);
    ~CRaceView() override;

    CRaceDoc* GetDocument() const;
    RaceEntryModel& Model() { return *m_model; }

    void OnInitialUpdate() override;
    int MenuId() const override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CmdUI& ui) override;
    // The race toolbar's buttons.
    static const std::vector<int>& RaceToolbarIds();
    RaceToolFrame* ToolFrame() const { return m_frame; }
    void OnUpdate(int hint) override;
    void OnActivateView() override;
    QSize InitialFrameSize() const override;

    // Runs a command as its button or key would.
    void Run(int command);
    void EditRow(int row);
    void InsertBelow(int row);
    void DeleteCurrent();

    // What the form shows (tests and screenshots read these).
    QString RowText(int row, int column) const;
    QPushButton* EditButton(int row) const { return m_edit[row]; }
    QPushButton* InsertButton(int k) const { return m_insert[k]; }
    QPushButton* Button(int command) const;
    QString PosText() const;
    QString GroupText() const;
    bool FoundFrameShown() const;
    QScrollBar* ScrollBar() const { return m_scroll; }

    // Closes a race document without asking (set by the application).
    static std::function<void(Document&)> closeDocument;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Show();
    void UpdateTitle();
    void CloseWindow(bool wholeDocument);

    CWendaxDoc& m_event;
    RaceDialogBoxes m_dialogs;
    std::unique_ptr<RaceEntryModel> m_model;
    bool m_showing = false;
    RaceToolFrame* m_frame;
    QGroupBox* m_group;
    QPushButton* m_edit[RaceEntryModel::kRows];
    QLabel* m_texts[RaceEntryModel::kRows][3];
    QPushButton* m_insert[RaceEntryModel::kRows - 1];
    QPushButton* m_delete;
    QFrame* m_foundFrame;
    QScrollBar* m_scroll;
    QLabel* m_pos;
    QPushButton* m_find;
    QPushButton* m_next;
    QPushButton* m_compute;
    QPushButton* m_done;
};
