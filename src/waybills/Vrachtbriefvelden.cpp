/*
 * Describes the eleven boxes of the waybill screen, each tied to a VRACHTBRIEF column, and derives
 * their column names and column widths from that list. It also tidies a box's text when the box is
 * left. A box's length comes from the schema when the schema gives its column a text width, and
 * otherwise from the value in the list.
 */
#include "waybills/Vrachtbriefvelden.h"

#include "core/Opmaak.h"
#include "core/Tekens.h"
#include "schema/Kolommen.h"

namespace kk::vrachtbrieven {

std::vector<Vrachtbriefveld> Vrachtbriefvelden(int projectbreedte)
{
    // Transport costs are shown with two decimals.
    const QString kosten = QStringLiteral("###0.00");
    // The project box keeps a project number, the date box a date as "dd-mm-yyyy"; every box of a
    // text column keeps what its column holds.
    std::vector<Vrachtbriefveld> velden = {
        {1, "NUMID", "Vrachtbriefnummer", 0, 1695, 240, 120, 1215, 300, 0, {}, true},
        {2, "KOPID", "Project", 0, 1695, 240, 480, 975, 300, projectbreedte, {}, true},
        {3, "DATUM", "Leverdatum", 480, 1335, 255, 840, 1335, 285, 10, {}, true},
        {4, "AFLADR", "Afleveradres", 480, 1335, 255, 1200, 5000, 285, 0, {}, false},
        {5, "AFLPST", "- postkode", 480, 1335, 255, 1560, 1335, 285, 0, {}, false},
        {6, "AFLPL", "- plaats", 480, 1335, 255, 1920, 5000, 285, 0, {}, false},
        {7, "KOSTEN", "Transportkosten", 480, 1335, 255, 2280, 1275, 285, 0, kosten, true},
        {8, "OPM1", "Opmerking 1", 480, 1335, 255, 2640, 5000, 285, 0, {}, false},
        {9, "OPM2", "Opmerking 2", 480, 1335, 255, 3000, 5000, 285, 0, {}, false},
        {10, "OPM3", "Extra opmerking 1", 480, 1335, 255, 3360, 5000, 285, 0, {}, false},
        {11, "OPM4", "Extra opmerking 2", 480, 1335, 255, 3720, 5000, 285, 0, {}, false},
    };
    // A nonzero schema width replaces the listed length. The project box's projectbreedte and the
    // date box's 10 stay only when the schema gives 0 for that column.
    for (Vrachtbriefveld& v : velden)
        if (const int breedte = kk::schema::Tekstbreedte("VRACHTBRIEF", v.kolom)) v.lengte = breedte;
    return velden;
}

QStringList Veldkolommen()
{
    QStringList uit;
    // Width 0 is enough, since only the column names are used, in field order 1 to 11.
    for (const Vrachtbriefveld& v : Vrachtbriefvelden(0)) uit << QString::fromLatin1(v.kolom);
    return uit;
}

int Kolomlengte(int veld)
{
    const auto velden = Vrachtbriefvelden(0);
    // Field numbers count from 1, and anything outside 1 to 11 gives 0. This reads the schema
    // width directly, so it is 0 for a column without one, whatever the list says.
    return veld >= 1 && veld <= int(velden.size()) ? kk::schema::Tekstbreedte("VRACHTBRIEF", velden[veld - 1].kolom) : 0;
}

QString NaVerlaten(const Vrachtbriefveld& veld, const QString& tekst)
{
    QString t = tekst;
    // Only the date box is checked as a date. The text is then cut to the box's length, and
    // masking comes last, on the cut text.
    if (veld.index == 3) t = modAlgemeen::ControleerDatum(t, false);
    if (veld.lengte > 0 && kk::AantalTekens(t) > veld.lengte) t = kk::KnipTekens(t, veld.lengte);
    if (!veld.masker.isEmpty()) t = modAlgemeen::Opmaken(t, veld.masker);
    return t;
}

} // namespace kk::vrachtbrieven
