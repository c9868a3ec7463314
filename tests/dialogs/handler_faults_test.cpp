// A fault in any handler Qt calls in the dialogs and the link label is reported and abandons that event
// only: nothing leaves the handler, and the next event is handled as usual.
#include "ui_endgame_form.h" // needed by the form header; the core library does not export it
#include "ui_help_form.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QSignalSpy>
#include <functional>
#include <string>

#include "app/endgame_form.h"
#include "app/help_form.h"
#include "app/zv_url_label.h"
#include "tests/dialogs/url_recorder.h"
#include "tests/support/scripted.h"
#include "core/fault_points.h"

namespace {

// Hands the event straight to the widget, past the application's own catch, as Qt's frames would.
void Deliver(QWidget& widget, QEvent&& event) { static_cast<QObject&>(widget).event(&event); }

// A left-button event at (5, 5), which lies inside the label once that is resized to 200 by 20.
// Only the type varies, so the same helper makes the press, the release and the double click.
QMouseEvent Mouse(QEvent::Type type)
{
    return QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
}

class HandlerFaults : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early, so a fault still armed there cannot
    // strike in the next test.
    void TearDown() override { DisarmFaults(); }

    struct Case {
        std::string Place;
        std::function<void()> Event;  // the event whose handler fails once
        std::function<void()> Normal; // the same handler afterwards, and what it must have done
    };

    // Errors is cleared before the fault is armed, so the list compared afterwards holds reports
    // of this event alone. Normal then runs with nothing armed again and must do its work.
    void Check(const Case& c)
    {
        SCOPED_TRACE(c.Place);
        World.Errors.clear();
        ArmFault(c.Place);
        EXPECT_NO_THROW(c.Event());
        // A failed ASSERT leaves Check only, so the caller's loop still goes on to the next case.
        ASSERT_EQ(World.Errors, std::vector<std::string>{"Сбой в " + c.Place});
        EXPECT_NO_THROW(c.Normal());
        // The list is not cleared between the two halves: the one entry is still the report from
        // Event, and a second would mean that Normal failed too.
        EXPECT_EQ(World.Errors.size(), 1u) << "the fault was one event's only";
    }

    ScriptedWorld World;
};

TEST_F(HandlerFaults, TheEndDialogsButtonsAndShowing)
{
    TEndGameForm form;
    const auto click = [&form](QPushButton* button, int result) {
        return [&form, button, result] {
            form.show();
            // The dialog is reused, and a result from an earlier case, such as mrOk from NewBtn,
            // would otherwise pass for the outcome of this click.
            form.setResult(0);
            button->click();
            if (form.result() == result)
                return;
            EXPECT_EQ(form.result(), 0) << "a failed click leaves the dialog open";
            EXPECT_TRUE(form.isVisible());
        };
    };
    const Case cases[] = {
        {"TEndGameForm.NewBtn", click(form.NewBtn, 0), [&] {
             // click only builds the action; the trailing parentheses run it at once.
             click(form.NewBtn, mrOk)();
             EXPECT_EQ(form.result(), mrOk);
         }},
        {"TEndGameForm.FinishBtn", click(form.FinishBtn, 0), [&] {
             click(form.FinishBtn, mrCancel)();
             EXPECT_EQ(form.result(), mrCancel);
         }},
        {"TEndGameForm.showEvent", [&] { Deliver(form, QShowEvent()); },
         [&] {
             // Focus is first moved away from NewBtn, so finding it there afterwards proves that
             // the handler ran to its end.
             form.FinishBtn->setFocus();
             Deliver(form, QShowEvent());
             EXPECT_EQ(form.focusWidget(), form.NewBtn);
         }},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST_F(HandlerFaults, TheRulesWindowsShowing)
{
    THelpForm form(nullptr, QString());
    form.show();
    const Case cases[] = {
        {"THelpForm.showEvent", [&] { Deliver(form, QShowEvent()); },
         [&] {
             // Puts the window where the handler would not leave it, so a changed position shows
             // that the handler has moved it.
             form.move(0, 0);
             Deliver(form, QShowEvent());
             EXPECT_NE(form.pos(), QPoint(0, 0)) << "centred again";
         }},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST_F(HandlerFaults, TheLinkLabelsPressAndDoubleClick)
{
    TzvURLLabel label;
    label.setText(QStringLiteral("mailto:someone@zelmar.example"));
    label.setProtocol(TzvURLLabel::ipMail);
    label.resize(200, 20);
    // The label, the spy and the recorder are shared by both cases, so their counts carry over
    // from the first to the second.
    QSignalSpy clicks(&label, &TzvURLLabel::clicked);
    UrlRecorder desktop;
    const auto pressAndRelease = [&] {
        Deliver(label, Mouse(QEvent::MouseButtonPress));
        Deliver(label, Mouse(QEvent::MouseButtonRelease));
    };
    const Case cases[] = {
        {"TzvURLLabel.mousePressEvent", [&] {
             pressAndRelease();
             EXPECT_EQ(clicks.count(), 0) << "a press that failed starts no click";
         },
         [&] {
             // The failed press before this added nothing, so the counts of exactly 1 belong to
             // this press and release.
             pressAndRelease();
             EXPECT_EQ(clicks.count(), 1);
             EXPECT_EQ(desktop.Urls.size(), 1u);
         }},
        {"TzvURLLabel.mouseDoubleClickEvent", [&] { Deliver(label, Mouse(QEvent::MouseButtonDblClick)); },
         [&] {
             Deliver(label, Mouse(QEvent::MouseButtonDblClick));
             // The 1 is the click counted in the press case above; the double click must not raise
             // it to 2. This check therefore depends on the order of the cases.
             EXPECT_EQ(clicks.count(), 1) << "a double click is no click";
         }},
    };
    for (const Case& c : cases)
        Check(c);
}

} // namespace
