#include "core/Database.h"
#include "shapes/frmSymbolen.h"

#include "core/Globalen.h"
#include "core/Opmaak.h"
#include "core/Twips.h"
#include "core/Vertaal.h"
#include "core/modKnikkaarten.h"
#include "shapes/Staafcatalogus.h"
#include "shapes/Vormfiguur.h"
#include "shapes/Vormteken.h"

#include <QPushButton>
#include <QScrollBar>

using namespace modKnikkaarten;
using kk::Twips::NaarPixels;

frmSymbolen::frmSymbolen(QWidget* ouder)
    : Kindvenster(QStringLiteral("frmSymbolen"), QString(), ouder), aantalDelen(modKnikkaarten::AantalDelen)
{
    QString woord;
    try {
        woord = Vertaal(QStringLiteral("buiging"), QStringLiteral("txt"), QString());
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
    titel = QString::number(aantalDelen - 1) + u' ' + woord + (aantalDelen > 2 ? QStringLiteral("en") : QString());
    ZetBreedte(Smal);

    Schuif = new QScrollBar(Qt::Vertical, this);
    Schuif->setObjectName(QStringLiteral("Schuif"));
    Schuif->setGeometry(NaarPixels(7920), 0, NaarPixels(300), NaarPixels(4975));
    Schuif->setRange(1, 1);
    Schuif->setValue(1);
    cmdToevoegen = new QPushButton(QStringLiteral("Toevoegen"), this);
    cmdToevoegen->setObjectName(QStringLiteral("cmdToevoegen"));
    cmdToevoegen->move(NaarPixels(9999), 0);
    // It has no action and lies beyond the window's edge: hidden, no Tab lands on it.
    cmdToevoegen->hide();

    Vormteken[0] = new ::Vormteken(this);
    Vormteken[0]->setObjectName(QStringLiteral("Vormteken_0"));
    ZetPlaats(0, QPoint(-1430, -940));
    Vormteken[0]->hide();

    int aantal = 0;
    try {
        for (const kk::vormen::Staafrij& rij : kk::vormen::StavenMetDelen(Verbinding, aantalDelen)) {
            Toevoegen(rij.nummer, rij.figuur.Tekst());
            ++aantal;
        }
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
    Toevoegen(QStringLiteral("-") + modAlgemeen::Opmaken(QString::number(aantal), QStringLiteral("##0")) + u'-', QString());

    const int rijen = (int(Vormteken.size()) - 2) / 5;  // rows less one, the summary tile counted
    if (rijen >= 1) {
        ZetBreedte(Breed);
        Schuif->setMaximum(rijen);
    }
    connect(Schuif, &QScrollBar::valueChanged, this, &frmSymbolen::Schuif_Change);
}

void frmSymbolen::Geladen()
{
    // After the translation of the captions, which would take this title for a key.
    setWindowTitle(titel);
}

void frmSymbolen::ZetBreedte(int twips)
{
    breedte = twips;
    // The sizes are outer sizes, frame and caption included: at the narrow width the scroll bar
    // must lie wholly outside the window, at the wide one wholly inside it.
    setFixedSize(NaarPixels(twips - 90), NaarPixels(Hoogte - 345));
}

void frmSymbolen::ZetPlaats(int index, QPoint twips)
{
    plaatsen[index] = twips;
    Vormteken[index]->move(NaarPixels(twips.x()), NaarPixels(twips.y()));
}

void frmSymbolen::Toevoegen(const QString& nummer, const QString& vormfiguur)
{
    QString figuur;
    const kk::Vormfiguur v(vormfiguur);
    for (int k = 1; k <= v.AantalDelen(); ++k) figuur += v.Deel(k).Tekst().left(12);

    const int n = Vormteken.lastKey();
    const int i = n + 1;
    auto* tegel = new ::Vormteken(this);
    tegel->setObjectName(QStringLiteral("Vormteken_%1").arg(i));
    Vormteken[i] = tegel;
    QPoint p(plaatsen[n].x() + 1550, plaatsen[n].y());
    if (i % 5 == 1) p = QPoint(120, plaatsen[n].y() + 1000);
    ZetPlaats(i, p);
    tegel->show();
    tegel->ZetModus(QStringLiteral("S"));
    tegel->ZetNummer(nummer);
    tegel->ZetFiguur(figuur);
}

void frmSymbolen::Schuif_Change(int waarde)
{
    for (auto it = Vormteken.cbegin(); it != Vormteken.cend(); ++it) {
        if (it.key() == 0) continue;
        const int rij = (it.key() - 1) / 5 + 1;
        ZetPlaats(it.key(), QPoint(plaatsen[it.key()].x(), 60 + 1000 * (rij - waarde)));
    }
    // The scroll bar lets go of the focus, so that the keys no longer scroll; the button that
    // took it lies hidden out of sight, and the window itself takes it instead.
    setFocus();
}
