// Key filters, the key-press hook of a box, and keystrokes sent to the focused box.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/KeyFilters.h"
#include "platform/ui/SendKeys.h"
#include "tests/support/ErTest.h"

namespace {

using namespace modGlobals;

TEST(KeyFilters, NameAndDigitFiltersPassDropOrUpperCase)
{
    const struct {
        int typed;
        int name;   // after FilterNameKey
        int digit;  // after FilterDigitKey
    } cases[] = {
        {'a', 'A', 0},   {'Z', 'Z', 0},      {0xF1 /* ñ */, 0xD1 /* Ñ */, 0},
        {',', ',', 0},   {'-', '-', 0},      {' ', ' ', 0},
        {'7', 0, '7'},   {'\'', 0, 0},       {'.', 0, 0},
        {'`', '`', 0},  // a name's apostrophe as registration stores it
        {0xE9 /* é */, 0, 0},
        {8, 8, 8},       {13, 13, 0},        {9, 9, 0},
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        int name = c.typed, digit = c.typed;
        FilterNameKey(name);
        FilterDigitKey(digit);
        EXPECT_EQ(name, c.name) << "name filter, code " << c.typed;
        EXPECT_EQ(digit, c.digit) << "digit filter, code " << c.typed;
    }
}

void Type(QWidget& box, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&box, &press);
    }
}

void PressEnter(QWidget& box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(&box, &press);
}

TEST(KeyFilters, NameBoxHookedToTheNameFilterTakesOnlyUpperCaseNameCharacters)
{
    QLineEdit box;
    OnKeyPress(box, FilterNameKey);
    Type(box, QStringLiteral("dela cruz1'ñ-jr."));
    EXPECT_EQ(box.text(), QStringLiteral("DELA CRUZÑ-JR"));
}

// A window of boxes in tab order whose key-press handlers move on with Enter, as entry windows do.
class EntryWindow : public QWidget {
public:
    EntryWindow()
    {
        auto* layout = new QVBoxLayout(this);
        for (QLineEdit** box : {&txtLastName, &txtFirstName, &txtMiddleName}) {
            *box = new QLineEdit(this);
            layout->addWidget(*box);
            OnKeyPress(**box, [](int& keyAscii) {
                if (keyAscii == 13) {
                    SendKeysToActiveWindow(QStringLiteral("{TAB}"), false);
                    keyAscii = 0;
                }
            });
        }
    }
    QLineEdit* txtLastName;
    QLineEdit* txtFirstName;
    QLineEdit* txtMiddleName;
};

void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
}

TEST(SendKeys, EnterMovesTheFocusToTheNextFieldAfterTheHandlerReturns)
{
    EntryWindow window;
    ShowActive(window);
    window.txtLastName->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), window.txtLastName);

    Type(*window.txtLastName, QStringLiteral("santos"));
    PressEnter(*window.txtLastName);
    EXPECT_EQ(QApplication::focusWidget(), window.txtLastName) << "the Tab is queued, not handled at once";
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window.txtFirstName);
    EXPECT_EQ(window.txtLastName->text(), "santos");

    PressEnter(*window.txtFirstName);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window.txtMiddleName);
}

TEST(SendKeys, CharactersWithWaitAreTypedBeforeItReturnsAndUnknownNamesAreRefused)
{
    EntryWindow window;
    ShowActive(window);
    window.txtMiddleName->setFocus();
    QCoreApplication::processEvents();
    SendKeysToActiveWindow(QStringLiteral("ab+c{BACKSPACE}d"), true);
    EXPECT_EQ(window.txtMiddleName->text(), "abd");
    EXPECT_THROW(SendKeysToActiveWindow(QStringLiteral("{NOSUCHKEY}")), std::invalid_argument);
    EXPECT_THROW(SendKeysToActiveWindow(QStringLiteral("{TAB")), std::invalid_argument);
}

}  // namespace
