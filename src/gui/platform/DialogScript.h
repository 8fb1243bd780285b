#pragma once
// Runs modal dialogs, or, in GUI tests, hands them to a queued script instead of
// showing them: the script fills the dialog's controls and accepts or rejects it.

#include <QDialog>

#include <functional>

class DialogScript {
public:
    using Step = std::function<void(QDialog&)>;

    // Queues a step for the next dialog that runs.
    static void Queue(Step step);
    static int Pending();
    static void Clear();
    // When set, a dialog with no queued step is rejected instead of shown.
    static void SetScripted(bool scripted);
    // The next dialog with no queued step is shown (scripted or not), and `hold` runs
    // once it is up and drawn; `hold` closes it (screenshots: picture, then Cancel).
    static void HoldNext(Step hold);
    static bool Holding();

    // Runs `dialog` modally or through the next step; returns QDialog::Accepted or Rejected.
    static int Run(QDialog& dialog);
};
