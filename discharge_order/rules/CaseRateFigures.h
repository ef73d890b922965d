#pragma once
#include <QString>
#include <QVariant>

// The figures of a PhilHealth case rate as the discharge order shows and stores them: a package's split of
// its benefit into the hospital's and the doctors' share, and the order's whole-peso amounts.
namespace discharge_order {

// A package row of MEDICARE..tbMedPackage as read; a Null column stays a null QVariant.
struct PackageFigures {
    QVariant Amount;
    QVariant PF;
    QVariant HCIPercentage;
    QVariant PFPercentage;
    QVariant CaseRatePercentage;
};

struct FeeSplit {
    QString HospitalFee;
    QString ProfessionalFee;
};

// The package's split for a first (1) or second (2) case rate, as plain decimal text ("7000", "3500.5").
// Null amounts read 0 and Null percentages 100. A second case rate of a package whose case-rate percentage
// is 50 takes the percentages of the whole amount; every other case the amount less the doctors' share,
// and that share. No package row gives empty texts.
FeeSplit SplitPackage(const PackageFigures* package, int caseType);

// An amount as the order shows it, whole pesos with thousands commas ("#,###"): 1500 is "1,500", 0 is "".
QString FeeAmountText(double amount);
// A look-up's plain fee ("7000", "3500.5") as a fee cell shows it; nothing found ("") stays empty.
QString PlainFeeShown(const QString& plain);
// An amount cell or box read back: commas removed, the number it begins with (0 for none), rounded to
// whole pesos.
qint64 FeeAmountOf(const QString& text);

}  // namespace discharge_order
