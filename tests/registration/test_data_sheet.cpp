// The ER data sheet as it is printed: the chief complaints picked at registration, the descriptions of
// coded values, parts with nothing to say left out, and long values kept within the page.
#include <QDir>
#include <QRegularExpression>
#include <QTextDocument>

#include "platform/reports/Report.h"
#include "session/mainwindow/FamilyComponents.h"
#include "tests/registration/RegistrationFixture.h"

namespace {

class DataSheetTest : public RegistrationTest {
protected:
    // The visit's data sheet as the save opens it, written to a PDF; answers the PDF's text.
    QString SheetText(reports::Report& sheet)
    {
        const QString pdf = QDir(ProgramFolder()).filePath(QStringLiteral("sheet.pdf"));
        sheet.WritePdf(pdf);
        return PdfText(pdf);
    }
    std::shared_ptr<reports::Report> OpenSheet(const QString& idNum)
    {
        auto sheet = reports::Report::Open(ProgramFolder() + QStringLiteral("/Reports/DataSheet.RPT"), Db());
        sheet->SetParameterValues({idNum});
        return sheet;
    }
    // The line of the text that begins with the label, blanks run together.
    static QString LineOf(const QString& text, const QString& label)
    {
        for (const QString& line : text.split(u'\n')) {
            const QString simple = line.simplified();
            if (simple.startsWith(label))
                return simple;
        }
        return QStringLiteral("<no line %1>").arg(label);
    }
};

// A complaint picked from the Chief Complaints list is what the sheet prints, with the typed text after it.
TEST_F(DataSheetTest, ARegistrationsPickedChiefComplaintsArePrintedOnItsSheet)
{
    session::CreateFamilyComponents();
    session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
    session::SetUpCodeSearch();
    AddRegistrationCatalogues();
    InsertRow(QStringLiteral("BUILD_FILE..tbCoChiefComplaint"), {{"ChiefComplaintID", "CC02"}, {"ChiefComplaint", "CHEST PAIN"}});
    InsertRow(QStringLiteral("BUILD_FILE..tbCoChiefComplaint"),
              {{"ChiefComplaintID", "CC03"}, {"ChiefComplaint", "CHEST TIGHTNESS"}});
    registration::SetPickListHook([](const registration::CodeLookupDef&, const QString&) { return QStringLiteral("CC02"); });

    frmRegister& w = OpenForEntry();
    FillComplete(w);
    w.txtChiefID[0]->clear();
    EnterIn(*w.txtChiefID[0], QStringLiteral("CHEST"));
    EnterIn(*w.txtChiefID[1], QStringLiteral("CC01"));
    ASSERT_EQ(w.txtChiefID[0]->text(), QStringLiteral("CC02"));
    w.txtChief->setPlainText(QStringLiteral("SINCE THIS MORNING"));
    ScriptValidation(true);
    AnswerOk();
    Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
    w.cmdSave_Click();

    ASSERT_EQ(Reports().Openings().size(), 1);
    const QString text = SheetText(*Reports().Openings()[0].report);
    EXPECT_EQ(LineOf(text, QStringLiteral("Chief complaint:")).toStdString(),
              "Chief complaint: CHEST PAIN, FEVER, SINCE THIS MORNING");
}

TEST_F(DataSheetTest, CodesPrintAsDescriptionsAndEmptyPartsAreLeftOut)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbCoCivilStatus"), {{"CivilStatusID", "2"}, {"CivilStatus", "MARRIED"}});
    InsertRow(QStringLiteral("BUILD_FILE..tbCoChiefComplaint"), {{"ChiefComplaintID", "CC02"}, {"ChiefComplaint", "CHEST PAIN"}});
    struct Case {
        const char* name;
        QVariantMap person;
        QVariantMap history;
        QString typed;
        QStringList lines;  // each a whole printed line, blanks run together
    };
    const Case cases[] = {
        {"a married person with someone to notify, a coded and a typed complaint",
         {{"CivilStatusID", "2"}, {"ContactName", "LUZ SANTOS"}, {"ContactRelationship", "MOTHER"}, {"ContactTelNum", "2535678"}},
         {{"ChiefComplaintID1", "CC02"}},
         "DIZZY",
         {"Sex: MALE Birth date: 05/17/1980 Birth place: Civil status: MARRIED", "Person to notify: LUZ SANTOS (MOTHER) 2535678",
          "Chief complaint: CHEST PAIN, DIZZY"}},
        {"nobody to notify, no civil status, only a typed complaint, only the town of the address",
         {{"HouseStreet", " "}, {"Town", "MANILA"}, {"Province", "METRO MANILA"}},
         {},
         "FEVER",
         {"Sex: MALE Birth date: 05/17/1980 Birth place: Civil status:", "Address: MANILA, METRO MANILA",
          "Person to notify:", "Chief complaint: FEVER"}},
        {"a name without relationship, a code the catalogue no longer has, nothing typed",
         {{"ContactName", "JOSE SANTOS"}},
         {{"ChiefComplaintID1", "CC02"}, {"ChiefComplaintID2", "CC99"}},
         "",
         {"Person to notify: JOSE SANTOS", "Chief complaint: CHEST PAIN, CC99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString hospNum = build::AddPatient(Db(), {.more = c.person});
        const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .ChiefComplaints = c.typed, .history = c.history}});
        const QString text = SheetText(*OpenSheet(idNum));
        for (const QString& line : c.lines)
            EXPECT_EQ(LineOf(text, line.section(u':', 0, 0) + u':').toStdString(), line.toStdString());
        EXPECT_FALSE(text.contains(QStringLiteral("()")));
    }
}

// A name or address longer than a line wraps within the page instead of running off its edge, also
// when it has no blank to break at.
TEST_F(DataSheetTest, LongValuesWrapWithinThePage)
{
    // Each within its column (last name 50, house and street 100), as the hospital's server refuses longer.
    const struct {
        const char* name;
        QString lastName;
        QString houseStreet;
    } cases[] = {
        {"words", QStringLiteral("DE LOS SANTOS-VILLANUEVA Y BUENAVENTURA DE LA PAZ"),
         QStringLiteral("UNIT 1234 TOWER B, THE GRAND RESIDENCES AT KAMUNING")},
        {"one unbroken run of 50 letters in the name, 100 in the street", QString(50, u'X'), QString(100, u'Y')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString hospNum = build::AddPatient(
            Db(), {.LastName = c.lastName, .FirstName = QStringLiteral("ANA ISABEL MAGDALENA CORAZON DE JESUS"),
                   .MiddleName = QStringLiteral("BUENAVENTURA-MACAPAGAL"),
                   .more = {{"HouseStreet", c.houseStreet},
                            {"Barangay", QStringLiteral("BARANGAY SAN ISIDRO LABRADOR POBLACION")}}});
        const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
        auto sheet = OpenSheet(idNum);
        QTextDocument& page = sheet->Document();
        EXPECT_LE(page.size().width(), page.pageSize().width()) << "nothing is laid out past the page's width";
        const QString text = SheetText(*sheet).remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(text.contains(QString(c.lastName).remove(u' ') + u',')) << "the whole name is printed";
        EXPECT_TRUE(text.contains(QStringLiteral("BUENAVENTURA-MACAPAGAL")));
        EXPECT_TRUE(text.contains(QString(c.houseStreet).remove(u' '))) << "the whole street is printed";
        EXPECT_TRUE(text.contains(QStringLiteral("SANISIDROLABRADORPOBLACION")));
    }
}

}  // namespace
