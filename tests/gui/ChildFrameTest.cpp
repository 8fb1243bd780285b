// The event window's frame cannot be closed by itself: its close box is drawn disabled,
// does not press, and the system menu's Close is disabled; a report window closes.
#include "AppFixture.h"

#include "docview/CChildFrame.h"
#include "eventwindow/CWendaxView.h"

#include <QMenu>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace {

// What a press at the centre of the frame's close box does, by the frame's own style.
QStyle::SubControl PressOnCloseBox(CChildFrame& frame)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(&frame);
    bar.rect = QRect(0, 0, frame.width(), frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame));
    bar.titleBarFlags = frame.windowFlags();
    bar.subControls = QStyle::SC_All;
    const QRect box = frame.style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, &frame);
    return frame.style()->hitTestComplexControl(QStyle::CC_TitleBar, &bar, box.center(), &frame);
}

}  // namespace

TEST_F(AppFixture, TheEventWindowsCloseBoxIsDisabledAReportWindowsIsNot)
{
    CWendaxDoc* doc = OpenTestEvent();
    ASSERT_TRUE(doc);
    CChildFrame* frame = View(doc)->Frame();
    ASSERT_TRUE(frame);
    EXPECT_NE(PressOnCloseBox(*frame), QStyle::SC_TitleBarCloseButton);
    ASSERT_TRUE(frame->systemMenu());
    EXPECT_FALSE(frame->systemMenu()->actions().last()->isEnabled());
    frame->close();
    EXPECT_EQ(View(doc)->Frame(), frame);  // still open

    app->OnReportView();
    std::vector<CChildFrame*> frames = app->Docs().Frames(doc);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(PressOnCloseBox(*frames.back()), QStyle::SC_TitleBarCloseButton);
}
