// A saved order reopened: diagnoses paired back with the operations still posted to the visit, the
// operations listed as procedure rows, each row's saved tag with its fees and the first case rate's
// caption; and the search buttons beside the diagnoses.
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "tests/discharge_order/CaseRateWindowFixture.h"
#include "tests/support/RewrittenAnswers.h"

using discharge_order::CaseRateTag;

namespace {

class SavedCaseRateTest : public CaseRateWindowTest {
protected:
    void Store(const QString& icd, const QString& rvs, const QString& caseType)
    {
        InsertRow("STATION..tbPxICDRVS", {{"IDNUM", idNum}, {"CASETYPE", caseType}, {"RVS", rvs}, {"ICD", icd},
                                          {"ICDDEScRIPTION", icd.isEmpty() ? QString() : icd + QStringLiteral(" AS SAVED")},
                                          {"RVSDESCRIPTION", QString()}});
    }
    // An operating-room record of the visit carrying the procedure code: an operation posted to it.
    void Post(const QString& rvs) { InsertRow("STATION..tbORMasterFile", {{"IDNUM", idNum}, {"PHICCODE", rvs}, {"OperationDate", "2026-12-14"}}); }
    QString At(int row, int column) const { return window->mshflxICD->item(row, column) ? window->mshflxICD->item(row, column)->text() : QString(); }
    QStringList Fees(int row) const { return {At(row, 6), At(row, 7)}; }
};

// The stored operation comes back, posted or typed; the saved tag then colours the row, and a
// second case rate takes the package's second-case-rate shares (half-rate packages by their percentages).
TEST_F(SavedCaseRateTest, SavedDiagnosisByPostedOperationAndCaseType)
{
    struct Case {
        const char* name;
        const char* icd;
        const char* storedRvs;
        bool posted;
        const char* caseType;
        const char* site;
        const char* rvs;  // the row's RVS cell after loading
        CaseRateTag tag;
        QStringList fees;
        const char* caption;
    } cases[] = {
        // Dengue's half-rate shares differ from its first-case-rate split (11,200 and 4,800).
        {"plain first", "J18.9", "", false, "1", "", "", CaseRateTag::First, {"10,500", "4,500"}, "Case Rate 1 Doctor:"},
        {"plain second, full rate", "J18.9", "", false, "2", "", "", CaseRateTag::Second, {"10,500", "4,500"}, "Attending Doctor:"},
        {"plain second, half rate", "A91", "", false, "2", "", "", CaseRateTag::Second, {"9,600", "6,400"}, "Attending Doctor:"},
        {"plain untagged", "A91", "", false, "", "", "", CaseRateTag::None, {"11,200", "4,800"}, "Attending Doctor:"},
        {"posted operation first", "K35.8", "44950", true, "1", "", "44950", CaseRateTag::First, {"7,000", "3,000"}, "Case Rate 1 Doctor:"},
        {"posted operation second", "K35.8", "44950", true, "2", "", "44950", CaseRateTag::Second, {"7,000", "3,000"}, "Attending Doctor:"},
        // An operation the nurse typed is no posted one: it comes back as saved.
        {"operation typed, not posted", "K35.8", "44950", false, "1", "", "44950", CaseRateTag::First, {"7,000", "3,000"}, "Case Rate 1 Doctor:"},
        {"BRLO restores nothing", "J18.9", "44950", true, "1", "BRLO", "", CaseRateTag::None, {"10,500", "4,500"}, "Case Rate 1 Doctor:"},
    };
    Db().Execute("UPDATE MEDICARE..tbMedPackage SET HCIPercentage = 60, PFPercentage = 40 WHERE PackageID = 'MCR-DENG'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute("DELETE FROM STATION..tbPxICDRVS");
        Db().Execute("DELETE FROM STATION..tbORMasterFile");
        session::App().site.SiteCode = QString::fromLatin1(c.site);
        Store(c.icd, c.storedRvs, c.caseType);
        if (c.posted)
            Post(c.storedRvs);
        Open();
        EXPECT_EQ(At(0, 1), c.icd);
        EXPECT_EQ(At(0, 2), c.rvs);
        EXPECT_EQ(W().Tag(0), c.tag);
        EXPECT_EQ(W().lblCase1->text(), c.caption);
        if (QString::fromLatin1(c.site) == "BRLO")
            continue;
        EXPECT_EQ(Fees(0), c.fees);
        if (c.tag == CaseRateTag::Second) {
            EXPECT_TRUE(W().flxCaseRate2Dr->isEnabled());
        }
        if (QString::fromLatin1(c.rvs).isEmpty()) {
            EXPECT_EQ(At(0, 3), QString::fromLatin1(c.icd) + " AS SAVED");
        } else {
            // The operation's description shows; the diagnosis keeps its own in the hidden column.
            EXPECT_EQ(At(0, 3), "APPENDECTOMY");
            EXPECT_EQ(At(0, 0), "K35.8 AS SAVED");
            EXPECT_EQ(At(0, 4), "90");
            EXPECT_EQ(At(0, 5), "APPENDECTOMY");
        }
        EXPECT_EQ(W().mshflxICD->item(0, 3)->background().color(),
                  c.tag == CaseRateTag::First ? QColor(192, 255, 192) : c.tag == CaseRateTag::Second ? QColor(192, 255, 255) : QColor(Qt::white));
    }
}

// Posted operations not paired with a diagnosis become procedure rows below the diagnoses, with the posted
// figures and their own saved tag; a paired one is not listed twice; a full grid grows.
TEST_F(SavedCaseRateTest, PostedOperationsBecomeProcedureRows)
{
    InsertRow("MEDICARE..tbMedRVS", {{"node_key", "47562"}, {"description", "LAPAROSCOPIC CHOLECYSTECTOMY"}, {"Unit", "120"}});
    struct Case {
        const char* name;
        int diagnoses;          // J18.9 first, then codes without package
        const char* paired;     // the RVS the first diagnosis was stored with
        QStringList posted;
        int procedureRow;       // where the unpaired operation lands
        QString procedure;
        int rowsAfter;
    } cases[] = {
        {"unpaired below one diagnosis", 1, "", {"44950"}, 1, "44950", 9},
        {"paired one is not listed again", 1, "44950", {"44950", "47562"}, 1, "47562", 9},
        {"nine diagnoses: a tenth row", 9, "", {"44950"}, 9, "44950", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute("DELETE FROM STATION..tbPxICDRVS");
        Db().Execute("DELETE FROM STATION..tbORMasterFile");
        Store("J18.9", QString::fromLatin1(c.paired), "");
        for (int i = 1; i < c.diagnoses; ++i)
            Store(QStringLiteral("Z%1").arg(i), QString(), "");
        Store(QString(), c.procedure, "2");
        for (const QString& rvs : c.posted)
            Post(rvs);
        Open();
        int listed = 0;
        for (int row = 0; row < W().mshflxICD->rowCount(); ++row)
            listed += At(row, 2) == "44950";
        EXPECT_EQ(listed, 1);
        EXPECT_EQ(At(c.procedureRow, 1), "");
        EXPECT_EQ(At(c.procedureRow, 2), c.procedure);
        EXPECT_EQ(W().Tag(c.procedureRow), CaseRateTag::Second);
        EXPECT_EQ(W().mshflxICD->rowCount(), c.rowsAfter);
        EXPECT_EQ(At(c.procedureRow + 1, 2), "");
    }
    // The procedure row's figures: the operation's own, then the second case rate's shares of its package.
    EXPECT_EQ(At(9, 3), "APPENDECTOMY");
    EXPECT_EQ(At(9, 4), "90");
    EXPECT_EQ(At(9, 5), "APPENDECTOMY");
    EXPECT_EQ(Fees(9), (QStringList{"7,000", "3,000"}));
    // The operation grid's row as drawn: the day and the fees in the grid's own forms.
    QStringList operation;
    for (int column = 0; column < W().OperationRows->columnCount(); ++column)
        operation << W().OperationRows->data(W().OperationRows->index(0, column), Qt::DisplayRole).toString();
    EXPECT_EQ(operation.join(u'|').toStdString(), "44950|APPENDECTOMY|90|12/14/2026|7,000|3,000|Appendectomy");
    EXPECT_EQ(W().CaseRate2MinimumPF, 3000);
}

// The caption follows a first-case-rate tag wherever it stands, a procedure row's included.
TEST_F(SavedCaseRateTest, FirstCaseRateCaptionWhereverTheTagStands)
{
    Store("A91", "", "");
    Store("R50.9", "", "");
    Store(QString(), "44950", "1");
    Post("44950");
    Open();
    EXPECT_EQ(W().Tag(2), CaseRateTag::First);
    EXPECT_EQ(W().lblCase1->text(), "Case Rate 1 Doctor:");
    EXPECT_EQ(W().CaseRate1MinimumPF, 3000);
}

// One search button per diagnosis row up to nine; each acts on the row shown beside it, and none once the
// order may no longer change.
TEST_F(SavedCaseRateTest, SearchButtonsStopAtNineAndFollowTheShownRows)
{
    for (int i = 1; i <= 11; ++i)
        Store(QStringLiteral("Z%1").arg(i), QString(), "");
    Open();
    ASSERT_GE(W().mshflxICD->rowCount(), 11);
    EXPECT_EQ(W().cmdICDSearch.size(), 9);
    W().resize(1180, 860);
    W().mshflxICD->setFixedHeight(160);
    W().show();
    QCoreApplication::processEvents();
    W().mshflxICD->verticalScrollBar()->setValue(2);
    const int top = W().mshflxICD->rowAt(0);
    ASSERT_GT(top, 0);
    Ui().OnModal(QStringLiteral("frmICDSearchList"), [](QDialog& dialog) { dialog.reject(); });
    W().cmdICDSearch[1]->click();
    EXPECT_EQ(W().mshflxICD->currentRow(), top + 1);
    EXPECT_EQ(W().mshflxICD->currentColumn(), 3);
    EXPECT_EQ(At(top + 1, 1), QStringLiteral("Z%1").arg(top + 2));

    W().Command1[1]->setEnabled(false);
    Ui().Answer(ui::Button::Ok);
    W().cmdICDSearch[0]->click();
    EXPECT_EQ(Shown(), QStringList{"Sorry, you're no longer allowed to alter this information."});
    W().hide();
}

// A reopened order shows each diagnosis in the wording saved with it, read from the order's coded rows:
// the server's list of the order's diagnoses promises their codes, not that wording, and the wording is
// shown as every description is (upper-cased unless the site keeps descriptions as stored).
TEST_F(SavedCaseRateTest, AReopenedDiagnosisShowsTheWordingSavedWithIt)
{
    InsertRow("STATION..tbPxICDRVS", {{"IDNUM", idNum}, {"CASETYPE", ""}, {"RVS", ""}, {"ICD", "J18.9"},
                                      {"ICDDEScRIPTION", "Pneumonia of the left lower lobe"}, {"RVSDESCRIPTION", ""}});
    RewrittenAnswers codesOnly(Db(), QStringLiteral("Nurse_GetICDDiagnosis"), [](db::ProcResult& answer) {
        answer.rows = answer.rows.WithColumn(3, [](const db::Recordset&) { return QVariant(QStringLiteral("AS THE SERVER LISTS IT")); });
    });
    const struct {
        const char* keepCase;
        const char* shown;
    } cases[] = {{"", "PNEUMONIA OF THE LEFT LOWER LOBE"}, {"1", "Pneumonia of the left lower lobe"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keepCase);
        SetSwitch("DisableAutoUCaseHBPS", QLatin1String(c.keepCase));
        Open();
        EXPECT_EQ(At(0, 1), "J18.9");
        EXPECT_EQ(At(0, 3), QLatin1String(c.shown));
        EXPECT_EQ(At(0, 0), QLatin1String(c.shown));
    }
    EXPECT_GE(codesOnly.Rewritten(), 2);
}

}  // namespace
