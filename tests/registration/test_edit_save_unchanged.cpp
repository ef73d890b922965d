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
};

TEST_F(EditSaveUnchangedTest, EachDemoVisitKindSavedUnchangedKeepsEveryStoredValue)
{
    server::LoadDemoData(Db());
    session::SetUpCodeSearch();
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
        QStringList changed;
        for (const QString& value : after)
            if (!before.contains(value))
                changed << value;
        EXPECT_TRUE(changed.isEmpty()) << changed.join(QLatin1Char('\n')).toStdString();
        frmRegister::Unload();
    }
}

}  // namespace
