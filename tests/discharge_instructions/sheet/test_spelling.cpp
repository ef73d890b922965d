// The spelling help: the dictionary service's marks and suggestions, and when each form of the sheet calls
// the service.
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>

#include "session/core/ProgramReset.h"
#include "session/spelling/HunspellChecker.h"
#include "tests/discharge_instructions/FormsFixture.h"

namespace {

using namespace discharge_instructions;

QColor ColourAt(QTextEdit& box, int position)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

TEST(HunspellChecker, MarksAMisspeltWordRedAndAPickReplacesIt)
{
    const std::shared_ptr<spelling::HunspellChecker> checker = spelling::HunspellChecker::Load();
    ASSERT_TRUE(checker) << "no US-English dictionary; scripts/install-deps installs hunspell-en-us";
    QWidget window;
    auto* box = new QTextEdit(&window);
    const QString typed = "Patient for dischrage, PARACETAMOL 500MG, don't\nwalk";
    box->setPlainText(typed);
    checker->spellcheck(*box);
    const int wrong = int(typed.indexOf("dischrage"));
    EXPECT_EQ(ColourAt(*box, wrong), QColor(Qt::red));
    EXPECT_EQ(ColourAt(*box, wrong + 8), QColor(Qt::red));
    for (const char* word : {"Patient", "for", "500MG", "don't", "walk"})
        EXPECT_EQ(ColourAt(*box, int(typed.indexOf(word))), QColor(Qt::black)) << word;
    EXPECT_EQ(ColourAt(*box, wrong + 9), QColor(Qt::black));  // the comma after it
    EXPECT_EQ(box->textColor(), QColor(Qt::black));

    // A known word under the cursor offers nothing.
    QTextCursor at(box->document());
    at.setPosition(2);
    box->setTextCursor(at);
    checker->GetSuggestions(*box);
    EXPECT_EQ(window.findChild<QMenu*>("mnuPop"), nullptr);

    at.setPosition(wrong + 3);
    box->setTextCursor(at);
    checker->GetSuggestions(*box);
    auto* menu = window.findChild<QMenu*>("mnuPop");
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_GE(actions.size(), 2);
    EXPECT_LE(actions.size(), 6);
    EXPECT_EQ(actions[0]->text(), "Suggestions");
    EXPECT_FALSE(actions[0]->isEnabled());
    QAction* discharge = nullptr;
    for (QAction* action : actions)
        if (action->text() == "discharge")
            discharge = action;
    ASSERT_NE(discharge, nullptr);
    discharge->trigger();
    menu->hide();
    EXPECT_EQ(box->toPlainText(), QString(typed).replace("dischrage", "discharge"));
    EXPECT_EQ(ColourAt(*box, wrong), QColor(Qt::black));
}

// Records what the windows ask of the service, by the box.
class RecordingSpeller : public spelling::SpellService {
public:
    void spellcheck(QTextEdit& box) override { calls << "check " + box.objectName(); }
    void GetSuggestions(QTextEdit& box) override { calls << "suggest " + box.objectName(); }
    QStringList calls;
};

void Fire(QTextEdit& box, SpellEvent event)
{
    const auto key = [&](int code, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&box, &press);
    };
    const auto mouse = [&](QEvent::Type type, Qt::MouseButton button) {
        QMouseEvent event(type, QPointF(4, 4), box.viewport()->mapToGlobal(QPointF(4, 4)), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(box.viewport(), &event);
    };
    switch (event) {
    case SpellEvent::Click:
    case SpellEvent::ClickOnSelection: mouse(QEvent::MouseButtonRelease, Qt::LeftButton); break;
    case SpellEvent::Backspace: key(Qt::Key_Backspace, "\b"); break;
    case SpellEvent::EnterOrSpace: key(Qt::Key_Space, " "); break;
    case SpellEvent::OtherKey: key(Qt::Key_A, "a"); break;
    case SpellEvent::RightPress: mouse(QEvent::MouseButtonPress, Qt::RightButton); break;
    case SpellEvent::Loaded: break;
    }
}

// Each event calls the service as the form and the switch say; Backspace turns the typing colour black
// whether a service exists or not. A pick checks both boxes of the free-text form.
TEST_F(SheetFormsTest, SpellingEventsCallTheServiceAsTheFormSays)
{
    auto speller = std::make_shared<RecordingSpeller>();
    const QString instructions = "txtDCRInstructions", medications = "txtDCRMedications";
    const struct Case {
        SheetKind kind;
        bool enabled;
        bool medicationsBox;
        SpellEvent event;
        QStringList calls;
        bool black = false;  // Backspace turned the typing colour black
    } cases[] = {
        {SheetKind::Grid, true, false, SpellEvent::Click, {"check " + instructions}},
        {SheetKind::Grid, true, false, SpellEvent::ClickOnSelection, {}},
        {SheetKind::Grid, true, false, SpellEvent::EnterOrSpace, {"check " + instructions}},
        {SheetKind::Grid, true, false, SpellEvent::OtherKey, {}},
        {SheetKind::Grid, true, false, SpellEvent::RightPress, {}},
        {SheetKind::Grid, true, false, SpellEvent::Backspace, {}, true},
        {SheetKind::Grid, true, true, SpellEvent::Click, {}},
        {SheetKind::FreeText, true, false, SpellEvent::Click, {"check " + instructions}},
        {SheetKind::FreeText, true, false, SpellEvent::RightPress, {}},
        {SheetKind::FreeText, true, true, SpellEvent::Click, {"check " + medications}},
        {SheetKind::FreeText, true, true, SpellEvent::ClickOnSelection, {"check " + medications}},
        {SheetKind::FreeText, true, true, SpellEvent::EnterOrSpace, {"check " + medications}},
        {SheetKind::FreeText, true, true, SpellEvent::RightPress, {"suggest " + medications}},
        {SheetKind::FreeText, true, true, SpellEvent::Backspace, {}, true},
        {SheetKind::FreeText, false, true, SpellEvent::Click, {}},
        {SheetKind::FreeText, false, true, SpellEvent::RightPress, {}},
        {SheetKind::FreeText, false, true, SpellEvent::Backspace, {}},
        {SheetKind::SeparateSave, true, false, SpellEvent::Click, {}},
        {SheetKind::SeparateSave, true, true, SpellEvent::RightPress, {}},
        {SheetKind::SeparateSave, true, true, SpellEvent::Backspace, {}},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, row %2").arg(Name(c.kind)).arg(row++).toStdString());
        SetSwitch("EnableSpellChecker", c.enabled ? "1" : "0");
        spelling::SpellChecker() = speller;
        OpenOnVisit(c.kind);
        speller->calls.clear();
        QTextEdit& box = c.medicationsBox ? *W().txtDCRMedications : *W().txtDCRInstructions;
        box.setPlainText("A FEW WORDS");
        // Backspace at the start deletes nothing, so the typing colour is the handler's alone.
        if (c.event == SpellEvent::ClickOnSelection)
            box.selectAll();
        else
            box.moveCursor(c.event == SpellEvent::Backspace ? QTextCursor::Start : QTextCursor::End);
        box.setTextColor(Qt::red);
        Fire(box, c.event);
        EXPECT_EQ(speller->calls, c.calls);
        if (c.event == SpellEvent::Backspace) {
            EXPECT_EQ(box.textColor(), c.black ? QColor(Qt::black) : QColor(Qt::red));
        }
    }

    // A pick in the list checks both boxes of the free-text form, nothing of the others.
    SetSwitch("EnableSpellChecker", "1");
    for (SheetKind kind : {SheetKind::FreeText, SheetKind::Grid}) {
        speller->calls.clear();
        OpenOnVisit(kind);
        EXPECT_EQ(speller->calls, kind == SheetKind::FreeText ? (QStringList{"check " + instructions, "check " + medications}) : QStringList{})
            << Name(kind);
    }

    // Without a dictionary there is no service: nothing is called, and Backspace still types black.
    spelling::SpellChecker() = nullptr;
    OpenOnVisit(SheetKind::FreeText);
    W().txtDCRMedications->moveCursor(QTextCursor::Start);
    W().txtDCRMedications->setTextColor(Qt::red);
    Fire(*W().txtDCRMedications, SpellEvent::RightPress);
    Fire(*W().txtDCRMedications, SpellEvent::Backspace);
    EXPECT_EQ(W().txtDCRMedications->textColor(), QColor(Qt::black));
}

}  // namespace

namespace {

// Start-up names the loader; the dictionary is read when a sheet first asks, once, a miss included.
TEST(SpellCheckerLoading, LoadsOnFirstUseOnceAndRemembersAMiss)
{
    struct Quiet : spelling::SpellService {
        void spellcheck(QTextEdit&) override {}
        void GetSuggestions(QTextEdit&) override {}
    };
    for (const bool found : {true, false}) {
        SCOPED_TRACE(found ? "dictionary found" : "no dictionary");
        int loads = 0;
        auto service = std::make_shared<Quiet>();
        spelling::LoadSpellCheckerOnFirstUse([&]() -> std::shared_ptr<spelling::SpellService> {
            ++loads;
            return found ? service : nullptr;
        });
        EXPECT_EQ(loads, 0);
        EXPECT_EQ(spelling::SpellChecker().get(), found ? service.get() : nullptr);
        EXPECT_EQ(spelling::SpellChecker().get(), found ? service.get() : nullptr);
        EXPECT_EQ(loads, 1);
    }
    session::ResetProgramState();
    EXPECT_EQ(spelling::SpellChecker(), nullptr);
}

}  // namespace
