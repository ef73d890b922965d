// The key rules of the registration window's boxes, the backquote in place of an apostrophe however the
// text arrives, and Enter moving on through the window's own focus chain.
#include <QClipboard>
#include <QComboBox>
#include <QTextCursor>

#include "platform/ui/KeyFilters.h"
#include "registration/rules/KeyRules.h"
#include "tests/registration/RegistrationFixture.h"

namespace {

using registration::FilterKey;
using registration::KeyFilter;

TEST(KeyRules, EachFilterPassesChangesOrDropsTheTypedCharacter)
{
    const struct {
        KeyFilter filter;
        int typed;
        int expected;
        bool fromHospitalList;
    } cases[] = {
        {KeyFilter::AsTyped, 'a', 'a', false},       {KeyFilter::AsTyped, '`', '`', false},
        {KeyFilter::UpperCase, 'a', 'A', false},     {KeyFilter::UpperCase, 0xF1, 0xD1, false},  // ñ
        {KeyFilter::UpperCase, '5', '5', false},     {KeyFilter::UpperCase, 8, 8, false},
        {KeyFilter::NumericOnly, '7', '7', false},   {KeyFilter::NumericOnly, '.', '.', false},
        {KeyFilter::NumericOnly, '/', '/', false},   {KeyFilter::NumericOnly, 8, 8, false},
        {KeyFilter::NumericOnly, 'a', 0, false},     {KeyFilter::NumericOnly, '-', 0, false},
        {KeyFilter::NumericOnly, ' ', 0, false},     {KeyFilter::NumericOnly, 127, 127, false},  // Delete
        {KeyFilter::DiscardAll, 'a', 0, false},      {KeyFilter::DiscardAll, 8, 0, false},
        {KeyFilter::ChiefCode, 'c', 'c', false},
        {KeyFilter::ReferralName, 'a', 'A', false},  {KeyFilter::ReferralName, 'a', 0, true},
        {KeyFilter::ReferralName, 8, 8, true},       {KeyFilter::ReferralName, 127, 127, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterKey(c.filter, c.typed, c.fromHospitalList), c.expected)
            << "filter " << int(c.filter) << ", code " << c.typed << (c.fromHospitalList ? ", from the list" : "");
    EXPECT_EQ(modGlobals::ApostropheAsBackquote('\''), '`');
    EXPECT_EQ(modGlobals::ApostropheAsBackquote('a'), 'a');
}

class KeysTest : public RegistrationTest {};

TEST_F(KeysTest, BoxesTakeWhatTheirRuleLets)
{
    frmRegister& window = OpenForEntry();
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txtName(0)", "o'neil", "O`NEIL"},        // upper-cased, and the window's backquote
        {"txtStreet", "12 rizal st.", "12 RIZAL ST."},
        {"txtTelNo", "(02) 8123 loc'5", "(02) 8123 loc`5"},  // telephone boxes keep letters as typed
        {"txtEmail", "ana@mail.ph", "ana@mail.ph"},
        {"txtBroughtByTel", "ask nurse", "ASK NURSE"},
        {"txtHousehold", "a5b", "5"},
        {"txtBP(0)", "12a0", "120"},
        {"txtTemperature", "37.5c", "37.5"},
        {"txtPulse", "8x8", "88"},
        {"txtWeight", "70kg", "70KG"},
        {"txtHeight", "5ft", "5ft"},
        {"txtCivil", "m", "m"},                    // codes are looked up as typed
        {"txtChiefID(0)", "cc", "cc"},
        {"txtERRegMeds", "don't", "don`t"},        // no rule of its own: the window's backquote still
        {"txtTitle", "dr.", "DR."},
    };
    for (const auto& c : cases) {
        QWidget* box = static_cast<QWidget*>(window.Control(QString::fromLatin1(c.box)));
        Type(*box, QString::fromUtf8(c.typed));
        const QString shown = qobject_cast<QPlainTextEdit*>(box) ? static_cast<QPlainTextEdit*>(box)->toPlainText()
                                                                  : static_cast<QLineEdit*>(box)->text();
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.box;
    }
}

TEST_F(KeysTest, ListsAndDateBoxesIgnoreLetters)
{
    SetSwitch(QStringLiteral("EREnablePxCategory"), QStringLiteral("1"));
    InsertRow(QStringLiteral("BUILD_FILE..tbcoPatientClass"), {{"ClassCode", "R"}, {"Classification", "REGULAR"}, {"STATUS", 1}});
    frmRegister& window = OpenForEntry();
    window.cboClass->setCurrentIndex(-1);
    Type(*window.cboClass, QStringLiteral("R"));
    EXPECT_EQ(window.cboClass->currentIndex(), -1);  // chosen from the list only

    window.dtpEmbarkment->setFocus();
    window.dtpEmbarkment->setCursorPosition(0);
    Type(*window.dtpEmbarkment, QStringLiteral("0a1x15/2025"));
    EXPECT_EQ(window.dtpEmbarkment->text(), QStringLiteral("01/15/2025"));
    PressEnter(*window.dtpEmbarkment);
    EXPECT_EQ(window.focusWidget(), window.dtpEmbarkment);  // Enter does not move on there
}

TEST_F(KeysTest, TheReferringHospitalIsOnlyErasedWhileItComesFromTheList)
{
    SetSwitch(QStringLiteral("ERSearchReferral"), QStringLiteral("1"));
    frmRegister& window = OpenForEntry();
    window.txtReferred->setText(QStringLiteral("EAST AVENUE"));
    window.txtReferred->setCursorPosition(11);
    Type(*window.txtReferred, QStringLiteral("x"));
    PressBackspace(*window.txtReferred);
    EXPECT_EQ(window.txtReferred->text(), QStringLiteral("EAST AVENU"));
}

TEST_F(KeysTest, PastedTextGetsTheSameBackquoteAsTypedText)
{
    frmRegister& window = OpenForEntry();
    QApplication::clipboard()->setText(QStringLiteral("O'BRIEN'S"));
    for (QLineEdit* box : {window.txtName[0], window.txtTelNo, window.txtStreet, window.txtCivil, window.txtVesselName}) {
        box->clear();
        box->paste();
        EXPECT_EQ(box->text(), QStringLiteral("O`BRIEN`S")) << box->objectName().toStdString();
    }
    window.txtChief->clear();
    window.txtChief->insertPlainText(QStringLiteral("CAN'T BREATHE"));
    EXPECT_EQ(window.txtChief->toPlainText(), QStringLiteral("CAN`T BREATHE"));
    // A masked date box never holds an apostrophe, however the text comes.
    QApplication::clipboard()->setText(QStringLiteral("01'15'1990"));
    window.mskBirthDate->clear();
    window.mskBirthDate->paste();
    EXPECT_FALSE(window.mskBirthDate->text().contains(u'\''));
}

TEST_F(KeysTest, EnterMovesOnThroughTheWindowsOwnFocusChain)
{
    frmRegister& window = OpenForEntry();
    // Another window holds the focus of the workstation: nothing typed here may reach it.
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    elsewhere.setFocus();
    QApplication::processEvents();

    window.txtStreet->setFocus();
    PressEnter(*window.txtStreet);
    EXPECT_EQ(window.focusWidget(), window.txtBarangay);
    PressEnter(*window.txtBarangay);
    EXPECT_EQ(window.focusWidget(), window.txtTown);
    QApplication::processEvents();
    EXPECT_TRUE(elsewhere.text().isEmpty());
    EXPECT_TRUE(window.txtStreet->text().isEmpty());

    // A box passed over by Tab is passed over by Enter too: the doctors' names.
    window.tabRegistration->setCurrentIndex(1);
    window.txtDoctor[0]->setFocus();
    window.MoveToNextField(*window.txtDoctor[0]);
    EXPECT_EQ(window.focusWidget(), window.txtDoctor[1]);
}

}  // namespace
