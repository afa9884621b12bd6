// The range dialogs of the projects list and the schedule list.
#include "lists/Bereikvensters.h"

#include "core/Globalen.h"
#include "lists/frmLijsten.h"


using kk::Lijstbereikvenster;
using namespace modKnikkaarten;

// Names the dialog and gives it its title; it passes false where the schedule list's dialog passes
// true.
frmProjectenlijst::frmProjectenlijst(QWidget* ouder)
    : Lijstbereikvenster(QStringLiteral("frmProjectenlijst"), QStringLiteral("Projecten lijst"), false, ouder)
{
}

// The two typed bounds become the projects list's range through kk::Bereik10.
kk::Lijstbereik frmProjectenlijst::Bereik(const QString& van, const QString& tm) const { return kk::Bereik10(van, tm); }

QWidget* frmProjectenlijst::MaakLijst(const kk::Lijstbereik& bereik) const { return new frmLijstProjecten(bereik); }

frmKnikkaartenlijst::frmKnikkaartenlijst(QWidget* ouder)
    : Lijstbereikvenster(QStringLiteral("frmKnikkaartenlijst"), QStringLiteral("Knikkaarten lijst"), true, ouder)
{
}

// The schedule list's bounds are project numbers, so the range is built with the configured
// project number width.
kk::Lijstbereik frmKnikkaartenlijst::Bereik(const QString& van, const QString& tm) const
{
    return kk::Projectbereik(van, tm, Parameter::Projectnummerbreedte());
}

// Each dialog opens its own list window on the chosen range.
QWidget* frmKnikkaartenlijst::MaakLijst(const kk::Lijstbereik& bereik) const { return new frmLijstKnikkaarten(bereik); }
