// The walk of two workstations over the bedside windows' saves: height and weight, diet, precautions, the
// doctors, the fluid sheet, the incident details and the trauma diagram. Each writes a value of the visit it
// loaded: another workstation's save of the same value since is refused in the window's words, as is a
// registration revoked since.
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "bedside/BedsideData.h"
#include "bedside/SaveRefused.h"
#include "bedside/dialogs/DietPosting.h"
#include "bedside/dialogs/HeightWeightSave.h"
#include "bedside/dialogs/PrecautionsSave.h"
#include "bedside/dialogs/frmHtWt.h"
#include "bedside/dialogs/frmPostDiet.h"
#include "bedside/dialogs/frmPrecautions.h"
#include "bedside/doctors/frmDoctors.h"
#include "bedside/inquiry/FluidSave.h"
#include "bedside/inquiry/frmFluid.h"
#include "bedside/trauma/DiagramCanvas.h"
#include "bedside/trauma/DiagramSave.h"
#include "bedside/trauma/IncidentSave.h"
#include "bedside/trauma/TraumaData.h"
#include "bedside/trauma/frmAnatomicalDiagram.h"
#include "bedside/trauma/frmIncident.h"
#include "session/shared/MenuCommands.h"
#include "tests/app/ChangedElsewhereWalk.h"

namespace changed_elsewhere {
namespace {

using namespace stay_walk;

QString History(WalkTest& t, const char* column)
{
    return t.Db().Open(QStringLiteral("SELECT %1 FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?").arg(QLatin1String(column)),
                       {WalkTest::Visit()}).Text(0);
}

// A line drawn across the diagram's first view with the line tool, as the nurse drags it.
void MarkFrontView(frmAnatomicalDiagram& diagram)
{
    diagram.btnLine->click();
    QWidget& view = *diagram.Picture1;
    const auto send = [&view](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {120, 20}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {120, 20}, Qt::LeftButton, Qt::NoButton);
}

// The trauma diagram from the Patient List's row and the menu, as the nurse opens it.
void OpenDiagram(WalkTest& t, std::function<void(WalkTest&)> type)
{
    t.InModal(QStringLiteral("frmAnatomicalDiagram"), std::move(type), [] {
        ListShows(false);
        ClickRow(WalkTest::Visit());
        session::WiredCommand(QStringLiteral("mnuTrauma"))();
    });
}

// The visit's front view stored at a workstation, marked with a square of the colour over what it stores now.
void StoreMarkedFrontView(db::Connection& conn, const QString& user, QRgb colour)
{
    const std::optional<QByteArray> stored = bedside::trauma::data::StoredPicture(conn, WalkTest::Visit(), bedside::trauma::kFrontView);
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QImage marked = picture;
    for (int y = 300; y < 320; ++y)
        for (int x = 300; x < 320; ++x)
            marked.setPixel(x, y, colour);
    bedside::trauma::SaveDiagram(conn, {WalkTest::Visit(), WalkTest::Person(), user, QDateTime::currentDateTime(), false,
                                        {bedside::trauma::ViewChange::Kind::Store, bedside::trauma::EncodeView(marked), stored, picture},
                                        {}});
}

// The visit's front view as stored now.
QImage StoredFrontView(WalkTest& t)
{
    return bedside::trauma::DecodeView(
        bedside::trauma::data::StoredPicture(t.Db(), WalkTest::Visit(), bedside::trauma::kFrontView).value_or(QByteArray()));
}

// The trauma diagram's front view marked with a line and saved.
Window MarkedDiagram(const char* name, std::function<void(WalkTest&)> expectSaved, std::vector<Change> changes)
{
    return {name,
            [](WalkTest& t) { OpenDiagram(t, [](WalkTest& t) { MarkFrontView(t.Modal<frmAnatomicalDiagram>()); }); },
            [](WalkTest& t) { t.Ui().OnModal(QStringLiteral("frmIncident"), [](QDialog& incident) { incident.reject(); }); },
            [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
            [](WalkTest& t) { t.Modal<frmAnatomicalDiagram>().cmdSave_Click(); },
            [](WalkTest& t) { EXPECT_TRUE(t.Modal<frmAnatomicalDiagram>().Drawing->FrontViewDrawn); },
            [expectSaved = std::move(expectSaved)](WalkTest& t) {
                EXPECT_EQ(StoredFrontView(t).pixel(70, 20), qRgb(0, 0, 0)) << "the line drawn here";
                expectSaved(t);
            },
            std::move(changes)};
}

const std::vector<Window>& BedsideWindows()
{
    static const std::vector<Window> windows = {
        {"Height and weight",
         [](WalkTest& t) {
             t.InModal(
                 QStringLiteral("frmHtWt"),
                 [](WalkTest& t) {
                     t.Modal<frmHtWt>().txtHeight[1]->setText(QStringLiteral("165"));
                     t.Modal<frmHtWt>().txtHeight[0]->setText(QStringLiteral("60"));
                 },
                 [&t] {
                     t.OpenChart();
                     ClickBar(0);
                 });
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<frmHtWt>().cmdOption[0]->click(); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<frmHtWt>().txtHeight[1]->text(), "165"); },
         [](WalkTest& t) { EXPECT_EQ(History(t, "Height"), "165"); },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          {"height and weight saved",
           [](WalkTest&, db::Connection& other) {
               const auto stored = bedside::data::StoredHeightWeight(other, WalkTest::Visit()).value_or(bedside::data::HeightWeight{});
               bedside::SaveHeightWeight(other, {WalkTest::Visit(), "170", "72", stored.height, stored.weight, "ERNURSE2", "ER"});
           },
           bedside::ChangedElsewhere(QStringLiteral("height and weight"))}}},
        // The diet is posted on an admission's chart, opened from the list's in-patients.
        {"Diet",
         [](WalkTest& t) {
             AdmitToWard(t);
             t.InModal(
                 QStringLiteral("frmPostDiet"),
                 [](WalkTest& t) {
                     // As the catalogue's pick fills them.
                     frmPostDiet& diet = t.Modal<frmPostDiet>();
                     diet.txtNewDiet->setText(QStringLiteral("SOFT DIET"));
                     diet.txtDietCode->setText(QStringLiteral("DT02"));
                     diet.txtRemarks->setPlainText(QStringLiteral("NO SALT"));
                 },
                 [&t] {
                     ListShows(true);
                     OpenChartOf(t.Ui(), kAdmission);
                     ClickBar(3);
                 });
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<frmPostDiet>().Command1[0]->click(); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<frmPostDiet>().txtRemarks->toPlainText(), "NO SALT"); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT DietID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?", {kAdmission}).Text(0), "DT02");
         },
         {Control(),
          {"diet posted",
           [](WalkTest& t, db::Connection& other) {
               const auto stored = bedside::data::LoadCurrentDiet(other, kAdmission).value_or(bedside::data::CurrentDiet{});
               bedside::PostDiet(other, {kAdmission, WalkTest::Person(), "DT09", t.FixedNow(), "LIQUIDS ONLY", "", "ERNURSE2", "NURSE TWO",
                                         "2F", "", stored.dietId, stored.remarks, "CLEAR LIQUIDS"});
           },
           bedside::ChangedElsewhere(QStringLiteral("diet"))}}},
        {"Precautions",
         [](WalkTest& t) {
             t.InModal(
                 QStringLiteral("frmPrecautions"),
                 [](WalkTest& t) {
                     frmPrecautions& precautions = t.Modal<frmPrecautions>();
                     precautions.cmdBtn[1]->click();  // Edit
                     precautions.txtPrecautions->setPlainText(QStringLiteral("AIRBORNE"));
                 },
                 [&t] {
                     t.OpenChart();
                     ClickBar(4);
                 });
         },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);  // save the changes made
             t.Sign();
         },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<frmPrecautions>().cmdBtn[1]->click(); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<frmPrecautions>().txtPrecautions->toPlainText(), "AIRBORNE"); },
         [](WalkTest& t) { EXPECT_EQ(History(t, "Precautions"), "AIRBORNE"); },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          {"precautions saved",
           [](WalkTest&, db::Connection& other) {
               bedside::SavePrecautions(other, {WalkTest::Visit(), "CONTACT", bedside::data::StoredPrecautions(other, WalkTest::Visit()).value_or(""),
                                                "ERNURSE2", "ER"});
           },
           bedside::ChangedElsewhere(QStringLiteral("precautions"))}}},
        {"Doctors",
         [](WalkTest& t) {
             t.SetSwitch("ERDoc1AttendingDR", "1");
             t.InModal(
                 QStringLiteral("frmDoctors"), [](WalkTest& t) { t.Modal<frmDoctors>().txtDoctor[1]->setText(QStringLiteral("D002")); },
                 [&t] {
                     t.OpenChart();
                     Chart().txtDoctor2_KeyDown(Qt::Key_F2);
                 });
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<frmDoctors>().cmdOption[0]->click(); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<frmDoctors>().txtDoctor[1]->text(), "D002"); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT DoctorID2 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = 'R1B'").Text(0), "D002");
         },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          {"the attending doctor changed",
           [](WalkTest&, db::Connection& other) {
               other.Call(QStringLiteral("STATION..sp_Nurse_Update_Patient_Doctors"), {WalkTest::Visit(), QStringLiteral("D003")});
           },
           bedside::ChangedElsewhere(QStringLiteral("doctors"))}}},
        {"Fluid sheet",
         [](WalkTest& t) {
             t.SetSwitch("ShowFluidIO", "1");
             t.InModal(
                 QStringLiteral("frmFluid"), [](WalkTest& t) { t.Modal<frmFluid>().txtOral[0]->setText(QStringLiteral("250")); },
                 [] {
                     ListShows(false);
                     ClickRow(WalkTest::Visit());
                     session::WiredCommand(QStringLiteral("mnuFluidIO"))();
                 });
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<frmFluid>().cmdSave[0]->click(); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<frmFluid>().txtOral[0]->text(), "250"); },
         [](WalkTest& t) { EXPECT_EQ(t.Db().Open("SELECT Oral FROM STATION..tbNurseFluid WHERE IDNum = 'R1B'").Text(0), "250"); },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          {"the shift's column saved",
           [](WalkTest& t, db::Connection& other) {
               const QString day = t.FixedNow().date().toString(QStringLiteral("MM/dd/yyyy"));
               bedside::SaveFluidColumn(other, {WalkTest::Visit(), day, 0, {"300", "", "300", "", "", "", ""},
                                                bedside::StoredFluidColumn(other, WalkTest::Visit(), day, 0), "ERNURSE2"});
           },
           bedside::ChangedElsewhere(QStringLiteral("fluid intake and output of this shift"))}}},
        {"Incident details",
         [](WalkTest& t) {
             t.InModal(
                 QStringLiteral("frmIncident"),
                 [](WalkTest& t) {
                     t.Modal<frmIncident>().txtNOI->setText(QStringLiteral("FALL"));
                     t.Modal<frmIncident>().txtPOI->setText(QStringLiteral("HOME"));
                 },
                 [&t] {
                     t.Ui().OnModal(QStringLiteral("frmAnatomicalDiagram"),
                                    [](QDialog& diagram) { static_cast<frmAnatomicalDiagram&>(diagram).cmdIncident->click(); });
                     ListShows(false);
                     ClickRow(WalkTest::Visit());
                     session::WiredCommand(QStringLiteral("mnuTrauma"))();
                 });
         },
         [](WalkTest&) {},
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<frmIncident>().cmdSave->click(); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<frmIncident>().txtNOI->text(), "FALL"); },
         [](WalkTest& t) { EXPECT_EQ(History(t, "NOI"), "FALL"); },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          {"incident details saved",
           [](WalkTest&, db::Connection& other) {
               bedside::trauma::SaveIncident(other, WalkTest::Visit(), {"VEHICULAR ACCIDENT", "", "", "HIGHWAY"},
                                             bedside::trauma::data::StoredIncident(other, WalkTest::Visit()).value());
           },
           bedside::ChangedElsewhere(QStringLiteral("incident details"))}}},
        MarkedDiagram("Trauma diagram marked", [](WalkTest&) {}, {Control(), Revoked(modGlobals::RevokedWords().text)}),
        // Another workstation marks and stores the same view while this one draws: the save keeps both marks.
        MarkedDiagram("Trauma diagram marked beside a mark stored meanwhile",
                      [](WalkTest& t) { EXPECT_EQ(StoredFrontView(t).pixel(310, 310), qRgb(0, 0, 255)) << "the other workstation's mark"; },
                      {{"the view marked and stored",
                        [](WalkTest&, db::Connection& other) { StoreMarkedFrontView(other, QStringLiteral("ERNURSE2"), qRgb(0, 0, 255)); },
                        QString()}}),
        {"Trauma diagram cleared",
         [](WalkTest& t) {
             StoreMarkedFrontView(t.Db(), QStringLiteral("ERTEST"), qRgb(255, 0, 0));
             OpenDiagram(t, [](WalkTest& t) { t.Modal<frmAnatomicalDiagram>().cmdClear->click(); });
         },
         [](WalkTest& t) { t.Ui().OnModal(QStringLiteral("frmIncident"), [](QDialog& incident) { incident.reject(); }); },
         nullptr,
         [](WalkTest& t) { t.Modal<frmAnatomicalDiagram>().cmdSave_Click(); },
         [](WalkTest& t) { EXPECT_TRUE(t.Modal<frmAnatomicalDiagram>().Drawing->FrontViewCleared); },
         [](WalkTest& t) { EXPECT_FALSE(bedside::trauma::data::PictureExists(t.Db(), WalkTest::Visit(), bedside::trauma::kFrontView)); },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          {"the view marked and stored",
           [](WalkTest&, db::Connection& other) { StoreMarkedFrontView(other, QStringLiteral("ERNURSE2"), qRgb(0, 0, 255)); },
           bedside::ChangedElsewhere(QStringLiteral("trauma diagram"))}}},
    };
    return windows;
}

class BedsideChangedElsewhere : public WalkTest {
protected:
    void SetUp() override
    {
        WalkTest::SetUp();
        build::AddDoctor(Db(), {.DoctorID = "D002", .LastName = "SANTOS", .FirstName = "MARIA"});
        build::AddDoctor(Db(), {.DoctorID = "D003", .LastName = "LIM", .FirstName = "JOSE"});
    }
};

TEST_P(BedsideChangedElsewhere, SaveOntoTheVisitAsItStands)
{
    Walk();
}

INSTANTIATE_TEST_SUITE_P(Walk, BedsideChangedElsewhere, ::testing::ValuesIn(CasesOf(BedsideWindows())), CaseName);

}  // namespace
}  // namespace changed_elsewhere
