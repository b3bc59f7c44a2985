/*
 * Drives dialogs, flyouts and property flyouts with keys and clicks inside a TestWindow and checks
 * focus, results, layout and lifetime. A dialog is opened through a call that returns a Task; the
 * test then acts as the user and only afterwards awaits the result. Layers are deleted once they
 * close, so tests that look at one after closing hold it in a QPointer. SettleWidgets lets pending
 * layout and deletion happen before places or pointers are compared.
 */
#include "support/Driving.h"
#include "ui/Buttons.h"
#include "ui/DateInput.h"
#include "ui/Flyout.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Message.h"
#include "ui/Mouse.h"
#include "ui/Notice.h"
#include "ui/PropertyFlyout.h"
#include "ui/TimeInput.h"

#include <QFormLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace korvane {
namespace {

using namespace ui;

TEST(Dialog, OnlyYesAndEnterAcceptAQuestion)
{
    const TestWindow window;
    const std::pair<std::function<void()>, bool> cases[] = {
        {[] { Click("btn_yes"); }, true},
        {[] { Press(Qt::Key_Return); }, true},
        {[] { Click("btn_no"); }, false},
        {[] { Press(Qt::Key_Escape); }, false},
    };
    for (const auto& [answer, expected] : cases) {
        // The task is kept while the dialog is open. Awaiting it before the answer is given would
        // wait for a user who never comes.
        const Task<bool> question = Ask("Löschen?");
        answer();
        EXPECT_EQ(Await(question), expected);
        // A dialog left open would also put a second btn_yes in the way of the next round.
        EXPECT_EQ(TopDialog(), nullptr);
    }
}

TEST(Dialog, AButtonThatIsOffDuringItsCommandKeepsTheFocusAndEnterNeverCancels)
{
    const TestWindow window;
    auto* dialog = new Dialog("Abwesenheit");
    dialog->SetBody(LineEdit("textBox"));
    QPushButton* save = dialog->AddButton(Button("btnSave", "Speichern"));
    dialog->AddCancelButton();
    int saved = 0;
    // As a command does that waits for the server.
    QObject::connect(save, &QPushButton::clicked, dialog, [&] {
        ++saved;
        save->setEnabled(false);
    });
    const Task<bool> shown = dialog->ShowAsync();
    Press(Qt::Key_Tab);
    // Enter has to hit the save button itself, so the test stops here if Tab went elsewhere.
    ASSERT_EQ(FocusedName(), "btnSave");
    Press(Qt::Key_Return);
    EXPECT_EQ(saved, 1);
    // Qt moves the focus on when the focused widget is disabled. If it went to the cancel button,
    // the next Enter would throw the dialog's input away.
    EXPECT_NE(FocusedName(), "btnAbort");
    Press(Qt::Key_Return);
    Press(Qt::Key_Space);
    // Enter and Space pressed while the command runs must neither accept nor cancel the dialog.
    EXPECT_FALSE(shown.IsDone());
    // Enabling the button again gives it the focus back, so the user can go on with the keyboard.
    save->setEnabled(true);
    EXPECT_EQ(FocusedName(), "btnSave");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Await(shown));
}

TEST(Dialog, StacksAndItsResultOutlivesIt)
{
    const TestWindow window;
    const auto name = AskText("Filter speichern", "Name");
    Type("textBox", "Nord");
    // Opens a second dialog above the question. The Escape that follows may close this one only,
    // and the focus has to return to the input below.
    Detach(Tell("Zwischenruf"));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(name.IsDone());
    EXPECT_EQ(QApplication::focusWidget(), Find("textBox"));
    Press(Qt::Key_Return);
    // The result is read after the dialog was closed by Enter, so it has to live in the task and
    // not in the dialog.
    EXPECT_EQ(Await(name), "Nord");
}

TEST(Dialog, IsRejectedWhenItsWindowGoesAndGivesBackTheWaitCursor)
{
    // Held by a pointer so that the test can destroy the window while the question is still open.
    auto window = std::make_unique<TestWindow>();
    const WaitCursor waiting;
    const Task<bool> question = Ask("Weiter?");
    // While a question waits for the user the wait cursor is lifted, although the WaitCursor
    // object is still alive.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The question's owner goes without an answer. The task must still finish, with false, or
    // whoever awaits it would hang.
    window.reset();
    EXPECT_FALSE(Await(question));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

TEST(Dialog, KeepsKeysAndFocusFromWhatLiesBeneath)
{
    QLineEdit* beneath = LineEdit("beneath");
    const TestWindow window(beneath);
    const QSignalSpy shortcut(new QShortcut(Qt::Key_F5, beneath), &QShortcut::activated);
    Detach(AskText("Titel", "Name"));

    QStringList visited;
    // Three presses go once round the dialog: OK, cancel and back to the input. The input beneath
    // must not be among them.
    for (int press = 0; press < 3; ++press) {
        Press(Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, QStringList({"btnOk", "btnAbort", "textBox"}));

    // Sets the focus past the dialog on purpose. The typed x still has to arrive in the dialog's
    // input, and F5 must not set off the shortcut beneath.
    beneath->setFocus();
    Press(Qt::Key_X);
    Press(Qt::Key_F5);
    EXPECT_EQ(beneath->text(), "");
    EXPECT_EQ(TextOf("textBox"), "x");
    EXPECT_TRUE(shortcut.isEmpty());
}

// Round from the buttons, and back from the first input, Tab lands on an input that the scroll area brings into sight:
// in a dialog and in a window's own form alike.
TEST(Dialog, TabShowsTheInputThatItFocusesInABodyThatScrolls)
{
    // Thirty rows do not fit into a window 400 pixels high, so the form has to scroll.
    const auto longForm = [] {
        auto* body = new QWidget;
        auto* form = new QFormLayout(body);
        for (int row = 0; row < 30; ++row)
            form->addRow(QString("Feld %1").arg(row), LineEdit(QString("field%1").arg(row)));
        return body;
    };
    for (const bool inDialog : {true, false}) {
        SCOPED_TRACE(inDialog ? "dialog" : "window");
        TestWindow window(inDialog ? nullptr
                                   : Column{Grow(Scrolled(longForm(), 0)), Button("btnSave", "Speichern")}.ToWidget(),
                          {800, 400});
        Dialog* dialog = nullptr;
        if (inDialog) {
            dialog = new Dialog("Lang");
            dialog->SetBody(longForm());
            dialog->AddOkCancel();
            dialog->ShowWindow();
        }
        SettleWidgets();
        // Looked up after the dialog is open. The window without a dialog has the form's own
        // scroll area, the other one that of the dialog.
        const auto* area = window.findChild<QScrollArea*>();
        Find("field0")->setFocus(Qt::OtherFocusReason);
        QStringList unseen;
        for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
            // Thirty inputs and one or two buttons make a round of about 32 stops, so 70 presses
            // go round twice in each direction and pass the jump from the buttons back to the
            // inputs.
            for (int press = 0; press < 70; ++press) {
                Press(Qt::Key_Tab, modifiers);
                QWidget* focus = QApplication::focusWidget();
                // Buttons beside the scroll area are skipped. An input counts as seen when its
                // centre lies within the viewport.
                if (focus && area->isAncestorOf(focus) &&
                    !area->viewport()->rect().contains(focus->mapTo(area->viewport(), focus->rect().center())))
                    unseen << focus->objectName();
            }
        }
        // Comparing with an empty list makes a failure print the names of the inputs that stayed
        // out of sight.
        EXPECT_EQ(unseen, QStringList());
        if (dialog)
            dialog->Reject();
    }
}

TEST(Dialog, GrowsWithAMessageThatWrapsInsteadOfScrolling)
{
    const TestWindow window;
    auto* dialog = new Dialog("Kennwort");
    auto* notice = Named("notice", new Notice);
    dialog->SetBody(new FormPanel{Wide("Aktuelles Kennwort", PasswordEdit("oldPwd")), Wide(notice)});
    dialog->AddOkButton("Speichern");
    dialog->SetPreferredSize(420);
    dialog->ShowWindow();
    // The first text fits on one line; the second, repeated four times, has to wrap at a preferred
    // width of 420.
    for (const QString& text : {u"Kurz."_s, u"Das Kennwort muss mindestens 8 Zeichen lang sein. "_s.repeated(4)}) {
        notice->Show(text);
        SettleWidgets();
        const auto* area = dialog->findChild<QScrollArea*>();
        EXPECT_TRUE(Eventually([&] { return !area->verticalScrollBar()->isVisible(); }, std::chrono::seconds(1)))
            << text.toStdString();
        // No scroll bar is not enough: the notice must also be as high as its wrapped text needs,
        // or lines would be cut off.
        EXPECT_GE(notice->height(), notice->heightForWidth(notice->width())) << text.toStdString();
    }
    dialog->Close();
}

TEST(Dialog, IsLaidOutBeforeItShowsSoThatNothingMovesUnderThePointerAfterwards)
{
    const TestWindow window;
    // Functions and not finished dialogs, so that each one is built just before it is shown.
    const std::pair<const char*, std::function<Dialog*()>> dialogs[] = {
        {"no connection", [] { return new DatabaseErrorMessage("Keine Verbindung zum Server.", "Nichts antwortet."); }},
        {"a message with details",
         [] {
             auto* message = new Message("Der Auftrag wurde nicht gespeichert.", "Fehler");
             message->SetMore("Der Server hat die Anfrage abgelehnt.");
             return message;
         }},
        {"a form", [] {
             auto* dialog = new Dialog("Kennwort");
             dialog->SetBody(new FormPanel{Wide("Neues Kennwort", PasswordEdit("newPwd"))});
             dialog->AddOkCancel();
             return dialog;
         }}};
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        Dialog* dialog = make();
        dialog->ShowWindow();
        // Takes the place and size of the buttons in the dialog's own coordinates, so a move of
        // the whole dialog would not count.
        const auto placeOfButtons = [&] {
            std::vector<QRect> places;
            for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                places.emplace_back(button->mapTo(dialog, QPoint()), button->size());
            return places;
        };
        // Has to be taken straight after ShowWindow, before any pending event can correct the
        // layout.
        const std::vector<QRect> shown = placeOfButtons();
        SettleWidgets();
        EXPECT_EQ(placeOfButtons(), shown);
        dialog->Close();
    }
}

TEST(Dialog, IsAsWideAsItsBodyNeedsAndNeverScrollsSideways)
{
    TestWindow window;
    auto* body = LineEdit("wide");
    // Wider than a dialog would need for its title and buttons, so the width has to come from the
    // body.
    body->setMinimumWidth(700);
    auto* dialog = new Dialog("Breit");
    dialog->SetBody(body);
    dialog->AddOkCancel();
    dialog->ShowWindow();
    SettleWidgets();
    EXPECT_GE(Find("wide")->width(), 700);
    for (const QScrollArea* area : dialog->findChildren<QScrollArea*>())
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    dialog->Reject();
}

TEST(Dialog, StaysOpenWhileADateCannotBeRead)
{
    TestWindow window;
    auto* dialog = new Dialog("Termin");
    dialog->SetBody(new FormPanel{{"Fällig am", DateEdit("date")}, {"Notiz", LineEdit("other")}});
    dialog->AddOkCancel("Übernehmen");
    const Task<bool> accepted = dialog->ShowAsync();
    // November has 30 days: the text has the right form but names no date.
    Type("date", "31.11.2026");
    Click("btnOk");
    // The refused command leads the user to the input that stopped it.
    EXPECT_TRUE(Find("date")->hasFocus());
    EXPECT_TRUE(dialog->IsOpen());
    // Its message line says so, naming the date, until the date is mended.
    const QString said =
        "„Übernehmen“ wurde nicht ausgeführt. Fällig am: „31.11.2026“ ist kein Datum. Bitte als TT.MM.JJJJ eingeben.";
    EXPECT_EQ(dialog->ShownError(), said);
    // Leaving the input must not clear the message, because the date is still unreadable.
    Click("other");
    EXPECT_EQ(dialog->ShownError(), said);
    Type("date", "30.11.2026");
    // The message goes as soon as a readable date is typed, without another click on the button.
    EXPECT_EQ(dialog->ShownError(), "");
    Click("btnOk");
    EXPECT_TRUE(Await(accepted));

    // Cancelled while it says so, it goes with its words and its inputs.
    auto* again = new Dialog("Termin");
    again->SetBody(new FormPanel{{"Fällig am", DateEdit("date")}});
    again->AddOkCancel("Übernehmen");
    const Task<bool> cancelled = again->ShowAsync();
    Type("date", "31.11.2026");
    Click("btnOk");
    EXPECT_EQ(again->ShownError(), said);
    // The dialog deletes itself after it is cancelled, so the raw pointer must not be used from
    // here on.
    const QPointer<Dialog> gone(again);
    Click("btnAbort");
    EXPECT_FALSE(Await(cancelled));
    // The result can arrive before the deletion, which is why this waits.
    EXPECT_TRUE(Eventually([&] { return !gone; }));
}

TEST(Buttons, ACommandSaysAboveItsRowWhichInputStoppedItUntilTheInputIsMended)
{
    auto* panel = new QWidget;
    auto* form = new QFormLayout(panel);
    form->addRow("Beginn:", DateEdit("start"));
    form->addRow("Uhrzeit:", TimeEdit("time"));
    auto* save = PrimaryButton("btnSave", "Speichern");
    form->addRow(Row{Stretch(), save}.ToLayout());
    int saved = 0;
    // The command is tied to the panel whose inputs must be readable; otherwise the handler is not
    // run and saved stays 0.
    OnCommand(save, panel, [&] { ++saved; });
    const TestWindow window(panel);
    Type("time", "25:70");
    Click("btnSave");
    SettleWidgets();
    EXPECT_EQ(saved, 0);
    // The row label "Uhrzeit:" brings its own colon, which must not appear twice. In the dialog
    // test the label has none and the message adds it.
    EXPECT_EQ(TextOf("commandRefusal"),
              "„Speichern“ wurde nicht ausgeführt. Uhrzeit: „25:70“ ist keine Uhrzeit. Bitte als HH:MM eingeben.");
    const QWidget* line = FindVisible("commandRefusal");
    ASSERT_TRUE(line);
    // Both places are measured in the panel, so the line has to lie between the time input and the
    // button.
    EXPECT_LT(line->mapTo(panel, QPoint()).y(), save->mapTo(panel, QPoint()).y());
    EXPECT_GT(line->mapTo(panel, QPoint()).y(), Find("time")->mapTo(panel, QPoint()).y());

    // Escape takes back the unreadable time. With nothing left to complain about the line
    // disappears and the next click saves.
    Press(Qt::Key_Escape);
    SettleWidgets();
    EXPECT_FALSE(FindVisible("commandRefusal"));
    Click("btnSave");
    EXPECT_EQ(saved, 1);
}

TEST(Flyout, StaysInsideTheWindowAndClosesOnAClickOutside)
{
    TestWindow window;
    const QPointer flyout = new Flyout(LineEdit("inside"));
    // The anchor sits in the bottom right corner, so a flyout placed simply below or beside it
    // would stick out of the window.
    flyout->ShowAt(&window, {1350, 750, 10, 10});
    QWidget* inside = Find("inside");
    EXPECT_TRUE(window.rect().contains(QRect(inside->mapTo(&window, QPoint()), inside->size())));
    Click("inside");
    ASSERT_TRUE(flyout);
    // The flyout also receives clicks beside its content, and this point near its corner counts as
    // outside.
    Click(flyout, {10, 10});
    EXPECT_FALSE(flyout);
}

TEST(PropertyFlyout, LeavesTheWindowUsableAndReportsItsBackButton)
{
    TestWindow window(Row{LineEdit("beneath"), Stretch()}.ToWidget());
    const QPointer panel = new PropertyFlyout(&window, "Mitarbeiter");
    const QSignalSpy back(panel.data(), &PropertyFlyout::ClosePopUp);
    panel->ShowWindow();
    // Unlike a dialog, the panel leaves keys and focus to the window beside it.
    Type("beneath", "geht");
    EXPECT_EQ(TextOf("beneath"), "geht");
    ASSERT_TRUE(panel);
    Click("btnBack");
    EXPECT_EQ(back.size(), 1);
    EXPECT_FALSE(panel);
}

TEST(PropertyFlyout, TakesThePlaceOfTheOpenOneAndEscapeBesideItClosesTheTopmostLayer)
{
    TestWindow window(Row{LineEdit("beneath"), Stretch()}.ToWidget());
    const QPointer first = new PropertyFlyout(&window, "Erster");
    const QSignalSpy back(first.data(), &PropertyFlyout::ClosePopUp);
    first->ShowWindow();
    const QPointer second = new PropertyFlyout(&window, "Zweiter");
    // Opening the second panel closes the first, which reports ClosePopUp although nobody clicked
    // its back button.
    second->ShowWindow();
    SettleWidgets();
    EXPECT_FALSE(first);
    EXPECT_EQ(back.size(), 1);
    EXPECT_EQ(Layer::OpenLayers(), QList<Layer*>{second.data()});

    // A flyout above the panel goes first; then the panel, with the focus beneath it.
    Click("beneath");
    const QPointer flyout = new Flyout(LineEdit("inside"));
    flyout->ShowAt(Find("beneath"));
    Press(Qt::Key_Escape);
    SettleWidgets();
    EXPECT_FALSE(flyout);
    EXPECT_TRUE(second);
    // Closing the flyout hands the focus back to the input, so the next Escape is pressed beside
    // the panel and still has to reach it.
    EXPECT_TRUE(Find("beneath")->hasFocus());
    Press(Qt::Key_Escape);
    SettleWidgets();
    EXPECT_FALSE(second);
    EXPECT_TRUE(Find("beneath")->hasFocus());
}

TEST(PropertyFlyout, LeavesEscapeToAnInputBesideItThatUndoesWhatWasTyped)
{
    auto* date = DateEdit("date");
    date->SetDate({2026, 3, 5});
    TestWindow window(Row{date, Stretch()}.ToWidget());
    const QPointer panel = new PropertyFlyout(&window, "Mitarbeiter");
    panel->ShowWindow();
    // An unfinished entry without a year, so there is something for Escape to undo.
    Type("date", "7.3.");
    Press(Qt::Key_Escape);
    SettleWidgets();
    // The first Escape belongs to the input: it restores the old date and the panel stays. With
    // nothing left to undo, the second one closes the panel.
    EXPECT_EQ(TextOf("date"), "05.03.2026");
    EXPECT_TRUE(panel);
    Press(Qt::Key_Escape);
    SettleWidgets();
    EXPECT_FALSE(panel);
    EXPECT_EQ(date->Date(), QDate(2026, 3, 5));
}

} // namespace
} // namespace korvane
