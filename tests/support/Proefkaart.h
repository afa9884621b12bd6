#pragma once
// The bending schedules the print tests print: their rows and their posts written straight
// into the tables, as the editor would have saved them, and what the print dialogs hand over
// to print them.

#include "printing/Kladknikkaart.h"
#include "printing/Knikkaartdruk.h"

#include <QString>

namespace kk {

// A schedule drawn on T-12 by JD and delivered on 10-03-24. What a test leaves out keeps its
// column's default.
struct Proefkaart {
    QString numid = QString();
    QString omschrijving = QString();
    qlonglong onderdeel = 7;
    QString cdatum = QStringLiteral("01-02-24");
    double gewicht = 0;
    QString vrnr = QString();
    int voorstel = 0;
};

// Writes the schedule; its ID.
qlonglong ZetKnikkaart(const Proefkaart& kaart);

// A post of a schedule. What a test leaves out keeps its column's default (empty, or 0).
struct Proefpost {
    QString numid = QString();
    QString soort = QString();
    QString diameter = QString();
    QString aantal = QString();
    double lengte = 0;
    double bruto = 0;
    double netto = 0;
    QString figuur = QString();  // the shape string, spread over DEEL1 to DEEL4
    QString bestemming = QString();
    QString opmerking = QString();
    QString las = QString();
    QString hulpwap = QString();
    QString kleur = QString();
    QString nummer = QString();
    QString knipbew = QString();
    QString buigbew = QString();
    double klengte = 0;
};

void ZetPost(const QString& posttabel, qlonglong kaart, const Proefpost& post);

// A one-segment bar from canvas (20,100) to (580,100), its length label at (290,80): a row of
// 533 twips on the schedule print and the draft.
QString Proefstaaf(const QString& lengte = QStringLiteral(" 5600"));

// What the schedule print's dialog hands over for part 7, "01    Pijler", of a project whose
// totals are of net weights.
knikkaart::Drukgegevens Schemagegevens(const QString& posttabel, const QString& project, const QString& aannemer);

// What the editor hands the draft of schedule 5, "0012  Wand A" on drawing T-12 by JD, of part
// "01    Poer" of project 0001.
klad::Kladgegevens Kladgegevens(const QString& posttabel, const QString& projectomschrijving,
                                const QString& aannemer);

} // namespace kk
