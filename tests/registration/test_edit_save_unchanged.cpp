// A registration opened for editing and saved without a change leaves every stored value as it was: the
// edit load must read back everything the save writes.
#include <QDialog>

#include "platform/server/EmbeddedServer.h"
#include "tests/registration/EditFixture.h"

namespace {

class EditSaveUnchangedTest : public EditRegistrationTest {
protected:
    // Every column of the person's and the visit's rows in the tables the save writes.
    QStringList Picture(const QString& person, const QString& visit)
    {
        const struct {
            const char* table;
            const char* key;
            bool byVisit;
        } tables[] = {{"PATIENT_DATA..tbMaster", "HospNum", false},
                      {"PATIENT_DATA..tbMaster2", "HospNum", false},
                      {"PATIENT_DATA..tbOutPatient", "IDNum", true},
                      {"PATIENT_DATA..tbOutPatientHistory", "IDNum", true},
                      {"PATIENT_DATA..tbERMaster", "IDNum", true},
                      {"PATIENT_DATA..tbMasterDependent", "SeqNum", false}};
        QStringList picture;
        for (const auto& t : tables) {
            db::Recordset rows = Db().Open(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(QLatin1String(t.table), QLatin1String(t.key)),
                                           {t.byVisit ? visit : person});
            for (; !rows.Eof(); rows.MoveNext())
                for (int i = 0; i < rows.FieldCount(); ++i)
                    picture << QStringLiteral("%1.%2=%3").arg(QLatin1String(t.table), rows.FieldName(i), rows.Value(i).toString());
        }
        return picture;
    }

    // The values of one picture that the other lacks.
    static QStringList Missing(const QStringList& from, const QStringList& in)
    {
        QStringList missing;
        for (const QString& value : from)
            if (!in.contains(value))
                missing << value;
        return missing;
    }
};

TEST_F(EditSaveUnchangedTest, EachDemoVisitKindSavedUnchangedKeepsEveryStoredValue)
{
    server::LoadDemoData(Db());
    session::SetUpCodeSearch();
    // The person of the first visit has dependents, which the save deletes and writes again.
    const QString withDependents = HospNumOf(QStringLiteral("2600002B"));
    InsertRow(QStringLiteral("PATIENT_DATA..tbMasterDependent"),
              {{"SeqNum", withDependents}, {"DependentName", "SANTOS, MIGUEL"}, {"BirthDate", QDateTime(QDate(2011, 4, 9), QTime())}});
    InsertRow(QStringLiteral("PATIENT_DATA..tbMasterDependent"),
              {{"SeqNum", withDependents}, {"DependentName", "SANTOS, LIZA"}, {"BirthDate", QDateTime(QDate(2019, 11, 23), QTime())}});
    for (const char* visit : {"2600002B", "2600003B", "2600004B", "2600005B", "2600006B", "2600012B", "2600018B"}) {
        SCOPED_TRACE(visit);
        const QString idNum = QString::fromLatin1(visit);
        const QString hospNum = HospNumOf(idNum);
        const QStringList before = Picture(hospNum, idNum);
        frmRegister* window = Handle(hospNum, idNum);
        ASSERT_NE(window, nullptr);
        ScriptValidation(true);
        AnswerOk();  // "Saved Successfully"
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
        const qsizetype shown = Ui().Boxes().size();
        window->cmdSave_Click();
        const QList<ui::BoxRecord> boxes = Ui().Boxes().mid(shown);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Saved Successfully")) << boxes[0].text.toStdString();
        const QStringList after = Picture(hospNum, idNum);
        // Both ways: a value the save wrote anew, and one it lost (a row deleted and not written again).
        EXPECT_EQ(Missing(after, before), QStringList()) << "written anew";
        EXPECT_EQ(Missing(before, after), QStringList()) << "lost";
        frmRegister::Unload();
    }
}

}  // namespace
