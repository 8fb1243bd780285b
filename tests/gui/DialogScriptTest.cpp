#include "platform/DialogScript.h"

#include <QDialog>

#include <gtest/gtest.h>

// Screenshots hold the last command's dialog: it is shown, the hold sees it up and closes
// it; the dialogs after it are scripted again.
TEST(DialogScript, AHeldDialogIsShownUntilTheHoldClosesIt)
{
    DialogScript::Clear();
    DialogScript::SetScripted(true);
    QDialog held;
    bool shown = false;
    DialogScript::HoldNext([&shown](QDialog& d) {
        shown = d.isVisible();
        d.reject();
    });
    EXPECT_TRUE(DialogScript::Holding());
    EXPECT_EQ(DialogScript::Run(held), QDialog::Rejected);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(DialogScript::Holding());

    QDialog next;
    EXPECT_EQ(DialogScript::Run(next), QDialog::Rejected);
    EXPECT_FALSE(next.isVisible());
    DialogScript::SetScripted(false);
}
