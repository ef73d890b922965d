// The master patient search's controls and their layout.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "patients/search/frmMasterSearch.h"
#include "platform/ui/controls/SearchAnimation.h"
#include "session/shared/lists/GridBinding.h"

namespace {

QLineEdit* SearchBox(QWidget* parent, const QString& name, int widthPixels = 0)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (widthPixels > 0)
        box->setFixedWidth(widthPixels);
    return box;
}

QToolButton* PictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap picture, const QString& caption,
                           const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setIconSize({24, 24});
    button->setToolTip(tip);
    if (!caption.isEmpty()) {
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    button->setMinimumHeight(34);
    return button;
}

QComboBox* NumberList(QWidget* parent, const QString& name, int last)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    for (int number = 1; number <= last; ++number)
        list->addItem(QString::number(number));
    list->setCurrentIndex(-1);
    list->setFixedWidth(60);
    return list;
}

}  // namespace

void frmMasterSearch::BuildControls()
{
    setObjectName(QStringLiteral("frmMasterSearch"));
    setWindowTitle(QStringLiteral("Patient Search"));

    fraGuide = new QGroupBox(QStringLiteral("Guideline:"), this);
    lblGuide = new QLabel(fraGuide);
    lblGuide->setObjectName(QStringLiteral("lblGuide"));
    lblGuide->setWordWrap(true);
    auto* guideLayout = new QVBoxLayout(fraGuide);
    guideLayout->addWidget(lblGuide);

    tabSearch = new QTabWidget(this);
    tabSearch->setObjectName(QStringLiteral("tabSearch"));
    const QString tabCaptions[3] = {QStringLiteral("Name && Sex"), QStringLiteral("Hosp.No."), QStringLiteral("Birth && Age")};
    for (int i = 0; i < 3; ++i) {
        fraSearcher[i] = new QGroupBox(tabSearch);
        fraSearcher[i]->setObjectName(QStringLiteral("fraSearcher(%1)").arg(i));
        tabSearch->addTab(fraSearcher[i], tabCaptions[i]);
    }

    // Name and sex.
    const QString nameCaptions[3] = {QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Middle Name")};
    auto* names = new QGridLayout(fraSearcher[0]);
    for (int i = 0; i < 3; ++i) {
        txtName[i] = SearchBox(fraSearcher[0], QStringLiteral("txtName(%1)").arg(i));
        names->addWidget(new QLabel(nameCaptions[i], fraSearcher[0]), 0, i);
        names->addWidget(txtName[i], 1, i);
    }
    auto* gender = new QGroupBox(QStringLiteral("Gender"), fraSearcher[0]);
    Option1[0] = new QRadioButton(QStringLiteral("Male"), gender);
    Option1[0]->setObjectName(QStringLiteral("Option1(0)"));
    Option1[1] = new QRadioButton(QStringLiteral("Female"), gender);
    Option1[1]->setObjectName(QStringLiteral("Option1(1)"));
    OptNone = new QRadioButton(QStringLiteral("Both"), gender);
    OptNone->setObjectName(QStringLiteral("OptNone"));
    auto* genderLayout = new QHBoxLayout(gender);
    genderLayout->addWidget(Option1[0]);
    genderLayout->addWidget(Option1[1]);
    genderLayout->addWidget(OptNone);
    names->addWidget(gender, 0, 3, 2, 1);

    // The hospital card.
    auto* card = new QHBoxLayout(fraSearcher[1]);
    card->addWidget(new QLabel(QStringLiteral("HOSPITAL CARD NO."), fraSearcher[1]));
    txtHospNum = SearchBox(fraSearcher[1], QStringLiteral("txtHospNum"), 180);
    txtHospNum->setPlaceholderText(QStringLiteral("SCAN"));
    card->addWidget(txtHospNum);
    vkCommand3 = PictureButton(fraSearcher[1], QStringLiteral("vkCommand3"), QStyle::SP_FileDialogContentsView, QString(),
                               QStringLiteral("Look up the hospital card"));
    card->addWidget(vkCommand3);
    card->addStretch();

    // Birth date and age.
    auto* birth = new QGridLayout(fraSearcher[2]);
    birth->addWidget(new QLabel(QStringLiteral("DATE OF BIRTH:"), fraSearcher[2]), 1, 0);
    txtBirthYear = SearchBox(fraSearcher[2], QStringLiteral("txtBirthYear"), 60);
    cboBirthMonth = NumberList(fraSearcher[2], QStringLiteral("cboBirthMonth"), 12);
    cboBirthDay = NumberList(fraSearcher[2], QStringLiteral("cboBirthDay"), 31);
    birth->addWidget(new QLabel(QStringLiteral("Year"), fraSearcher[2]), 0, 1);
    birth->addWidget(new QLabel(QStringLiteral("Month"), fraSearcher[2]), 0, 2);
    birth->addWidget(new QLabel(QStringLiteral("Day"), fraSearcher[2]), 0, 3);
    birth->addWidget(txtBirthYear, 1, 1);
    birth->addWidget(cboBirthMonth, 1, 2);
    birth->addWidget(cboBirthDay, 1, 3);
    birth->addWidget(new QLabel(QStringLiteral("AGE:"), fraSearcher[2]), 1, 4);
    optAge[0] = new QRadioButton(QStringLiteral("Equal to"), fraSearcher[2]);
    optAge[0]->setObjectName(QStringLiteral("optAge(0)"));
    optAge[1] = new QRadioButton(QStringLiteral("Between"), fraSearcher[2]);
    optAge[1]->setObjectName(QStringLiteral("optAge(1)"));
    for (int i = 0; i < 3; ++i)
        txtAge[i] = SearchBox(fraSearcher[2], QStringLiteral("txtAge(%1)").arg(i), 50);
    birth->addWidget(optAge[0], 0, 5);
    birth->addWidget(txtAge[0], 0, 6);
    birth->addWidget(optAge[1], 1, 5);
    birth->addWidget(txtAge[1], 1, 6);
    birth->addWidget(new QLabel(QStringLiteral("and"), fraSearcher[2]), 1, 7);
    birth->addWidget(txtAge[2], 1, 8);
    birth->setColumnStretch(9, 1);

    grdPatient = modGlobals::NewListGrid(this, QStringLiteral("grdPatient"));

    vkCommand1[0] = PictureButton(this, QStringLiteral("vkCommand1(0)"), QStyle::SP_FileDialogContentsView, QString(),
                                  QStringLiteral("Search"));
    vkCommand1[1] = PictureButton(this, QStringLiteral("vkCommand1(1)"), QStyle::SP_BrowserReload,
                                  QStringLiteral("&New Search"), QStringLiteral("New Search"));
    vkCommand1[2] = nullptr;
    vkCommand1[3] = PictureButton(this, QStringLiteral("vkCommand1(3)"), QStyle::SP_FileDialogNewFolder, QString(),
                                  QStringLiteral("New Registration"));
    vkCommand2 = PictureButton(this, QStringLiteral("vkCommand2"), QStyle::SP_FileDialogDetailedView,
                               QStringLiteral("&Previous Records"), QStringLiteral("Previous Records"));
    cmdClose = PictureButton(this, QStringLiteral("cmdClose"), QStyle::SP_DialogCloseButton, QString(), QStringLiteral("Close"));

    Animation1 = new SearchAnimation(this);
    Animation1->setObjectName(QStringLiteral("Animation1"));
    Animation1->hide();

    auto* criteria = new QHBoxLayout;
    criteria->addWidget(tabSearch, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(Animation1, 0, Qt::AlignHCenter);
    side->addStretch();
    criteria->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(vkCommand1[0]);
    buttons->addWidget(vkCommand1[1]);
    buttons->addWidget(vkCommand1[3]);
    buttons->addWidget(vkCommand2);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraGuide);
    layout->addLayout(criteria);
    layout->addWidget(grdPatient, 1);
    layout->addLayout(buttons);
    resize(1060, 640);
}
